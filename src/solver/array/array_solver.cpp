#include "solver/array/array_solver.h"

#include "env/env.h"
#include "node/kind.h"
#include "node/node_utils.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::array {

using node::Kind;

ArraySolver::ArraySolver(Env& env, SolverState& state)
    : Solver(env, state)
{
}

bool
ArraySolver::is_theory_leaf(const Node& term)
{
  Kind k = term.kind();
  return k == Kind::SELECT || k == Kind::STORE
         || (k == Kind::EQUAL && term[0].type().is_array());
}

bool
ArraySolver::check()
{
  return false;
}

Node
ArraySolver::value(const Node& term)
{
  return node::utils::mk_default_value(d_env.nm(), term.type());
}

void
ArraySolver::register_term(const Node&)
{
  d_solver_state.unsupported("array terms not supported yet");
}

}  // namespace vorx::array
