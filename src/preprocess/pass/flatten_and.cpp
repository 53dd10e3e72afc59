#include "preprocess/pass/flatten_and.h"

#include <unordered_set>
#include <vector>

#include "env/env.h"
#include "node/kind.h"
#include "preprocess/assertion_vector.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

PassFlattenAnd::Statistics::Statistics(Env& env)
    : num_flattened(env.statistics().register_statistic<uint64_t>(
        "preprocess::flatten_and::num_flattened")),
      num_assertions(env.statistics().register_statistic<uint64_t>(
          "preprocess::flatten_and::num_assertions"))
{
}

PassFlattenAnd::PassFlattenAnd(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "fa", "flatten_and"), d_stats_flatten(env)
{
}

void
PassFlattenAnd::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  Node true_value = d_env.nm().mk_value(true);
  // Shared by all assertions: a conjunct met twice in one call is added once.
  std::unordered_set<Node> seen;
  std::vector<Node> visit;
  uint64_t num_flattened = 0, num_assertions = 0;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    // A copy: replace overwrites the entry, push_back may move it.
    Node assertion = assertions[i];
    if (assertion.kind() != Kind::AND) continue;
    // Reversed, so that conjuncts come out left to right.
    visit.insert(visit.end(), assertion.rbegin(), assertion.rend());
    assertions.replace(i, true_value);
    ++num_flattened;
    while (!visit.empty())
    {
      Node cur = std::move(visit.back());
      visit.pop_back();
      if (!seen.insert(cur).second) continue;
      if (cur.kind() == Kind::AND)
      {
        visit.insert(visit.end(), cur.rbegin(), cur.rend());
        ++num_flattened;
        continue;
      }
      assertions.push_back(cur, assertion);
      ++num_assertions;
    }
  }
  d_stats_flatten.num_flattened += num_flattened;
  d_stats_flatten.num_assertions += num_assertions;
}

}  // namespace vorx::preprocess::pass
