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
  Cadical(const Cadical&) = delete;
  Cadical& operator=(const Cadical&) = delete;

  void add(int32_t lit) override;
  void assume(int32_t lit) override;
  int32_t value(int32_t lit) override;
  bool failed(int32_t lit) override;
  int32_t fixed(int32_t lit) override;
  /** 0 in a state that has no clause counts. */
  uint64_t num_learned() override;
  /** The polls of the terminator. */
  uint64_t num_search_steps() const override
  {
    return d_terminator.num_polls();
  }
  /**
   * SAT for code 10, UNSAT for 20, UNKNOWN otherwise (interrupted). An
   * exception of the terminator is raised here once CaDiCaL has returned.
   */
  Result solve() override;
  /**
   * CaDiCaL takes options only before its first clause, so its probe for a
   * lucky model cannot be switched off per call; it skips the probe under
   * assumptions, so the next `solve` assumes `true_lit`.
   */
  void follow_up(int32_t true_lit) override;
  void configure_terminator(Terminator* terminator) override;
  const char* get_name() const override;
  const char* get_version() const override;

 private:
  /** Runs a call into CaDiCaL; one that failed to allocate marks the
   * solver broken, and a broken solver is never called again. */
  template <class F>
  decltype(auto) guard(F&& call);

  // Declared first so that it outlives the solver, which polls it. It stays
  // connected: swapping it while CaDiCaL polls it would free it under the
  // poll, and disconnecting needs a state that an interrupted solve lacks.
  CadicalTerminator d_terminator;
  std::unique_ptr<CaDiCaL::Solver> d_solver;
  bool d_broken = false;
  /** Assumed by the next `solve`; 0 for none. */
  int32_t d_follow_up_lit = 0;
};

}  // namespace vorx::sat
