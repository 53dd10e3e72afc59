// The solver of universally quantified formulas. A quantifier is a Boolean
// leaf of the bit-vector layer; a quantifier the model makes false gets one
// skolemization lemma, one it makes true is checked by model-based
// instantiation: a sub-context "mbqi" fixes the constants to their model
// values and looks for a counterexample, which becomes an instance lemma.
//   quant_solver.cpp        registration, the check, lemmas, the collection
//   quant_solver_inst.cpp   substitution, skolemization, instances, MBQI,
//                           quantifiers decided under a finished model
//   mbqi_domain.cpp         instances over uninterpreted sorts, numbered
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backtrack/unordered_map.h"
#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"
#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
class SolvingContext;
class Terminator;
namespace util {
class HistogramStatistic;
class Statistics;
class TimerStatistic;
}  // namespace util
}  // namespace vorx

namespace vorx::quant {

class MbqiDomain;

class QuantSolver : public Solver
{
 public:
  enum class LemmaKind : uint8_t
  {
    MBQI_INST = 0,
    SKOLEMIZATION = 1,
  };

  QuantSolver(Env& env, SolverState& state);
  ~QuantSolver() override;

  /** FORALL terms. */
  static bool is_theory_leaf(const Node& term);

  /** Sends the lemmas the model calls for; false when some quantifier the
   * model makes true could not be settled (a counterexample was found, or
   * the sub-context answered unknown). */
  bool check() override;
  /** Always null: the bit-vector layer holds the values of quantifiers. */
  Node value(const Node& term) override;
  /** Requires a FORALL; anything else is an internal error (an EXISTS taken
   * as a universal would give lemmas the formula does not imply). */
  void register_term(const Node& term) override;
  /** Every assertion and lemma the engine takes in. */
  void register_assertion(const Node& assertion);

  /**
   * The sub-context in which quantifiers are checked against fixed values:
   * default options but abstraction (as in `env`) and without
   * normalisation, named "mbqi", a sub-solver. It is given `terminator`;
   * the caller disconnects it before the terminator may go away.
   */
  static std::unique_ptr<SolvingContext> new_mbqi_context(
      Env& env, Terminator* terminator);

  /**
   * The truth of the closed quantifier `q` when each constant below it has
   * the value `value_of` gives, decided in a fresh sub-context with
   * `terminator` and without solving the engine's own context again. Throws
   * vorx::Error "cannot determine the value of a quantified term" when the
   * sub-context answers unknown.
   */
  bool decide(const Node& q, Terminator* terminator,
              const std::function<Node(const Node&)>& value_of);

 private:
  /** Connects the sub-context to a terminator for one MBQI check. */
  class TerminatorScope;

  void lemma(const Node& lemma, LemmaKind kind);
  /** The collection walk over one assertion: constants and ground terms. */
  void process(const Node& assertion);
  /** The constants below a lambda; its other terms have free variables. */
  void process_binder(const Node& binder);

  /** Substitutes the map's keys; a binder that rebinds a key is left as it
   * is, and replacements are not substituted again. */
  Node substitute(const Node& term, const std::unordered_map<Node, Node>& map);
  /** The innermost body of the quantifier's chain with the map applied. */
  Node instantiate(const Node& q, const std::unordered_map<Node, Node>& map);

  const Node& skolem_const(const Node& q);
  const Node& inst_const(const Node& q);
  /** One constant per quantifier, named "<prefix>(<id>)". */
  const Node& quant_const(std::unordered_map<Node, Node>& consts, const Node& q,
                          const Type& type, const char* prefix,
                          const char* log_text);

  Node skolemize(const Node& q);
  const Node& skolemization_lemma(const Node& q);
  const Node& mbqi_inst(const Node& q);
  /** The instance at the counterexample of the MBQI context: at ground
   * terms of its values, or, for a counterexample met before, at the values
   * themselves. */
  Node mbqi_lemma(const Node& q, const MbqiDomain& domain);
  bool mbqi_check(const std::vector<Node>& active);
  /** The first ground term, in collection order, with the value; null if
   * none has it. */
  Node ground_term(const Node& value);
  /** Appends the values of the ground terms of the sort. */
  void ground_values(const Type& type, std::vector<Node>& values);
  /** A constant that stands for the one element of an uninterpreted sort
   * of which nothing else is named; the same at every request. */
  const Node& domain_element(const Type& type);

  backtrack::vector<Node> d_quantifiers;
  backtrack::vector<Node> d_assertions;
  backtrack::unordered_set<Node> d_processed;
  backtrack::vector<Node> d_model_consts;
  backtrack::vector<Node> d_ground_terms;
  std::unordered_map<Node, Node> d_inst_consts;
  std::unordered_map<Node, Node> d_skolem_consts;
  backtrack::unordered_map<Node, Node> d_skolemization_lemmas;
  std::unique_ptr<SolvingContext> d_mbqi_ctx;
  std::unordered_map<Node, Node> d_mbqi_insts;
  backtrack::unordered_set<Node> d_sent_lemmas;
  /** The instances at the values of the counterexamples met so far. */
  backtrack::unordered_set<Node> d_value_instances;

  /** Value to ground term, built for one MBQI check, sort by sort: the
   * sorts indexed so far. */
  std::unordered_map<Node, Node> d_ground_by_value;
  std::vector<Type> d_indexed_sorts;
  std::unordered_map<Type, Node> d_domain_elements;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& mbqi_checks;
    uint64_t& num_lemmas;
    util::HistogramStatistic& lemmas;
    util::TimerStatistic& time_check;
    util::TimerStatistic& time_process;
    util::TimerStatistic& time_mbqi;
  } d_stats;
};

/** "MBQI_INST" or "SKOLEMIZATION"; nothing for any other value. */
std::ostream& operator<<(std::ostream& out, QuantSolver::LemmaKind kind);

}  // namespace vorx::quant
