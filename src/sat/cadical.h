// The SAT back end over CaDiCaL: each operation forwards to one call.
#pragma once

#include <memory>

#include "sat/cadical_terminator.h"
#include "sat/sat_solver.h"

namespace CaDiCaL {
class Solver;
}

namespace vorx::sat {

class Cadical : public SatSolver
{
 public:
  /** Creates the solver with options "shrink" 0 and "quiet" 1. */
  Cadical();
  ~Cadical() override;

  void add(int32_t lit) override;
  void assume(int32_t lit) override;
  int32_t value(int32_t lit) override;
  bool failed(int32_t lit) override;
  int32_t fixed(int32_t lit) override;
  /** SAT for code 10, UNSAT for 20, UNKNOWN otherwise (interrupted). */
  Result solve() override;
  void configure_terminator(Terminator* terminator) override;
  const char* get_name() const override;
  const char* get_version() const override;

 private:
  std::unique_ptr<CaDiCaL::Solver> d_solver;
  std::unique_ptr<CadicalTerminator> d_terminator;
};

}  // namespace vorx::sat
