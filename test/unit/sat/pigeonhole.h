// Pigeonhole formulas: n+1 pigeons in n holes is unsatisfiable and hard
// for resolution, so a solver runs long enough to be interrupted.
#pragma once

#include <cstdint>

#include "sat/sat_solver.h"

namespace vorx::sat::test {

/**
 * Adds the clauses of n+1 pigeons in n holes, each clause guarded by the
 * negation of `guard` (0 for no guard). Uses variables from `first` on.
 */
inline void
add_pigeonhole(SatSolver& solver, int32_t n, int32_t first, int32_t guard)
{
  auto var = [&](int32_t pigeon, int32_t hole) {
    return first + pigeon * n + hole;
  };
  auto close = [&]() {
    if (guard != 0)
    {
      solver.add(-guard);
    }
    solver.add(0);
  };
  for (int32_t p = 0; p <= n; ++p)
  {
    for (int32_t h = 0; h < n; ++h)
    {
      solver.add(var(p, h));
    }
    close();
  }
  for (int32_t h = 0; h < n; ++h)
  {
    for (int32_t p = 0; p <= n; ++p)
    {
      for (int32_t q = p + 1; q <= n; ++q)
      {
        solver.add(-var(p, h));
        solver.add(-var(q, h));
        close();
      }
    }
  }
}

}  // namespace vorx::sat::test
