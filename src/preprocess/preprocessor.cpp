/*
 * Drives the passes over the unseen assertions, one window per level, and repeats the sequence on
 * a window until nothing changes, it becomes inconsistent or termination is requested.
 * preprocess() raises the own backtrack manager before each window, so that state the passes
 * record there belongs to the window's level. process() and post_process_unsat_core() later use
 * the recorded state, the first to carry a single term through it, the second to trace a core
 * back. Caches are freed at the end of a completed call, or at the start of the next one after a
 * stop or an exception.
 */
#include "preprocess/preprocessor.h"

#include "backtrack/assertion_view.h"
#include "env/env.h"
#include "preprocess/assertion_vector.h"
#include "preprocess/unsat_core_mapping.h"
#include "rewrite/rewriter.h"
#include "solver/solving_context.h"
#include "util/error.h"
#include "util/logger.h"
#include "util/statistics.h"

namespace vorx::preprocess {

Preprocessor::Statistics::Statistics(Env& env)
    : time_preprocess(env.statistics().register_statistic<util::TimerStatistic>(
        "preprocessor::time_preprocess")),
      time_process(env.statistics().register_statistic<util::TimerStatistic>(
          "preprocessor::time_process")),
      num_iterations(env.statistics().register_statistic<uint64_t>(
          "preprocessor::num_iterations"))
{
}

// Members are initialized in declaration order: d_env comes first because the logger and the
// options are read through it, and d_backtrack_mgr exists before the callback, the tracker and the
// passes take its address.
Preprocessor::Preprocessor(SolvingContext& context)
    : d_env(context.env()),
      d_logger(d_env.logger()),
      d_view(context.assertions()),
      d_context_backtrack_mgr(context.backtrack_mgr()),
      d_pop_callback(d_context_backtrack_mgr, &d_backtrack_mgr),
      d_tracker(d_env.options().produce_unsat_cores()
                    ? std::make_unique<AssertionTracker>(&d_backtrack_mgr)
                    : nullptr),
      d_pass_rewrite(d_env, &d_backtrack_mgr),
      d_pass_contradicting_ands(d_env, &d_backtrack_mgr),
      d_pass_elim_lambda(d_env, &d_backtrack_mgr),
      d_pass_elim_udiv(d_env, &d_backtrack_mgr),
      d_pass_elim_uninterpreted(d_env, &d_backtrack_mgr),
      d_pass_embedded_constraints(d_env, &d_backtrack_mgr),
      d_pass_variable_substitution(d_env, &d_backtrack_mgr),
      d_pass_flatten_and(d_env, &d_backtrack_mgr),
      d_pass_skeleton_preproc(d_env, &d_backtrack_mgr),
      d_pass_normalize(d_env, &d_backtrack_mgr),
      d_pass_elim_extract(d_env, &d_backtrack_mgr),
      d_stats(d_env)
{
}

Result
Preprocessor::preprocess()
{
  util::Timer timer(d_stats.time_preprocess);
  // Calls that return early below count too; apply() normalizes only while this is 1.
  ++d_num_calls;
  if (d_caches_held) clear_caches();
  if (d_view.is_inconsistent()) return Result::UNSAT;
  if (d_view.empty()) return Result::UNKNOWN;
  bool print = d_logger.is_msg_enabled(1);
  if (print)
  {
    d_num_printed_lines = 0;
    print_statistics("--");
  }
  // Until the end of the loop: a stop may leave it by an exception.
  d_caches_held = true;
  bool stopped = false;
  while (!d_view.empty() && !d_view.is_inconsistent())
  {
    // One window per level that holds assertions: a deep stack of them
    // allocates in proportion to its depth.
    d_env.poll().step();
    // The passes must record their backtrackable state at the window's level; at a lower one it
    // would outlive the pop of these assertions.
    sync_scope(d_view.level(d_view.begin()));
    AssertionVector assertions(d_view, d_tracker.get());
    if (apply(assertions))
    {
      stopped = true;
      // Passes after rewriting leave kinds behind that only the rewriter
      // eliminates, and the engine must not see them.
      d_pass_rewrite.apply(assertions);
      if (print) print_statistics(d_pass_rewrite, assertions);
      d_pass_variable_substitution.window_stopped(assertions);
    }
    // Assertions the passes inserted into this level count as seen.
    d_view.set_index(assertions.start_index() + assertions.size());
  }
  // Levels above the last window may hold no assertions; catching up with them keeps later pops
  // matched to the context's levels.
  sync_scope(d_context_backtrack_mgr->num_levels());
  if (print) print_statistics("**");
  if (!stopped) clear_caches();
  return d_view.is_inconsistent() ? Result::UNSAT : Result::UNKNOWN;
}

void
Preprocessor::clear_caches()
{
  d_caches_held = false;
  d_env.rewriter().clear_cache();
  d_pass_rewrite.clear_cache();
  d_pass_contradicting_ands.clear_cache();
  d_pass_elim_lambda.clear_cache();
  d_pass_elim_udiv.clear_cache();
  d_pass_elim_uninterpreted.clear_cache();
  d_pass_embedded_constraints.clear_cache();
  d_pass_variable_substitution.clear_cache();
  d_pass_flatten_and.clear_cache();
  d_pass_skeleton_preproc.clear_cache();
  d_pass_normalize.clear_cache();
  d_pass_elim_extract.clear_cache();
}

bool
Preprocessor::apply(AssertionVector& assertions)
{
  if (assertions.size() == 0) return false;
  const option::Options& options = d_env.options();
  bool print = d_logger.is_msg_enabled(1);
  bool initial = assertions.initial_assertions();
  bool first_call = d_num_calls == 1;
  bool normalize =
      first_call && options.rewrite_level() > 1 && options.pp_normalize();
  // Answers inconsistency, not change; change is read from the modified flag of the assertions.
  auto run = [&](PreprocessingPass& pass) {
    pass.apply(assertions);
    if (print) print_statistics(pass, assertions);
    return assertions.is_inconsistent();
  };
  for (bool first_round = true;; first_round = false)
  {
    assertions.reset_modified();
    ++d_stats.num_iterations;
    if (run(d_pass_rewrite)) return false;
    if (options.pp_flatten_and() && run(d_pass_flatten_and)) return false;
    if (options.pp_variable_subst())
    {
      do
      {
        // The loop ends with the flag clear unless the window is inconsistent, so with this option
        // on, the check at the end of the round sees only changes made by the passes that follow.
        assertions.reset_modified();
        run(d_pass_variable_substitution);
      } while (assertions.modified() && !assertions.is_inconsistent());
      if (assertions.is_inconsistent()) return false;
    }
    if (options.pp_skeleton_preproc() && first_round && initial
        && run(d_pass_skeleton_preproc))
    {
      return false;
    }
    if (options.pp_embedded() && run(d_pass_embedded_constraints))
    {
      return false;
    }
    // This result and the next are not tested here; an inconsistency is caught by the next tested
    // pass or at the end of the round.
    if (options.pp_contr_ands()) run(d_pass_contradicting_ands);
    run(d_pass_elim_lambda);
    if (options.pp_elim_bvudiv() && run(d_pass_elim_udiv)) return false;
    if (normalize && run(d_pass_normalize)) return false;
    if (options.pp_elim_extracts() && run(d_pass_elim_extract)) return false;
    // A window at its fixed point answers false even if termination is requested; true means that
    // another round was due.
    if (!assertions.modified() || assertions.is_inconsistent()) return false;
    if (d_env.terminate()) return true;
  }
}

// Runs each step once, without a fixed point; the last rewrite simplifies what the other passes
// built.
Node
Preprocessor::process(const Node& term)
{
  util::Timer timer(d_stats.time_process);
  Node res = d_pass_rewrite.process(term);
  res = d_pass_variable_substitution.process(res);
  res = d_pass_elim_lambda.process(res);
  res = d_pass_embedded_constraints.process(res);
  return d_pass_rewrite.process(res);
}

const pass::PassVariableSubstitution::Substitutions&
Preprocessor::substitutions() const
{
  return d_pass_variable_substitution.substitutions();
}

std::vector<Node>
Preprocessor::post_process_unsat_core(
    const std::vector<Node>& core, const std::unordered_set<Node>& inputs) const
{
  if (!d_tracker)
  {
    throw Error("unsat core mapping needs option produce-unsat-cores");
  }
  return map_unsat_core(
      *d_tracker, core, inputs,
      [this](const Node& var) -> const std::pair<Node, Node>* {
        // The pointer refers into the substitution map and is valid only while that entry stays in
        // place.
        auto it = substitutions().find(var);
        return it == substitutions().end() ? nullptr : &it->second;
      });
}

void
Preprocessor::sync_scope(uint64_t level)
{
  // One block for all levels: the ones in between hold nothing here.
  if (d_backtrack_mgr.num_levels() < level)
  {
    // With 1 level and a target of 4 this pushes 3; the test above keeps the unsigned difference
    // from wrapping.
    d_backtrack_mgr.push(level - d_backtrack_mgr.num_levels());
  }
}

}  // namespace vorx::preprocess
