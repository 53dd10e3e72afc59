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

  /** Keeps the literal of the first unit clause, for `follow_up`. */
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
   * Skips the probe for a lucky model (all variables false, all true, ...)
   * that CaDiCaL runs at the start of every `solve`. CaDiCaL takes options
   * only before its first clause, so the probe cannot be switched off per
   * call; CaDiCaL 1.5.3 (libcadical-dev 1.5.3, whose `version` reads
   * "sc2021") skips it whenever the call has assumptions, so the next
   * `solve` assumes the literal of the first unit clause added, which holds
   * in every model. Before any unit clause the probe runs.
   */
  void follow_up() override;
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
  /** The literal of the first unit clause added, 0 before one; the first
   * literal and the size of the clause under construction until then. */
  int32_t d_unit = 0;
  int32_t d_first_lit = 0;
  uint32_t d_clause_size = 0;
  /** Whether the next `solve` is a follow-up. */
  bool d_follow_up = false;
};

}  // namespace vorx::sat
