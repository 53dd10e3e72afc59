#include "solver/bv/rebuild_decision.h"

namespace vorx::bv {

bool
RebuildDecision::rebuild(const Check& check)
{
  d_popped_node_checks += check.popped_nodes;
  if (check.popped_nodes < s_min_popped_nodes) return false;
  // Slow: the popped nodes have cost the checks more than a rebuild would,
  // unless the SAT solver's search (hard checks) is worth far more.
  const bool slow = d_popped_node_checks
                    >= s_rebuild_per_live_node * check.live_nodes
                           + s_rebuild_per_search_step * check.search_steps;
  const bool large =
      check.popped_nodes
      >= s_popped_per_live * (check.live_nodes + check.learned_clauses);
  return slow || large;
}

}  // namespace vorx::bv
