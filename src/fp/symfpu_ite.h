// If-then-else over the concrete Booleans and bit-vectors, which the
// floating-point templates declare but leave to their users.
#pragma once

#include <cstddef>

#include "fp/symfpu_bv.h"
#include "symfpu/core/ite.h"

namespace symfpu {

// Full specialisations: a partial one over any data type would be ambiguous
// with the templates' own specialisation for unpacked floats.
template <>
struct ite<bool, bool>
{
  static bool iteOp(const bool& cond, const bool& l, const bool& r)
  {
    return cond ? l : r;
  }
};

template <>
struct ite<bool, vorx::fp::SymFpuBV<true>>
{
  static const vorx::fp::SymFpuBV<true> iteOp(const bool& cond,
                                              const vorx::fp::SymFpuBV<true>& l,
                                              const vorx::fp::SymFpuBV<true>& r)
  {
    return cond ? l : r;
  }
};

template <>
struct ite<bool, vorx::fp::SymFpuBV<false>>
{
  static const vorx::fp::SymFpuBV<false> iteOp(
      const bool& cond, const vorx::fp::SymFpuBV<false>& l,
      const vorx::fp::SymFpuBV<false>& r)
  {
    return cond ? l : r;
  }
};

}  // namespace symfpu
