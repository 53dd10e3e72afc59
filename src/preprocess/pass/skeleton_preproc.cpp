#include "preprocess/pass/skeleton_preproc.h"

#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

PassSkeletonPreproc::PassSkeletonPreproc(Env& env,
                                         backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "sp", "skeleton_preproc")
{
}

void
PassSkeletonPreproc::apply(AssertionVector&)
{
  util::Timer timer(d_stats.time_apply);
}

}  // namespace vorx::preprocess::pass
