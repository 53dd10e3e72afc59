// When the bit-blasting solver makes its graph and SAT solver anew. Graph
// nodes that only assumptions of popped levels made stay in both and slow
// every later check a little; a new graph costs the open levels' nodes
// once, and a new SAT solver may have to do the search of the old one
// again. Decided from numbers alone, once per check.
#pragma once

#include <cstdint>

namespace vorx::bv {

class RebuildDecision
{
 public:
  /** What a check finds before it starts. */
  struct Check
  {
    /** Graph nodes that popped assumptions did not make. */
    uint64_t live_nodes;
    /** Graph nodes that only assumptions of popped levels made. */
    uint64_t popped_nodes;
    /** Learned clauses the SAT solver holds. */
    uint64_t learned_clauses;
    /** Search steps of the SAT solver so far. */
    uint64_t search_steps;
  };

  /** Counts the check's popped nodes and answers whether graph and SAT
   * solver are to be made anew before it. */
  bool rebuild(const Check& check);
  /** A new graph: no check has paid for popped nodes yet. */
  void restart() { d_popped_node_checks = 0; }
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

  uint64_t d_popped_node_checks = 0;
};

}  // namespace vorx::bv
