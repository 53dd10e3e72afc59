/*
 * Owns the and-inverter graph, the CNF encoder and the SAT solver, which are made and dropped
 * together because graph node ids serve as SAT literals. make() bit-blasts the filed assertions
 * and restores the clauses of those encoded before. For a check, permanent assertions are encoded
 * and the others assumed before solve(); failed() then tells which assumptions an unsat answer
 * used. Nodes made for assumptions are counted, so that rebuild_due() can weigh the popped ones.
 */
#include "solver/bv/sat_stack.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>
#include <utility>

#include "env/env.h"
#include "sat/sat_solver.h"
#include "solver/solver_state.h"
#include "util/memory_usage.h"

namespace vorx::bv {

namespace {
const std::string s_prefix = "solver::bv::bitblast::";
/** What CaDiCaL takes per variable once it has solved (measured: 140 bytes
 * when named, 165 after a solve). */
constexpr uint64_t s_sat_bytes_per_var = 160;
}  // namespace

SatStack::Statistics::Statistics(util::Statistics& stats)
    : time_sat(stats.register_statistic<util::TimerStatistic>(
        s_prefix + "sat::time_solve")),
      time_bitblast(stats.register_statistic<util::TimerStatistic>(
          s_prefix + "aig::time_bitblast")),
      time_encode(stats.register_statistic<util::TimerStatistic>(
          s_prefix + "cnf::time_encode")),
      num_aig_ands(
          stats.register_statistic<uint64_t>(s_prefix + "aig::num_ands")),
      num_aig_consts(
          stats.register_statistic<uint64_t>(s_prefix + "aig::num_consts")),
      num_aig_shared(
          stats.register_statistic<uint64_t>(s_prefix + "aig::num_shared")),
      num_cnf_vars(
          stats.register_statistic<uint64_t>(s_prefix + "cnf::num_vars")),
      num_cnf_clauses(
          stats.register_statistic<uint64_t>(s_prefix + "cnf::num_clauses")),
      num_cnf_literals(
          stats.register_statistic<uint64_t>(s_prefix + "cnf::num_literals")),
      num_sat_calls(
          stats.register_statistic<uint64_t>(s_prefix + "sat::num_calls")),
      num_sat_follow_ups(
          stats.register_statistic<uint64_t>(s_prefix + "sat::num_follow_ups"))
{
}

bool
SatStack::is_encodable(const bitblast::AigNode& bit)
{
  // Gates are made after their children, so the root has the largest id of
  // its cone.
  return std::llabs(bit.get_id()) <= BitblastSatSolver::s_max_literal;
}

SatStack::SatStack(Env& env, SolverState& state)
    : d_env(env),
      d_state(state),
      d_rebuild(state.backtrack_mgr()),
      d_stats(env.statistics())
{
}

SatStack::~SatStack() = default;

void
SatStack::make(const Filed& filed)
{
  assert(!is_made());
  try
  {
    d_bitblaster = std::make_unique<AigTermBitblaster>();
    // Sets the count of all assumed nodes back to the live ones: 50000 made with 3000 live leaves
    // 3000, so none count as popped. The loops below bypass bitblast_assumption(), which would
    // count the live nodes twice.
    d_rebuild.count_new_graph();
    d_bitblaster->circuits().bit_interface().aig_manager().set_poll(
        &d_env.poll());
    {
      util::Timer timer(d_stats.time_bitblast);
      // All three lists get bits, but only the encoded one gets clauses here; the others wait for
      // encode() and assume().
      for (const Node& a : filed.encoded) d_bitblaster->bitblast(a);
      for (const Node& a : filed.pending) d_bitblaster->bitblast(a);
      for (const Node& a : filed.assumptions) d_bitblaster->bitblast(a);
    }
    d_sat_solver = sat::new_sat_solver(d_env.options());
    d_bitblast_sat_solver = std::make_unique<BitblastSatSolver>(*d_sat_solver);
    d_cnf_encoder =
        std::make_unique<bitblast::AigCnfEncoder>(*d_bitblast_sat_solver);
    d_cnf_encoder->set_poll(&d_env.poll());
    // The new SAT solver has no variables yet, so check_room() must charge for the whole graph
    // again.
    d_sat_vars = 0;
    d_follow_up = false;
    if (filed.encoded.empty()) return;
    for (const Node& assertion : filed.encoded) check_encodable(assertion);
    check_room();
    encode(filed.encoded);
  }
  catch (...)
  {
    // A stack that lacks bits or clauses of a filed assertion would answer
    // wrongly: the next call starts over.
    drop();
    throw;
  }
}

void
SatStack::drop()
{
  // The encoder and the SAT solver name graph nodes: they go first.
  d_cnf_encoder.reset();
  // The encoder refers to this sink and the sink to the SAT solver, hence the reverse of the order
  // in make().
  d_bitblast_sat_solver.reset();
  d_sat_solver.reset();
  d_bitblaster.reset();
  d_follow_up = false;
}

bool
SatStack::rebuild_due()
{
  if (!is_made()) return false;
  // Adds to the cost of the popped nodes, so call this once per check: with 2000 popped nodes, a
  // second call would charge 4000.
  d_rebuild.count_check();
  return d_rebuild.rebuild_due(
      {static_cast<uint64_t>(d_bitblaster->aig_manager().max_id()),
       d_sat_solver->num_learned(), d_sat_solver->num_search_steps()});
}

uint64_t
SatStack::bitblast(const Node& term)
{
  util::Timer timer(d_stats.time_bitblast);
  const int64_t before = d_bitblaster->aig_manager().max_id();
  d_bitblaster->bitblast(term);
  // Counts new nodes only: ids growing from 500 to 530 give 30, and a term whose nodes all exist
  // gives 0.
  return static_cast<uint64_t>(d_bitblaster->aig_manager().max_id() - before);
}

void
SatStack::bitblast_assumption(const Node& assertion)
{
  // Only assumptions are counted, since permanent assertions are never popped.
  d_rebuild.count_assumed(bitblast(assertion));
}

const bitblast::AigNode&
SatStack::first_bit(const Node& assertion) const
{
  const AigTermBitblaster::Bits& bits = d_bitblaster->bits(assertion);
  assert(!bits.empty());
  // An assertion is Boolean, so its first bit is its whole value. It must have been bit-blasted
  // before.
  return bits[0];
}

void
SatStack::check_encodable(const Node& assertion) const
{
  // assume() and failed() narrow the id to 32 bits, so a larger one has to be caught before it
  // gets there.
  if (is_encodable(first_bit(assertion))) return;
  d_state.unsupported(
      "and-inverter graph too large: node ids exceed the 32-bit literals "
      "of the SAT solver");
}

void
SatStack::check_room()
{
  const int64_t vars = d_bitblaster->aig_manager().max_id();
  const uint64_t limit_mb = d_env.options().memory_limit();
  if (limit_mb != 0 && vars > d_sat_vars)
  {
    // Charges for the nodes added since the last call, each taken as one variable: 1000000 new
    // nodes need 160000000 bytes, about 153 MB.
    uint64_t need =
        static_cast<uint64_t>(vars - d_sat_vars) * s_sat_bytes_per_var;
    // Megabytes to bytes, saturating where the shift would lose high bits.
    uint64_t limit =
        limit_mb > (UINT64_MAX >> 20) ? UINT64_MAX : limit_mb << 20;
    // Usage above the limit is tested first, because the unsigned subtraction would wrap.
    if (util::current_memory_usage() > limit
        || need > limit - util::current_memory_usage())
    {
      throw Terminated();
    }
  }
  // Raised only once the room is granted, and never lowered, so that no node is charged twice to
  // the same SAT solver.
  d_sat_vars = std::max(d_sat_vars, vars);
}

void
SatStack::begin_check()
{
  check_room();
  // Set for each check, as the SAT solver may have been made anew since the last one.
  d_sat_solver->configure_terminator(d_env.terminator());
}

void
SatStack::encode(const std::vector<Node>& assertions)
{
  util::Timer timer(d_stats.time_encode);
  for (const Node& assertion : assertions)
  {
    // The flag true makes the bit itself a clause, which cannot be taken back; hence for permanent
    // assertions only.
    d_cnf_encoder->encode(first_bit(assertion), true);
  }
}

void
SatStack::assume(const Node& assumption)
{
  util::Timer timer(d_stats.time_encode);
  const bitblast::AigNode& bit = first_bit(assumption);
  // With false, only the gates below the bit are encoded. The bit itself is merely assumed, which
  // holds for the next solve and has to be repeated for later ones.
  d_cnf_encoder->encode(bit, false);
  d_sat_solver->assume(static_cast<int32_t>(bit.get_id()));
}

void
SatStack::follow_up()
{
  // Without a stack there is no last answer to follow up on.
  d_follow_up = is_made();
}

Result
SatStack::solve()
{
  ++d_stats.num_sat_calls;
  if (std::exchange(d_follow_up, false))
  {
    ++d_stats.num_sat_follow_ups;
    d_sat_solver->follow_up();
  }
  util::Timer timer(d_stats.time_sat);
  return d_sat_solver->solve();
}

bool
SatStack::failed(const Node& assumption) const
{
  // Has to name the same literal that assume() passed.
  return d_sat_solver->failed(
      static_cast<int32_t>(first_bit(assumption).get_id()));
}

void
SatStack::update_statistics()
{
  // Without a stack the last numbers stay. Otherwise they are overwritten, not added up, so they
  // describe the current stack only.
  if (!is_made()) return;
  const auto& aig = d_bitblaster->aig_manager().statistics();
  d_stats.num_aig_ands = aig.num_ands;
  d_stats.num_aig_consts = aig.num_consts;
  d_stats.num_aig_shared = aig.num_shared;
  const auto& cnf = d_cnf_encoder->statistics();
  d_stats.num_cnf_vars = cnf.num_vars;
  d_stats.num_cnf_clauses = cnf.num_clauses;
  d_stats.num_cnf_literals = cnf.num_literals;
}

}  // namespace vorx::bv
