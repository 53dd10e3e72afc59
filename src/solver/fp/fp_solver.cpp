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
  switch (term.kind())
  {
    case Kind::FP_EQUAL:
    case Kind::FP_IS_INF:
    case Kind::FP_IS_NAN:
    case Kind::FP_IS_NEG:
    case Kind::FP_IS_NORMAL:
    case Kind::FP_IS_POS:
    case Kind::FP_IS_SUBNORMAL:
    case Kind::FP_IS_ZERO:
    case Kind::FP_LEQ:
    case Kind::FP_LT:
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: return true;
    case Kind::EQUAL:
      return term[0].type().is_fp() || term[0].type().is_rm();
    default: return false;
  }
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
