#include "solver/fp/fp_solver.h"

#include "env/env.h"
#include "node/kind.h"
#include "node/node_utils.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::fp {

using node::Kind;

FpSolver::FpSolver(Env& env, SolverState& state)
    : Solver(env, state)
{
}

bool
FpSolver::is_theory_leaf(const Node& term)
{
  if (term.kind() == Kind::EQUAL)
  {
    return term[0].type().is_fp() || term[0].type().is_rm();
  }
  const node::KindInfo& info = node::s_info[term.kind()];
  return info.theory == node::Theory::FP && info.is_theory_leaf();
}

bool
FpSolver::check()
{
  return false;
}

Node
FpSolver::value(const Node& term)
{
  return node::utils::mk_default_value(d_env.nm(), term.type());
}

void
FpSolver::register_term(const Node&)
{
  d_solver_state.unsupported("floating-point terms not supported yet");
}

}  // namespace vorx::fp
