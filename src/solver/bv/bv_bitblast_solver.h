// Eager bit-blasting: assertions are bit-blasted when registered, encoded
// to CNF at the next solve, and decided by the incremental SAT solver.
// Permanent assertions become clauses; all others are assumed, so pop needs
// no clause removal and failed assumptions give the unsat core. This class
// files the assertions and gives the answers; graph, encoder and SAT solver
// are its SAT stack, made anew from the filed assertions when the nodes of
// popped levels outweigh the rest.
#pragma once

#include <unordered_set>
#include <vector>

#include "backtrack/vector.h"
#include "solver/bv/aig_term_bitblaster.h"
#include "solver/bv/bitblast_sat_solver.h"
#include "solver/bv/bv_solver_interface.h"
#include "solver/bv/sat_stack.h"
#include "solver/solver.h"

namespace vorx::bv {

class BvBitblastSolver : public Solver, public BvSolverInterface
{
 public:
  /** The clause sink of the encoder lives with the SAT stack. */
  using BitblastSatSolver = bv::BitblastSatSolver;

  BvBitblastSolver(Env& env, SolverState& state);
  ~BvBitblastSolver() override;

  Node value(const Node& term) override;
  Result solve() override;
  /**
   * The next solve follows up on the last one within the same check: a
   * round of theory lemmas only added a few clauses to refute its model.
   */
  void follow_up() { d_stack.follow_up(); }
  void register_assertion(const Node& assertion, bool top_level,
                          bool is_lemma) override;
  void unsat_core(std::vector<Node>& core) const override;

  /** Copies the graph's and the encoder's counters into the statistics. */
  void update_statistics() { d_stack.update_statistics(); }

  /** Made anew, with every filed assertion, after an allocation failure. */
  AigTermBitblaster& bitblaster()
  {
    ensure_stack();
    return d_stack.bitblaster();
  }

 private:
  SatStack::Filed filed() const
  {
    return {d_encoded, d_assertions, d_assumptions};
  }
  /** Makes the SAT stack unless it is made. */
  void ensure_stack();
  /** The last answer goes with the SAT solver that gave it. */
  void drop_stack();
  /** Encodes the new permanent assertions and the assumptions, and solves. */
  Result encode_and_solve();

  /** Permanent assertions and lemmas not encoded yet. They hold at every
   * level: a pop before the next encoding (a check that another engine
   * decided) must not drop them. */
  std::vector<Node> d_assertions;
  backtrack::vector<Node> d_assumptions;
  /** The permanent assertions whose clauses the SAT solver has; they are
   * never popped (top level), so a plain vector. */
  std::vector<Node> d_encoded;
  /** The assertions of d_encoded and d_assertions. */
  std::unordered_set<Node> d_permanent;
  SatStack d_stack;
  Result d_last_result = Result::UNKNOWN;
};

}  // namespace vorx::bv
