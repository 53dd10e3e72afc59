// The bit-vector theory solver that the engine drives: takes every Boolean
// and bit-vector assertion and lemma, decides them, and answers values and
// unsat cores. Option bv-solver picks the engine: bit-blasting, local search
// (prop), or local search first and bit-blasting when it gives up (preprop).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "option/option.h"
#include "solver/bv/bv_bitblast_solver.h"
#include "solver/bv/bv_prop_solver.h"
#include "solver/bv/bv_solver_interface.h"
#include "solver/solver.h"
#include "util/statistics.h"

namespace vorx::bv {

class BvSolver : public Solver, public BvSolverInterface
{
 public:
  /** Whether the bit-vector layer treats `term` as an opaque leaf. */
  static bool is_leaf(const Node& term);

  BvSolver(Env& env, SolverState& state);
  ~BvSolver() override;

  Node value(const Node& term) override;
  void register_assertion(const Node& assertion, bool top_level,
                          bool is_lemma) override;
  Result solve() override;
  /**
   * The next solve follows up on the last one within the same check: a
   * round of theory lemmas only added a few clauses to refute its model
   * (see BvBitblastSolver::follow_up).
   */
  void follow_up() { d_follow_up = true; }
  void unsat_core(std::vector<Node>& core) const override;

  BvBitblastSolver& bitblast_solver() { return d_bitblast_solver; }
  /** Null in mode bitblast. */
  BvPropSolver* prop_solver() { return d_prop_solver.get(); }

 private:
  Result d_last_result = Result::UNKNOWN;
  BvBitblastSolver d_bitblast_solver;
  /** In modes prop and preprop only. */
  std::unique_ptr<BvPropSolver> d_prop_solver;
  /** The engine that answered last. */
  option::BvSolver d_cur_solver;
  option::BvSolver d_mode;
  /** Taken by the next solve. */
  bool d_follow_up = false;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& num_checks;
    uint64_t& num_assertions;
    util::TimerStatistic& time_check;
  } d_stats;
};

}  // namespace vorx::bv
