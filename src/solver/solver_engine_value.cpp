// The engine's bottom-up value computation.
#include <sstream>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "rewrite/evaluator.h"
#include "solver/compute_value_exception.h"
#include "solver/solver_engine.h"
#include "util/error.h"
#include "util/logger.h"

namespace vorx {

using node::Kind;

// Inside a check, registering the term first may set d_new_terms_registered, which makes round()
// ask for another pass. Outside a check nothing is registered, and compute_unregistered_value()
// handles terms the engine has not seen.
Node
SolverEngine::value(const Node& term)
{
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "get value for (in_solving: " << d_in_solving_mode
                    << "): " << term;
  }
  if (d_in_solving_mode) process_term(term, true);
  return _value(term);
}

void
SolverEngine::cache_value(const Node& term, const Node& value)
{
  d_value_cache.at(term) = value;
}

const Node&
SolverEngine::cached_value(const Node& term) const
{
  return d_value_cache.at(term);
}

// A depth-first walk with its own stack, so deep terms cannot exhaust the call stack. A node is
// met twice: first it is marked and its children are pushed, then, with the children done, its
// value is computed. Solvers asked for a value may call back into value(), so walks can nest, and
// they share d_value_cache.
Node
SolverEngine::_value(const Node& term)
{
  // Each node with whether this walk has entered it.
  std::vector<std::pair<Node, bool>> visit{{term, false}};
  try
  {
    while (!visit.empty())
    {
      auto& [cur, entered] = visit.back();
      if (entered)
      {
        Node node = cur;
        cache_value(node, compute_value(node));
        visit.pop_back();
        continue;
      }
      // Inserts a null node if the term is new, which marks it as started. For a + a, the child is
      // pushed twice: the first visit computes it, the second finds the finished entry and is just
      // popped.
      auto [it, inserted] = d_value_cache.try_emplace(cur);
      if (inserted)
      {
        // Must be set before the children are pushed: growing the vector can leave this reference
        // dangling. A leaf gets no children and is computed in the next iteration.
        entered = true;
        if (!is_value_leaf(cur))
        {
          Node node = cur;  // the push below may move cur
          for (const Node& child : node) visit.emplace_back(child, false);
        }
        continue;
      }
      // Unfinished, but entered by a walk further out: a value that needs
      // itself (through array values) finishes from what is known.
      if (it->second.is_null()) it->second = cycle_value(cur);
      visit.pop_back();
    }
  }
  catch (...)
  {
    // Unfinished entries would pass for finished ones in the next walk.
    d_value_cache.clear();
    // Finished values are lost as well and are computed again on demand. ensure_model() depends on
    // the exception getting through: it collects the terms that end in ComputeValueException.
    throw;
  }
  return cached_value(term);
}

// Must not start another walk over the children, which would run into the same cycle. The result
// is provisional: the outer walk overwrites it once it has computed the term.
Node
SolverEngine::cycle_value(const Node& term)
{
  const Type& type = term.type();
  if (type.is_bool() || type.is_bv()) return d_bv_solver.value(term);
  return node::utils::mk_default_value(d_env.nm(), type);
}

bool
SolverEngine::is_value_leaf(const Node& term) const
{
  if (d_in_solving_mode) return bv::BvSolver::is_leaf(term);
  switch (term.kind())
  {
    // The bodies hold bound variables, which have no value: walking into them would end in the
    // error of compute_value().
    case Kind::FORALL:
    case Kind::LAMBDA: return true;
    // A registered read or application is valued by its solver as a whole. An unregistered one is
    // rebuilt over the values of its children, so the walk must visit those first.
    case Kind::SELECT:
    case Kind::APPLY: return registered(term);
    // The array solver walks a store chain once for the value of its top;
    // the stores below get values only where something asks for them.
    case Kind::STORE: return true;
    // Its value is the bit-vector layer's, or the array solver's from the
    // values of its sides: the sides, which may hold the terms asked for
    // (through substitution), are not needed first.
    case Kind::EQUAL: return term[0].type().is_array();
    default: return term.num_children() == 0;
  }
}

Node
SolverEngine::compute_value(const Node& term)
{
  Node value;
  // While solving, the general rules apply to every term. A null result here is no failure, it
  // only passes the term on to them.
  if (!d_in_solving_mode && !registered(term))
  {
    value = compute_unregistered_value(term);
  }
  if (value.is_null()) value = compute_general_value(term);
  if (value.is_null())
  {
    std::stringstream ss;
    ss << "cannot compute the value of a term of kind " << term.kind();
    throw Error(ss.str());
  }
  return value;
}

Node
SolverEngine::compute_unregistered_value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  bool log = d_logger.is_log_enabled(3);
  switch (term.kind())
  {
    case Kind::EQUAL: {
      const Type& type = term[0].type();
      if (type.is_array())
      {
        if (log)
        {
          d_logger.log(3) << "unregistered array equality encountered: "
                          << term;
        }
        return d_array_solver.value(term);
      }
      if (type.is_fun() || type.is_uninterpreted())
      {
        if (log)
        {
          d_logger.log(3) << "unregistered function equality encountered: "
                          << term;
        }
        return d_fun_solver.value(term);
      }
      // The general rule would ask the bit-vector solver about an equality it was never given, so
      // the values of the two sides are compared instead.
      if (type.is_fp() || type.is_rm()) return evaluate(term);
      // Boolean and bit-vector equalities go on to the general rule, which compares the cached
      // values of the sides.
      return Node();
    }
    case Kind::FP_MAX:
    case Kind::FP_MIN:
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: {
      // The solver is asked about the same operation over values: with x = 1 and y = 2, the
      // minimum of x and y becomes the minimum of 1 and 2. The indices must be carried over, since
      // the conversions take their width from them.
      std::vector<Node> values;
      for (const Node& child : term) values.push_back(cached_value(child));
      return d_fp_solver.value(nm.mk_node(term.kind(), values, term.indices()));
    }
    case Kind::SELECT:
      if (log) d_logger.log(3) << "unregistered select encountered: " << term;
      // Reads the array's value at the index's value: for a[i + 1] with i = 2, the read is at 3.
      return d_array_solver.value(nm.mk_node(
          Kind::SELECT, {cached_value(term[0]), cached_value(term[1])}));
    case Kind::APPLY: {
      if (log) d_logger.log(3) << "unregistered apply encountered: " << term;
      std::vector<Node> values;
      for (const Node& child : term) values.push_back(cached_value(child));
      return d_fun_solver.value(nm.mk_node(Kind::APPLY, values));
    }
    case Kind::FORALL:
      // Holds only quantifiers decided through set_quantifier_value() since the last solve(),
      // which empties the map.
      if (auto it = d_quantifier_values.find(term);
          it != d_quantifier_values.end())
      {
        return it->second;
      }
      d_value_cache.clear();
      // ensure_model() catches this, registers the term it was evaluating and solves again.
      throw ComputeValueException(term);
    default: return Node();
  }
}

// The child must be finished, as a null entry holds no bit-vector. The reference leads into the
// cached value, so use it before the cache changes.
const BitVector&
SolverEngine::bv_value(const Node& term) const
{
  return cached_value(term).value<BitVector>();
}

bool
SolverEngine::bool_value(const Node& term) const
{
  return cached_value(term).value<bool>();
}

Node
SolverEngine::theory_value(const Node& term)
{
  const Type& type = term.type();
  if (type.is_bool() || type.is_bv()) return d_bv_solver.value(term);
  if (type.is_fp() || type.is_rm()) return d_fp_solver.value(term);
  if (type.is_fun() || type.is_uninterpreted())
  {
    return d_fun_solver.value(term);
  }
  // Reached by elimination: whatever sort the tests above leave over goes to the array solver.
  return d_array_solver.value(term);
}

Node
SolverEngine::evaluate(const Node& term)
{
  std::vector<Node> values;
  values.reserve(term.num_children());
  // Each child needs a cached value, or at() throws; this is therefore no rule for terms at which
  // the walk stops.
  for (const Node& child : term) values.push_back(cached_value(child));
  return Evaluator::evaluate(d_env.nm(), term.kind(), values, term.indices());
}

Node
SolverEngine::compute_general_value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  const node::KindInfo& info = node::s_info[term.kind()];
  // Floating-point predicates: while solving, the bit-vector abstraction
  // holds their value.
  if (info.theory == node::Theory::FP && info.is_predicate()
      && info.is_theory_leaf())
  {
    return d_in_solving_mode ? d_bv_solver.value(term) : evaluate(term);
  }
  switch (term.kind())
  {
    case Kind::VALUE: return term;
    case Kind::CONSTANT:
    case Kind::SELECT:
    case Kind::APPLY:
    case Kind::FORALL: return theory_value(term);
    case Kind::EQUAL: {
      const Type& type = term[0].type();
      // Equalities over the other sorts are not decided from their sides here: the bit-vector
      // solver holds their truth value.
      if (!type.is_bool() && !type.is_bv()) return d_bv_solver.value(term);
      return nm.mk_value(cached_value(term[0]) == cached_value(term[1]));
    }
    case Kind::ITE:
      // Outside a check the walk values both branches, so a quantifier without a value in the
      // branch not taken still stops the computation.
      return cached_value(bool_value(term[0]) ? term[1] : term[2]);
    case Kind::AND: {
      bool res = true;
      for (const Node& child : term) res = res && bool_value(child);
      return nm.mk_value(res);
    }
    case Kind::OR: {
      bool res = false;
      for (const Node& child : term) res = res || bool_value(child);
      return nm.mk_value(res);
    }
    case Kind::NOT: return nm.mk_value(!bool_value(term[0]));
    case Kind::BV_ADD:
      // The binary rules read only the first two children, so these kinds must arrive with exactly
      // two operands.
      return nm.mk_value(bv_value(term[0]).bvadd(bv_value(term[1])));
    case Kind::BV_AND:
      return nm.mk_value(bv_value(term[0]).bvand(bv_value(term[1])));
    case Kind::BV_ASHR:
      return nm.mk_value(bv_value(term[0]).bvashr(bv_value(term[1])));
    case Kind::BV_CONCAT:
      return nm.mk_value(bv_value(term[0]).bvconcat(bv_value(term[1])));
    case Kind::BV_MUL:
      return nm.mk_value(bv_value(term[0]).bvmul(bv_value(term[1])));
    case Kind::BV_SHL:
      return nm.mk_value(bv_value(term[0]).bvshl(bv_value(term[1])));
    case Kind::BV_SHR:
      return nm.mk_value(bv_value(term[0]).bvshr(bv_value(term[1])));
    case Kind::BV_UDIV:
      return nm.mk_value(bv_value(term[0]).bvudiv(bv_value(term[1])));
    case Kind::BV_UREM:
      return nm.mk_value(bv_value(term[0]).bvurem(bv_value(term[1])));
    case Kind::BV_XOR:
      return nm.mk_value(bv_value(term[0]).bvxor(bv_value(term[1])));
    case Kind::BV_NOT: return nm.mk_value(bv_value(term[0]).bvnot());
    case Kind::BV_INC: return nm.mk_value(bv_value(term[0]).bvinc());
    case Kind::BV_DEC: return nm.mk_value(bv_value(term[0]).bvdec());
    case Kind::BV_EXTRACT:
      return nm.mk_value(
          bv_value(term[0]).bvextract(term.index(0), term.index(1)));
    case Kind::BV_COMP:
      return nm.mk_value(bv_value(term[0]).bveq(bv_value(term[1])));
    case Kind::BV_SLT:
      // Signed and unsigned order differ once the top bit is set: in 4 bits, 1111 is -1 here and
      // lies below 0001, but for BV_ULT it is 15 and lies above.
      return nm.mk_value(bv_value(term[0]).signed_compare(bv_value(term[1]))
                         < 0);
    case Kind::BV_ULT:
      return nm.mk_value(bv_value(term[0]).compare(bv_value(term[1])) < 0);
    case Kind::FP_ABS:
    case Kind::FP_ADD:
    case Kind::FP_DIV:
    case Kind::FP_FMA:
    case Kind::FP_FP:
    case Kind::FP_GEQ:
    case Kind::FP_GT:
    case Kind::FP_MUL:
    case Kind::FP_NEG:
    case Kind::FP_REM:
    case Kind::FP_RTI:
    case Kind::FP_SQRT:
    case Kind::FP_SUB:
    case Kind::FP_TO_FP_FROM_BV:
    case Kind::FP_TO_FP_FROM_FP:
    case Kind::FP_TO_FP_FROM_SBV:
    case Kind::FP_TO_FP_FROM_UBV: return evaluate(term);
    case Kind::FP_MAX:
    case Kind::FP_MIN: return d_fp_solver.value(term);
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: return d_bv_solver.value(term);
    case Kind::CONST_ARRAY:
    // Outside a check a store is a leaf of the walk, so its children may have no cached values to
    // build on.
    case Kind::STORE: return d_array_solver.value(term);
    case Kind::LAMBDA: return d_fun_solver.value(term);
    // The kinds that rewriting eliminates (see the kind table) never reach
    // the engine; null nodes and bound variables have no value.
    default: return Node();
  }
}

}  // namespace vorx
