#include "solver/fun/fun_solver.h"

#include "env/env.h"
#include "node/kind.h"
#include "node/node_utils.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::fun {

using node::Kind;

FunSolver::FunSolver(Env& env, SolverState& state)
    : Solver(env, state)
{
}

bool
FunSolver::is_theory_leaf(const Node& term)
{
  Kind k = term.kind();
  if (k == Kind::APPLY) return true;
  if (k != Kind::EQUAL) return false;
  const Type& type = term[0].type();
  return type.is_fun() || type.is_uninterpreted();
}

bool
FunSolver::check()
{
  return false;
}

Node
FunSolver::value(const Node& term)
{
  return node::utils::mk_default_value(d_env.nm(), term.type());
}

void
FunSolver::register_term(const Node&)
{
  d_solver_state.unsupported("function terms not supported yet");
}

}  // namespace vorx::fun
