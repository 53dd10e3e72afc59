// The solver of uninterpreted functions and sorts. Until the theory is decided
// it refuses its terms, so such a check answers unknown.
#pragma once

#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::fun {

class FunSolver : public Solver
{
 public:
  FunSolver(Env& env, SolverState& state);

  /** APPLY terms, and equalities over functions or uninterpreted sorts. */
  static bool is_theory_leaf(const Node& term);

  /** Adds no lemma yet. */
  bool check() override;
  /** The default value of the term's sort until the theory is decided. */
  Node value(const Node& term) override;
  /** Raises the unsupported condition: the theory is not decided yet. */
  void register_term(const Node& term) override;
};

}  // namespace vorx::fun
