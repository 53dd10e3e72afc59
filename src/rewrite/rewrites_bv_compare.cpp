/*
 * Decides or shrinks signed and unsigned less-than terms. A rule looks at the two operands and
 * yields a Boolean value, an equality or its negation, or a comparison over smaller parts; a node
 * that does not fit is returned unchanged. The width-1 rules share one helper that turns a bitwise
 * conjunction back into a Boolean term.
 */
#include "rewrite/rewrites_bv_compare.h"

#include "node/node_manager.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"

namespace vorx {

using node::Kind;
using rewrite::bv::bits;
using rewrite::bv::width;

namespace {

Node
bool_value(Rewriter& rw, bool value)
{
  return rw.nm().mk_value(value);
}

/** (not (= a b)) */
Node
mk_distinct(Rewriter& rw, const Node& a, const Node& b)
{
  Node eq = rw.mk_node(Kind::EQUAL, {a, b});
  return rw.invert_node(eq);
}

/** (= x #b1) for the width-1 conjunction of x0 and x1. */
Node
mk_bit_and(Rewriter& rw, const Node& x0, const Node& x1)
{
  Node conj = rw.mk_node(Kind::BV_AND, {x0, x1});
  Node one = rw.nm().mk_value(BitVector::mk_one(1));
  return rw.mk_node(Kind::EQUAL, {conj, one});
}

}  // namespace

VORX_RULE(BV_SLT_SPECIAL_CONST)
{
  const Node& a = node[0];
  const Node& b = node[1];
  // Past this test exactly one operand is a value; a comparison of two values is not handled here.
  if (a.is_value() == b.is_value()) return node;
  if (a.is_value())
  {
    if (bits(a).is_max_signed()) return bool_value(rw, false);
    // Nothing lies below the minimum, so it is less than x unless x equals it. At width 4, -8 < x
    // fails only for x = -8.
    if (bits(a).is_min_signed()) return mk_distinct(rw, a, b);
    return node;
  }
  if (bits(b).is_min_signed()) return bool_value(rw, false);
  if (bits(b).is_max_signed()) return mk_distinct(rw, a, b);
  return node;
}

VORX_RULE(BV_SLT_SAME)
{
  return node[0] == node[1] ? bool_value(rw, false) : node;
}

VORX_RULE(BV_SLT_BV1)
{
  if (width(node[0]) != 1) return node;
  // At width 1, #b1 is -1 in the signed reading, so a < b holds only for a = 1 and b = 0.
  Node not_b = rw.invert_node(node[1]);
  return mk_bit_and(rw, node[0], not_b);
}

VORX_RULE(BV_SLT_ITE)
{
  return rewrite::bv::lift_shared_ite(rw, node, Kind::BV_SLT);
}

VORX_RULE(BV_SLT_CONCAT)
{
  const Node& a = node[0];
  const Node& b = node[1];
  if (a.kind() != Kind::BV_CONCAT || b.kind() != Kind::BV_CONCAT) return node;
  // Equal low parts have equal widths, so the high parts line up too; they hold the sign bits and
  // decide the signed order alone.
  if (a[1] != b[1]) return node;
  return rw.mk_node(Kind::BV_SLT, {a[0], b[0]});
}

VORX_RULE(BV_SLT_BV_UDIV1)
{
  const Node& z = node[0];
  const Node& q = node[1];
  if (!z.is_value() || !bits(z).is_zero() || q.kind() != Kind::BV_UDIV)
  {
    return node;
  }
  const Node& c = q[0];
  const Node& y = q[1];
  // A quotient of c by a nonzero y is at most c, so a clear msb in c keeps it non-negative. With c
  // = 8 at width 4, y = 1 would give 8, which reads as -8.
  if (!c.is_value() || bits(c).msb()) return node;
  Node le = rw.mk_node(Kind::BV_ULE, {y, c});
  // Rules out y = 0, where bvudiv yields ones, that is -1. At width 4 with c = 6: y = 3 gives 2
  // (true), y = 7 gives 0 (false), and y = 0 passes y <= c but fails here.
  Node lt = rw.mk_node(Kind::BV_ULT, {z, y});
  return rw.mk_node(Kind::AND, {le, lt});
}

VORX_RULE(BV_ULT_SPECIAL_CONST)
{
  const Node& a = node[0];
  const Node& b = node[1];
  if (a.is_value() == b.is_value()) return node;
  if (a.is_value())
  {
    if (bits(a).is_zero()) return mk_distinct(rw, a, b);
    if (bits(a).is_ones()) return bool_value(rw, false);
    return node;
  }
  const BitVector& c = bits(b);
  if (c.is_zero()) return bool_value(rw, false);
  // At width 1 the value 1 is also ones; this test wins, and x = 0 says the same there as x != 1.
  if (c.is_one())
  {
    Node zero = rewrite::bv::zero(rw, width(a));
    return rw.mk_node(Kind::EQUAL, {a, zero});
  }
  if (c.is_ones()) return mk_distinct(rw, a, b);
  return node;
}

VORX_RULE(BV_ULT_SAME)
{
  return node[0] == node[1] ? bool_value(rw, false) : node;
}

VORX_RULE(BV_ULT_BV1)
{
  if (width(node[0]) != 1) return node;
  Node not_a = rw.invert_node(node[0]);
  return mk_bit_and(rw, not_a, node[1]);
}

VORX_RULE(BV_ULT_ITE)
{
  return rewrite::bv::lift_shared_ite(rw, node, Kind::BV_ULT);
}

VORX_RULE(BV_ULT_CONCAT)
{
  const Node& a = node[0];
  const Node& b = node[1];
  if (a.kind() != Kind::BV_CONCAT || b.kind() != Kind::BV_CONCAT) return node;
  // A shared high part leaves the decision to the low bits; a shared low part can never break a
  // tie, so the high parts decide.
  if (a[0] == b[0]) return rw.mk_node(Kind::BV_ULT, {a[1], b[1]});
  if (a[1] == b[1]) return rw.mk_node(Kind::BV_ULT, {a[0], b[0]});
  return node;
}

}  // namespace vorx
