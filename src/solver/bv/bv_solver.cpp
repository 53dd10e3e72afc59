/*
 * Passes assertions to the engines that the mode uses, lets them decide, and sends later questions
 * to the engine that answered. d_mode stays as constructed, while d_cur_solver changes between the
 * engines in mode preprop; value() and unsat_core() go by the latter.
 */
#include "solver/bv/bv_solver.h"

#include <utility>

#include "env/env.h"
#include "node/kind.h"
#include "node/theory_of.h"

namespace vorx::bv {

using node::Kind;

bool
BvSolver::is_leaf(const Node& term)
{
  return node::is_bv_leaf(term);
}

BvSolver::Statistics::Statistics(util::Statistics& stats)
    : num_checks(stats.register_statistic<uint64_t>("solver::bv::num_checks")),
      num_assertions(
          stats.register_statistic<uint64_t>("solver::bv::num_assertions")),
      time_check(stats.register_statistic<util::TimerStatistic>(
          "solver::bv::time_check"))
{
}

BvSolver::BvSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_bitblast_solver(env, state),
      d_cur_solver(env.options().bv_solver()),
      d_mode(env.options().bv_solver()),
      d_stats(env.statistics())
{
  // The bit-blasting engine exists in every mode, as the local search reads constant bits from its
  // bit-blaster.
  if (d_mode != option::BvSolver::BITBLAST)
  {
    d_prop_solver =
        std::make_unique<BvPropSolver>(env, state, d_bitblast_solver);
  }
}

BvSolver::~BvSolver() = default;

void
BvSolver::register_assertion(const Node& assertion, bool top_level,
                             bool is_lemma)
{
  ++d_stats.num_assertions;
  // In mode preprop both engines take every assertion, so that bit-blasting has them all when the
  // search gives up.
  if (d_mode != option::BvSolver::PROP)
  {
    d_bitblast_solver.register_assertion(assertion, top_level, is_lemma);
  }
  if (d_prop_solver)
  {
    d_prop_solver->register_assertion(assertion, top_level, is_lemma);
  }
}

Result
BvSolver::solve()
{
  util::Timer timer(d_stats.time_check);
  // Taken before the termination test, so that a check cut short does not leave the flag to a
  // later, unrelated one.
  const bool follow_up = std::exchange(d_follow_up, false);
  if (d_env.terminate())
  {
    return Result::UNKNOWN;
  }
  ++d_stats.num_checks;
  reset_cached_values();
  switch (d_mode)
  {
    case option::BvSolver::BITBLAST:
      if (follow_up) d_bitblast_solver.follow_up();
      d_last_result = d_bitblast_solver.solve();
      break;
    case option::BvSolver::PROP: d_last_result = d_prop_solver->solve(); break;
    case option::BvSolver::PREPROP:
      // The last check may have ended with bit-blasting, so the choice is set again each time.
      d_cur_solver = option::BvSolver::PROP;
      d_last_result = d_prop_solver->solve();
      if (d_last_result == Result::UNKNOWN)
      {
        // Switched along with the engine: values and cores must come from the one whose answer is
        // returned.
        d_cur_solver = option::BvSolver::BITBLAST;
        if (follow_up) d_bitblast_solver.follow_up();
        d_last_result = d_bitblast_solver.solve();
      }
      break;
  }
  return d_last_result;
}

Node
BvSolver::value(const Node& term)
{
  if (d_cur_solver == option::BvSolver::BITBLAST)
  {
    return d_bitblast_solver.value(term);
  }
  return d_prop_solver->value(term);
}

void
BvSolver::unsat_core(std::vector<Node>& core) const
{
  if (d_cur_solver == option::BvSolver::BITBLAST)
  {
    d_bitblast_solver.unsat_core(core);
    return;
  }
  d_prop_solver->unsat_core(core);
}

}  // namespace vorx::bv
