#include "solver/bv/bv_bitblast_solver.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <new>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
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

BvBitblastSolver::Statistics::Statistics(util::Statistics& stats)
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
          stats.register_statistic<uint64_t>(s_prefix + "cnf::num_literals"))
{
}

void
BvBitblastSolver::BitblastSatSolver::add(int64_t lit)
{
  assert(std::llabs(lit) <= s_max_literal);
  d_solver.add(static_cast<int32_t>(lit));
}

void
BvBitblastSolver::BitblastSatSolver::add_clause(
    const std::initializer_list<int64_t>& literals)
{
  for (int64_t lit : literals)
  {
    add(lit);
  }
  d_solver.add(0);
}

bool
BvBitblastSolver::BitblastSatSolver::value(int64_t lit)
{
  return d_solver.value(static_cast<int32_t>(lit)) == 1;
}

bool
BvBitblastSolver::is_encodable(const bitblast::AigNode& bit)
{
  // Gates are made after their children, so the root has the largest id of
  // its cone.
  return std::llabs(bit.get_id()) <= s_max_literal;
}

BvBitblastSolver::BvBitblastSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_assumptions(state.backtrack_mgr()),
      d_live_assumed_nodes(state.backtrack_mgr()),
      d_stats(env.statistics())
{
  ensure_bitblaster();
  renew_sat_solver();
}

void
BvBitblastSolver::ensure_bitblaster()
{
  if (d_bitblaster) return;
  d_bitblaster = std::make_unique<AigTermBitblaster>();
  d_all_assumed_nodes = d_live_assumed_nodes;
  d_rebuild.restart();
  d_bitblaster->circuits().bit_interface().aig_manager().set_poll(
      &d_env.poll());
  util::Timer timer(d_stats.time_bitblast);
  try
  {
    for (const Node& assertion : d_encoded) d_bitblaster->bitblast(assertion);
    for (const Node& assertion : d_assertions)
    {
      d_bitblaster->bitblast(assertion);
    }
    for (const Node& assertion : d_assumptions)
    {
      d_bitblaster->bitblast(assertion);
    }
  }
  catch (...)
  {
    // A stop or a failure here must not leave filed assertions without
    // bits: the next call starts over.
    release_all();
    throw;
  }
}

uint64_t
BvBitblastSolver::popped_nodes() const
{
  uint64_t live = d_live_assumed_nodes;
  return d_all_assumed_nodes > live ? d_all_assumed_nodes - live : 0;
}

void
BvBitblastSolver::release_if_rebuild_due()
{
  if (!d_bitblaster) return;
  const uint64_t popped = popped_nodes();
  const uint64_t all =
      static_cast<uint64_t>(d_bitblaster->aig_manager().max_id());
  RebuildDecision::Check check{
      all - std::min(all, popped), popped,
      d_sat_solver ? d_sat_solver->num_learned() : 0,
      d_sat_solver ? d_sat_solver->num_search_steps() : 0};
  if (d_rebuild.rebuild(check)) release_all();
}

void
BvBitblastSolver::release_all()
{
  // The encoder and the SAT solver name graph nodes: they go first.
  drop_sat_solver();
  d_bitblaster.reset();
}

void
BvBitblastSolver::renew_sat_solver()
{
  drop_sat_solver();
  d_sat_solver = sat::new_sat_solver(d_env.options());
  d_bitblast_sat_solver = std::make_unique<BitblastSatSolver>(*d_sat_solver);
  d_cnf_encoder =
      std::make_unique<bitblast::AigCnfEncoder>(*d_bitblast_sat_solver);
  d_cnf_encoder->set_poll(&d_env.poll());
  d_sat_vars = 0;
  if (d_encoded.empty()) return;
  check_sat_room();
  for (const Node& assertion : d_encoded)
  {
    d_cnf_encoder->encode(first_bit(assertion), true);
  }
}

void
BvBitblastSolver::drop_sat_solver()
{
  d_last_result = Result::UNKNOWN;
  d_cnf_encoder.reset();
  d_bitblast_sat_solver.reset();
  d_sat_solver.reset();
}

BvBitblastSolver::~BvBitblastSolver() = default;

void
BvBitblastSolver::register_assertion(const Node& assertion, bool top_level,
                                     bool is_lemma)
{
  int64_t made = 0;
  try
  {
    ensure_bitblaster();
    // Bit-blasted before it is filed, so a filed assertion always has bits.
    util::Timer timer(d_stats.time_bitblast);
    int64_t before = d_bitblaster->aig_manager().max_id();
    d_bitblaster->bitblast(assertion);
    made = d_bitblaster->aig_manager().max_id() - before;
  }
  catch (const std::bad_alloc&)
  {
    release_all();
    throw;
  }
  if (top_level && (!d_env.options().produce_unsat_cores() || is_lemma))
  {
    // A lemma made again after a pop holds already.
    if (d_permanent.insert(assertion).second) d_assertions.push_back(assertion);
  }
  else
  {
    d_assumptions.push_back(assertion);
    d_live_assumed_nodes = d_live_assumed_nodes + static_cast<uint64_t>(made);
    d_all_assumed_nodes += static_cast<uint64_t>(made);
  }
  update_statistics();
}

const bitblast::AigNode&
BvBitblastSolver::first_bit(const Node& assertion) const
{
  const AigTermBitblaster::Bits& bits = d_bitblaster->bits(assertion);
  assert(!bits.empty());
  return bits[0];
}

void
BvBitblastSolver::check_encodable() const
{
  auto check = [this](const Node& assertion) {
    if (!is_encodable(first_bit(assertion)))
    {
      d_solver_state.unsupported(
          "and-inverter graph too large: node ids exceed the 32-bit literals "
          "of the SAT solver");
    }
  };
  for (const Node& assertion : d_assertions) check(assertion);
  for (const Node& assertion : d_assumptions) check(assertion);
}

Result
BvBitblastSolver::solve(bool follow_up)
{
  try
  {
    release_if_rebuild_due();
    ensure_bitblaster();
    // Nothing is sent before every literal is known to fit.
    check_encodable();
    if (!d_sat_solver)
    {
      util::Timer timer(d_stats.time_encode);
      renew_sat_solver();
      // A new solver has no last model to follow up on.
      follow_up = false;
    }
    return encode_and_solve(follow_up);
  }
  catch (const std::bad_alloc&)
  {
    // Even inside CaDiCaL: the solver is never called again; the next
    // check starts a fresh one.
    release_all();
    throw;
  }
}

void
BvBitblastSolver::check_sat_room()
{
  const int64_t vars = d_bitblaster->aig_manager().max_id();
  const uint64_t limit_mb = d_env.options().memory_limit();
  if (limit_mb != 0 && vars > d_sat_vars)
  {
    uint64_t need =
        static_cast<uint64_t>(vars - d_sat_vars) * s_sat_bytes_per_var;
    uint64_t limit =
        limit_mb > (UINT64_MAX >> 20) ? UINT64_MAX : limit_mb << 20;
    if (util::current_memory_usage() > limit
        || need > limit - util::current_memory_usage())
    {
      throw Terminated();
    }
  }
  d_sat_vars = std::max(d_sat_vars, vars);
}

Result
BvBitblastSolver::encode_and_solve(bool follow_up)
{
  d_last_result = Result::UNKNOWN;
  check_sat_room();
  d_sat_solver->configure_terminator(d_env.terminator());
  if (!d_assertions.empty())
  {
    util::Timer timer(d_stats.time_encode);
    for (const Node& assertion : d_assertions)
    {
      d_cnf_encoder->encode(first_bit(assertion), true);
    }
    // Their clauses stay for good: a later pop has nothing to remove.
    d_encoded.insert(d_encoded.end(), d_assertions.begin(), d_assertions.end());
    d_assertions.clear();
  }
  for (const Node& assumption : d_assumptions)
  {
    util::Timer timer(d_stats.time_encode);
    const bitblast::AigNode& bit = first_bit(assumption);
    d_cnf_encoder->encode(bit, false);
    d_sat_solver->assume(static_cast<int32_t>(bit.get_id()));
  }
  update_statistics();
  d_solver_state.print_statistics();
  ++d_num_sat_calls;
  if (follow_up)
  {
    ++d_num_follow_up_calls;
    // The TRUE node is variable 1, which holds in every model.
    d_sat_solver->follow_up(static_cast<int32_t>(
        d_bitblaster->aig_manager().mk_true().get_id()));
  }
  util::Timer timer(d_stats.time_sat);
  d_last_result = d_sat_solver->solve();
  return d_last_result;
}

void
BvBitblastSolver::unsat_core(std::vector<Node>& core) const
{
  // The SAT solver answers failed assumptions only after an unsat answer.
  if (d_last_result != Result::UNSAT)
  {
    return;
  }
  for (const Node& assumption : d_assumptions)
  {
    if (d_sat_solver->failed(
            static_cast<int32_t>(first_bit(assumption).get_id())))
    {
      core.push_back(assumption);
    }
  }
}

Node
BvBitblastSolver::value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  // Without a model the SAT solver has no values to read.
  if (d_last_result != Result::SAT)
  {
    return node::utils::mk_default_value(nm, term.type());
  }
  const AigTermBitblaster::Bits& bits = d_bitblaster->bits(term);
  if (bits.empty())
  {
    return node::utils::mk_default_value(nm, term.type());
  }
  if (term.type().is_bool())
  {
    return nm.mk_value(d_cnf_encoder->value(bits[0]) == 1);
  }
  uint64_t size = bits.size();
  BitVector value = BitVector::mk_zero(size);
  for (uint64_t k = 0; k < size; ++k)
  {
    if (d_cnf_encoder->value(bits[k]) == 1)
    {
      value.set_bit(size - 1 - k, true);
    }
  }
  return nm.mk_value(value);
}

void
BvBitblastSolver::update_statistics()
{
  if (!d_bitblaster) return;
  const auto& aig = d_bitblaster->aig_manager().statistics();
  d_stats.num_aig_ands = aig.num_ands;
  d_stats.num_aig_consts = aig.num_consts;
  d_stats.num_aig_shared = aig.num_shared;
  if (!d_cnf_encoder) return;
  const auto& cnf = d_cnf_encoder->statistics();
  d_stats.num_cnf_vars = cnf.num_vars;
  d_stats.num_cnf_clauses = cnf.num_clauses;
  d_stats.num_cnf_literals = cnf.num_literals;
}

}  // namespace vorx::bv
