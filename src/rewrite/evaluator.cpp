/*
 * Folds one operator over value nodes: it unwraps the operands, applies the matching operation and
 * wraps the result as a value node again. Children are read by position. Operators that round
 * carry the rounding mode as child 0, which moves their operands to child 1 and beyond. The caller
 * supplies the children and indices that the kind takes, with values of the types read here. A
 * kind outside the switch ends in an Error, not in a null node.
 */
#include "rewrite/evaluator.h"

#include <sstream>

#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "node/node_manager.h"
#include "util/error.h"

namespace vorx {

namespace {

const FloatingPoint&
fpv(const std::vector<Node>& values, size_t i)
{
  return values[i].value<FloatingPoint>();
}

RoundingMode
rm(const std::vector<Node>& values)
{
  return values[0].value<RoundingMode>();
}

}  // namespace

Node
Evaluator::evaluate(NodeManager& nm, node::Kind kind,
                    const std::vector<Node>& values,
                    const std::vector<uint64_t>& indices)
{
  using node::Kind;
  const std::vector<Node>& v = values;
  switch (kind)
  {
    // Value nodes are hash-consed on value equality: equal values are one
    // node (for floating-point values this is structural identity).
    case Kind::EQUAL: return nm.mk_value(v[0] == v[1]);
    case Kind::FP_ABS: return nm.mk_value(fpv(v, 0).fpabs());
    case Kind::FP_NEG: return nm.mk_value(fpv(v, 0).fpneg());
    // Child 0 is the rounding mode, so the left operand is child 1: the children [mode, a, b]
    // become a.fpadd(mode, b).
    case Kind::FP_ADD: return nm.mk_value(fpv(v, 1).fpadd(rm(v), fpv(v, 2)));
    case Kind::FP_MUL: return nm.mk_value(fpv(v, 1).fpmul(rm(v), fpv(v, 2)));
    case Kind::FP_DIV: return nm.mk_value(fpv(v, 1).fpdiv(rm(v), fpv(v, 2)));
    case Kind::FP_FMA:
      return nm.mk_value(fpv(v, 1).fpfma(rm(v), fpv(v, 2), fpv(v, 3)));
    case Kind::FP_SQRT: return nm.mk_value(fpv(v, 1).fpsqrt(rm(v)));
    case Kind::FP_RTI: return nm.mk_value(fpv(v, 1).fprti(rm(v)));
    // No rounding mode is passed here or in the comparisons and tests below, so their operands
    // start at child 0.
    case Kind::FP_REM: return nm.mk_value(fpv(v, 0).fprem(fpv(v, 1)));
    case Kind::FP_GEQ: return nm.mk_value(fpv(v, 0).fpge(fpv(v, 1)));
    case Kind::FP_GT: return nm.mk_value(fpv(v, 0).fpgt(fpv(v, 1)));
    case Kind::FP_LEQ: return nm.mk_value(fpv(v, 0).fple(fpv(v, 1)));
    case Kind::FP_LT: return nm.mk_value(fpv(v, 0).fplt(fpv(v, 1)));
    case Kind::FP_IS_INF: return nm.mk_value(fpv(v, 0).fpisinf());
    case Kind::FP_IS_NAN: return nm.mk_value(fpv(v, 0).fpisnan());
    case Kind::FP_IS_NEG: return nm.mk_value(fpv(v, 0).fpisneg());
    case Kind::FP_IS_NORMAL: return nm.mk_value(fpv(v, 0).fpisnormal());
    case Kind::FP_IS_POS: return nm.mk_value(fpv(v, 0).fpispos());
    case Kind::FP_IS_SUBNORMAL: return nm.mk_value(fpv(v, 0).fpissubnormal());
    case Kind::FP_IS_ZERO: return nm.mk_value(fpv(v, 0).fpiszero());
    // This conversion takes no rounding mode, so the bit-vector is child 0; the two indices fix
    // the result type.
    case Kind::FP_TO_FP_FROM_BV:
      return nm.mk_value(FloatingPoint(nm.mk_fp_type(indices[0], indices[1]),
                                       v[0].value<BitVector>()));
    case Kind::FP_TO_FP_FROM_FP:
      return nm.mk_value(FloatingPoint(nm.mk_fp_type(indices[0], indices[1]),
                                       rm(v), fpv(v, 1)));
    // Both integer conversions use one constructor, whose last argument is true only for the
    // signed kind.
    case Kind::FP_TO_FP_FROM_SBV:
    case Kind::FP_TO_FP_FROM_UBV:
      return nm.mk_value(FloatingPoint(nm.mk_fp_type(indices[0], indices[1]),
                                       rm(v), v[1].value<BitVector>(),
                                       kind == Kind::FP_TO_FP_FROM_SBV));
    default: break;
  }
  std::ostringstream msg;
  msg << "evaluator: unsupported kind " << kind;
  throw Error(msg.str());
}

}  // namespace vorx
