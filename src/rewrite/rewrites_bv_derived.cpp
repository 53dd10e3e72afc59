#include "rewrite/rewrites_bv_derived.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

namespace {

uint64_t
width(const Node& node)
{
  return node.type().bv_size();
}

Node
bit(Rewriter& rw, const Node& node, uint64_t i)
{
  return rw.mk_node(Kind::BV_EXTRACT, {node}, {i, i});
}

Node
bv_value(Rewriter& rw, const BitVector& value)
{
  return rw.nm().mk_value(value);
}

/**
 * Whether an operand of this width leaves room for the one more bit that
 * the usual lowerings of BV_UADDO, BV_UMULO and BV_SMULO compute in: at the
 * widest width there is no width w + 1 (BitVector refuses it), so the
 * narrow forms below stand in, built at width w alone.
 */
bool
widens(const Node& operand)
{
  return width(operand) < BitVector::s_max_size;
}

Node
rotate_by_index(Rewriter& rw, const Node& a, uint64_t k)
{
  // k in [1, w-1]: the low w-k bits move up, the high k bits move down
  const uint64_t w = width(a);
  Node lo = rw.mk_node(Kind::BV_EXTRACT, {a}, {w - k - 1, 0});
  Node hi = rw.mk_node(Kind::BV_EXTRACT, {a}, {w - 1, w - k});
  return rw.mk_node(Kind::BV_CONCAT, {lo, hi});
}

Node
rotate_by_term(Rewriter& rw, const Node& node, bool left)
{
  const Node& a = node[0];
  const uint64_t w = width(node);
  if (w == 1) return a;
  Node ww = bv_value(rw, BitVector::from_ui(w, w));
  Node u = rw.mk_node(Kind::BV_UREM, {node[1], ww});
  Node v = rw.mk_node(Kind::BV_SUB, {ww, u});
  Node l = rw.mk_node(Kind::BV_SHL, {a, left ? u : v});
  Node r = rw.mk_node(Kind::BV_SHR, {a, left ? v : u});
  Node o = rw.mk_node(Kind::BV_OR, {l, r});
  Node zero = bv_value(rw, BitVector::mk_zero(w));
  Node c = rw.mk_node(Kind::EQUAL, {u, zero});
  return rw.mk_node(Kind::ITE, {c, a, o});
}

/** (ite (= sx #b1) (bvneg x) x), given `neg` = (= sx #b1). */
Node
abs_value(Rewriter& rw, const Node& x, const Node& neg)
{
  Node minus = rw.mk_node(Kind::BV_NEG, {x});
  return rw.mk_node(Kind::ITE, {neg, minus, x});
}

/** Shared by the signed addition and subtraction overflow predicates. */
Node
signed_overflow(Rewriter& rw, const Node& node, Kind op, bool same_sign)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(a);
  Node sa = bit(rw, a, w - 1);
  Node sb = bit(rw, b, w - 1);
  Node res = rw.mk_node(op, {a, b});
  Node sr = bit(rw, res, w - 1);
  Node one = bv_value(rw, BitVector::mk_one(1));
  Node zero = bv_value(rw, BitVector::mk_zero(1));
  // first disjunct: a negative, b negative (addition) or non-negative
  // (subtraction), result non-negative; second: the mirror image
  Node e1a = rw.mk_node(Kind::EQUAL, {sa, one});
  Node e1b = rw.mk_node(Kind::EQUAL, {sb, same_sign ? one : zero});
  Node c1 = rw.mk_node(Kind::AND, {e1a, e1b});
  Node e2a = rw.mk_node(Kind::EQUAL, {sa, zero});
  Node e2b = rw.mk_node(Kind::EQUAL, {sb, same_sign ? zero : one});
  Node c2 = rw.mk_node(Kind::AND, {e2a, e2b});
  Node r1 = rw.mk_node(Kind::EQUAL, {sr, one});
  Node r0 = rw.mk_node(Kind::EQUAL, {sr, zero});
  Node d1 = rw.mk_node(Kind::AND, {c1, r0});
  Node d2 = rw.mk_node(Kind::AND, {c2, r1});
  return rw.mk_node(Kind::OR, {d1, d2});
}

}  // namespace

VORX_RULE(BV_ROLI_ELIM)
{
  const uint64_t w = width(node);
  const uint64_t k = node.index(0) % w;
  if (k == 0) return node[0];
  return rotate_by_index(rw, node[0], k);
}

VORX_RULE(BV_RORI_ELIM)
{
  const uint64_t w = width(node);
  const uint64_t k = node.index(0) % w;
  if (k == 0) return node[0];
  // rotating right by k is rotating left by w-k
  return rotate_by_index(rw, node[0], w - k);
}

VORX_RULE(BV_ROL_ELIM)
{
  return rotate_by_term(rw, node, true);
}

VORX_RULE(BV_ROR_ELIM)
{
  return rotate_by_term(rw, node, false);
}

VORX_RULE(BV_SDIV_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(node);
  if (w == 1)
  {
    Node not_a = rw.invert_node(a);
    Node conj = rw.mk_node(Kind::BV_AND, {not_a, b});
    return rw.invert_node(conj);
  }
  Node sa = bit(rw, a, w - 1);
  Node sb = bit(rw, b, w - 1);
  Node sx = rw.mk_node(Kind::BV_XOR, {sa, sb});
  Node one = bv_value(rw, BitVector::mk_one(1));
  Node neg_a = rw.mk_node(Kind::EQUAL, {sa, one});
  Node abs_a = abs_value(rw, a, neg_a);
  Node neg_b = rw.mk_node(Kind::EQUAL, {sb, one});
  Node abs_b = abs_value(rw, b, neg_b);
  Node q = rw.mk_node(Kind::BV_UDIV, {abs_a, abs_b});
  Node cond = rw.mk_node(Kind::EQUAL, {sx, one});
  Node neg_q = rw.mk_node(Kind::BV_NEG, {q});
  return rw.mk_node(Kind::ITE, {cond, neg_q, q});
}

VORX_RULE(BV_SREM_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(node);
  if (w == 1)
  {
    Node not_b = rw.invert_node(b);
    return rw.mk_node(Kind::BV_AND, {a, not_b});
  }
  Node sa = bit(rw, a, w - 1);
  Node sb = bit(rw, b, w - 1);
  Node one = bv_value(rw, BitVector::mk_one(1));
  Node neg_a = rw.mk_node(Kind::EQUAL, {sa, one});
  Node abs_a = abs_value(rw, a, neg_a);
  Node neg_b = rw.mk_node(Kind::EQUAL, {sb, one});
  Node abs_b = abs_value(rw, b, neg_b);
  Node r = rw.mk_node(Kind::BV_UREM, {abs_a, abs_b});
  Node neg_r = rw.mk_node(Kind::BV_NEG, {r});
  return rw.mk_node(Kind::ITE, {neg_a, neg_r, r});
}

VORX_RULE(BV_SMOD_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(node);
  Node one = bv_value(rw, BitVector::mk_one(1));
  Node sa = bit(rw, a, w - 1);
  Node sb = bit(rw, b, w - 1);
  Node neg_a = rw.mk_node(Kind::EQUAL, {sa, one});
  Node abs_a = abs_value(rw, a, neg_a);
  Node neg_b = rw.mk_node(Kind::EQUAL, {sb, one});
  Node abs_b = abs_value(rw, b, neg_b);
  Node u = rw.mk_node(Kind::BV_UREM, {abs_a, abs_b});
  Node zero = bv_value(rw, BitVector::mk_zero(w));
  Node u_zero = rw.mk_node(Kind::EQUAL, {u, zero});
  Node neg_u = rw.mk_node(Kind::BV_NEG, {u});
  Node zero1 = bv_value(rw, BitVector::mk_zero(1));
  Node pos_a = rw.mk_node(Kind::EQUAL, {sa, zero1});
  Node pos_b = rw.mk_node(Kind::EQUAL, {sb, zero1});
  Node both_pos = rw.mk_node(Kind::AND, {pos_a, pos_b});
  Node neg_pos = rw.mk_node(Kind::AND, {neg_a, pos_b});
  Node pos_neg = rw.mk_node(Kind::AND, {pos_a, neg_b});
  Node keep_u = rw.mk_node(Kind::OR, {u_zero, both_pos});
  Node add_neg = rw.mk_node(Kind::BV_ADD, {neg_u, b});
  Node add_pos = rw.mk_node(Kind::BV_ADD, {u, b});
  Node ite3 = rw.mk_node(Kind::ITE, {pos_neg, add_pos, neg_u});
  Node ite2 = rw.mk_node(Kind::ITE, {neg_pos, add_neg, ite3});
  return rw.mk_node(Kind::ITE, {keep_u, u, ite2});
}

VORX_RULE(BV_NEGO_ELIM)
{
  Node min = bv_value(rw, BitVector::mk_min_signed(width(node[0])));
  return rw.mk_node(Kind::EQUAL, {node[0], min});
}

VORX_RULE(BV_USUBO_ELIM)
{
  return rw.mk_node(Kind::BV_ULT, {node[0], node[1]});
}

VORX_RULE(BV_SDIVO_ELIM)
{
  const uint64_t w = width(node[0]);
  Node min = bv_value(rw, BitVector::mk_min_signed(w));
  Node ones = bv_value(rw, BitVector::mk_ones(w));
  Node e1 = rw.mk_node(Kind::EQUAL, {node[0], min});
  Node e2 = rw.mk_node(Kind::EQUAL, {node[1], ones});
  return rw.mk_node(Kind::AND, {e1, e2});
}

VORX_RULE(BV_UADDO_ELIM)
{
  if (!widens(node[0])) return rewrite::uaddo_narrow(rw, node[0], node[1]);
  Node ea = rw.mk_node(Kind::BV_ZERO_EXTEND, {node[0]}, {1});
  Node eb = rw.mk_node(Kind::BV_ZERO_EXTEND, {node[1]}, {1});
  Node s = rw.mk_node(Kind::BV_ADD, {ea, eb});
  Node one = bv_value(rw, BitVector::mk_one(1));
  Node carry = bit(rw, s, width(s) - 1);
  return rw.mk_node(Kind::EQUAL, {carry, one});
}

VORX_RULE(BV_SADDO_ELIM)
{
  return signed_overflow(rw, node, Kind::BV_ADD, true);
}

VORX_RULE(BV_SSUBO_ELIM)
{
  return signed_overflow(rw, node, Kind::BV_SUB, false);
}

VORX_RULE(BV_UMULO_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(a);
  if (w == 1) return rw.nm().mk_value(false);
  if (!widens(a)) return rewrite::umulo_narrow(rw, a, b);
  // bit j of b overflows when it meets one of the top j bits of a
  Node p = bit(rw, a, w - 1);
  Node o;
  for (uint64_t i = w - 1; i-- > 0;)
  {
    const uint64_t j = w - 1 - i;
    Node bj = bit(rw, b, j);
    Node t = rw.mk_node(Kind::BV_AND, {bj, p});
    o = o.kind() == Kind::NULL_NODE ? t : rw.mk_node(Kind::BV_OR, {o, t});
    if (i > 0)
    {
      Node ai = bit(rw, a, i);
      p = rw.mk_node(Kind::BV_OR, {ai, p});
    }
  }
  Node ea = rw.mk_node(Kind::BV_ZERO_EXTEND, {a}, {1});
  Node eb = rw.mk_node(Kind::BV_ZERO_EXTEND, {b}, {1});
  Node m = rw.mk_node(Kind::BV_MUL, {ea, eb});
  Node mw = bit(rw, m, w);
  o = rw.mk_node(Kind::BV_OR, {o, mw});
  Node one = bv_value(rw, BitVector::mk_one(1));
  return rw.mk_node(Kind::EQUAL, {o, one});
}

VORX_RULE(BV_SMULO_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  const uint64_t w = width(a);
  Node one = bv_value(rw, BitVector::mk_one(1));
  if (w == 1)
  {
    Node conj = rw.mk_node(Kind::BV_AND, {a, b});
    return rw.mk_node(Kind::EQUAL, {conj, one});
  }
  if (!widens(a)) return rewrite::smulo_narrow(rw, a, b);
  Node ea = rw.mk_node(Kind::BV_SIGN_EXTEND, {a}, {1});
  Node eb = rw.mk_node(Kind::BV_SIGN_EXTEND, {b}, {1});
  Node m = rw.mk_node(Kind::BV_MUL, {ea, eb});
  if (w == 2)
  {
    Node m2 = bit(rw, m, 2);
    Node m1 = bit(rw, m, 1);
    Node x = rw.mk_node(Kind::BV_XOR, {m2, m1});
    return rw.mk_node(Kind::EQUAL, {x, one});
  }
  // ax, bx: the operands with every bit inverted when negative
  Node sa = bit(rw, a, w - 1);
  Node sa_ext = rw.mk_node(Kind::BV_SIGN_EXTEND, {sa}, {w - 1});
  Node ax = rw.mk_node(Kind::BV_XOR, {a, sa_ext});
  Node sb = bit(rw, b, w - 1);
  Node sb_ext = rw.mk_node(Kind::BV_SIGN_EXTEND, {sb}, {w - 1});
  Node bx = rw.mk_node(Kind::BV_XOR, {b, sb_ext});
  Node p = bit(rw, ax, w - 2);
  Node bx1 = bit(rw, bx, 1);
  Node o = rw.mk_node(Kind::BV_AND, {bx1, p});
  for (uint64_t i = w - 3; i >= 1 && i < w; --i)
  {
    Node axi = bit(rw, ax, i);
    p = rw.mk_node(Kind::BV_OR, {p, axi});
    Node bxj = bit(rw, bx, w - 1 - i);
    Node t = rw.mk_node(Kind::BV_AND, {bxj, p});
    o = rw.mk_node(Kind::BV_OR, {o, t});
  }
  Node mw = bit(rw, m, w);
  Node mw1 = bit(rw, m, w - 1);
  Node x = rw.mk_node(Kind::BV_XOR, {mw, mw1});
  o = rw.mk_node(Kind::BV_OR, {o, x});
  return rw.mk_node(Kind::EQUAL, {o, one});
}

namespace rewrite {

namespace {

Node
differs(Rewriter& rw, const Node& x, const Node& y)
{
  return rw.mk_node(Kind::NOT, {rw.mk_node(Kind::EQUAL, {x, y})});
}

/** (not (= (div prod x) y)): prod, divided by x, does not give y back. */
Node
cut_off(Rewriter& rw, Kind div, const Node& prod, const Node& x, const Node& y)
{
  return differs(rw, rw.mk_node(div, {prod, x}), y);
}

}  // namespace

// For operands of the widest width: no term of these is wider than a and
// b, and each makes a constant number of nodes, where the usual forms of
// UMULO and SMULO make a number linear in the width.

Node
uaddo_narrow(Rewriter& rw, const Node& a, const Node& b)
{
  // a + b >= 2^w exactly when b > 2^w - 1 - a, the complement of a
  Node not_a = rw.mk_node(Kind::BV_NOT, {a});
  return rw.mk_node(Kind::BV_ULT, {not_a, b});
}

Node
umulo_narrow(Rewriter& rw, const Node& a, const Node& b)
{
  // a != 0 and the truncated product, divided by a, gives b back only when
  // nothing was cut off
  Node zero = bv_value(rw, BitVector::mk_zero(width(a)));
  Node prod = rw.mk_node(Kind::BV_MUL, {a, b});
  Node a_nonzero = differs(rw, a, zero);
  Node cut = cut_off(rw, Kind::BV_UDIV, prod, a, b);
  return rw.mk_node(Kind::AND, {a_nonzero, cut});
}

Node
smulo_narrow(Rewriter& rw, const Node& a, const Node& b)
{
  // As umulo_narrow with signed quotients, both ways round: the one
  // overflowing product that divides back by a is -1 * min_signed, whose
  // quotient by b is 1 (only at width 1 is -1 the same as 1); no constant
  // of width w but 0
  Node zero = bv_value(rw, BitVector::mk_zero(width(a)));
  Node prod = rw.mk_node(Kind::BV_MUL, {a, b});
  Node nonzero =
      rw.mk_node(Kind::AND, {differs(rw, a, zero), differs(rw, b, zero)});
  Node cut = rw.mk_node(Kind::OR, {cut_off(rw, Kind::BV_SDIV, prod, a, b),
                                   cut_off(rw, Kind::BV_SDIV, prod, b, a)});
  return rw.mk_node(Kind::AND, {nonzero, cut});
}

}  // namespace rewrite

}  // namespace vorx
