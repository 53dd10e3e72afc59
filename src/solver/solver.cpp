/*
 * Supplies theory solvers with defaults that do nothing, and a value cache whose methods never
 * replace a stored value, only clear them all.
 */
#include "solver/solver.h"

#include "env/env.h"

namespace vorx {

Solver::Solver(Env& env, SolverState& state)
    : d_env(env), d_logger(env.logger()), d_solver_state(state)
{
}

Solver::~Solver() = default;

bool
Solver::check()
{
  return false;
}

void
Solver::register_term(const Node&)
{
}

const Node&
Solver::get_cached_value(const Node& term) const
{
  // Static, since a miss returns a reference that must outlive the call.
  static const Node s_null;
  auto it = d_value_cache.find(term);
  return it == d_value_cache.end() ? s_null : it->second;
}

void
Solver::cache_value(const Node& term, const Node& value)
{
  d_value_cache.emplace(term, value);
}

void
Solver::reset_cached_values()
{
  d_value_cache.clear();
}

}  // namespace vorx
