// The traits bundle that instantiates the floating-point templates on terms
// (the word-blaster's), and the if-then-else over its types.
#pragma once

#include <cstdint>

#include "fp/floating_point_type_info.h"
#include "fp/rounding_mode.h"
#include "solver/fp/symfpu_sym_bv.h"
#include "solver/fp/symfpu_sym_prop.h"
#include "symfpu/core/ite.h"

namespace vorx::fp {

// Supplies the types and constants that the symfpu templates look up in their traits parameter.
// Truth values, rounding modes and vectors are wrapped terms, while bit widths are plain integers:
// sizes are settled as a term is built, and only the values stay symbolic.
struct SymFpuSymTraits
{
  using bwt = uint32_t;
  using prop = SymFpuSymProp;
  using rm = SymFpuSymRM;
  using fpt = FloatingPointTypeInfo;
  using sbv = SymFpuSymBV<true>;
  using ubv = SymFpuSymBV<false>;

  // Functions rather than constants, since each call builds its term with the node manager current
  // at that moment.
  static rm RNE() { return rm(RoundingMode::RNE); }
  static rm RNA() { return rm(RoundingMode::RNA); }
  static rm RTP() { return rm(RoundingMode::RTP); }
  static rm RTN() { return rm(RoundingMode::RTN); }
  static rm RTZ() { return rm(RoundingMode::RTZ); }

  // The templates' own checks: the terms built for them are dropped, and
  // nothing asserts them.
  static void precondition(const bool&) {}
  static void postcondition(const bool&) {}
  static void invariant(const bool&) {}
  // A symbolic condition has no truth value yet and does not convert to bool, so it needs
  // overloads of its own.
  static void precondition(const prop&) {}
  static void postcondition(const prop&) {}
  static void invariant(const prop&) {}
};

}  // namespace vorx::fp

namespace symfpu {

// A symbolic condition cannot pick a C++ branch, so both arms are built beforehand and the choice
// itself becomes an ITE term.
template <>
struct ite<vorx::fp::SymFpuSymProp, vorx::fp::SymFpuSymProp>
{
  static const vorx::fp::SymFpuSymProp iteOp(const vorx::fp::SymFpuSymProp& c,
                                             const vorx::fp::SymFpuSymProp& a,
                                             const vorx::fp::SymFpuSymProp& b)
  {
    return vorx::fp::SymFpuSymProp(
        vorx::fp::mk_sym_ite(c.getNode(), a.getNode(), b.getNode()));
  }
};

template <>
struct ite<vorx::fp::SymFpuSymProp, vorx::fp::SymFpuSymRM>
{
  static const vorx::fp::SymFpuSymRM iteOp(const vorx::fp::SymFpuSymProp& c,
                                           const vorx::fp::SymFpuSymRM& a,
                                           const vorx::fp::SymFpuSymRM& b)
  {
    // The ITE over two codes is a bit-vector, so the constructor keeps it; a term of rounding-mode
    // sort would be replaced by a fresh constant.
    return vorx::fp::SymFpuSymRM(
        vorx::fp::mk_sym_ite(c.getNode(), a.getNode(), b.getNode()));
  }
};

// Covers both variants. The type forces the arms to agree in signedness, but their widths must be
// matched by the caller.
template <bool is_signed>
struct ite<vorx::fp::SymFpuSymProp, vorx::fp::SymFpuSymBV<is_signed>>
{
  static const vorx::fp::SymFpuSymBV<is_signed> iteOp(
      const vorx::fp::SymFpuSymProp& c,
      const vorx::fp::SymFpuSymBV<is_signed>& a,
      const vorx::fp::SymFpuSymBV<is_signed>& b)
  {
    return vorx::fp::SymFpuSymBV<is_signed>(
        vorx::fp::mk_sym_ite(c.getNode(), a.getNode(), b.getNode()));
  }
};

}  // namespace symfpu
