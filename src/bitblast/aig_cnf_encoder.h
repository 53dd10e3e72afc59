// Incremental Tseitin encoding of and-inverter-graph cones. Variables are
// node ids, a complemented handle is the negative literal, TRUE is 1.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bitblast/aig_node.h"
#include "bitblast/sat_interface.h"
#include "env/terminator_poll.h"

namespace vorx::bitblast {

class AigCnfEncoder
{
 public:
  struct Statistics
  {
    /** Nodes encoded. */
    uint64_t num_vars = 0;
    /** Clauses sent. */
    uint64_t num_clauses = 0;
    /** Literals of the definitional clauses sent. */
    uint64_t num_literals = 0;
  };

  explicit AigCnfEncoder(SatInterface& sat) : d_sat(sat) {}

  /** Stepped once per node encoded, between the clauses of two nodes (not
   * owned; null: no polling). */
  void set_poll(TerminatorPoll* poll) { d_poll = poll; }

  /**
   * With `top` false, defines every node in the cone of `node` that is not
   * defined yet. With `top` true, asserts `node`: its top-level conjunction
   * is split into unit clauses over the conjuncts, whose cones are defined.
   */
  void encode(const AigNode& node, bool top = false);
  /**
   * 1 if `node` is true in the last model, -1 if false. A node that was
   * never encoded counts as false.
   */
  int32_t value(const AigNode& node);

  const Statistics& statistics() const { return d_stats; }

  /** Defines every not yet encoded node in the cone of `node`. */
  void _encode(const AigNode& node);
  /** Grows the flags to cover the id of `node`. */
  void resize(const AigNode& node);
  bool is_encoded(const AigNode& node) const;
  /** Marks `node` encoded and counts one variable. */
  void set_encoded(const AigNode& node);

 private:
  /** The operands (c, t, e) of the if-then-else shape of `node`, if any. */
  struct Ite
  {
    const AigNode* c;
    const AigNode* t;
    const AigNode* e;
  };
  static bool is_ite(const AigNode& node);
  static Ite ite_operands(const AigNode& node);

  void encode_and(const AigNode& node);
  void encode_ite(const AigNode& node);

  std::vector<bool> d_encoded;
  SatInterface& d_sat;
  TerminatorPoll* d_poll = nullptr;
  Statistics d_stats;

  /** Traversal stack of _encode: a handle and whether it was expanded. */
  std::vector<std::pair<const AigNode*, bool>> d_visit;
  /** Scratch of top-level encoding. */
  std::vector<const AigNode*> d_top_visit;
  std::vector<const AigNode*> d_units;
  /** Per id: bit 1 seen plain, bit 2 seen complemented; reset after use. */
  std::vector<uint8_t> d_top_seen;
  std::vector<size_t> d_top_touched;
};

}  // namespace vorx::bitblast
