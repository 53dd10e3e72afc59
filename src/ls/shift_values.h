// Helpers of the shift nodes: the shift amount as a number, the uniform
// choice among the candidate shift distances whose values fit a domain, and
// the consistent values that the right shifts share.
#pragma once

#include <cstdint>
#include <optional>

#include "bv/bitvector.h"
#include "ls/bitvector_domain.h"
#include "util/rng.h"

namespace vorx::ls {

/** The amount as a number; all ones when it does not fit 64 bits. */
inline uint64_t
shift_amount(const BitVector& s)
{
  if (s.size() > 64 && s.count_leading_zeros() < s.size() - 64)
    return ~uint64_t{0};
  return s.to_uint64();
}

/** One i in [0, last] for which fits(i) holds, each equally likely (one
 *  uniform draw over their count); none when no i fits. Counts first and
 *  searches again, so no list is kept. */
template <class Fits>
std::optional<uint64_t>
pick_fitting(uint64_t last, RNG& rng, Fits fits)
{
  uint64_t count = 0;
  for (uint64_t i = 0; i <= last; ++i) count += fits(i);
  if (count == 0) return std::nullopt;
  uint64_t k = rng.pick_uniform<uint64_t>(0, count - 1);
  for (uint64_t i = 0;; ++i)
  {
    if (fits(i) && k-- == 0) return i;
  }
}

/** A shift amount that matches d and is at most bound, drawn (uniformly
 *  among the integers up to bound without fixed bits); any amount when
 *  bound is none. None when d has no such member. */
std::optional<BitVector> consistent_amount(RNG& rng, const BitVectorDomain& d,
                                           std::optional<uint64_t> bound);

/** A value x in d whose high bits are t shifted left by some i up to last,
 *  the i low bits drawn; so x shifted right by i gives t. None when no i
 *  fits d. */
std::optional<BitVector> consistent_shifted_right(RNG& rng,
                                                  const BitVectorDomain& d,
                                                  const BitVector& t,
                                                  uint64_t last);

}  // namespace vorx::ls
