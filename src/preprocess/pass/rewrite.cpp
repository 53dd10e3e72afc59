#include "preprocess/pass/rewrite.h"

#include "env/env.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

PassRewrite::PassRewrite(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "rw", "rewrite")
{
}

void
PassRewrite::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  Rewriter& rewriter = d_env.rewriter();
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    if (processed(assertions[i])) continue;
    // A copy: the result lives in the rewriter's cache, the assertion's old
    // form in the entry that replace overwrites.
    Node rewritten = rewriter.rewrite(assertions[i]);
    assertions.replace(i, rewritten);
    cache_assertion(rewritten);
  }
}

Node
PassRewrite::process(const Node& term)
{
  return d_env.rewriter().rewrite(term);
}

}  // namespace vorx::preprocess::pass
