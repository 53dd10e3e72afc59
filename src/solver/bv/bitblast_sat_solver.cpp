/*
 * Narrows the encoder's 64-bit literals to the 32-bit ones of the SAT back end.
 */
#include "solver/bv/bitblast_sat_solver.h"

#include <cassert>
#include <cstdlib>

#include "sat/sat_solver.h"

namespace vorx::bv {

void
BitblastSatSolver::add(int64_t lit)
{
  assert(std::llabs(lit) <= s_max_literal);
  d_solver.add(static_cast<int32_t>(lit));
}

void
BitblastSatSolver::add_clause(const std::initializer_list<int64_t>& literals)
{
  for (int64_t lit : literals)
  {
    add(lit);
  }
  // Zero ends the clause; an empty list thus adds the empty clause.
  d_solver.add(0);
}

bool
BitblastSatSolver::value(int64_t lit)
{
  return d_solver.value(static_cast<int32_t>(lit)) == 1;
}

}  // namespace vorx::bv
