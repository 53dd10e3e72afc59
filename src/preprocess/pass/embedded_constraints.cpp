/*
 * Records every assertion that is not a value as a substitution to true or false and then applies
 * the whole set below the top node of each assertion. Recording is finished before rewriting
 * starts, so an assertion is also simplified by those that come after it. The substitutions
 * outlive the call and follow the backtrack manager, whereas the term caches are local to a call.
 */
#include "preprocess/pass/embedded_constraints.h"

#include <vector>

#include "env/env.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

PassEmbeddedConstraints::Statistics::Statistics(Env& env)
    : num_substs(env.statistics().register_statistic<uint64_t>(
        "preprocess::embedded_constraints::num_substs"))
{
}

PassEmbeddedConstraints::PassEmbeddedConstraints(
    Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "ec", "embedded_constraints"),
      d_substitutions(mgr),
      d_stats_embedded(env)
{
}

void
PassEmbeddedConstraints::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  if (d_env.options().produce_unsat_cores()) return;
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Apply embedded constraints preprocessing pass";
  }
  NodeManager& nm = d_env.nm();
  Node true_value = nm.mk_value(true);
  Node false_value = nm.mk_value(false);
  uint64_t num_found = 0;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    const Node& assertion = assertions[i];
    // An asserted false must not be recorded, or false would be replaced by true wherever it
    // occurs.
    if (assertion.is_value()) continue;
    ++num_found;
    if (assertion.is_inverted())
    {
      // If a formula and its negation are both asserted, they share this key and the first entry
      // stays; as tops are kept, the contradiction remains in the window.
      d_substitutions.insert(assertion[0], false_value);
    }
    else
    {
      d_substitutions.insert(assertion, true_value);
    }
  }
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "Found " << num_found << " new substitutions";
  }
  if (d_substitutions.empty()) return;

  // One cache can serve all assertions because d_substitutions does not change during the loop.
  NodeMap cache;
  std::vector<Node> children;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    // A copy: replace overwrites the entry.
    Node assertion = assertions[i];
    bool negated = assertion.is_inverted();
    const Node& top = negated ? assertion[0] : assertion;
    if (top.num_children() == 0) continue;
    // The top node is kept, so that no assertion replaces itself by true.
    children.clear();
    // With a and (or (not a) b) asserted, the operand (not a) becomes false and the second
    // assertion (or false b); the new top node is not rewritten here.
    for (const Node& child : top) children.push_back(_process(child, cache));
    Node rebuilt = nm.mk_node(top.kind(), children, top.indices());
    if (negated) rebuilt = nm.invert_node(rebuilt);
    assertions.replace(i, rebuilt);
  }
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << d_stats_embedded.num_substs
                    << " embedded constraint substitutions";
  }
}

Node
PassEmbeddedConstraints::process(const Node& term)
{
  NodeMap cache;
  return _process(term, cache);
}

Node
PassEmbeddedConstraints::_process(const Node& term, NodeMap& cache)
{
  auto [substituted, num_substs] =
      substitute_once(term, d_substitutions, cache);
  d_stats_embedded.num_substs += num_substs;
  return d_env.rewriter().rewrite(substituted);
}

}  // namespace vorx::preprocess::pass
