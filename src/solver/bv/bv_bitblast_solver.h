// Eager bit-blasting: assertions are bit-blasted when registered, encoded
// to CNF at the next solve, and decided by the incremental SAT solver.
// Permanent assertions become clauses; all others are assumed, so pop needs
// no clause removal and failed assumptions give the unsat core. The graph
// and the clauses that only popped assumptions needed would stay and slow
// every later check: once they outweigh the rest (RebuildDecision), graph,
// encoder and SAT solver are made anew from the filed assertions.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "backtrack/object.h"
#include "backtrack/vector.h"
#include "bitblast/aig_cnf_encoder.h"
#include "bitblast/sat_interface.h"
#include "solver/bv/aig_term_bitblaster.h"
#include "solver/bv/bv_solver_interface.h"
#include "solver/bv/rebuild_decision.h"
#include "solver/solver.h"
#include "util/statistics.h"

namespace vorx {

namespace sat {
class SatSolver;
}

namespace bv {

class BvBitblastSolver : public Solver, public BvSolverInterface
{
 public:
  /** The largest id that fits a 32-bit SAT literal. */
  static constexpr int64_t s_max_literal = INT32_MAX;
  /** Whether the cone of `bit` can be sent to the SAT solver. */
  static bool is_encodable(const bitblast::AigNode& bit);

  BvBitblastSolver(Env& env, SolverState& state);
  ~BvBitblastSolver() override;

  Node value(const Node& term) override;
  /** A check that no earlier one of the same engine check led up to. */
  Result solve() override { return solve(false); }
  /**
   * `follow_up`: the call after a round of theory lemmas within one check,
   * which only add a few clauses to refute the last model.
   */
  Result solve(bool follow_up);
  /** SAT calls made, and those of them passed on as follow-ups. */
  uint64_t num_sat_calls() const { return d_num_sat_calls; }
  uint64_t num_follow_up_calls() const { return d_num_follow_up_calls; }
  void register_assertion(const Node& assertion, bool top_level,
                          bool is_lemma) override;
  void unsat_core(std::vector<Node>& core) const override;

  /** Copies the graph's and the encoder's counters into the statistics. */
  void update_statistics();
  /** Graph nodes that only assumptions of popped levels made (an estimate:
   * a later lemma may share some of them). */
  uint64_t popped_nodes() const;

  /** Made anew, with every filed assertion, after an allocation failure. */
  AigTermBitblaster& bitblaster()
  {
    ensure_bitblaster();
    return *d_bitblaster;
  }

  /** The clause sink of the encoder, over the SAT back end. */
  class BitblastSatSolver : public bitblast::SatInterface
  {
   public:
    explicit BitblastSatSolver(sat::SatSolver& solver) : d_solver(solver) {}
    void add(int64_t lit) override;
    void add_clause(const std::initializer_list<int64_t>& literals) override;
    bool value(int64_t lit) override;

   private:
    sat::SatSolver& d_solver;
  };

 private:
  /** Raises Unsupported when a bit to be encoded exceeds the literal range. */
  void check_encodable() const;
  /** A fresh SAT solver and encoder, with the clauses of every permanent
   * assertion encoded so far. */
  void renew_sat_solver();
  /** Forgets a SAT solver that failed to allocate: its state is unknown. */
  void drop_sat_solver();
  /** After an allocation failure: frees the SAT solver and the whole graph,
   * so that the next check has room; both are made anew when needed. */
  void release_all();
  /** A bit-blaster with the bits of every filed assertion. */
  void ensure_bitblaster();
  /** Drops graph and SAT solver when the rebuild decision says so; the
   * next steps of the check make them anew. */
  void release_if_rebuild_due();
  /** Encodes the new permanent assertions and the assumptions, and solves. */
  Result encode_and_solve(bool follow_up);
  /**
   * Stops the check (Terminated) if the SAT solver cannot make room for the
   * variables up to the largest node id within the memory limit: CaDiCaL
   * allocates for all of them at once, at the first literal that names the
   * largest, so polling could not stop it in time.
   */
  void check_sat_room();
  /** The literal of an assertion's bit. */
  const bitblast::AigNode& first_bit(const Node& assertion) const;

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
  std::unique_ptr<AigTermBitblaster> d_bitblaster;
  std::unique_ptr<bitblast::AigCnfEncoder> d_cnf_encoder;
  std::unique_ptr<sat::SatSolver> d_sat_solver;
  std::unique_ptr<BitblastSatSolver> d_bitblast_sat_solver;
  Result d_last_result = Result::UNKNOWN;
  /** The variables the SAT solver has made room for. */
  int64_t d_sat_vars = 0;
  /** Graph nodes made by bit-blasting the assumptions of the open levels,
   * and by all assumptions since the graph was made. */
  backtrack::object<uint64_t> d_live_assumed_nodes;
  uint64_t d_all_assumed_nodes = 0;
  RebuildDecision d_rebuild;
  uint64_t d_num_sat_calls = 0;
  uint64_t d_num_follow_up_calls = 0;

  struct Statistics
  {
    explicit Statistics(util::Statistics& stats);
    util::TimerStatistic& time_sat;
    util::TimerStatistic& time_bitblast;
    util::TimerStatistic& time_encode;
    uint64_t& num_aig_ands;
    uint64_t& num_aig_consts;
    uint64_t& num_aig_shared;
    uint64_t& num_cnf_vars;
    uint64_t& num_cnf_clauses;
    uint64_t& num_cnf_literals;
  } d_stats;
};

}  // namespace bv
}  // namespace vorx
