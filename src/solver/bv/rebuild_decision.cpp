#include "solver/bv/rebuild_decision.h"

#include <algorithm>

namespace vorx::bv {

void
RebuildDecision::count_assumed(uint64_t nodes)
{
  d_live_assumed_nodes = d_live_assumed_nodes + nodes;
  d_all_assumed_nodes += nodes;
}

void
RebuildDecision::count_new_graph()
{
  d_all_assumed_nodes = d_live_assumed_nodes;
  d_popped_node_checks = 0;
}

uint64_t
RebuildDecision::popped_nodes() const
{
  const uint64_t live = d_live_assumed_nodes;
  return d_all_assumed_nodes > live ? d_all_assumed_nodes - live : 0;
}

bool
RebuildDecision::rebuild_due(const Stack& stack) const
{
  const uint64_t popped = popped_nodes();
  if (popped < s_min_popped_nodes) return false;
  const uint64_t live = stack.graph_nodes - std::min(stack.graph_nodes, popped);
  // Slow: the popped nodes have cost the checks more than a rebuild would,
  // unless the SAT solver's search (hard checks) is worth far more.
  const bool slow = d_popped_node_checks
                    >= s_rebuild_per_live_node * live
                           + s_rebuild_per_search_step * stack.search_steps;
  const bool large =
      popped >= s_popped_per_live * (live + stack.learned_clauses);
  return slow || large;
}

}  // namespace vorx::bv
