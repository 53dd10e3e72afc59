// The five IEEE 754 rounding modes in the internal order.
#pragma once

#include <cstdint>
#include <ostream>

namespace vorx {

enum class RoundingMode : uint32_t
{
  RNA = 0,  // nearest, ties away from zero
  RNE = 1,  // nearest, ties to even
  RTN = 2,  // toward negative
  RTP = 3,  // toward positive
  RTZ = 4,  // toward zero
};

/** Writes "RNA", "RNE", "RTN", "RTP" or "RTZ"; any other value writes nothing.
 */
std::ostream& operator<<(std::ostream& out, RoundingMode rm);

}  // namespace vorx
