/*
 * Simplifies floating-point terms by their shape, without computing on values. Most rules test for
 * a pattern, such as two identical operands or a sign operation below the root, and return the
 * input node when it is absent. The eliminations of fp.eq, fp, fp.geq, fp.gt and fp.sub have no
 * such test and replace the node outright. Replacement terms are built through the rewriter.
 */
#include "rewrite/rewrites_fp.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

namespace {

bool
is_abs_or_neg(const Node& node)
{
  return node.kind() == Kind::FP_ABS || node.kind() == Kind::FP_NEG;
}

/** The node's operator over the operand of its absolute or negated child. */
Node
drop_sign(Rewriter& rw, const Node& node)
{
  // One layer goes per application, so (fp.isNaN (fp.neg (fp.abs a))) takes two. This is only
  // valid for operators that ignore the sign of their operand.
  if (!is_abs_or_neg(node[0])) return node;
  return rw.mk_node(node.kind(), {node[0][0]});
}

}  // namespace

VORX_RULE(FP_ABS_ABS_NEG)
{
  return drop_sign(rw, node);
}
VORX_RULE(FP_IS_INF_ABS_NEG)
{
  return drop_sign(rw, node);
}
VORX_RULE(FP_IS_NAN_ABS_NEG)
{
  return drop_sign(rw, node);
}
VORX_RULE(FP_IS_NORM_ABS_NEG)
{
  return drop_sign(rw, node);
}
VORX_RULE(FP_IS_SUBNORM_ABS_NEG)
{
  return drop_sign(rw, node);
}
VORX_RULE(FP_IS_ZERO_ABS_NEG)
{
  return drop_sign(rw, node);
}

VORX_RULE(FP_LEQ_EQ)
{
  if (node[0] != node[1]) return node;
  // NaN is unordered even against itself, so the comparison is true for everything except NaN and
  // cannot fold to plain true.
  Node nan = rw.mk_node(Kind::FP_IS_NAN, {node[0]});
  return rw.invert_node(nan);
}

VORX_RULE(FP_LT_EQ)
{
  if (node[0] != node[1]) return node;
  return rw.nm().mk_value(false);
}

VORX_RULE(FP_MIN_EQ)
{
  return node[0] == node[1] ? node[0] : node;
}

VORX_RULE(FP_MAX_EQ)
{
  return node[0] == node[1] ? node[0] : node;
}

VORX_RULE(FP_NEG_NEG)
{
  if (node[0].kind() != Kind::FP_NEG) return node;
  return node[0][0];
}

// The remainder r of a by b has |r| <= |b|/2, and a tie of r/b at 1/2 rounds
// to the even quotient 0, so r is its own remainder by b.
VORX_RULE(FP_REM_SAME_DIV)
{
  if (node[0].kind() != Kind::FP_REM || node[0][1] != node[1]) return node;
  return node[0];
}

VORX_RULE(FP_REM_ABS_NEG)
{
  if (!is_abs_or_neg(node[1])) return node;
  // Flipping the sign of b also flips the rounded quotient n, so the product b * n, and with it a
  // - b * n, stays the same.
  return rw.mk_node(Kind::FP_REM, {node[0], node[1][0]});
}

VORX_RULE(FP_REM_NEG)
{
  if (node[0].kind() != Kind::FP_NEG) return node;
  // Rounding the quotient to nearest even is symmetric around zero, so the sign moves outside: 5
  // rem 3 is 5 - 3 * 2 = -1, and -5 rem 3 is 1.
  Node rem = rw.mk_node(Kind::FP_REM, {node[0][0], node[1]});
  return rw.mk_node(Kind::FP_NEG, {rem});
}

// The one-bit signed values are 0 and -1, the negation of the unsigned 1.
VORX_RULE(FP_TO_FP_FROM_SBV_BV1_ELIM)
{
  const Node& b = node[1];
  if (b.type().bv_size() != 1) return node;
  Node u = rw.mk_node(Kind::FP_TO_FP_FROM_UBV, {node[0], b},
                      {node.index(0), node.index(1)});
  Node one = rw.nm().mk_value(BitVector::mk_one(1));
  Node is_one = rw.mk_node(Kind::EQUAL, {b, one});
  Node neg = rw.mk_node(Kind::FP_NEG, {u});
  // The negation stands only on the branch where b is 1. Negating u for b = 0 would give -0, but
  // converting the integer 0 gives +0.
  return rw.mk_node(Kind::ITE, {is_one, neg, u});
}

VORX_RULE(FP_EQUAL_ELIM)
{
  const Node& a = node[0];
  const Node& b = node[1];
  Node nan_a = rw.mk_node(Kind::FP_IS_NAN, {a});
  Node not_nan_a = rw.invert_node(nan_a);
  Node nan_b = rw.mk_node(Kind::FP_IS_NAN, {b});
  Node not_nan_b = rw.invert_node(nan_b);
  // The = below holds between NaN and itself while fp.eq does not, so NaN has to be excluded
  // separately.
  Node no_nan = rw.mk_node(Kind::AND, {not_nan_a, not_nan_b});
  Node eq = rw.mk_node(Kind::EQUAL, {a, b});
  Node zero_a = rw.mk_node(Kind::FP_IS_ZERO, {a});
  Node zero_b = rw.mk_node(Kind::FP_IS_ZERO, {b});
  // Covers +0 against -0, which fp.eq accepts and = tells apart.
  Node zeros = rw.mk_node(Kind::AND, {zero_a, zero_b});
  Node same = rw.mk_node(Kind::OR, {eq, zeros});
  return rw.mk_node(Kind::AND, {no_nan, same});
}

VORX_RULE(FP_FP_ELIM)
{
  const uint64_t we = node[1].type().bv_size();
  const uint64_t wm = node[2].type().bv_size();
  Node low = rw.mk_node(Kind::BV_CONCAT, {node[1], node[2]});
  Node bits = rw.mk_node(Kind::BV_CONCAT, {node[0], low});
  // The significand width counts the hidden leading bit, which the stored field lacks. An 8-bit
  // exponent and a 23-bit field give the indices 8 and 24 over 1 + 8 + 23 = 32 bits.
  return rw.mk_node(Kind::FP_TO_FP_FROM_BV, {bits}, {we, wm + 1});
}

VORX_RULE(FP_GEQ_ELIM)
{
  return rw.mk_node(Kind::FP_LEQ, {node[1], node[0]});
}

VORX_RULE(FP_GT_ELIM)
{
  return rw.mk_node(Kind::FP_LT, {node[1], node[0]});
}

VORX_RULE(FP_SUB_ELIM)
{
  Node neg_b = rw.mk_node(Kind::FP_NEG, {node[2]});
  return rw.mk_node(Kind::FP_ADD, {node[0], node[1], neg_b});
}

}  // namespace vorx
