/*
 * Draws shift amounts and shifted operands that respect a domain's fixed bits, returning none when
 * no member fits.
 */
#include "ls/shift_values.h"

#include "ls/bitvector_domain_generator.h"

namespace vorx::ls {

std::optional<BitVector>
consistent_amount(RNG& rng, const BitVectorDomain& d,
                  std::optional<uint64_t> bound)
{
  uint64_t n = d.size();
  // Without a bound, all ones is the largest amount, so the comparison below rejects nothing.
  BitVector b = bound ? BitVector::from_ui(n, *bound) : BitVector::mk_ones(n);
  if (d.is_fixed())
  {
    if (d.lo().compare(b) > 0) return std::nullopt;
    return d.lo();
  }
  if (d.has_fixed_bits())
  {
    BitVectorDomainGenerator gen(d, &rng, BitVectorRange(d.lo(), b));
    if (!gen.has_random()) return std::nullopt;
    return gen.random();
  }
  if (!bound) return BitVector(n, rng);
  return BitVector::from_ui(n, rng.pick_uniform<uint64_t>(0, *bound));
}

std::optional<BitVector>
consistent_shifted_right(RNG& rng, const BitVectorDomain& d, const BitVector& t,
                         uint64_t last)
{
  uint64_t n = t.size();
  uint64_t i;
  if (d.has_fixed_bits())
  {
    // Tests whether the low n - j bits of t fit the high bits of d. last has to stay below n, or n
    // - 1 - j wraps.
    std::optional<uint64_t> fit = pick_fitting(last, rng, [&](uint64_t j) {
      return d.bvextract(n - 1, j).match_fixed_bits(t.bvextract(n - 1 - j, 0));
    });
    if (!fit) return std::nullopt;
    i = *fit;
  }
  else
  {
    i = rng.pick_uniform<uint64_t>(0, last);
  }
  // A shift by 0 leaves no low bits to draw, and i - 1 would wrap. For n = 4, t = 0011 and i = 2,
  // the result is 11 followed by two drawn bits.
  if (i == 0) return t;
  BitVector low = d.has_fixed_bits()
                      ? random_member(rng, d).ibvextract(i - 1, 0)
                      : BitVector(i, rng);
  return t.bvextract(n - 1 - i, 0).ibvconcat(low);
}

}  // namespace vorx::ls
