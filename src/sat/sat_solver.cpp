/*
 * Binds the abstract SAT interface to its CaDiCaL implementation, which the caller then owns.
 */
#include "sat/sat_solver.h"

#include "sat/cadical.h"

namespace vorx::sat {

std::unique_ptr<SatSolver>
new_sat_solver(const option::Options&)
{
  return std::make_unique<Cadical>();
}

}  // namespace vorx::sat
