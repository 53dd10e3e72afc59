/*
 * Simplifies bit-vector addition, multiplication, unsigned division and unsigned remainder, with
 * all identities taken modulo 2^width. For the commutative kinds, a matcher takes an index i that
 * gives child i one role and child 1 - i the other, and either_order covers both orders. Division
 * and remainder read their operands by fixed position. A result equal to the input node means no
 * match. Rules must also hold for a zero divisor, where division yields all ones and remainder
 * yields the dividend.
 */
#include "rewrite/rewrites_bv_arith.h"

#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"

namespace vorx {

using node::Kind;
using rewrite::bv::bits;
using rewrite::bv::is_zero_value;
using rewrite::bv::ones;
using rewrite::bv::value;
using rewrite::bv::width;
using rewrite::bv::zero;
using rewrite::utils::either_order;
using rewrite::utils::is_inverted_of;

namespace {

/** (op c1 (op c2 x)) ==> (op (op c1 c2) x), child i as c1. */
Node
merge_consts(Rewriter& rw, const Node& node, size_t i)
{
  // Regrouping needs an operator that is associative and commutative, as add and mul are. For 3 +
  // (x + 5), i is 0 and j is 1, the constants combine to 8, and the result is 8 + x.
  const Node& c1 = node[i];
  const Node& inner = node[1 - i];
  if (!c1.is_value() || inner.kind() != node.kind()) return node;
  size_t j = inner[0].is_value() ? 0 : 1;
  if (!inner[j].is_value()) return node;
  Node c = rw.mk_node(node.kind(), {c1, inner[j]});
  return rw.mk_node(node.kind(), {c, inner[1 - j]});
}

/** (op (ite c t e) x) ==> (ite c (op t x) (op e x)), t or e 0, child i the
 * if-then-else. */
Node
lift_zero_ite(Rewriter& rw, const Node& node, size_t i)
{
  // The branch always becomes the first operand, whatever i was, so the operator must be
  // commutative. The zero branch is what keeps the term from growing: 0 + x is x and 0 * x is 0,
  // so only one real operation remains.
  const Node& ite = node[i];
  const Node& x = node[1 - i];
  if (ite.kind() != Kind::ITE) return node;
  if (!is_zero_value(ite[1]) && !is_zero_value(ite[2])) return node;
  Node then = rw.mk_node(node.kind(), {ite[1], x});
  Node els = rw.mk_node(node.kind(), {ite[2], x});
  return rw.mk_node(Kind::ITE, {ite[0], then, els});
}

Node
match_bv_add_const(Rewriter& rw, const Node& node, size_t i)
{
  return merge_consts(rw, node, i);
}

// x and ~x have no set bit in common and together cover every position, so the sum has no carries
// and is all ones.
Node
match_bv_add_not(Rewriter& rw, const Node& node, size_t i)
{
  if (!is_inverted_of(node[i], node[1 - i])) return node;
  return ones(rw, width(node));
}

// is_bv_neg also reads y + 1 as the negation of ~y, so x + (~x + 1) is caught as well as x + (-x).
Node
match_bv_add_neg(Rewriter& rw, const Node& node, size_t i)
{
  Node x;
  if (!rw.is_bv_neg(node[1 - i], x) || x != node[i]) return node;
  return zero(rw, width(node));
}

/** Reads t as the negated product of a quotient d and its divisor y. */
bool
negated_quotient_product(Rewriter& rw, const Node& t, Node& d, Node& y)
{
  // The minus sign may sit on the whole product or on either factor, so -(d * y), (-d) * y and d *
  // (-y) are all accepted. On success d is a BV_UDIV node and y the other factor with any sign
  // removed; whether y really is the divisor of d is left to the caller.
  Node m;
  if (rw.is_bv_neg(t, m))
  {
    // A negation is never itself a BV_MUL node, so the factor readings below could not apply and
    // giving up here loses nothing.
    if (m.kind() != Kind::BV_MUL) return false;
    size_t j = m[1].kind() == Kind::BV_UDIV ? 1 : 0;
    if (m[j].kind() != Kind::BV_UDIV) return false;
    d = m[j];
    y = m[1 - j];
    return true;
  }
  if (t.kind() != Kind::BV_MUL) return false;
  const Node& p = t[0];
  const Node& q = t[1];
  Node n;
  if (rw.is_bv_neg(p, n) && n.kind() == Kind::BV_UDIV)
  {
    d = n;
    y = q;
    return true;
  }
  if (rw.is_bv_neg(q, n) && n.kind() == Kind::BV_UDIV)
  {
    d = n;
    y = p;
    return true;
  }
  if (p.kind() == Kind::BV_UDIV && rw.is_bv_neg(q, n))
  {
    d = p;
    y = n;
    return true;
  }
  if (q.kind() == Kind::BV_UDIV && rw.is_bv_neg(p, n))
  {
    d = q;
    y = n;
    return true;
  }
  return false;
}

// Uses x - (x / y) * y = x urem y; with x = 7 and y = 3 that is 7 - 2 * 3 = 1. Both the dividend
// and the divisor of d must match. A zero y is covered too: the product is 0, leaving x, which is
// also x urem 0.
Node
match_bv_add_urem(Rewriter& rw, const Node& node, size_t i)
{
  const Node& x = node[1 - i];
  Node d, y;
  if (!negated_quotient_product(rw, node[i], d, y)) return node;
  if (d[0] != x || d[1] != y) return node;
  return rw.mk_node(Kind::BV_UREM, {x, y});
}

Node
match_bv_add_ite2(Rewriter& rw, const Node& node, size_t i)
{
  return lift_zero_ite(rw, node, i);
}

Node
match_bv_add_shl(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& s = node[1 - i];
  if (s.kind() != Kind::BV_SHL || s[1] != a) return node;
  return rw.mk_node(Kind::BV_OR, {a, s});
}

// Rewrites -(a + a * b) to a * ~b, because -(1 + b) equals ~b modulo 2^width. Here i selects the
// operand of the inner sum s, not of the node, and j is the factor of the product that is not a.
Node
match_bv_add_neg_mul(Rewriter& rw, const Node& node, size_t i)
{
  Node s;
  if (!rw.is_bv_neg(node, s) || s.kind() != Kind::BV_ADD) return node;
  const Node& a = s[i];
  const Node& m = s[1 - i];
  if (m.kind() != Kind::BV_MUL) return node;
  size_t j;
  if (m[0] == a)
    j = 1;
  else if (m[1] == a)
    j = 0;
  else
    return node;
  Node not_b = rw.invert_node(m[j]);
  return rw.mk_node(Kind::BV_MUL, {a, not_b});
}

Node
match_bv_mul_special_const(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  const Node& x = node[1 - i];
  // Two constants are left to the evaluation rule, so x is known to be a non-constant below.
  if (!c.is_value() || x.is_value()) return node;
  const BitVector& v = bits(c);
  const uint64_t w = width(node);
  if (v.is_zero()) return zero(rw, w);
  // At width 1 the value one is also all ones, and testing it first returns x without building a
  // negation.
  if (v.is_one()) return x;
  if (v.is_ones()) return rw.mk_node(Kind::BV_NEG, {x});
  if (v.is_power_of_two())
  {
    Node k = value(rw, BitVector::from_ui(w, v.count_trailing_zeros()));
    return rw.mk_node(Kind::BV_SHL, {x, k});
  }
  // Handles constants that are minus a power of two. At width 4, 12 is -4, so neg is 4, k is 2 and
  // x * 12 becomes (-x) << 2.
  BitVector neg = v.bvneg();
  if (neg.is_power_of_two())
  {
    Node neg_x = rw.mk_node(Kind::BV_NEG, {x});
    Node k = value(rw, BitVector::from_ui(w, neg.count_trailing_zeros()));
    return rw.mk_node(Kind::BV_SHL, {neg_x, k});
  }
  return node;
}

Node
match_bv_mul_const(Rewriter& rw, const Node& node, size_t i)
{
  return merge_consts(rw, node, i);
}

Node
match_bv_mul_const_add(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  const Node& s = node[1 - i];
  if (!c.is_value() || s.kind() != Kind::BV_ADD) return node;
  // Distributing duplicates the multiplication, so it is done only when one of the two products
  // can fold: 3 * (x + 2) becomes 3 * x + 6.
  if (!s[0].is_value() && !s[1].is_value()) return node;
  Node ca = rw.mk_node(Kind::BV_MUL, {c, s[0]});
  Node cb = rw.mk_node(Kind::BV_MUL, {c, s[1]});
  return rw.mk_node(Kind::BV_ADD, {ca, cb});
}

Node
match_bv_mul_ite(Rewriter& rw, const Node& node, size_t i)
{
  return lift_zero_ite(rw, node, i);
}

Node
match_bv_mul_ones(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  if (!c.is_value() || !bits(c).is_ones()) return node;
  return rw.mk_node(Kind::BV_NEG, {node[1 - i]});
}

}  // namespace

VORX_RULE(BV_ADD_SPECIAL_CONST)
{
  for (size_t i = 0; i < 2; ++i)
  {
    if (is_zero_value(node[i]) && !node[1 - i].is_value()) return node[1 - i];
  }
  return node;
}

VORX_RULE(BV_ADD_CONST)
{
  return either_order<match_bv_add_const>(rw, node);
}

// With one bit the carry is dropped, so addition is exclusive or.
VORX_RULE(BV_ADD_BV1)
{
  if (width(node) != 1) return node;
  return rw.mk_node(Kind::BV_XOR, {node[0], node[1]});
}

VORX_RULE(BV_ADD_SAME)
{
  if (node[0] != node[1]) return node;
  const uint64_t w = width(node);
  // The constant 2 does not fit in one bit, and x + x is 0 there anyway.
  if (w == 1) return zero(rw, 1);
  Node two = value(rw, BitVector::from_ui(w, 2));
  return rw.mk_node(Kind::BV_MUL, {node[0], two});
}

VORX_RULE(BV_ADD_NOT)
{
  return either_order<match_bv_add_not>(rw, node);
}

VORX_RULE(BV_ADD_NEG)
{
  return either_order<match_bv_add_neg>(rw, node);
}

VORX_RULE(BV_ADD_UREM)
{
  return either_order<match_bv_add_urem>(rw, node);
}

VORX_RULE(BV_ADD_ITE1)
{
  return rewrite::bv::lift_shared_ite(rw, node, Kind::BV_ADD);
}

VORX_RULE(BV_ADD_ITE2)
{
  return either_order<match_bv_add_ite2>(rw, node);
}

VORX_RULE(BV_ADD_SHL)
{
  return either_order<match_bv_add_shl>(rw, node);
}

VORX_RULE(BV_ADD_NEG_MUL)
{
  return either_order<match_bv_add_neg_mul>(rw, node);
}

VORX_RULE(BV_MUL_SPECIAL_CONST)
{
  return either_order<match_bv_mul_special_const>(rw, node);
}

VORX_RULE(BV_MUL_CONST)
{
  return either_order<match_bv_mul_const>(rw, node);
}

// The product of two single bits is 1 only when both are 1.
VORX_RULE(BV_MUL_BV1)
{
  if (width(node) != 1) return node;
  return rw.mk_node(Kind::BV_AND, {node[0], node[1]});
}

VORX_RULE(BV_MUL_CONST_ADD)
{
  return either_order<match_bv_mul_const_add>(rw, node);
}

VORX_RULE(BV_MUL_ITE)
{
  return either_order<match_bv_mul_ite>(rw, node);
}

VORX_RULE(BV_MUL_NEG)
{
  Node x, y;
  const bool neg_a = rw.is_bv_neg(node[0], x);
  const bool neg_b = rw.is_bv_neg(node[1], y);
  if (neg_a && neg_b) return rw.mk_node(Kind::BV_MUL, {x, y});
  if (!neg_a && !neg_b) return node;
  // Pulls a single minus sign out of the product; two signs cancelled above. A factor z + 1 counts
  // as the negation of ~z, so (z + 1) * b becomes -(~z * b).
  Node prod = neg_a ? rw.mk_node(Kind::BV_MUL, {x, node[1]})
                    : rw.mk_node(Kind::BV_MUL, {node[0], y});
  return rw.mk_node(Kind::BV_NEG, {prod});
}

VORX_RULE(BV_MUL_ONES)
{
  return either_order<match_bv_mul_ones>(rw, node);
}

VORX_RULE(BV_UDIV_SPECIAL_CONST)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(node);
  if (!a.is_value() && b.is_value())
  {
    const BitVector& c = bits(b);
    // Division by zero is defined as all ones, so it has to be settled before the power-of-two
    // case.
    if (c.is_zero()) return ones(rw, w);
    if (c.is_one()) return a;
    if (c.is_power_of_two())
    {
      Node k = value(rw, BitVector::from_ui(w, c.count_trailing_zeros()));
      return rw.mk_node(Kind::BV_SHR, {a, k});
    }
    return node;
  }
  if (a.is_value() && !b.is_value() && bits(a).is_zero())
  {
    // 0 / b is 0 except when b is 0, which gives all ones. The dividend a serves as the zero
    // constant in both the test and the else branch.
    Node is_zero = rw.mk_node(Kind::EQUAL, {b, a});
    return rw.mk_node(Kind::ITE, {is_zero, ones(rw, w), a});
  }
  return node;
}

// For b = 1 the result is a, and for b = 0 it is 1, the one-bit all ones value. Both follow from
// ~(~a & b).
VORX_RULE(BV_UDIV_BV1)
{
  if (width(node) != 1) return node;
  Node not_a = rw.invert_node(node[0]);
  Node conj = rw.mk_node(Kind::BV_AND, {not_a, node[1]});
  return rw.invert_node(conj);
}

VORX_RULE(BV_UDIV_SAME)
{
  if (node[0] != node[1]) return node;
  const uint64_t w = width(node);
  // x / x is 1 only for a non-zero x, so the zero case needs its own branch.
  Node is_zero = rw.mk_node(Kind::EQUAL, {node[0], zero(rw, w)});
  return rw.mk_node(Kind::ITE,
                    {is_zero, ones(rw, w), value(rw, BitVector::mk_one(w))});
}

VORX_RULE(BV_UDIV_POW2)
{
  const Node& c = node[1];
  if (!c.is_value() || !bits(c).is_power_of_two()) return node;
  const uint64_t w = width(node);
  const uint64_t k = bits(c).count_trailing_zeros();
  // Dividing by 2^k keeps the upper w - k bits and moves them down. At width 8 with divisor 4, k
  // is 2, so bits 7 to 2 are kept below two zero bits. For k = 0 the extract is already full
  // width, and no zero-width constant may be built.
  Node high = rw.mk_node(Kind::BV_EXTRACT, {node[0]}, {w - 1, k});
  if (k == 0) return high;
  return rw.mk_node(Kind::BV_CONCAT, {zero(rw, k), high});
}

VORX_RULE(BV_UDIV_ITE)
{
  return rewrite::bv::lift_shared_ite(rw, node, Kind::BV_UDIV);
}

VORX_RULE(BV_UREM_SPECIAL_CONST)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(node);
  if (a.is_value() && !b.is_value())
  {
    // A zero dividend leaves remainder 0 for every divisor, zero included, so no if-then-else is
    // needed as in the division rule.
    return bits(a).is_zero() ? a : node;
  }
  if (a.is_value() || !b.is_value()) return node;
  const BitVector& c = bits(b);
  if (c.is_zero()) return a;
  if (c.is_one()) return zero(rw, w);
  if (!c.is_power_of_two()) return node;
  // The divisor 1 was handled above, so k is at least 1 and the index k - 1 cannot wrap. At width
  // 8 with divisor 8, k is 3: bits 2 to 0 are kept and extended by 5 zeros.
  const uint64_t k = c.count_trailing_zeros();
  Node low = rw.mk_node(Kind::BV_EXTRACT, {a}, {k - 1, 0});
  return rw.mk_node(Kind::BV_ZERO_EXTEND, {low}, {w - k});
}

VORX_RULE(BV_UREM_SAME)
{
  return rewrite::bv::same_zero(rw, node);
}

// A divisor of 1 leaves 0 and a divisor of 0 leaves the dividend, which is a & ~b.
VORX_RULE(BV_UREM_BV1)
{
  if (width(node) != 1) return node;
  Node not_b = rw.invert_node(node[1]);
  return rw.mk_node(Kind::BV_AND, {node[0], not_b});
}

}  // namespace vorx
