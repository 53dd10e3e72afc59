// The traits bundle that instantiates the floating-point templates on
// concrete values.
#pragma once

#include <cstdint>

#include "fp/floating_point_type_info.h"
#include "fp/rounding_mode.h"
#include "fp/symfpu_bv.h"
#include "fp/symfpu_ite.h"

namespace vorx::fp {

struct SymFpuTraits
{
  using bwt = uint32_t;
  using prop = bool;
  using rm = RoundingMode;
  using fpt = FloatingPointTypeInfo;
  using sbv = SymFpuBV<true>;
  using ubv = SymFpuBV<false>;

  static RoundingMode RNE() { return RoundingMode::RNE; }
  static RoundingMode RNA() { return RoundingMode::RNA; }
  static RoundingMode RTP() { return RoundingMode::RTP; }
  static RoundingMode RTN() { return RoundingMode::RTN; }
  static RoundingMode RTZ() { return RoundingMode::RTZ; }

  // The checks are evaluated by the templates and ignored: a concrete
  // computation never stops on them.
  static void precondition(const bool&) {}
  static void postcondition(const bool&) {}
  static void invariant(const bool&) {}
};

}  // namespace vorx::fp
