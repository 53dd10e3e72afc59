// The public rounding modes. Their numbers are part of the external interface.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "vorlanix/export.h"

namespace vorlanix {

enum class RoundingMode : uint32_t
{
  RNE = 0,  // nearest, ties to even
  RNA = 1,  // nearest, ties away from zero
  RTN = 2,  // toward negative
  RTP = 3,  // toward positive
  RTZ = 4,  // toward zero
};

/** Writes the mode's name; throws Exception "invalid rounding mode" for a
 * number outside the enumeration. */
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out, RoundingMode rm);

}  // namespace vorlanix

namespace std {

VORLANIX_EXPORT std::string to_string(vorlanix::RoundingMode rm);

}  // namespace std
