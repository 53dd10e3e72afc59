// The owner of all and-inverter-graph nodes: creates inputs, hash-conses
// and-gates after two-level rewriting, and frees records whose last handle
// is gone. aig_manager.cpp holds creation, collection and allocation;
// aig_manager_rewrite.cpp holds the simplification of and-gates.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "bitblast/aig_node.h"
#include "bitblast/aig_node_unique_table.h"
#include "env/terminator_poll.h"

namespace vorx::bitblast {

class AigManager
{
  friend class AigNodeData;

 public:
  struct Statistics
  {
    /** Live and-gate records. */
    uint64_t num_ands = 0;
    /** Live input records. */
    uint64_t num_consts = 0;
    /** And-gate requests answered with an existing record. */
    uint64_t num_shared = 0;
  };

  AigManager();
  /** Every handle of this manager must be gone before (or with) it. */
  ~AigManager();
  AigManager(const AigManager&) = delete;
  AigManager& operator=(const AigManager&) = delete;

  /**
   * The conjunction of `a` and `b` after two-level simplification; the only
   * way to make and-gates. The structure of the result may depend on the
   * operand order (both orders give equivalent results).
   */
  AigNode rewrite_and(const AigNode& a, const AigNode& b);
  /** A fresh primary input; counts in `num_consts`. */
  AigNode mk_input();
  /** For an owner about to drop all its handles and then the manager: the
   * records are freed with the manager at once, not one by one. */
  void stop_collecting() { d_gc_in_progress = true; }
  /** Stepped once per new and-gate (not owned; null: no polling). */
  void set_poll(TerminatorPoll* poll)
  {
    d_poll = poll;
    d_unique_table.set_poll(poll);
  }

  const AigNode& mk_true() const { return d_true; }
  const AigNode& mk_false() const { return d_false; }

  /** The handle of a signed id; null if the record was freed or never made. */
  AigNode get_node(int64_t id) const;
  /** Signed ids of the children of a signed id; (0, 0) for inputs and TRUE. */
  std::pair<int64_t, int64_t> get_children(int64_t id) const;

  const Statistics& statistics() const { return d_stats; }
  /** The largest id given so far. */
  int64_t max_id() const { return d_next_id - 1; }
  const AigNodeUniqueTable& unique_table() const { return d_unique_table; }

 private:
  /**
   * AND of the records `left` and `right` (complemented as given), which are
   * in canonical order (smaller id first): the existing record or a new one.
   */
  AigNode find_or_create_and(AigNodeData* left, bool left_neg,
                             AigNodeData* right, bool right_neg);
  /** A record without children, with the next id. */
  AigNodeData* new_data();
  /** Gives `data` the next id and, for an and-gate, counts it as a parent. */
  void init_id(AigNodeData* data);
  /** Frees `data` and every record that becomes unreferenced through it.
   * Allocates nothing: it runs in destructors, also while an allocation
   * failure unwinds. */
  void garbage_collect(AigNodeData* data);
  /** Takes an unreferenced record out of the unique table, which frees its
   * chain link for the collector's work list. */
  void unlink(AigNodeData* data);

  void* allocate();
  void deallocate(AigNodeData* data);

  int64_t d_next_id = 1;
  std::vector<AigNodeData*> d_id_table;
  AigNodeUniqueTable d_unique_table;
  AigNode d_true;
  AigNode d_false;
  bool d_gc_in_progress = false;
  Statistics d_stats;
  TerminatorPoll* d_poll = nullptr;

  /** Records come from fixed chunks; freed slots go onto a free list. */
  struct FreeSlot
  {
    FreeSlot* next;
  };
  std::vector<std::unique_ptr<std::byte[]>> d_chunks;
  std::byte* d_chunk_pos = nullptr;
  std::byte* d_chunk_end = nullptr;
  FreeSlot* d_free = nullptr;
};

}  // namespace vorx::bitblast
