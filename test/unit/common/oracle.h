// The unit tests' oracles, written apart from the code they check: term
// builders for fixtures, an evaluator that computes the value of a term under
// an assignment straight from BitVector (never through the rewriter, the
// evaluator or a solver), and the kind lists that tests hold apart from the
// kind table.
//
// Floating point is computed by FloatingPoint (checked on its own against
// an exact reference), conversions to integers by that reference.
//
// A theory joins the evaluator in three places, marked "theory" below: an
// apply_<theory> member for its kinds, one line in Oracle::apply, and, for
// sorts whose values are not Booleans or bit-vectors, the conversions of the
// bit-vector interface.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../fp/fp_reference.h"
#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_data.h"
#include "node/node_manager.h"

namespace vorx::test {

/* Term builders ------------------------------------------------------------ */

/** The builders that fixtures owning a node manager share. */
class TermBuilder
{
 public:
  /** `nm` may still be under construction; it is used only later. */
  explicit TermBuilder(NodeManager& nm) : d_builder_nm(nm) {}

  Node bool_const()
  {
    return d_builder_nm.mk_const(d_builder_nm.mk_bool_type());
  }
  Node bv_const(uint64_t width)
  {
    return d_builder_nm.mk_const(d_builder_nm.mk_bv_type(width));
  }
  /** The value modulo 2^width. */
  Node bv_value(uint64_t width, uint64_t value)
  {
    return d_builder_nm.mk_value(BitVector::from_ui(width, value, true));
  }

 private:
  NodeManager& d_builder_nm;
};

/* Evaluation over value nodes ---------------------------------------------- */

/** The values of terms under an assignment, as value nodes. */
class Oracle
{
 public:
  /** Fixed values: of every constant, and of any other term a test fixes. */
  using Assignment = std::unordered_map<Node, Node>;

  explicit Oracle(NodeManager& nm) : d_nm(nm) {}

  /**
   * Whether SMT-LIB leaves the result of the floating-point operator `n` open
   * for the argument values `v` (fp.min / fp.max of zeros of opposite sign;
   * fp.to_ubv / fp.to_sbv of NaN, infinities and out-of-range values). An
   * open result has a value only where the assignment fixes it.
   */
  static bool is_open_fp_result(const Node& n, const std::vector<Node>& v)
  {
    using node::Kind;
    switch (n.kind())
    {
      case Kind::FP_MIN:
      case Kind::FP_MAX: {
        const FloatingPoint& x = v[0].value<FloatingPoint>();
        const FloatingPoint& y = v[1].value<FloatingPoint>();
        return x.fpiszero() && y.fpiszero() && x.fpisneg() != y.fpisneg();
      }
      case Kind::FP_TO_SBV:
      case Kind::FP_TO_UBV: return !fp_to_int(n, v);
      default: return false;
    }
  }

  /** The value of `term`; throws std::logic_error on an unassigned constant
   * or a kind without semantics here. */
  Node value(const Node& term, const Assignment& assignment)
  {
    std::unordered_map<Node, Node> cache;
    std::vector<Node> visit{term};
    while (!visit.empty())
    {
      const Node cur = visit.back();
      auto [it, inserted] = cache.try_emplace(cur);
      if (inserted)
      {
        if (auto fixed = assignment.find(cur); fixed != assignment.end())
        {
          it->second = fixed->second;
          visit.pop_back();
          continue;
        }
        // A lambda is a function value; its body is read when applied.
        if (cur.kind() == node::Kind::LAMBDA)
        {
          it->second = cur;
          visit.pop_back();
          continue;
        }
        for (const Node& child : cur) visit.push_back(child);
        continue;
      }
      visit.pop_back();
      if (!it->second.is_null()) continue;
      std::vector<Node> args;
      args.reserve(cur.num_children());
      for (const Node& child : cur) args.push_back(cache.at(child));
      it->second = apply(cur, args, assignment);
    }
    return cache.at(term);
  }

  using Args = std::vector<Node>;

  /**
   * The value of the operator of `n` over the values `v` of its children (a
   * value node stands for itself), for terms that apply no lambda.
   * Floating-point operators need the thread's node manager installed
   * (fp::SymFpuNM).
   */
  Node apply(const Node& n, const Args& v) { return apply(n, v, {}); }

 private:
  /** One operator over the values of its children. */
  Node apply(const Node& n, const Args& v, const Assignment& assignment)
  {
    if (n.is_value()) return n;
    if (n.is_const()) throw std::logic_error("oracle: unassigned constant");
    // theory: one line per theory.
    if (auto r = apply_array(n, v)) return *r;
    if (auto r = apply_fun(n, v, assignment)) return *r;
    if (auto r = apply_core(n, v)) return *r;
    if (auto r = apply_bool(n, v)) return *r;
    if (auto r = apply_bv(n, v)) return *r;
    if (auto r = apply_fp(n, v)) return *r;
    throw std::logic_error("oracle: no semantics for kind "
                           + std::string(node::s_info[n.kind()].enum_name));
  }

  /** Arrays are store chains over a constant array, compared as functions:
   * at every index either chain stores, and at some other index if there
   * is one. */
  std::optional<Node> apply_array(const Node& n, const Args& v)
  {
    using node::Kind;
    switch (n.kind())
    {
      case Kind::SELECT: return read(v[0], v[1]);
      case Kind::STORE: return d_nm.mk_node(Kind::STORE, v);
      case Kind::CONST_ARRAY: return d_nm.mk_const_array(n.type(), v[0]);
      case Kind::EQUAL:
        if (!n[0].type().is_array()) return std::nullopt;
        return d_nm.mk_value(same(v[0], v[1]));
      case Kind::DISTINCT:
        if (!n[0].type().is_array()) return std::nullopt;
        for (size_t i = 0; i < v.size(); ++i)
        {
          for (size_t j = i + 1; j < v.size(); ++j)
          {
            if (same(v[i], v[j])) return d_nm.mk_value(false);
          }
        }
        return d_nm.mk_value(true);
      default: return std::nullopt;
    }
  }

  Node read(const Node& array, const Node& index)
  {
    const Node* cur = &array;
    while (cur->kind() == node::Kind::STORE && (*cur)[1] != index)
    {
      cur = &(*cur)[0];
    }
    return (*cur)[cur->kind() == node::Kind::STORE ? 2 : 0];
  }

  bool same(const Node& a, const Node& b)
  {
    auto equal = [&](const Node& x, const Node& y) {
      return x.type().is_array() ? same(x, y) : x == y;
    };
    std::unordered_set<Node> indices;
    for (const Node* chain : {&a, &b})
    {
      for (const Node* cur = chain; cur->kind() == node::Kind::STORE;
           cur = &(*cur)[0])
      {
        indices.insert((*cur)[1]);
      }
    }
    for (const Node& index : indices)
    {
      if (!equal(read(a, index), read(b, index))) return false;
    }
    const Type& type = a.type().array_index();
    bool covered = type.is_bool() ? indices.size() == 2
                   : type.is_bv()
                       ? type.bv_size() < 64
                             && indices.size() == uint64_t{1} << type.bv_size()
                       : false;
    if (covered) return true;
    const Node* base_a = &a;
    const Node* base_b = &b;
    while (base_a->kind() == node::Kind::STORE) base_a = &(*base_a)[0];
    while (base_b->kind() == node::Kind::STORE) base_b = &(*base_b)[0];
    return equal((*base_a)[0], (*base_b)[0]);
  }

  /** The body of an applied lambda under its parameters bound to the
   * arguments' values; the innermost binder of a variable wins. Recursive:
   * for the small terms of tests only. */
  std::optional<Node> apply_fun(const Node& n, const Args& v,
                                const Assignment& assignment)
  {
    if (n.kind() != node::Kind::APPLY) return std::nullopt;
    if (v[0].kind() != node::Kind::LAMBDA)
    {
      throw std::logic_error("oracle: a function without a lambda value");
    }
    Assignment inner(assignment);
    Node body = v[0];
    for (size_t i = 1; i < v.size(); ++i)
    {
      inner[body[0]] = v[i];
      Node next = body[1];
      body = std::move(next);
    }
    return value(body, inner);
  }

  std::optional<Node> apply_core(const Node& n, const Args& v)
  {
    using node::Kind;
    switch (n.kind())
    {
      case Kind::EQUAL: return d_nm.mk_value(v[0] == v[1]);
      case Kind::DISTINCT:
        for (size_t i = 0; i < v.size(); ++i)
        {
          for (size_t j = i + 1; j < v.size(); ++j)
          {
            if (v[i] == v[j]) return d_nm.mk_value(false);
          }
        }
        return d_nm.mk_value(true);
      case Kind::ITE: return v[0].value<bool>() ? v[1] : v[2];
      default: return std::nullopt;
    }
  }

  std::optional<Node> apply_bool(const Node& n, const Args& v)
  {
    using node::Kind;
    auto b = [&](size_t i) { return v[i].value<bool>(); };
    auto mk = [&](bool r) { return d_nm.mk_value(r); };
    switch (n.kind())
    {
      case Kind::NOT: return mk(!b(0));
      case Kind::AND: return mk(b(0) && b(1));
      case Kind::OR: return mk(b(0) || b(1));
      case Kind::IMPLIES: return mk(!b(0) || b(1));
      case Kind::XOR: return mk(b(0) != b(1));
      default: return std::nullopt;
    }
  }

  std::optional<Node> apply_bv(const Node& n, const Args& v)
  {
    using node::Kind;
    auto x = [&](size_t i) -> const BitVector& {
      return v[i].value<BitVector>();
    };
    auto mkb = [&](bool r) { return d_nm.mk_value(r); };
    auto mkv = [&](const BitVector& r) { return d_nm.mk_value(r); };
    switch (n.kind())
    {
      case Kind::BV_ADD: return mkv(x(0).bvadd(x(1)));
      case Kind::BV_SUB: return mkv(x(0).bvsub(x(1)));
      case Kind::BV_MUL: return mkv(x(0).bvmul(x(1)));
      case Kind::BV_UDIV: return mkv(x(0).bvudiv(x(1)));
      case Kind::BV_UREM: return mkv(x(0).bvurem(x(1)));
      case Kind::BV_SDIV: return mkv(x(0).bvsdiv(x(1)));
      case Kind::BV_SREM: return mkv(x(0).bvsrem(x(1)));
      case Kind::BV_SMOD: return mkv(x(0).bvsmod(x(1)));
      case Kind::BV_AND: return mkv(x(0).bvand(x(1)));
      case Kind::BV_OR: return mkv(x(0).bvor(x(1)));
      case Kind::BV_XOR: return mkv(x(0).bvxor(x(1)));
      case Kind::BV_NAND: return mkv(x(0).bvnand(x(1)));
      case Kind::BV_NOR: return mkv(x(0).bvnor(x(1)));
      case Kind::BV_XNOR: return mkv(x(0).bvxnor(x(1)));
      case Kind::BV_SHL: return mkv(x(0).bvshl(x(1)));
      case Kind::BV_SHR: return mkv(x(0).bvshr(x(1)));
      case Kind::BV_ASHR: return mkv(x(0).bvashr(x(1)));
      case Kind::BV_ROL: return mkv(x(0).bvrol(x(1)));
      case Kind::BV_ROR: return mkv(x(0).bvror(x(1)));
      case Kind::BV_CONCAT: return mkv(x(0).bvconcat(x(1)));
      case Kind::BV_NOT: return mkv(x(0).bvnot());
      case Kind::BV_NEG: return mkv(x(0).bvneg());
      case Kind::BV_INC: return mkv(x(0).bvinc());
      case Kind::BV_DEC: return mkv(x(0).bvdec());
      case Kind::BV_REDAND: return mkv(x(0).bvredand());
      case Kind::BV_REDOR: return mkv(x(0).bvredor());
      case Kind::BV_REDXOR: return mkv(x(0).bvredxor());
      case Kind::BV_COMP:
        return mkv(x(0) == x(1) ? BitVector::mk_true() : BitVector::mk_false());
      case Kind::BV_EXTRACT: return mkv(x(0).bvextract(n.index(0), n.index(1)));
      case Kind::BV_REPEAT: return mkv(x(0).bvrepeat(n.index(0)));
      case Kind::BV_ROLI: return mkv(x(0).bvroli(n.index(0) % x(0).size()));
      case Kind::BV_RORI: return mkv(x(0).bvrori(n.index(0) % x(0).size()));
      case Kind::BV_SIGN_EXTEND: return mkv(x(0).bvsext(n.index(0)));
      case Kind::BV_ZERO_EXTEND: return mkv(x(0).bvzext(n.index(0)));
      case Kind::BV_ULT: return mkb(x(0).compare(x(1)) < 0);
      case Kind::BV_ULE: return mkb(x(0).compare(x(1)) <= 0);
      case Kind::BV_UGT: return mkb(x(0).compare(x(1)) > 0);
      case Kind::BV_UGE: return mkb(x(0).compare(x(1)) >= 0);
      case Kind::BV_SLT: return mkb(x(0).signed_compare(x(1)) < 0);
      case Kind::BV_SLE: return mkb(x(0).signed_compare(x(1)) <= 0);
      case Kind::BV_SGT: return mkb(x(0).signed_compare(x(1)) > 0);
      case Kind::BV_SGE: return mkb(x(0).signed_compare(x(1)) >= 0);
      case Kind::BV_UADDO: return mkb(x(0).is_uadd_overflow(x(1)));
      case Kind::BV_SADDO: return mkb(x(0).is_sadd_overflow(x(1)));
      case Kind::BV_UMULO: return mkb(x(0).is_umul_overflow(x(1)));
      case Kind::BV_SMULO: return mkb(x(0).is_smul_overflow(x(1)));
      case Kind::BV_USUBO: return mkb(x(0).is_usub_overflow(x(1)));
      case Kind::BV_SSUBO: return mkb(x(0).is_ssub_overflow(x(1)));
      case Kind::BV_NEGO: return mkb(x(0).is_neg_overflow());
      case Kind::BV_SDIVO: return mkb(x(0).is_sdiv_overflow(x(1)));
      default: return std::nullopt;
    }
  }

  /** The exact integer of fp.to_ubv / fp.to_sbv, if it is defined. */
  static std::optional<BitVector> fp_to_int(const Node& n,
                                            const std::vector<Node>& v)
  {
    const FloatingPoint& x = v[1].value<FloatingPoint>();
    auto rm =
        static_cast<fp::test::Rm>(static_cast<int>(v[0].value<RoundingMode>()));
    auto w = static_cast<uint32_t>(n.type().bv_size());
    auto bits =
        fp::test::decode_wide(static_cast<uint32_t>(x.get_exponent_size()),
                              static_cast<uint32_t>(x.get_significand_size()),
                              mpz_class(x.as_bv().str(10)));
    mpz_class res;
    if (!fp::test::ref_val_to_int(bits, rm, w,
                                  n.kind() == node::Kind::FP_TO_SBV, res))
    {
      return std::nullopt;
    }
    return BitVector(w, res.get_str(2), 2);
  }

  /** Floating point through FloatingPoint; open results must be fixed. */
  std::optional<Node> apply_fp(const Node& n, const Args& v)
  {
    using node::Kind;
    auto x = [&](size_t i) -> const FloatingPoint& {
      return v[i].value<FloatingPoint>();
    };
    auto bv = [&](size_t i) -> const BitVector& {
      return v[i].value<BitVector>();
    };
    auto rm = [&]() { return v[0].value<RoundingMode>(); };
    auto mkb = [&](bool r) { return d_nm.mk_value(r); };
    auto mkf = [&](const FloatingPoint& r) { return d_nm.mk_value(r); };
    auto fmt = [&]() { return d_nm.mk_fp_type(n.index(0), n.index(1)); };
    if (is_open_fp_result(n, v))
    {
      throw std::logic_error("oracle: the open result of " + n.str()
                             + " is not fixed");
    }
    switch (n.kind())
    {
      case Kind::FP_ABS: return mkf(x(0).fpabs());
      case Kind::FP_NEG: return mkf(x(0).fpneg());
      case Kind::FP_ADD: return mkf(x(1).fpadd(rm(), x(2)));
      case Kind::FP_SUB: return mkf(x(1).fpadd(rm(), x(2).fpneg()));
      case Kind::FP_MUL: return mkf(x(1).fpmul(rm(), x(2)));
      case Kind::FP_DIV: return mkf(x(1).fpdiv(rm(), x(2)));
      case Kind::FP_FMA: return mkf(x(1).fpfma(rm(), x(2), x(3)));
      case Kind::FP_SQRT: return mkf(x(1).fpsqrt(rm()));
      case Kind::FP_RTI: return mkf(x(1).fprti(rm()));
      case Kind::FP_REM: return mkf(x(0).fprem(x(1)));
      case Kind::FP_MIN:
      case Kind::FP_MAX: {
        // NaN gives way to the other operand; otherwise the comparison.
        if (x(0).fpisnan()) return v[1];
        if (x(1).fpisnan()) return v[0];
        bool first =
            n.kind() == Kind::FP_MIN ? x(0).fple(x(1)) : x(1).fple(x(0));
        return v[first ? 0 : 1];
      }
      case Kind::FP_EQUAL:
        // IEEE equality: NaN equals nothing, the two zeros are equal.
        return mkb(!x(0).fpisnan() && !x(1).fpisnan()
                   && (v[0] == v[1] || (x(0).fpiszero() && x(1).fpiszero())));
      case Kind::FP_LEQ: return mkb(x(0).fple(x(1)));
      case Kind::FP_LT: return mkb(x(0).fplt(x(1)));
      case Kind::FP_GEQ: return mkb(x(0).fpge(x(1)));
      case Kind::FP_GT: return mkb(x(0).fpgt(x(1)));
      case Kind::FP_IS_INF: return mkb(x(0).fpisinf());
      case Kind::FP_IS_NAN: return mkb(x(0).fpisnan());
      case Kind::FP_IS_NEG: return mkb(x(0).fpisneg());
      case Kind::FP_IS_POS: return mkb(x(0).fpispos());
      case Kind::FP_IS_NORMAL: return mkb(x(0).fpisnormal());
      case Kind::FP_IS_SUBNORMAL: return mkb(x(0).fpissubnormal());
      case Kind::FP_IS_ZERO: return mkb(x(0).fpiszero());
      case Kind::FP_FP:
        return mkf(FloatingPoint::fpfp(d_nm, bv(0), bv(1), bv(2)));
      case Kind::FP_TO_FP_FROM_BV: return mkf(FloatingPoint(fmt(), bv(0)));
      case Kind::FP_TO_FP_FROM_FP: return mkf(FloatingPoint(fmt(), rm(), x(1)));
      case Kind::FP_TO_FP_FROM_SBV:
      case Kind::FP_TO_FP_FROM_UBV:
        return mkf(FloatingPoint(fmt(), rm(), bv(1),
                                 n.kind() == Kind::FP_TO_FP_FROM_SBV));
      case Kind::FP_TO_SBV:
      case Kind::FP_TO_UBV: return d_nm.mk_value(*fp_to_int(n, v));
      default: return std::nullopt;
    }
  }

  NodeManager& d_nm;
};

/* Evaluation over bit-vectors ---------------------------------------------- */

/** Fixed values with Booleans as one-bit vectors. */
using Assignment = std::unordered_map<Node, BitVector>;

/** A Boolean or bit-vector value node as a one-bit or n-bit vector. */
inline BitVector
to_bv(const Node& value)
{
  // theory: other sorts have no bit-vector form yet.
  if (value.type().is_bool())
  {
    return value.value<bool>() ? BitVector::mk_true() : BitVector::mk_false();
  }
  return value.value<BitVector>();
}

/** The value node of `term`'s sort for the bit-vector `value`. */
inline Node
value_node(NodeManager& nm, const Node& term, const BitVector& value)
{
  // theory: other sorts have no bit-vector form yet.
  return term.type().is_bool() ? nm.mk_value(value.is_true())
                               : nm.mk_value(value);
}

/** The value of `term` under `assignment`, which must fix its constants. */
inline BitVector
evaluate(const Node& term, const Assignment& assignment)
{
  NodeManager& nm = *term.nm();
  Oracle::Assignment fixed;
  for (const auto& [t, value] : assignment)
  {
    fixed.emplace(t, value_node(nm, t, value));
  }
  return to_bv(Oracle(nm).value(term, fixed));
}

/* Functions -----------------------------------------------------------------
 */

/**
 * The value of `term`, which may apply lambda terms, under `assignment`,
 * which must fix its free constants. A parameter is bound to the value of its
 * argument (the innermost binder of a variable wins). Recursive: for the
 * small terms of tests only.
 */
inline BitVector
evaluate_closed(NodeManager& nm, const Node& term, const Assignment& assignment)
{
  using node::Kind;
  if (!(term.node_info() & node::NodeData::s_info_lambda))
  {
    return evaluate(term, assignment);
  }
  if (term.kind() == Kind::APPLY && term[0].kind() == Kind::LAMBDA)
  {
    Assignment inner(assignment);
    Node body = term[0];
    for (size_t i = 1; i < term.num_children(); ++i)
    {
      inner[body[0]] = evaluate_closed(nm, term[i], assignment);
      body = body[1];
    }
    return evaluate_closed(nm, body, inner);
  }
  if (term.kind() == Kind::LAMBDA)
  {
    throw std::logic_error("the test evaluator has no function values");
  }
  // One operator over the values of its children.
  std::vector<Node> values;
  for (const Node& child : term)
  {
    values.push_back(
        value_node(nm, child, evaluate_closed(nm, child, assignment)));
  }
  return evaluate(nm.mk_node(term.kind(), values, term.indices()), {});
}

/* Kind lists ------------------------------------------------------------------
 */

/** Whether `term` holds a node for which `pred` holds. */
template <class Pred>
bool
contains_node(const Node& term, Pred pred)
{
  std::unordered_set<Node> seen;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = visit.back();
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    if (pred(cur)) return true;
    for (const Node& child : cur) visit.push_back(child);
  }
  return false;
}

/** Whether `term` holds a node of one of `kinds`. */
inline bool
contains_kind(const Node& term, const std::unordered_set<node::Kind>& kinds)
{
  return contains_node(
      term, [&](const Node& n) { return kinds.count(n.kind()) > 0; });
}

/** The kinds that rewriting replaces at every level: no rewritten term holds
 * one. */
inline const std::unordered_set<node::Kind>&
eliminated_kinds()
{
  using node::Kind;
  static const std::unordered_set<Kind> s_kinds = {Kind::IMPLIES,
                                                   Kind::OR,
                                                   Kind::XOR,
                                                   Kind::DISTINCT,
                                                   Kind::EXISTS,
                                                   Kind::BV_COMP,
                                                   Kind::BV_DEC,
                                                   Kind::BV_INC,
                                                   Kind::BV_NAND,
                                                   Kind::BV_NEG,
                                                   Kind::BV_NEGO,
                                                   Kind::BV_NOR,
                                                   Kind::BV_OR,
                                                   Kind::BV_REDAND,
                                                   Kind::BV_REDOR,
                                                   Kind::BV_REDXOR,
                                                   Kind::BV_REPEAT,
                                                   Kind::BV_ROL,
                                                   Kind::BV_ROLI,
                                                   Kind::BV_ROR,
                                                   Kind::BV_RORI,
                                                   Kind::BV_SADDO,
                                                   Kind::BV_SDIV,
                                                   Kind::BV_SDIVO,
                                                   Kind::BV_SGE,
                                                   Kind::BV_SGT,
                                                   Kind::BV_SIGN_EXTEND,
                                                   Kind::BV_SLE,
                                                   Kind::BV_SMOD,
                                                   Kind::BV_SMULO,
                                                   Kind::BV_SREM,
                                                   Kind::BV_SSUBO,
                                                   Kind::BV_SUB,
                                                   Kind::BV_UADDO,
                                                   Kind::BV_UGE,
                                                   Kind::BV_UGT,
                                                   Kind::BV_ULE,
                                                   Kind::BV_UMULO,
                                                   Kind::BV_USUBO,
                                                   Kind::BV_XNOR,
                                                   Kind::BV_ZERO_EXTEND,
                                                   Kind::FP_EQUAL,
                                                   Kind::FP_FP,
                                                   Kind::FP_GEQ,
                                                   Kind::FP_GT,
                                                   Kind::FP_SUB};
  return s_kinds;
}

}  // namespace vorx::test
