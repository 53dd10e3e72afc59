// The preprocessor of one solving context: a fixed-point loop over a fixed
// sequence of passes, run on the unseen assertions of each level, lowest
// level first. Its own backtrack manager lags behind the context's: it is
// raised to the level of each window and popped with the context's levels.
//
//   preprocessor.cpp             construction, the loop, values, cores
//   preprocessor_statistics.cpp  the statistics table of verbosity 1
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "backtrack/pop_callback.h"
#include "node/node.h"
#include "preprocess/assertion_tracker.h"
#include "preprocess/pass/contradicting_ands.h"
#include "preprocess/pass/elim_extract.h"
#include "preprocess/pass/elim_lambda.h"
#include "preprocess/pass/elim_udiv.h"
#include "preprocess/pass/elim_uninterpreted.h"
#include "preprocess/pass/embedded_constraints.h"
#include "preprocess/pass/flatten_and.h"
#include "preprocess/pass/normalize.h"
#include "preprocess/pass/rewrite.h"
#include "preprocess/pass/skeleton_preproc.h"
#include "preprocess/pass/variable_substitution.h"
#include "util/result.h"

namespace vorx {
class Env;
class SolvingContext;
namespace backtrack {
class AssertionView;
}
namespace util {
class Logger;
class TimerStatistic;
}  // namespace util
}  // namespace vorx

namespace vorx::preprocess {

class AssertionVector;

class Preprocessor
{
 public:
  explicit Preprocessor(SolvingContext& context);
  Preprocessor(const Preprocessor&) = delete;
  Preprocessor& operator=(const Preprocessor&) = delete;

  /** Simplifies the assertions added since the last call: UNSAT if they
   * became inconsistent, else UNKNOWN. */
  Result preprocess();
  /** The term carried through what preprocessing recorded: substitutions,
   * eliminated lambdas, embedded constraints. */
  Node process(const Node& term);
  /** The variable substitutions in force, each with its assertion. */
  const pass::PassVariableSubstitution::Substitutions& substitutions() const;
  /** The client's assertions (`inputs`) that the core over preprocessed
   * assertions derives from. Requires option produce-unsat-cores; raises
   * vorx::Error without it. */
  std::vector<Node> post_process_unsat_core(
      const std::vector<Node>& core,
      const std::unordered_set<Node>& inputs) const;

 private:
  /** The fixed-point loop over one window. Answers whether the terminator
   * ended it while the window was still changing. */
  bool apply(AssertionVector& assertions);
  /** Raises the own manager to at least `level` levels; never pops. */
  void sync_scope(uint64_t level);
  /** Empties the caches of the rewriter and of every pass. */
  void clear_caches();

  void print_statistics_header();
  /** A tag line: "--" before the windows, "**" after them. */
  void print_statistics(const std::string& tag);
  void print_statistics(const PreprocessingPass& pass,
                        const AssertionVector& assertions);
  /** The columns after the first two, shared by both kinds of line. */
  void print_statistics_columns(std::ostream& out,
                                const util::TimerStatistic& sum,
                                uint64_t num_assertions,
                                const AssertionVector* assertions);

  Env& d_env;
  util::Logger& d_logger;
  uint64_t d_num_calls = 0;
  /** The caches of a call that a stop or an error ended: freeing them
   * would delay the answer, so the next call does. */
  bool d_caches_held = false;
  backtrack::AssertionView& d_view;
  backtrack::BacktrackManager d_backtrack_mgr;
  backtrack::BacktrackManager* d_context_backtrack_mgr;
  backtrack::PopCallback d_pop_callback;
  /** Present with option produce-unsat-cores. */
  std::unique_ptr<AssertionTracker> d_tracker;

  pass::PassRewrite d_pass_rewrite;
  pass::PassContradictingAnds d_pass_contradicting_ands;
  pass::PassElimLambda d_pass_elim_lambda;
  pass::PassElimUdiv d_pass_elim_udiv;
  pass::PassElimUninterpreted d_pass_elim_uninterpreted;
  pass::PassEmbeddedConstraints d_pass_embedded_constraints;
  pass::PassVariableSubstitution d_pass_variable_substitution;
  pass::PassFlattenAnd d_pass_flatten_and;
  pass::PassSkeletonPreproc d_pass_skeleton_preproc;
  pass::PassNormalize d_pass_normalize;
  pass::PassElimExtract d_pass_elim_extract;

  /** Statistics lines printed since the last "--"; a header every 20. */
  uint64_t d_num_printed_lines = 0;

  struct Statistics
  {
    explicit Statistics(Env& env);
    util::TimerStatistic& time_preprocess;
    util::TimerStatistic& time_process;
    uint64_t& num_iterations;
  } d_stats;
};

}  // namespace vorx::preprocess
