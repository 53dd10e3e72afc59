/*
 * Computes floating-point operators, tests and conversions whose operands are all values. Each
 * rule unwraps its operands, calls the matching FloatingPoint method or constructor, and wraps the
 * result as a value node; otherwise it returns the node unchanged. Conversions take their target
 * format from the node's indices.
 */
#include "rewrite/rewrites_fp_eval.h"

#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"

namespace vorx {

using rewrite::utils::all_values;

namespace {

const FloatingPoint&
fpv(const Node& node, size_t i)
{
  return node[i].value<FloatingPoint>();
}

// The rounding mode is operand 0 of the operators that round, so their floating-point operands
// start at index 1. Do not call this for fp.rem, the comparisons or the tests, whose operand 0 is
// already a number.
RoundingMode
rm(const Node& node)
{
  return node[0].value<RoundingMode>();
}

// Index 0 is the exponent width and index 1 the significand width, hidden bit included.
Type
target_type(Rewriter& rw, const Node& node)
{
  return rw.nm().mk_fp_type(node.index(0), node.index(1));
}

}  // namespace

#define VORX_FP_EVAL(name, expr)        \
  VORX_RULE(name)                       \
  {                                     \
    if (!all_values(node)) return node; \
    return rw.nm().mk_value(expr);      \
  }

// FP_TO_FP_FROM_BV reads the bits as an encoding, with no rounding mode, while the SBV and UBV
// forms convert an integer and round; their last argument selects signed reading. In the format
// (8, 24) the pattern 0x3f800000 is 1.0 as an encoding but 1065353216 as an unsigned integer.
VORX_FP_EVAL(FP_ABS_EVAL, fpv(node, 0).fpabs())
VORX_FP_EVAL(FP_NEG_EVAL, fpv(node, 0).fpneg())
VORX_FP_EVAL(FP_ADD_EVAL, fpv(node, 1).fpadd(rm(node), fpv(node, 2)))
VORX_FP_EVAL(FP_MUL_EVAL, fpv(node, 1).fpmul(rm(node), fpv(node, 2)))
VORX_FP_EVAL(FP_DIV_EVAL, fpv(node, 1).fpdiv(rm(node), fpv(node, 2)))
VORX_FP_EVAL(FP_FMA_EVAL,
             fpv(node, 1).fpfma(rm(node), fpv(node, 2), fpv(node, 3)))
VORX_FP_EVAL(FP_SQRT_EVAL, fpv(node, 1).fpsqrt(rm(node)))
VORX_FP_EVAL(FP_RTI_EVAL, fpv(node, 1).fprti(rm(node)))
VORX_FP_EVAL(FP_REM_EVAL, fpv(node, 0).fprem(fpv(node, 1)))
VORX_FP_EVAL(FP_LEQ_EVAL, fpv(node, 0).fple(fpv(node, 1)))
VORX_FP_EVAL(FP_LT_EVAL, fpv(node, 0).fplt(fpv(node, 1)))
VORX_FP_EVAL(FP_IS_INF_EVAL, fpv(node, 0).fpisinf())
VORX_FP_EVAL(FP_IS_NAN_EVAL, fpv(node, 0).fpisnan())
VORX_FP_EVAL(FP_IS_NEG_EVAL, fpv(node, 0).fpisneg())
VORX_FP_EVAL(FP_IS_NORM_EVAL, fpv(node, 0).fpisnormal())
VORX_FP_EVAL(FP_IS_POS_EVAL, fpv(node, 0).fpispos())
VORX_FP_EVAL(FP_IS_SUBNORM_EVAL, fpv(node, 0).fpissubnormal())
VORX_FP_EVAL(FP_IS_ZERO_EVAL, fpv(node, 0).fpiszero())
VORX_FP_EVAL(FP_TO_FP_FROM_BV_EVAL,
             FloatingPoint(target_type(rw, node), node[0].value<BitVector>()))
VORX_FP_EVAL(FP_TO_FP_FROM_FP_EVAL,
             FloatingPoint(target_type(rw, node), rm(node), fpv(node, 1)))
VORX_FP_EVAL(FP_TO_FP_FROM_SBV_EVAL,
             FloatingPoint(target_type(rw, node), rm(node),
                           node[1].value<BitVector>(), true))
VORX_FP_EVAL(FP_TO_FP_FROM_UBV_EVAL,
             FloatingPoint(target_type(rw, node), rm(node),
                           node[1].value<BitVector>(), false))

#undef VORX_FP_EVAL

}  // namespace vorx
