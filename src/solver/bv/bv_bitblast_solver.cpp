#include "solver/bv/bv_bitblast_solver.h"

#include <new>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "solver/solver_state.h"

namespace vorx::bv {

BvBitblastSolver::BvBitblastSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_assumptions(state.backtrack_mgr()),
      d_stack(env, state)
{
  ensure_stack();
}

BvBitblastSolver::~BvBitblastSolver() = default;

void
BvBitblastSolver::ensure_stack()
{
  if (!d_stack.is_made()) d_stack.make(filed());
}

void
BvBitblastSolver::drop_stack()
{
  d_last_result = Result::UNKNOWN;
  d_stack.drop();
}

void
BvBitblastSolver::register_assertion(const Node& assertion, bool top_level,
                                     bool is_lemma)
{
  const bool permanent =
      top_level && (!d_env.options().produce_unsat_cores() || is_lemma);
  try
  {
    ensure_stack();
    // Bit-blasted before it is filed, so a filed assertion always has bits.
    if (permanent)
    {
      d_stack.bitblast(assertion);
    }
    else
    {
      d_stack.bitblast_assumption(assertion);
    }
  }
  catch (const std::bad_alloc&)
  {
    drop_stack();
    throw;
  }
  if (permanent)
  {
    // A lemma made again after a pop holds already.
    if (d_permanent.insert(assertion).second) d_assertions.push_back(assertion);
  }
  else
  {
    d_assumptions.push_back(assertion);
  }
  update_statistics();
}

Result
BvBitblastSolver::solve()
{
  try
  {
    if (d_stack.rebuild_due()) drop_stack();
    ensure_stack();
    // Nothing is sent before every literal is known to fit.
    for (const Node& assertion : d_assertions)
      d_stack.check_encodable(assertion);
    for (const Node& assertion : d_assumptions)
    {
      d_stack.check_encodable(assertion);
    }
    return encode_and_solve();
  }
  catch (const std::bad_alloc&)
  {
    // Even inside CaDiCaL: the solver is never called again; the next
    // check starts a fresh one.
    drop_stack();
    throw;
  }
}

Result
BvBitblastSolver::encode_and_solve()
{
  d_last_result = Result::UNKNOWN;
  d_stack.begin_check();
  if (!d_assertions.empty())
  {
    d_stack.encode(d_assertions);
    // Their clauses stay for good: a later pop has nothing to remove.
    d_encoded.insert(d_encoded.end(), d_assertions.begin(), d_assertions.end());
    d_assertions.clear();
  }
  for (const Node& assumption : d_assumptions) d_stack.assume(assumption);
  update_statistics();
  d_solver_state.print_statistics();
  d_last_result = d_stack.solve();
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
    if (d_stack.failed(assumption)) core.push_back(assumption);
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
  const AigTermBitblaster::Bits& bits = d_stack.bitblaster().bits(term);
  if (bits.empty())
  {
    return node::utils::mk_default_value(nm, term.type());
  }
  bitblast::AigCnfEncoder& encoder = d_stack.encoder();
  if (term.type().is_bool())
  {
    return nm.mk_value(encoder.value(bits[0]) == 1);
  }
  uint64_t size = bits.size();
  BitVector value = BitVector::mk_zero(size);
  for (uint64_t k = 0; k < size; ++k)
  {
    if (encoder.value(bits[k]) == 1)
    {
      value.set_bit(size - 1 - k, true);
    }
  }
  return nm.mk_value(value);
}

}  // namespace vorx::bv
