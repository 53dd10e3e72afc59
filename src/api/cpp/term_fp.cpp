/*
 * Answers questions about a floating-point value node by reading the vorx::FloatingPoint stored in
 * it; nothing here creates nodes or keeps state.
 */
#include "api/cpp/term_fp.h"

#include "fp/floating_point.h"

namespace vorlanix::detail {

bool
fp_value_is(const vorx::Node& node, FpClass cls)
{
  const vorx::FloatingPoint& fp = node.value<vorx::FloatingPoint>();
  switch (cls)
  {
    // Zero and infinity need a sign test as well, while NaN is matched whatever its sign.
    case FpClass::POS_ZERO: return fp.fpiszero() && fp.fpispos();
    case FpClass::NEG_ZERO: return fp.fpiszero() && fp.fpisneg();
    case FpClass::POS_INF: return fp.fpisinf() && fp.fpispos();
    case FpClass::NEG_INF: return fp.fpisinf() && fp.fpisneg();
    case FpClass::NAN_VALUE: return fp.fpisnan();
  }
  return false;
}

std::string
fp_value_encoding(const vorx::Node& node)
{
  return node.value<vorx::FloatingPoint>().as_bv().str(2);
}

std::tuple<std::string, std::string, std::string>
fp_value_fields(const vorx::Node& node, uint8_t base)
{
  vorx::BitVector sign, exp, sig;
  // The type supplies the widths at which the single encoding is cut.
  vorx::FloatingPoint::ieee_bv_as_bvs(
      node.type(), node.value<vorx::FloatingPoint>().as_bv(), sign, exp, sig);
  return {sign.str(base), exp.str(base), sig.str(base)};
}

}  // namespace vorlanix::detail
