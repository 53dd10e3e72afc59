#include "preprocess/preprocessor.h"

#include "backtrack/assertion_view.h"
#include "env/env.h"
#include "preprocess/assertion_vector.h"
#include "solver/solving_context.h"

namespace vorx::preprocess {

Preprocessor::Preprocessor(SolvingContext& context)
    : d_context(context),
      d_env(context.env()),
      d_logger(d_env.logger()),
      d_view(context.assertions()),
      d_pop_callback(context.backtrack_mgr(), &d_backtrack_mgr)
{
  if (d_env.options().produce_unsat_cores())
  {
    d_tracker = std::make_unique<AssertionTracker>(&d_backtrack_mgr);
  }
}

Result
Preprocessor::preprocess()
{
  if (d_view.is_inconsistent()) return Result::UNSAT;
  if (d_view.empty()) return Result::UNKNOWN;
  Rewriter& rewriter = d_env.rewriter();
  while (!d_view.empty() && !d_view.is_inconsistent())
  {
    AssertionVector assertions(d_view, d_tracker.get());
    sync_scope(assertions.level());
    for (size_t i = 0, n = assertions.size(); i < n; ++i)
    {
      // Copied: the rewriter's reference points into its cache and the
      // replace below drops the assertion's old form.
      Node original  = assertions[i];
      Node rewritten = rewriter.rewrite(original);
      if (d_tracker) d_tracker->track(rewritten, original);
      assertions.replace(i, rewritten);
    }
    d_view.set_index(assertions.start() + assertions.size());
  }
  sync_scope(d_context.backtrack_mgr()->num_levels());
  return d_view.is_inconsistent() ? Result::UNSAT : Result::UNKNOWN;
}

Node
Preprocessor::process(const Node& term)
{
  return d_env.rewriter().rewrite(term);
}

std::vector<Node>
Preprocessor::post_process_unsat_core(
    const std::vector<Node>& core,
    const std::unordered_set<Node>& assertions) const
{
  std::vector<Node> res;
  std::unordered_set<Node> added;
  for (const Node& a : core)
  {
    Node origin = a;
    if (!assertions.contains(a) && d_tracker)
    {
      Node tracked = d_tracker->origin(a);
      if (!tracked.is_null()) origin = tracked;
    }
    if (added.insert(origin).second) res.push_back(origin);
  }
  return res;
}

void
Preprocessor::sync_scope(uint64_t level)
{
  while (d_backtrack_mgr.num_levels() < level) d_backtrack_mgr.push();
}

}  // namespace vorx::preprocess
