/*
 * Turns registered floating-point leaves into bit-vector lemmas and reads their values back from
 * the bit-vector model. Registration appends to a queue, a check sends one equality for each entry
 * past the index that has a distinct translation, and value() evaluates the translated term. Queue
 * and index share the state's backtrack manager, so a pop rewinds both together.
 */
#include "solver/fp/fp_solver.h"

#include "env/env.h"
#include "fp/floating_point.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "node/theory_of.h"
#include "rewrite/rewriter.h"
#include "solver/solver_state.h"
#include "type/type.h"
#include "util/error.h"
#include "util/logger.h"

namespace vorx::fp {

using node::Kind;

FpSolver::FpSolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_word_blaster(env, state),
      d_queue(state.backtrack_mgr()),
      d_queue_index(state.backtrack_mgr(), 0)
{
}

bool
FpSolver::is_theory_leaf(const Node& term)
{
  return node::theory_of(term) == node::Theory::FP;
}

bool
FpSolver::check()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check fp";
  }
  reset_cached_values();
  NodeManager& nm = d_env.nm();
  for (size_t i = d_queue_index.get(), n = d_queue.size(); i < n; ++i)
  {
    Node term = d_queue[i];
    Node bits = d_word_blaster.word_blast(term);
    // A term that is its own translation would only give the trivial lemma t = t.
    if (bits == term) continue;
    // A predicate is Boolean but its translation is a 1-bit vector, so the bit is converted to
    // give both sides of the equality one sort.
    Node rhs =
        term.type().is_bool() ? node::utils::bv1_to_bool(nm, bits) : bits;
    d_solver_state.lemma(nm.mk_node(Kind::EQUAL, {term, rhs}));
  }
  d_queue_index = d_queue.size();
  return true;
}

Node
FpSolver::value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  const Type& type = term.type();
  if (type.is_bool())
  {
    throw Error("floating-point solver asked for the value of a Boolean term");
  }
  Kind kind = term.kind();
  // These four kinds are translated on demand; any other term without a translation reads as its
  // sort's default.
  if (!d_word_blaster.is_word_blasted(term) && kind != Kind::FP_TO_SBV
      && kind != Kind::FP_TO_UBV && kind != Kind::FP_MIN
      && kind != Kind::FP_MAX)
  {
    return node::utils::mk_default_value(nm, type);
  }
  // The symbolic types build terms without folding, so the translation is rewritten before the
  // model is asked for its value.
  Node bits = d_env.rewriter().rewrite(d_word_blaster.word_blast(term));
  Node value = d_solver_state.value(bits);
  if (type.is_bv()) return value;
  const BitVector& bv = value.value<BitVector>();
  if (type.is_rm())
  {
    // Only a code the validity lemma has not excluded yet can be above the
    // modes; it reads as the sort's default.
    uint64_t code = bv.to_uint64();
    return nm.mk_value(code <= static_cast<uint64_t>(RoundingMode::RTZ)
                           ? static_cast<RoundingMode>(code)
                           : RoundingMode::RNA);
  }
  return nm.mk_value(FloatingPoint(type, bv));
}

void
FpSolver::register_term(const Node& term)
{
  d_queue.push_back(term);
}

}  // namespace vorx::fp
