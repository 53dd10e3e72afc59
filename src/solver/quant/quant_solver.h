// The quantifier solver. Until quantifiers are decided it refuses quantified
// terms, so such a check answers unknown.
#pragma once

#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::quant {

class QuantSolver : public Solver
{
 public:
  QuantSolver(Env& env, SolverState& state);

  /** FORALL terms. */
  static bool is_theory_leaf(const Node& term);

  /** Adds no lemma yet; true: nothing is left that it cannot conclude. */
  bool check() override;
  /** The default value of the term's sort until the theory is decided. */
  Node value(const Node& term) override;
  /** Raises the unsupported condition: the theory is not decided yet. */
  void register_term(const Node& term) override;
  /** Quantified assertions are refused through register_term. */
  void register_assertion(const Node& assertion);
};

}  // namespace vorx::quant
