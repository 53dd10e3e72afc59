/*
 * Simplifies bit-vector conjunctions, negations and exclusive ors by local steps that keep no
 * state between calls. Most conjunction rules pass straight on to the shared matchers in
 * rewrite::conj, while the concatenation pattern has its own matcher here. The rules written out
 * in full return an equal term, or the node they were given when the pattern does not fit.
 */
#include "rewrite/rewrites_bv_bitwise.h"

#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"
#include "rewrite/rewrites_conj.h"

namespace vorx {

using node::Kind;
using rewrite::bv::bits;
using rewrite::bv::width;
using rewrite::bv::zero;
using rewrite::utils::either_order;
namespace rc = rewrite::conj;

namespace {

/** Whether `node` is a value with all bits set. */
bool
is_ones_value(const Node& node)
{
  return node.is_value() && bits(node).is_ones();
}

// Tries one order: operand i supplies the constant high part, the other operand the constant low
// part. When both are negated, (~p & ~q) = ~(p | q) applies, so 0 and ones swap roles.
Node
match_bv_and_concat(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& b = node[1 - i];
  const bool neg = a.is_inverted();
  if (neg != b.is_inverted()) return node;
  const Node& ca = neg ? a[0] : a;
  const Node& cb = neg ? b[0] : b;
  if (ca.kind() != Kind::BV_CONCAT || cb.kind() != Kind::BV_CONCAT) return node;
  const Node& a0 = ca[0];
  const Node& b1 = cb[1];
  // Equal high types, with operands of equal width, mean that both concatenations split at the
  // same bit, so the halves can be combined separately.
  if (a0.type() != cb[0].type() || !a0.is_value() || !b1.is_value())
  {
    return node;
  }
  const bool a0_zero = bits(a0).is_zero(), a0_ones = bits(a0).is_ones();
  const bool b1_zero = bits(b1).is_zero(), b1_ones = bits(b1).is_ones();
  if (!neg)
  {
    if (a0_zero && b1_zero) return zero(rw, width(node));
    if (a0_zero && b1_ones) return a;
    // A half of ones lets the other operand's half through: (concat 11 a1) and (concat b0 11) give
    // (concat b0 a1).
    if (a0_ones && b1_ones) return rw.mk_node(Kind::BV_CONCAT, {cb[0], ca[1]});
    return node;
  }
  if (a0_ones && b1_ones) return zero(rw, width(node));
  // Under the disjunction, ones absorbs b0 and 0 leaves a1 as it is.
  if (a0_ones && b1_zero)
  {
    Node cat = rw.mk_node(Kind::BV_CONCAT, {a0, ca[1]});
    return rw.invert_node(cat);
  }
  if (a0_zero && b1_zero)
  {
    Node cat = rw.mk_node(Kind::BV_CONCAT, {cb[0], ca[1]});
    return rw.invert_node(cat);
  }
  return node;
}

}  // namespace

VORX_RULE(BV_AND_SPECIAL_CONST)
{
  return rc::special_const(rw, node);
}

VORX_RULE(BV_AND_CONST)
{
  return either_order<rc::match_const>(rw, node);
}

VORX_RULE(BV_AND_IDEM1)
{
  return rc::idem1(rw, node);
}

VORX_RULE(BV_AND_IDEM2)
{
  return either_order<rc::match_idem2>(rw, node);
}

VORX_RULE(BV_AND_IDEM3)
{
  return either_order<rc::match_idem3>(rw, node);
}

VORX_RULE(BV_AND_CONTRA1)
{
  return either_order<rc::match_contra1>(rw, node);
}

VORX_RULE(BV_AND_CONTRA2)
{
  return rc::contra2(rw, node);
}

VORX_RULE(BV_AND_CONTRA3)
{
  return either_order<rc::match_contra3>(rw, node);
}

VORX_RULE(BV_AND_SUBSUM1)
{
  return either_order<rc::match_subsum1>(rw, node);
}

VORX_RULE(BV_AND_SUBSUM2)
{
  return either_order<rc::match_subsum2>(rw, node);
}

VORX_RULE(BV_AND_RESOL1)
{
  return either_order<rc::match_resol1>(rw, node);
}

VORX_RULE(BV_AND_NOT_AND1)
{
  return either_order<rc::match_not_and1>(rw, node);
}

VORX_RULE(BV_AND_NOT_AND2)
{
  return either_order<rc::match_not_and2>(rw, node);
}

VORX_RULE(BV_AND_CONCAT)
{
  return either_order<match_bv_and_concat>(rw, node);
}

VORX_RULE(BV_NOT_BV_NOT)
{
  return node[0].kind() == Kind::BV_NOT ? node[0][0] : node;
}

VORX_RULE(BV_NOT_BV_NEG)
{
  Node x;
  if (!rw.is_bv_neg(node[0], x)) return node;
  // As -x = ~x + 1, ~(-x) = x - 1. At width 4 with x = 3, -3 is 1101, its complement is 0010, and
  // 3 + 15 wraps to 2.
  return rw.mk_node(Kind::BV_ADD, {x, rewrite::bv::ones(rw, width(node))});
}

VORX_RULE(BV_NOT_BV_CONCAT)
{
  const Node& cat = node[0];
  if (cat.kind() != Kind::BV_CONCAT) return node;
  // With a value on one side, at least one of the two new negations applies to a constant.
  if (!cat[0].is_value() && !cat[1].is_value()) return node;
  Node high = rw.invert_node(cat[0]);
  Node low = rw.invert_node(cat[1]);
  return rw.mk_node(Kind::BV_CONCAT, {high, low});
}

VORX_RULE(BV_XOR_SAME)
{
  return rewrite::bv::same_zero(rw, node);
}

VORX_RULE(BV_XOR_SPECIAL_CONST)
{
  for (size_t i = 0; i < 2; ++i)
  {
    const Node& c = node[i];
    const Node& x = node[1 - i];
    // Two values match in neither order, so that node comes back unchanged.
    if (!c.is_value() || x.is_value()) continue;
    if (bits(c).is_zero()) return x;
    if (is_ones_value(c)) return rw.invert_node(x);
  }
  return node;
}

}  // namespace vorx
