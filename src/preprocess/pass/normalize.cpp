#include "preprocess/pass/normalize.h"

#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

PassNormalize::PassNormalize(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "no", "normalize")
{
}

void
PassNormalize::apply(AssertionVector&)
{
  util::Timer timer(d_stats.time_apply);
}

Node
PassNormalize::process(const Node& term)
{
  return term;
}

}  // namespace vorx::preprocess::pass
