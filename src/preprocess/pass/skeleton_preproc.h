// Adds the unit facts that the Boolean structure of the assertions implies,
// found by a SAT solver of its own over the assertions' skeleton: NOT, AND,
// Boolean ITE and Boolean EQUAL over opaque atoms.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "backtrack/backtrackable.h"
#include "backtrack/unordered_set.h"
#include "preprocess/preprocessing_pass.h"

namespace vorx::sat {
class SatSolver;
}

namespace vorx::preprocess::pass {

/** Marks the skeleton's SAT solver stale after any pop. */
class ResetSkel : public backtrack::Backtrackable
{
 public:
  explicit ResetSkel(backtrack::BacktrackManager* mgr);
  void push() override {}
  void pop() override { d_reset = true; }
  bool reset() const { return d_reset; }
  void clear() { d_reset = false; }

 private:
  bool d_reset = true;
};

class PassSkeletonPreproc : public PreprocessingPass
{
 public:
  PassSkeletonPreproc(Env& env, backtrack::BacktrackManager* mgr);
  ~PassSkeletonPreproc() override;

  /** Works once in the pass's life, on the first window with a non-value
   * assertion; does nothing while unsat cores are produced. */
  void apply(AssertionVector& assertions) override;

 private:
  /** Adds the clauses of the skeleton below `root` and the unit `root`. */
  void encode(const Node& root);
  /** The SAT literal of a node: its number, negated for the operand of a
   * NOT. Numbers are dense from 1, so no literal is 0 or overflows. */
  int32_t lit(const Node& node);
  void add_clause(std::initializer_list<int32_t> lits);

  std::unique_ptr<sat::SatSolver> d_sat;
  /** Every Boolean node reached; true once its clauses are added. */
  std::unordered_map<Node, bool> d_encode_cache;
  std::unordered_map<Node, int32_t> d_numbers;
  /** Absolute literals of nodes that stand as assertions. */
  backtrack::unordered_set<int64_t> d_asserted;
  ResetSkel d_reset;
  bool d_done = false;

  struct Statistics
  {
    explicit Statistics(Env& env);
    util::TimerStatistic& time_sat;
    util::TimerStatistic& time_fixed;
    util::TimerStatistic& time_encode;
    uint64_t& new_assertions;
    uint64_t& resets;
    uint64_t& num_cnf_lits;
    uint64_t& num_cnf_clauses;
  } d_stats_skel;
};

}  // namespace vorx::preprocess::pass
