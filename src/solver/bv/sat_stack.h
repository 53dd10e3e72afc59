// The SAT stack of the bit-blasting solver: the and-inverter graph with its
// term bit-blaster, the CNF encoder and the SAT solver. The encoder and the
// SAT solver name graph nodes, so the three are made together, for the
// assertions filed so far, and dropped together; the rebuild decision says
// when the nodes of popped levels make a new stack worth its cost.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backtrack/vector.h"
#include "bitblast/aig_cnf_encoder.h"
#include "solver/bv/aig_term_bitblaster.h"
#include "solver/bv/bitblast_sat_solver.h"
#include "solver/bv/rebuild_decision.h"
#include "util/result.h"
#include "util/statistics.h"

namespace vorx {

class Env;
class SolverState;

namespace sat {
class SatSolver;
}

namespace bv {

class SatStack
{
 public:
  /** The assertions a stack is made for, each list in filing order. */
  struct Filed
  {
    /** Permanent assertions whose clauses the SAT solver holds. */
    const std::vector<Node>& encoded;
    /** Permanent assertions and lemmas not encoded yet. */
    const std::vector<Node>& pending;
    const backtrack::vector<Node>& assumptions;
  };

  /** Whether the cone of `bit` can be sent to the SAT solver. */
  static bool is_encodable(const bitblast::AigNode& bit);

  /** Not made yet; the assumed nodes follow the state's levels. */
  SatStack(Env& env, SolverState& state);
  ~SatStack();
  SatStack(const SatStack&) = delete;
  SatStack& operator=(const SatStack&) = delete;

  bool is_made() const { return d_bitblaster != nullptr; }
  /**
   * Makes graph, encoder and SAT solver with the bits of every filed
   * assertion and the clauses of the encoded ones. Whatever stops it (a
   * stop, an allocation failure, a literal out of range) drops the stack
   * again: a made stack never lacks what was filed. Requires !is_made().
   */
  void make(const Filed& filed);
  /** Drops SAT solver, encoder and graph; the next make starts over. */
  void drop();
  /**
   * Counts the check that begins and answers whether the rebuild decision
   * has the stack made anew before it; false when it is not made.
   */
  bool rebuild_due();

  /** Bit-blasts `term` (timed); the graph nodes it made. */
  uint64_t bitblast(const Node& term);
  /** Bit-blasts an assertion filed as an assumption of the open level: its
   * nodes count as popped once that level is. */
  void bitblast_assumption(const Node& assertion);
  /** The literal of a bit-blasted assertion. */
  const bitblast::AigNode& first_bit(const Node& assertion) const;
  /** Raises Unsupported if the literal of `assertion` is out of range. */
  void check_encodable(const Node& assertion) const;

  /**
   * Readies the SAT solver for a check: stops it (Terminated) unless there
   * is room for every graph node within the memory limit, and installs the
   * environment's terminator.
   */
  void begin_check();
  /** Encodes permanent assertions: their conjunctions become units. */
  void encode(const std::vector<Node>& assertions);
  /** Encodes the cone of an assumption and assumes it for the next solve. */
  void assume(const Node& assumption);
  /**
   * The next solve follows up on the last model of this SAT solver: a few
   * clauses were added to refute it. Dropped with the stack.
   */
  void follow_up();
  Result solve();
  /** Whether `assumption` was used in the refutation of the last solve.
   * Requires that it answered UNSAT. */
  bool failed(const Node& assumption) const;

  /** Requires is_made(). */
  AigTermBitblaster& bitblaster() { return *d_bitblaster; }
  bitblast::AigCnfEncoder& encoder() { return *d_cnf_encoder; }
  /** Copies the graph's and the encoder's counters into the statistics. */
  void update_statistics();

 private:
  /**
   * Stops the check (Terminated) if the SAT solver cannot make room for the
   * variables up to the largest node id within the memory limit: CaDiCaL
   * allocates for all of them at once, at the first literal that names the
   * largest, so polling could not stop it in time.
   */
  void check_room();

  Env& d_env;
  SolverState& d_state;
  std::unique_ptr<AigTermBitblaster> d_bitblaster;
  std::unique_ptr<sat::SatSolver> d_sat_solver;
  std::unique_ptr<BitblastSatSolver> d_bitblast_sat_solver;
  std::unique_ptr<bitblast::AigCnfEncoder> d_cnf_encoder;
  /** The variables the SAT solver has made room for. */
  int64_t d_sat_vars = 0;
  bool d_follow_up = false;
  RebuildDecision d_rebuild;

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
    /** SAT calls, and those of them passed on as follow-ups. */
    uint64_t& num_sat_calls;
    uint64_t& num_sat_follow_ups;
  } d_stats;
};

}  // namespace bv
}  // namespace vorx
