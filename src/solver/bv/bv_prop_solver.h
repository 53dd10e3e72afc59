// The bit-vector engine of propagation-based local search: translates the
// assertions into local-search nodes (inputs for what the search does not
// know), registers them as roots and searches. It proves satisfiability,
// and unsatisfiability only of an assertion that is the constant false.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backtrack/backtrackable.h"
#include "ls/local_search_bv.h"
#include "solver/bv/bv_solver_interface.h"
#include "solver/solver.h"
#include "util/statistics.h"

namespace vorx::bv {

class BvBitblastSolver;

class BvPropSolver : public Solver, public BvSolverInterface
{
 public:
  BvPropSolver(Env& env, SolverState& state, BvBitblastSolver& bb_solver);
  ~BvPropSolver() override;

  void register_assertion(const Node& assertion, bool top_level,
                          bool is_lemma) override;
  /**
   * Moves until every root holds, a root is the constant false, a limit is
   * reached or termination is asked. Answers SAT only when the assertions
   * of the roots evaluate to true under the leaves' values.
   */
  Result solve() override;
  /** The term's value in the search, or its type's default value. */
  Node value(const Node& term) override;
  /** The assertion found to be the constant false; after UNSAT only. */
  void unsat_core(std::vector<Node>& core) const override;

  const ls::LocalSearchBV& engine() const { return *d_ls; }
  ls::LocalSearchBV& engine() { return *d_ls; }

 private:
  /** Keeps the engine's root scopes in step with the solver's levels. */
  class LsBacktrack : public backtrack::Backtrackable
  {
   public:
    explicit LsBacktrack(backtrack::BacktrackManager* mgr);
    void push() override;
    void pop() override;
    void set_engine(ls::LocalSearchBV* ls) { d_ls = ls; }

   private:
    ls::LocalSearchBV* d_ls = nullptr;
  };

  /** Translates one term whose operands are translated. */
  uint64_t mk_node(const Node& term);
  /** Whether the assertions of the current roots hold under the leaves'
   *  values in the search. */
  bool model_holds();
  void print_progress() const;

  BvBitblastSolver& d_bb_solver;
  std::unique_ptr<ls::LocalSearchBV> d_ls;
  LsBacktrack d_backtrack;
  std::unordered_map<Node, uint64_t> d_node_map;
  std::unordered_map<uint64_t, Node> d_root_map;
  bool d_use_const_bits;
  bool d_use_sext;
  bool d_normalize;
  uint64_t d_nprops;
  uint64_t d_nupdates;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    uint64_t& num_checks;
    uint64_t& num_assertions;
    uint64_t& num_bits_fixed;
    uint64_t& num_bits_total;
    util::TimerStatistic& time_mk_node;
    util::TimerStatistic& time_check;
  } d_stats;
};

}  // namespace vorx::bv
