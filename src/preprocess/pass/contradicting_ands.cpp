/*
 * Works in two steps: it first searches the unprocessed assertions for contradicting conjunctions
 * and records each as a substitution by zero, then rebuilds those assertions over their
 * substituted and rewritten operands. The substitutions live in a backtrackable map, so ones from
 * earlier calls can still apply. Cached results hold for one state of that map, hence the clearing
 * around the second step.
 */
#include "preprocess/pass/contradicting_ands.h"

#include <unordered_map>
#include <vector>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/kind.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

PassContradictingAnds::Statistics::Statistics(Env& env)
    : num_substs(env.statistics().register_statistic<uint64_t>(
        "preprocess::contradicting_ands::num_substs"))
{
}

PassContradictingAnds::PassContradictingAnds(Env& env,
                                             backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "ca", "contradicting_ands"),
      d_substitutions(mgr),
      d_stats_ands(env)
{
}

std::pair<std::unordered_set<Node>, bool>
PassContradictingAnds::is_contradicting_and(const Node& term,
                                            std::unordered_set<Node>& visited)
{
  std::vector<Node> visit(term.begin(), term.end());
  // Base term -> whether it occurs negated.
  std::unordered_map<Node, bool> signs;
  std::unordered_set<Node> leaves;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    bool negated = cur.is_inverted();
    const Node& base = negated ? cur[0] : cur;
    // The sign is recorded before a nested conjunction is opened, so (a & b) beside ~(a & b) is
    // caught as a whole. For (a & b) & ~a, ~a is popped first and records a as negated; the a from
    // the nested conjunction then disagrees.
    auto [it, is_new] = signs.emplace(base, negated);
    if (!is_new)
    {
      if (it->second != negated) return {{}, true};
      continue;
    }
    // A negated conjunction has the kind of its negation and thus stays a leaf.
    if (cur.kind() == Kind::BV_AND)
    {
      visited.insert(cur);
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    leaves.insert(cur);
  }
  return {std::move(leaves), false};
}

void
PassContradictingAnds::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  NodeManager& nm = d_env.nm();
  std::vector<Node> visit;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    if (!processed(assertions[i])) visit.push_back(assertions[i]);
  }
  std::unordered_set<Node> visited;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    if (cur.kind() != Kind::BV_AND)
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    auto [leaves, contradicting] = is_contradicting_and(cur, visited);
    if (contradicting)
    {
      d_substitutions.insert(
          cur, nm.mk_value(BitVector::mk_zero(cur.type().bv_size())));
      continue;
    }
    // Below the leaves there may be further conjunctions, for example inside an addition.
    visit.insert(visit.end(), leaves.begin(), leaves.end());
  }
  // This exit marks nothing as processed, so a later call can search the same assertions again.
  if (d_substitutions.empty()) return;

  d_cache.clear();
  std::vector<Node> children;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    // A copy: replace overwrites the entry.
    Node assertion = assertions[i];
    if (processed(assertion)) continue;
    bool negated = assertion.is_inverted();
    const Node& top = negated ? assertion[0] : assertion;
    // Without operands there is nothing to substitute: the keys are bit-vector terms, so the
    // Boolean top itself is never one.
    if (top.num_children() == 0) continue;
    // The top node is kept: it is rebuilt over substituted operands.
    children.clear();
    for (const Node& child : top)
    {
      children.push_back(apply_substitutions(child, d_cache));
    }
    Node rebuilt = nm.mk_node(top.kind(), children, top.indices());
    if (negated) rebuilt = nm.invert_node(rebuilt);
    assertions.replace(i, rebuilt);
    // The rebuilt form is marked even when it equals the old one, in which case replace has
    // changed nothing.
    cache_assertion(rebuilt);
  }
  d_cache.clear();
}

Node
PassContradictingAnds::process(const Node& term)
{
  NodeMap cache;
  return apply_substitutions(term, cache);
}

Node
PassContradictingAnds::apply_substitutions(const Node& term, NodeMap& cache)
{
  auto [substituted, num_substs] =
      substitute_once(term, d_substitutions, cache);
  d_stats_ands.num_substs += num_substs;
  return d_env.rewriter().rewrite(substituted);
}

}  // namespace vorx::preprocess::pass
