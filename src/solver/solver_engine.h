// The engine behind the solver state, reduced to what the bit-vector solver
// needs: its own backtrack manager, the lemma queue and values of Boolean
// and bit-vector terms.
#pragma once

#include <vector>

#include "backtrack/backtrack_manager.h"
#include "backtrack/unordered_set.h"
#include "node/node.h"
#include "solver/bv/bv_solver.h"
#include "solver/solver_state.h"

namespace vorx {

class Env;

class SolverEngine
{
 public:
  explicit SolverEngine(Env& env);
  SolverEngine(const SolverEngine&) = delete;
  SolverEngine& operator=(const SolverEngine&) = delete;

  /** The bit-vector solver's value of a Boolean or bit-vector term. */
  Node value(const Node& term);
  /** Rewritten and queued unless sent at this or an enclosing level. */
  bool lemma(const Node& lemma);
  backtrack::BacktrackManager* backtrack_mgr() { return &d_backtrack_mgr; }
  bool is_relevant(const Node& term) const;
  void print_statistics();
  void process_term(const Node& term, bool relevant);

  bv::BvSolver& bv_solver() { return d_bv_solver; }
  SolverState& solver_state() { return d_solver_state; }
  /** The lemmas queued since the last call; the queue is emptied. */
  std::vector<Node> take_lemmas();

 private:
  Env& d_env;
  backtrack::BacktrackManager d_backtrack_mgr;
  SolverState d_solver_state;
  backtrack::unordered_set<Node> d_lemma_cache;
  std::vector<Node> d_lemmas;
  bv::BvSolver d_bv_solver;
};

}  // namespace vorx
