// One complete solver instance over a node manager: assertions on push/pop
// levels, preprocessing and the engine on each check, model values, unsat
// cores and simplified terms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backtrack/assertion_stack.h"
#include "backtrack/assertion_view.h"
#include "backtrack/backtrack_manager.h"
#include "backtrack/object.h"
#include "backtrack/vector.h"
#include "env/env.h"
#include "node/node.h"
#include "preprocess/preprocessor.h"
#include "solver/resource_terminator.h"
#include "solver/solver_engine.h"
#include "util/histogram_statistic.h"
#include "util/result.h"
#include "util/timer_statistic.h"

namespace vorx {

class NodeManager;

namespace option {
class Options;
}

class SolvingContext
{
 public:
  SolvingContext(NodeManager& nm, const option::Options& options,
                 const std::string& name = "", bool subsolver = false);
  ~SolvingContext();
  SolvingContext(const SolvingContext&) = delete;
  SolvingContext& operator=(const SolvingContext&) = delete;

  void assert_formula(const Node& formula);
  /** Opens n levels; they cost one level's memory together. */
  void push(uint64_t n = 1);
  /** Requires n open levels. */
  void pop(uint64_t n = 1);

  Result solve();
  Result preprocess();
  Node rewrite(const Node& term);
  /** The value under the model of the last check. A quantifier no
   * assertion holds is decided under that model; throws vorx::Error when
   * that answers unknown. */
  Node get_value(const Node& term);
  /** Only after an unsat check, with option produce-unsat-cores. */
  std::vector<Node> get_unsat_core();

  const option::Options& options() const { return d_env.options(); }
  /** A new cursor owned by the stack, for readers that keep it as long as
   * the context: preprocessor and engine. */
  backtrack::AssertionView& assertions() { return d_assertions.view(); }
  /** A cursor owned by the caller, for one listing of the assertions. */
  backtrack::AssertionView temporary_view()
  {
    return backtrack::AssertionView(d_assertions);
  }
  const backtrack::vector<Node>& original_assertions() const
  {
    return d_original_assertions;
  }
  backtrack::BacktrackManager* backtrack_mgr() { return &d_backtrack_mgr; }
  Env& env() { return d_env; }
  SolverEngine& engine() { return d_solver_engine; }
  Rewriter& rewriter() { return d_env.rewriter(); }
  /** The result of the last check. */
  Result result() const { return d_sat_result; }

  /** Raises Error listing each assertion with free variables and those
   * variables. */
  void check_no_free_variables() const;

 private:
  void ensure_model();
  /** Gives the engine the value of an unregistered quantifier. */
  void decide_quantifier(const Node& q);
  void set_resource_limits();
  void compute_formula_statistics(util::HistogramStatistic& histogram);
  void run_checks();

  Env d_env;
  util::Logger& d_logger;
  backtrack::BacktrackManager d_backtrack_mgr;
  backtrack::AssertionStack d_assertions;
  backtrack::vector<Node> d_original_assertions;
  backtrack::object<bool> d_has_quantifiers;
  preprocess::Preprocessor d_preprocessor;
  SolverEngine d_solver_engine;
  Result d_sat_result = Result::UNKNOWN;
  std::unique_ptr<ResourceTerminator> d_resource_terminator;
  bool d_subsolver;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    util::TimerStatistic& time_solve;
    util::TimerStatistic& time_ensure_model;
    uint64_t& max_memory;
    util::HistogramStatistic& formula_kinds_pre;
    util::HistogramStatistic& formula_kinds_post;
  } d_stats;
};

}  // namespace vorx
