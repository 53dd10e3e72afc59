// The engine of one solving context: registers assertions and their terms
// with the theory solvers, runs the lemma loop, computes model values bottom
// up and answers unsat cores.
//   solver_engine.cpp             solving rounds, assertions, registration
//                                 of terms, lemmas, relevance, unsat cores
//   solver_engine_value.cpp       the bottom-up value computation
//   solver_engine_statistics.cpp  the progress line at verbosity 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "backtrack/object.h"
#include "backtrack/pop_callback.h"
#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"
#include "node/node.h"
#include "solver/array/array_solver.h"
#include "solver/bv/bv_solver.h"
#include "solver/fp/fp_solver.h"
#include "solver/fun/fun_solver.h"
#include "solver/quant/quant_solver.h"
#include "solver/solver_state.h"
#include "util/result.h"
#include "util/timer_statistic.h"

namespace vorx {

class Env;
class SolvingContext;
namespace backtrack {
class AssertionView;
}
namespace util {
class Logger;
}
namespace abstract {
class AbstractionModule;
}

class SolverEngine
{
 public:
  explicit SolverEngine(SolvingContext& context);
  ~SolverEngine();
  SolverEngine(const SolverEngine&) = delete;
  SolverEngine& operator=(const SolverEngine&) = delete;

  /** Registers the new assertions and runs the lemma loop. */
  Result solve();
  /** The model value of a term; while solving the term is registered
   * first. */
  Node value(const Node& term);
  /** Appends the core of the last unsat check. */
  void unsat_core(std::vector<Node>& core) const;
  /** Registers the terms whose values depend on quantifiers the engine never
   * saw and solves once more. */
  void ensure_model(const std::vector<Node>& terms);

  /** Rewrites and queues a lemma; false if it was sent before. */
  bool lemma(const Node& lemma);
  backtrack::BacktrackManager* backtrack_mgr() { return &d_backtrack_mgr; }
  bool is_relevant(const Node& term) const;
  /** Whether the solve loop runs: values then come from its current
   * round. */
  bool in_solving() const { return d_in_solving_mode; }
  /** The progress line, at verbosity 1. */
  void print_statistics();
  /** Registers the term and everything below it with the theory solvers. */
  void process_term(const Node& term, bool relevant);

  bv::BvSolver& bv_solver() { return d_bv_solver; }
  array::ArraySolver& array_solver() { return d_array_solver; }
  fun::FunSolver& fun_solver() { return d_fun_solver; }
  quant::QuantSolver& quant_solver() { return d_quant_solver; }
  /** Gives a quantifier the engine never registered its value under the
   * current model, until the next check. */
  void set_quantifier_value(const Node& q, bool value);
  SolverState& solver_state() { return d_solver_state; }
  /** Null unless abstraction is on. */
  abstract::AbstractionModule* abstraction_module()
  {
    return d_abstraction_module.get();
  }
  /** The lemmas queued since the last round, taken off the queue; for
   * inspection by tests, the solve loop processes them itself. */
  std::vector<Node> take_lemmas();

 private:
  /** Resets the in-solving state whatever leaves a check. */
  class SolvingScope;

  void sync_scope(uint64_t level);
  bool registered(const Node& term) const;
  /** The value of a term whose computation is under way further out. */
  Node cycle_value(const Node& term);
  void cache_value(const Node& term, const Node& value);
  const Node& cached_value(const Node& term) const;
  void find_relevant();
  void process_assertion(const Node& assertion, bool top_level, bool is_lemma);
  void process_assertions();
  void process_lemmas();
  /** Registers the term, remembering a refusal by a theory solver. */
  void register_terms(const Node& term, bool relevant);
  /** One pass of the lemma loop; false ends the loop. */
  bool round();
  /** Adds the pending count to the counter; true if lemmas are pending. */
  bool lemmas_added(uint64_t& counter);
  /** Whether the lemma names a theory leaf registered on an open level. */
  bool names_scoped_leaf(const Node& lemma) const;

  Node _value(const Node& term);
  /** Whether the value walk stops at the term. */
  bool is_value_leaf(const Node& term) const;
  /** The value of a term whose children have values. */
  Node compute_value(const Node& term);
  /** The rules for terms the engine never registered, outside of checks;
   * null when the general rules apply. */
  Node compute_unregistered_value(const Node& term);
  Node compute_general_value(const Node& term);
  /** The value of a leaf by the theory of its sort. */
  Node theory_value(const Node& term);
  Node evaluate(const Node& term);
  const BitVector& bv_value(const Node& term) const;
  bool bool_value(const Node& term) const;

  void print_statistics_header();

  uint64_t d_num_printed = 0;
  /** A null value marks a term whose evaluation has started. */
  std::unordered_map<Node, Node> d_value_cache;
  /** Unregistered quantifiers decided under the model of the last check. */
  std::unordered_map<Node, Node> d_quantifier_values;
  SolvingContext& d_context;
  backtrack::BacktrackManager d_backtrack_mgr;
  backtrack::PopCallback d_pop_callback;
  backtrack::AssertionView& d_assertions;
  backtrack::unordered_set<Node> d_register_assertion_cache;
  backtrack::unordered_set<Node> d_register_term_cache;
  backtrack::vector<Node> d_assertions_in_order;
  /** Lemmas registered for good hold also once the level they were
   * registered on is popped: relevance starts from them as well. */
  std::vector<Node> d_lemmas_in_order;
  std::unordered_set<Node> d_lemmas_kept;
  /** Lemmas left pending by a check that ended early (unsupported input)
   * go with their level, as their entries in the lemma cache do. */
  backtrack::vector<Node> d_lemmas;
  bool d_new_terms_registered = false;
  /** The last round ended with lemmas of the function solver: the next
   * SAT call is a follow-up of its last. */
  bool d_follow_up = false;
  /** The pending lemmas are the array solver's. It finds again, in every
   * check, whatever inconsistency a lemma refuted: one that names a term of
   * an open level can go with that level. */
  bool d_array_lemmas = false;
  backtrack::unordered_set<Node> d_lemma_cache;
  /** The registered terms that an open level registered. */
  backtrack::unordered_set<Node> d_scoped_terms;
  /** Lemmas registered as assumptions of an open level: no unsat core
   * names them. */
  backtrack::unordered_set<Node> d_scoped_lemmas;
  Result d_sat_result = Result::UNKNOWN;
  bool d_in_solving_mode = false;
  /** The message of the first input a theory solver refused, kept while
   * the level it was registered on is open: every check until then answers
   * unknown, since the refused term was left unregistered. */
  backtrack::object<std::string> d_unsupported;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& num_lemmas;
    uint64_t& num_lemmas_array;
    uint64_t& num_lemmas_fp;
    uint64_t& num_lemmas_fun;
    uint64_t& num_lemmas_quant;
    uint64_t& num_lemmas_abstr;
    util::TimerStatistic& time_register_term;
    util::TimerStatistic& time_solve;
    util::TimerStatistic& time_relevant;
  } d_stats;

  Env& d_env;
  util::Logger& d_logger;
  SolverState d_solver_state;
  bv::BvSolver d_bv_solver;
  fp::FpSolver d_fp_solver;
  fun::FunSolver d_fun_solver;
  array::ArraySolver d_array_solver;
  quant::QuantSolver d_quant_solver;
  std::unordered_set<Node> d_relevant_terms;
  bool d_relevant_terms_enabled;
  /** Present only with abstraction on; built after the theory solvers. */
  std::unique_ptr<abstract::AbstractionModule> d_abstraction_module;
};

}  // namespace vorx
