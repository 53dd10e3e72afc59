// The array theory solver. Until the theory is decided it refuses array terms,
// so a check with arrays answers unknown.
#pragma once

#include "node/node.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::array {

class ArraySolver : public Solver
{
 public:
  ArraySolver(Env& env, SolverState& state);

  /** SELECT and STORE terms, and equalities over arrays. */
  static bool is_theory_leaf(const Node& term);

  /** Adds no lemma yet. */
  bool check() override;
  /** The default value of the term's sort until the theory is decided. */
  Node value(const Node& term) override;
  /** Raises the unsupported condition: the theory is not decided yet. */
  void register_term(const Node& term) override;
};

}  // namespace vorx::array
