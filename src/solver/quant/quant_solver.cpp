#include "solver/quant/quant_solver.h"

#include "env/env.h"
#include "node/kind.h"
#include "node/node_utils.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::quant {

using node::Kind;

QuantSolver::QuantSolver(Env& env, SolverState& state)
    : Solver(env, state)
{
}

bool
QuantSolver::is_theory_leaf(const Node& term)
{
  return term.kind() == Kind::FORALL;
}

bool
QuantSolver::check()
{
  return true;
}

Node
QuantSolver::value(const Node& term)
{
  return node::utils::mk_default_value(d_env.nm(), term.type());
}

void
QuantSolver::register_term(const Node&)
{
  d_solver_state.unsupported("quantifier terms not supported yet");
}

void
QuantSolver::register_assertion(const Node&)
{
}

}  // namespace vorx::quant
