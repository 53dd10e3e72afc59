#include "rewrite/rewrites_bv_shift.h"

#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"

namespace vorx {

using node::Kind;
using rewrite::bv::bits;
using rewrite::bv::is_zero_value;
using rewrite::bv::width;
using rewrite::bv::zero;

namespace {

Node
shift_special_const(const Node& node)
{
  if (node[0].is_value() == node[1].is_value()) return node;
  if (is_zero_value(node[0])) return node[0];
  if (is_zero_value(node[1])) return node[0];
  return node;
}

/**
 * The constant amount of a shift that slicing can replace: false for an
 * amount that is not a value or is 0 (a slice of width 0 does not exist).
 * `wide` tells that the amount is at least the width.
 */
bool
const_amount(const Node& node, uint64_t& amount, bool& wide)
{
  const Node& c = node[1];
  if (!c.is_value() || bits(c).is_zero()) return false;
  const uint64_t w = width(node);
  wide = bits(c).compare(BitVector::from_ui(w, w)) >= 0;
  if (!wide) amount = bits(c).to_uint64(true);
  return true;
}

}  // namespace

VORX_RULE(BV_ASHR_SPECIAL_CONST)
{
  return shift_special_const(node);
}

VORX_RULE(BV_SHL_SPECIAL_CONST)
{
  return shift_special_const(node);
}

VORX_RULE(BV_SHR_SPECIAL_CONST)
{
  return shift_special_const(node);
}

VORX_RULE(BV_SHL_CONST)
{
  uint64_t s = 0;
  bool wide = false;
  if (!const_amount(node, s, wide)) return node;
  const uint64_t w = width(node);
  if (wide) return zero(rw, w);
  if (w > 64) return node;
  Node low = rw.mk_node(Kind::BV_EXTRACT, {node[0]}, {w - 1 - s, 0});
  return rw.mk_node(Kind::BV_CONCAT, {low, zero(rw, s)});
}

VORX_RULE(BV_SHR_CONST)
{
  uint64_t s = 0;
  bool wide = false;
  if (!const_amount(node, s, wide)) return node;
  const uint64_t w = width(node);
  if (wide) return zero(rw, w);
  if (w > 64) return node;
  Node z = zero(rw, s);
  Node high = rw.mk_node(Kind::BV_EXTRACT, {node[0]}, {w - 1, s});
  return rw.mk_node(Kind::BV_CONCAT, {z, high});
}

VORX_RULE(BV_SHR_SAME)
{
  return rewrite::bv::same_zero(rw, node);
}

VORX_RULE(BV_SHR_NOT)
{
  if (!rewrite::utils::is_inverted_of(node[0], node[1])) return node;
  return rw.mk_node(Kind::BV_SHR,
                    {rewrite::bv::ones(rw, width(node)), node[1]});
}

}  // namespace vorx
