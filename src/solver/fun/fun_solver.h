// The solver of uninterpreted functions: lazy Ackermann expansion. After a
// satisfiable bit-vector check it compares the applications of each function
// whose arguments agree in the model and refutes every disagreement with a
// congruence lemma; afterwards it gives functions, applications and
// constants of uninterpreted sorts their values.
//   fun_solver.cpp         registration, the check, the lemma
//   fun_solver_value.cpp   model values and beta reduction
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backtrack/vector.h"
#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
namespace util {
class Statistics;
class TimerStatistic;
}  // namespace util
}  // namespace vorx

namespace vorx::fun {

class FunSolver : public Solver
{
 public:
  /** An application with the model values of its arguments, and of itself
   * when built with its value. */
  class Apply
  {
   public:
    Apply(SolverState& state, const Node& apply, bool with_value);

    const Node& get() const { return d_apply; }
    /** Null unless built with its value. */
    const Node& value() const { return d_value; }
    const std::vector<Node>& values() const { return d_values; }
    uint64_t hash() const { return d_hash; }
    /** Argument values position by position, over this one's length. */
    bool operator==(const Apply& other) const;

   private:
    Node d_apply;
    uint64_t d_hash = 0;
    Node d_value;
    std::vector<Node> d_values;
  };

  struct HashApply
  {
    size_t operator()(const Apply& apply) const { return apply.hash(); }
  };

  FunSolver(Env& env, SolverState& state);
  ~FunSolver() override;

  /** APPLY terms, and equalities over functions or uninterpreted sorts. */
  static bool is_theory_leaf(const Node& term);

  /** Queues a congruence lemma per disagreeing pair of applications; raises
   * the unsupported condition when equalities over functions or
   * uninterpreted sorts are registered. */
  bool check() override;
  /** The value of a lambda, an application, a function (a lambda over the
   * recorded applications) or a constant of an uninterpreted sort. */
  Node value(const Node& term) override;
  /** Raises the unsupported condition for an application of anything but a
   * function constant: taken as uninterpreted, it would get a free value. */
  void register_term(const Node& term) override;

  /** The body of the applied (nested) lambda with its variables replaced by
   * the arguments. The innermost binding of a variable wins, and binders
   * inside the body that rebind a variable keep their own. */
  Node beta_reduce(const Node& application);

 private:
  using ApplySet = std::unordered_set<Apply, HashApply>;

  void add_function_congruence_lemma(const Node& apply1, const Node& apply2);
  /** The lambda that maps the recorded argument values to their values. */
  Node function_value(const Node& fun, const ApplySet& applies);
  Node apply_value(const Node& apply);

  backtrack::vector<Node> d_applies;
  backtrack::vector<Node> d_fun_equalities;
  backtrack::vector<Node> d_sort_equalities;
  std::unordered_map<Node, ApplySet> d_applications;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& num_checks;
    util::TimerStatistic& time_check;
  } d_stats;
};

}  // namespace vorx::fun
