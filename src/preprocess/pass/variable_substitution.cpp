#include "preprocess/pass/variable_substitution.h"

#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

PassVariableSubstitution::PassVariableSubstitution(
    Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "vs", "varsubst")
{
}

void
PassVariableSubstitution::apply(AssertionVector&)
{
  util::Timer timer(d_stats.time_apply);
}

Node
PassVariableSubstitution::process(const Node& term)
{
  return term;
}

Node
PassVariableSubstitution::substitution_assertion(const Node&) const
{
  return Node();
}

void
PassVariableSubstitution::window_stopped(AssertionVector&)
{
}

}  // namespace vorx::preprocess::pass
