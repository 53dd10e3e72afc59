/*
 * Rewrites negated products, sums of padded concatenations, complemented concatenations,
 * disjunctions with a shift and shifted negations into one preferred form. A rule hands back the
 * very node it was given when its pattern does not match, and otherwise a new term of equal value
 * modulo 2^w.
 */
#include "rewrite/rewrites_bv_norm.h"

#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"

namespace vorx {

using node::Kind;
using rewrite::bv::is_zero_value;
using rewrite::utils::either_order;

namespace {

Node
match_norm_bv_add_mul(Rewriter& rw, const Node& node, size_t i)
{
  Node m;
  if (!rw.is_bv_neg(node, m) || m.kind() != Kind::BV_MUL) return node;
  const Node& a = m[i];
  const Node& nb = m[1 - i];
  if (nb.kind() != Kind::BV_NOT) return node;
  // The complement of b is -b - 1, so the negated product is a * (b + 1). At width 4 with a = 3
  // and b = 2: 3 * 13 is 7, its negation is 9, and 3 + 6 is 9.
  Node prod = rw.mk_node(Kind::BV_MUL, {a, nb[0]});
  return rw.mk_node(Kind::BV_ADD, {a, prod});
}

Node
match_norm_bv_add_concat(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& b = node[1 - i];
  if (a.kind() != Kind::BV_CONCAT || b.kind() != Kind::BV_CONCAT) return node;
  // Equal types of the high parts put both splits at the same bit, so each position has a zero on
  // one side and no carry arises.
  if (is_zero_value(a[0]) && is_zero_value(b[1]) && a[0].type() == b[0].type())
  {
    return rw.mk_node(Kind::BV_CONCAT, {b[0], a[1]});
  }
  if (is_zero_value(a[1]) && is_zero_value(b[0]) && a[1].type() == b[1].type())
  {
    return rw.mk_node(Kind::BV_CONCAT, {a[0], b[1]});
  }
  return node;
}

}  // namespace

VORX_RULE(NORM_BV_ADD_MUL)
{
  return either_order<match_norm_bv_add_mul>(rw, node);
}

VORX_RULE(NORM_BV_ADD_CONCAT)
{
  return either_order<match_norm_bv_add_concat>(rw, node);
}

VORX_RULE(NORM_BV_CONCAT_BV_NOT)
{
  if (node[0].kind() != Kind::BV_NOT || node[1].kind() != Kind::BV_NOT)
  {
    return node;
  }
  Node cat = rw.mk_node(Kind::BV_CONCAT, {node[0][0], node[1][0]});
  return rw.invert_node(cat);
}

VORX_RULE(NORM_BV_NOT_OR_SHL)
{
  Node x, y;
  if (!rw.is_bv_or(node, x, y)) return node;
  const bool x_shifts_by_y = x.kind() == Kind::BV_SHL && x[1] == y;
  const bool y_shifts_by_x = y.kind() == Kind::BV_SHL && y[1] == x;
  if (!x_shifts_by_y && !y_shifts_by_x) return node;
  // The shift clears the low x bits, and x < 2^x fits inside them, so no bit is set on both sides:
  // x = 3 uses bits 0 and 1, the shift starts at bit 3.
  return rw.mk_node(Kind::BV_ADD, {x, y});
}

VORX_RULE(NORM_BV_SHL_NEG)
{
  Node x;
  if (!rw.is_bv_neg(node[0], x)) return node;
  // Shifting multiplies by a power of two, which commutes with negation modulo 2^w; an amount of w
  // or more gives 0 on both sides.
  Node shift = rw.mk_node(Kind::BV_SHL, {x, node[1]});
  return rw.mk_node(Kind::BV_NEG, {shift});
}

}  // namespace vorx
