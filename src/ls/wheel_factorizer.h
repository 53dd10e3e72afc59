// Trial division over a wheel of 2, 3 and 5: after 2, 3, 5 and 7 the trial
// divisors skip every multiple of these, which makes the prime factors of a
// bit-vector value cheap to find when they are small.
#pragma once

#include <array>
#include <cstdint>

#include "bv/bitvector.h"

namespace vorx {

class WheelFactorizer
{
 public:
  /** limit: unsuccessful trial divisions allowed per call of next, 0 for no
   *  limit. */
  WheelFactorizer(const BitVector& x, uint64_t limit);

  /** The next prime factor of x in increasing order, repeated as often as it
   *  divides x; what remains once no divisor up to its square root is left
   *  (so 0 for x = 0 and 1 for x = 1). Null when no further factor is
   *  produced, also once the limit stopped a call. Valid until the next
   *  call. */
  const BitVector* next();

 private:
  static constexpr std::array<uint8_t, 11> s_increments = {1, 2, 2, 4, 2, 4,
                                                           2, 4, 6, 2, 6};

  BitVector d_num;
  BitVector d_fac;
  /** The increments 1, 2, 4 and 6 at x's width, indexed by their value. */
  std::array<BitVector, 7> d_inc;
  size_t d_pos = 0;
  bool d_done;
  uint64_t d_limit;
  BitVector d_sq;
  BitVector d_quot;
  BitVector d_rem;
};

}  // namespace vorx
