/*
 * Builds bit-vector constants as nodes and holds two rewrites shared by several operators, both of
 * which return the given node when they do not apply.
 */
#include "rewrite/rewrites_bv_common.h"

#include "node/node_manager.h"
#include "rewrite/rewriter.h"

namespace vorx::rewrite::bv {

using node::Kind;

Node
value(Rewriter& rw, const BitVector& bv)
{
  return rw.nm().mk_value(bv);
}

Node
zero(Rewriter& rw, uint64_t width)
{
  return value(rw, BitVector::mk_zero(width));
}

Node
ones(Rewriter& rw, uint64_t width)
{
  return value(rw, BitVector::mk_ones(width));
}

bool
is_zero_value(const Node& node)
{
  return node.is_value() && bits(node).is_zero();
}

// Holds for shr because a < 2^a, and for urem even at a = 0, where the remainder is the dividend
// 0.
Node
same_zero(Rewriter& rw, const Node& node)
{
  return node[0] == node[1] ? zero(rw, width(node)) : node;
}

Node
lift_shared_ite(Rewriter& rw, const Node& node, Kind op)
{
  const bool neg = node[0].is_inverted();
  if (neg != node[1].is_inverted()) return node;
  const Node& a = neg ? node[0][0] : node[0];
  const Node& b = neg ? node[1][0] : node[1];
  if (a.kind() != Kind::ITE || b.kind() != Kind::ITE || a[0] != b[0])
  {
    return node;
  }
  // One equal pair makes a branch trivial: (bvult (ite c x 3) (ite c x y)) splits into (bvult x
  // x), which is false, and (bvult 3 y).
  if (a[1] != b[1] && a[2] != b[2]) return node;
  Node t1 = rw.invert_node_if(neg, a[1]);
  Node t2 = rw.invert_node_if(neg, b[1]);
  Node then = rw.mk_node(op, {t1, t2});
  Node e1 = rw.invert_node_if(neg, a[2]);
  Node e2 = rw.invert_node_if(neg, b[2]);
  Node els = rw.mk_node(op, {e1, e2});
  return rw.mk_node(Kind::ITE, {a[0], then, els});
}

}  // namespace vorx::rewrite::bv
