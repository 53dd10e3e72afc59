// The floating-point operators of the word blaster and the uninterpreted
// functions that stand for the results SMT-LIB leaves open.
#include <string>

#include "env/env.h"
#include "fp/floating_point_type_info.h"
#include "fp/symfpu_ops.h"
#include "node/node_manager.h"
#include "solver/fp/word_blaster.h"
#include "solver/fp/word_blaster_internal.h"

namespace vorx::fp {

using node::Kind;
using prop = SymFpuSymProp;
using sbv = SymFpuSymTraits::sbv;
using ubv = SymFpuSymTraits::ubv;
using fpt = FloatingPointTypeInfo;
using uf = SymUnpackedFloat;

// Reads operands from the caches and adds one entry for the node, in the map that fits its result.
// Where an operator takes a rounding mode it is child 0 and the number to work on starts at child
// 1; otherwise the operands start at child 0.
bool
WordBlaster::translate_operator(const Node& cur)
{
  Internal& in = *d_internal;
  NodeManager& nm = d_env.nm();
  auto& floats = in.d_unpacked_float_map;
  // Throws if the operand has no unpacked entry, which the post-order walk rules out for float
  // children.
  auto x = [&](size_t i) -> const uf& {
    return Internal::operand(floats, cur[i]);
  };
  auto rm = [&]() -> const SymFpuSymRM& {
    return Internal::operand(in.d_rm_map, cur[0]);
  };
  auto result = [&](const uf& value) { floats.emplace(cur, value); };
  auto predicate = [&](const prop& value) {
    in.d_prop_map.emplace(cur, value);
  };
  switch (cur.kind())
  {
    case Kind::FP_ABS:
      result(symfpu::absolute<SymFpuSymTraits>(fpt(cur.type()), x(0)));
      break;
    case Kind::FP_NEG:
      result(symfpu::negate<SymFpuSymTraits>(fpt(cur.type()), x(0)));
      break;
    case Kind::FP_ADD:
      result(SymOps::add(fpt(cur.type()), rm(), x(1), x(2), prop(true)));
      break;
    case Kind::FP_MUL:
      result(SymOps::multiply(fpt(cur.type()), rm(), x(1), x(2)));
      break;
    case Kind::FP_DIV:
      result(SymOps::divide(fpt(cur.type()), rm(), x(1), x(2)));
      break;
    case Kind::FP_FMA:
      result(SymOps::fma(fpt(cur.type()), rm(), x(1), x(2), x(3)));
      break;
    case Kind::FP_SQRT:
      result(SymOps::sqrt(fpt(cur.type()), rm(), x(1)));
      break;
    case Kind::FP_RTI:
      result(SymOps::round_to_integral(fpt(cur.type()), rm(), x(1)));
      break;
    // The remainder is exact: its rounding never matters, RNE is the rule.
    case Kind::FP_REM:
      result(SymOps::remainder(fpt(cur.type()), x(0), x(1)));
      break;
    case Kind::FP_IS_INF: predicate(x(0).getInf()); break;
    case Kind::FP_IS_NAN: predicate(x(0).getNaN()); break;
    case Kind::FP_IS_ZERO: predicate(x(0).getZero()); break;
    // The sign of a NaN carries no meaning, so NaN is neither negative nor positive. Zeros do
    // count: -0 is negative and +0 is positive.
    case Kind::FP_IS_NEG: predicate(!x(0).getNaN() && x(0).getSign()); break;
    case Kind::FP_IS_POS: predicate(!x(0).getNaN() && !x(0).getSign()); break;
    // The format comes from the operand, since the term itself is Boolean.
    case Kind::FP_IS_NORMAL:
      predicate(symfpu::isNormal<SymFpuSymTraits>(fpt(cur[0].type()), x(0)));
      break;
    case Kind::FP_IS_SUBNORMAL:
      predicate(symfpu::isSubnormal<SymFpuSymTraits>(fpt(cur[0].type()), x(0)));
      break;
    // One template serves both comparisons, and the last flag is the answer for equal operands: 1
    // <= 1 holds with true, 1 < 1 fails with false.
    case Kind::FP_LEQ:
      predicate(symfpu::ordering<SymFpuSymTraits>(fpt(cur[0].type()), x(0),
                                                  x(1), prop(true)));
      break;
    case Kind::FP_LT:
      predicate(symfpu::ordering<SymFpuSymTraits>(fpt(cur[0].type()), x(0),
                                                  x(1), prop(false)));
      break;
    case Kind::FP_MIN:
    case Kind::FP_MAX: {
      // SMT-LIB lets the minimum or maximum of +0 and -0 be either zero. The choice is one bit
      // from a function of the packed operands, so the same pair in the same order gets the same
      // choice wherever it occurs.
      Node f = min_max_uf(cur);
      prop zero_case(
          nm.mk_node(Kind::APPLY, {f, packed(cur[0]), packed(cur[1])}));
      fpt format(cur.type());
      result(cur.kind() == Kind::FP_MIN
                 ? symfpu::min<SymFpuSymTraits>(format, x(0), x(1), zero_case)
                 : symfpu::max<SymFpuSymTraits>(format, x(0), x(1), zero_case));
      break;
    }
    case Kind::FP_TO_FP_FROM_BV:
      // The bit-vector child is used as it stands, without a cache lookup; likewise in the integer
      // conversions below.
      result(SymOps::unpack(fpt(cur.type()), ubv(cur[0])));
      break;
    case Kind::FP_TO_FP_FROM_FP:
      result(SymOps::convert_float_to_float(fpt(cur[1].type()), fpt(cur.type()),
                                            rm(), x(1)));
      break;
    // The wrapper type decides how the bits are read: the 4-bit vector 1111 converts to -1 here
    // and to 15 in the unsigned case.
    case Kind::FP_TO_FP_FROM_SBV:
      result(SymOps::convert_sbv_to_float(fpt(cur.type()), rm(), sbv(cur[1])));
      break;
    case Kind::FP_TO_FP_FROM_UBV:
      result(SymOps::convert_ubv_to_float(fpt(cur.type()), rm(), ubv(cur[1])));
      break;
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: {
      uint32_t width = static_cast<uint32_t>(cur.type().bv_size());
      // Stands for the result where SMT-LIB gives none: NaN, infinities and values out of range,
      // such as 300 for 8 unsigned bits, which end at 255. It is applied to the original children,
      // not to their translations, matching the sort built in sbv_ubv_uf.
      Node undef = nm.mk_node(Kind::APPLY, {sbv_ubv_uf(cur), cur[0], cur[1]});
      fpt format(cur[1].type());
      if (cur.kind() == Kind::FP_TO_SBV)
      {
        in.d_sbv_map.emplace(cur, SymOps::convert_float_to_sbv(
                                      format, rm(), x(1), width, sbv(undef)));
      }
      else
      {
        in.d_ubv_map.emplace(cur, SymOps::convert_float_to_ubv(
                                      format, rm(), x(1), width, ubv(undef)));
      }
      break;
    }
    default: return false;
  }
  return true;
}

// Terms of the same kind and float sort must share one function, or equal operands could get
// different zeros. The id in the symbol is that of the first term that asked; later terms reuse
// the constant.
Node
WordBlaster::min_max_uf(const Node& cur)
{
  std::pair<Kind, Type> key(cur.kind(), cur.type());
  if (auto it = d_min_max_uf_map.find(key); it != d_min_max_uf_map.end())
    return it->second;
  NodeManager& nm = d_env.nm();
  // For Float16 the function takes two 16-bit vectors and returns one bit.
  Type bits = nm.mk_bv_type(cur.type().fp_ieee_bv_size());
  Type sort = nm.mk_fun_type({bits, bits, nm.mk_bv_type(1)});
  std::string symbol =
      (cur.kind() == Kind::FP_MIN ? "_fp_min_uf_" : "_fp_max_uf_")
      + std::to_string(cur.id()) + "_";
  return d_min_max_uf_map.emplace(key, nm.mk_const(sort, symbol)).first->second;
}

Node
WordBlaster::sbv_ubv_uf(const Node& cur)
{
  NodeManager& nm = d_env.nm();
  Type sort = nm.mk_fun_type({cur[0].type(), cur[1].type(), cur.type()});
  // The key holds the whole function sort, not just the result type: conversions from Float16 and
  // from Float32 to 8 bits both have an 8-bit result but need functions with different argument
  // sorts.
  std::pair<Kind, Type> key(cur.kind(), sort);
  if (auto it = d_sbv_ubv_uf_map.find(key); it != d_sbv_ubv_uf_map.end())
    return it->second;
  std::string symbol =
      (cur.kind() == Kind::FP_TO_SBV ? "_fp_sbv_uf_" : "_fp_ubv_uf_")
      + std::to_string(cur.id()) + "_";
  return d_sbv_ubv_uf_map.emplace(key, nm.mk_const(sort, symbol)).first->second;
}

}  // namespace vorx::fp
