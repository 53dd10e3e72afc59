// When the bit-blasting solver makes its SAT stack anew. Graph nodes that
// only assumptions of popped levels made stay in the graph and the SAT
// solver and slow every later check a little; a new stack costs the open
// levels' nodes once, and a new SAT solver may have to do the search of the
// old one again. Decided from numbers alone, once per check.
#pragma once

#include <cstdint>

#include "backtrack/object.h"

namespace vorx::bv {

class RebuildDecision
{
 public:
  /** What the SAT stack holds when a check begins. */
  struct Stack
  {
    /** Graph nodes, popped or not. */
    uint64_t graph_nodes;
    /** Learned clauses the SAT solver holds. */
    uint64_t learned_clauses;
    /** Search steps of the SAT solver so far. */
    uint64_t search_steps;
  };

  /** The assumed nodes follow the levels of `mgr`. */
  explicit RebuildDecision(backtrack::BacktrackManager* mgr)
      : d_live_assumed_nodes(mgr)
  {
  }

  /** Bit-blasting an assumption of the open level made `nodes` nodes. */
  void count_assumed(uint64_t nodes);
  /** A new graph holds the open levels' nodes only, and no check has paid
   * for popped nodes yet. */
  void count_new_graph();
  /** A check begins: its popped nodes slow it down. */
  void count_check() { d_popped_node_checks += popped_nodes(); }
  /** Whether graph and SAT solver are to be made anew before the check
   * counted last. */
  bool rebuild_due(const Stack& stack) const;

  /** The popped nodes summed over the checks since the graph was made. */
  uint64_t popped_node_checks() const { return d_popped_node_checks; }

 private:
  /** Popped nodes below this many are kept: a new solver would cost more
   * than they slow the checks down. */
  static constexpr uint64_t s_min_popped_nodes = 1024;
  /** What a new graph and SAT solver cost, in popped nodes times checks
   * (measured: a popped node costs a check about 60 ns, a search step of a
   * hard check about 50 us). */
  static constexpr uint64_t s_rebuild_per_live_node = 32;
  static constexpr uint64_t s_rebuild_per_search_step = 1024;
  /** Popped nodes are kept up to this many times what the open levels
   * need, so that memory follows what is asserted now. */
  static constexpr uint64_t s_popped_per_live = 8;

  /** Graph nodes that only assumptions of popped levels made (an estimate:
   * a later lemma may share some of them). */
  uint64_t popped_nodes() const;

  /** Graph nodes made by bit-blasting the assumptions of the open levels,
   * and by all assumptions since the graph was made. */
  backtrack::object<uint64_t> d_live_assumed_nodes;
  uint64_t d_all_assumed_nodes = 0;
  uint64_t d_popped_node_checks = 0;
};

}  // namespace vorx::bv
