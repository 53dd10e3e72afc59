// The floating-point solver. Until floating-point terms are word-blasted it
// refuses them, so such a check answers unknown.
#pragma once

#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::fp {

class FpSolver : public Solver
{
 public:
  FpSolver(Env& env, SolverState& state);

  /** The floating-point predicates, the conversions to bit-vectors and
   * equalities over floating-point or rounding-mode operands. */
  static bool is_theory_leaf(const Node& term);

  /** Adds no lemma yet. */
  bool check() override;
  /** The default value of the term's sort until the theory is decided. */
  Node value(const Node& term) override;
  /** Raises the unsupported condition: the theory is not decided yet. */
  void register_term(const Node& term) override;
};

}  // namespace vorx::fp
