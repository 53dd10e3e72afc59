/*
 * Enumerates and samples the members of a domain that lie in a range by counting over the free
 * bits alone. The constructor turns the range into a counter interval from d_min to d_max, and
 * member spreads a counter value back over the free positions. Enumeration advances d_cursor,
 * while sampling a single generator leaves it alone. A domain without fixed bits counts its values
 * directly. The two-part generators chain two such intervals, and since has_next is what moves
 * from the first to the second, it has to be called before each next.
 */
#include "ls/bitvector_domain_generator.h"

#include <bit>
#include <cassert>

#include "util/rng.h"

namespace vorx {

namespace {

const BitVector&
larger(const BitVector& a, const BitVector& b)
{
  return a.compare(b) > 0 ? a : b;
}

const BitVector&
smaller(const BitVector& a, const BitVector& b)
{
  return a.compare(b) < 0 ? a : b;
}

}  // namespace

BitVector
random_member(RNG& rng, const BitVectorDomain& domain)
{
  if (!domain.has_fixed_bits()) return BitVector(domain.size(), rng);
  if (domain.is_fixed()) return domain.lo();
  return BitVectorDomainGenerator(domain, &rng).random();
}

BitVectorDomainGenerator::BitVectorDomainGenerator(
    const BitVectorDomain& domain)
    : BitVectorDomainGenerator(domain, nullptr, BitVectorRange(domain))
{
}

BitVectorDomainGenerator::BitVectorDomainGenerator(
    const BitVectorDomain& domain, const BitVectorRange& range)
    : BitVectorDomainGenerator(domain, nullptr, range)
{
}

BitVectorDomainGenerator::BitVectorDomainGenerator(
    const BitVectorDomain& domain, RNG* rng)
    : BitVectorDomainGenerator(domain, rng, BitVectorRange(domain))
{
}

namespace {

// Returns the packed free bits of the smallest member at least bound (min) or of the largest at
// most bound (!min), for widths beyond one word. c must arrive as all zeros for min and all ones
// for max, because an early break leaves its lower bits as they came.
template <class Bits>
Bits
walk(const Bits& lo, const Bits& hi, const Bits& bound, uint64_t n, Bits c,
     uint64_t nfree, bool min)
{
  uint64_t k = 0, last = 0;
  for (uint64_t p = n; p-- > 0;)
  {
    bool b = bound.bit(p);
    bool l = lo.bit(p);
    if (l != hi.bit(p))
    {
      c.set_bit(nfree - 1 - k, b);
      if (b != min) last = k;
      ++k;
      continue;
    }
    if (l == b) continue;
    // A fixed bit already puts the result on the wanted side of bound, so the free bits below keep
    // their initial extreme value.
    if (l == min) break;
    // The fixed bit falls on the wrong side, so the last free bit that can still move is flipped
    // and those below it take the opposite value. With lo 0001, hi 1011 and bound 0110, bit 2 is a
    // fixed 0 against a 1, so free bit 3 is raised: c is 10, the member 1001.
    c.set_bit(nfree - 1 - last, min);
    for (uint64_t m = last + 1; m < nfree; ++m) c.set_bit(nfree - 1 - m, !min);
    break;
  }
  return c;
}

/** The bits of v at the set positions of mask, packed from bit 0 up. */
uint64_t
compress(uint64_t v, uint64_t mask)
{
  uint64_t res = 0;
  // Each round isolates the lowest set bit of mask and then clears it, so k is that bit's rank: v
  // 1001 under mask 1010 gives 10.
  for (uint64_t k = 0; mask != 0; ++k, mask &= mask - 1)
    if (v & mask & -mask) res |= uint64_t{1} << k;
  return res;
}

/** The bits of v from bit 0 up, placed at the set positions of mask. */
uint64_t
expand(uint64_t v, uint64_t mask)
{
  uint64_t res = 0;
  for (uint64_t k = 0; mask != 0; ++k, mask &= mask - 1)
    if ((v >> k) & 1) res |= mask & -mask;
  return res;
}

/** The bit positions above p. */
uint64_t
above(uint64_t p)
{
  // Shifting a 64-bit word by 64 is undefined, so the top position is handled apart.
  return p == 63 ? 0 : ~uint64_t{0} << (p + 1);
}

/**
 * The smallest member at least bound of a word domain (its free bits and
 * the values of its fixed ones), which must exist. With bound's free bits
 * kept, the highest bit p where the fixed bits differ from bound decides,
 * as in the walk: a fixed 1 over a 0 keeps bound's free bits above p and
 * clears those below; a fixed 0 over a 1 raises the lowest free bit above
 * p where bound has a 0 and clears the free bits below it.
 */
uint64_t
word_min(uint64_t bound, uint64_t free, uint64_t fixed)
{
  // For free 1010, fixed 0001 and bound 0110, m is 0011 and p is 2; m is too small, so q is 1000
  // and the result 1001.
  uint64_t m = (bound & free) | fixed;
  if (m == bound) return m;
  uint64_t p = 63 - std::countl_zero(m ^ bound);
  if (m > bound) return (bound & free & above(p)) | fixed;
  uint64_t z = free & ~bound & above(p);
  uint64_t q = z & -z;
  return (bound & free & above(std::countr_zero(q))) | q | fixed;
}

/** The largest member at most bound: the mirror image of word_min. */
uint64_t
word_max(uint64_t bound, uint64_t free, uint64_t fixed)
{
  // For free 1010, fixed 0001 and bound 1000, m is 1001, which is too large, so bit 3 is cleared
  // and free bit 1 set: 0011.
  uint64_t m = (bound & free) | fixed;
  if (m == bound) return m;
  uint64_t p = 63 - std::countl_zero(m ^ bound);
  uint64_t below_p = (uint64_t{1} << p) - 1;
  if (m < bound) return (bound & free & above(p)) | (free & below_p) | fixed;
  uint64_t o = free & bound & above(p);
  uint64_t q = o & -o;
  return (bound & free & above(std::countr_zero(q))) | (free & (q - 1)) | fixed;
}

}  // namespace

BitVectorDomainGenerator::BitVectorDomainGenerator(
    const BitVectorDomain& domain, RNG* rng, const BitVectorRange& range)
    : d_domain(domain), d_rng(rng)
{
  const BitVector& lo = domain.lo();
  const BitVector& hi = domain.hi();
  if (domain.is_fixed())
  {
    d_domain_fixed = true;
    // A value outside the range leaves the cursor empty and d_min null, which is how has_next and
    // has_random see that there is nothing to give.
    if (range.min.compare(lo) <= 0 && lo.compare(range.max) <= 0)
    {
      d_cursor = lo;
      d_min = lo;
      d_max = lo;
    }
    return;
  }
  if (!domain.has_fixed_bits())
  {
    d_min = range.min;
    d_max = range.max;
    d_cursor = d_min;
    return;
  }
  d_free_bits_mode = true;
  uint64_t n = domain.size();
  // lo and hi are members themselves, so once l is at most hi some member reaches l, and once u is
  // at least lo some member is at or below u.
  const BitVector& l = larger(lo, range.min);
  const BitVector& u = smaller(hi, range.max);
  uint64_t nfree = 0;
  if (n <= 64)
    nfree = std::popcount(lo.to_uint64() ^ hi.to_uint64());
  else
    for (uint64_t p = 0; p < n; ++p) nfree += !domain.is_fixed_bit(p);
  // These guarantee that the walks find the free bit they fall back to.
  if (n == 0 || nfree == 0 || l.compare(hi) > 0 || u.compare(lo) < 0) return;
  if (n <= 64)
  {
    uint64_t free = lo.to_uint64() ^ hi.to_uint64();
    uint64_t fixed = lo.to_uint64();
    d_min = BitVector::from_ui(
        nfree, compress(word_min(l.to_uint64(), free, fixed), free));
    d_max = BitVector::from_ui(
        nfree, compress(word_max(u.to_uint64(), free, fixed), free));
  }
  else
  {
    d_min = walk(lo, hi, l, n, BitVector::mk_zero(nfree), nfree, true);
    d_max = walk(lo, hi, u, n, BitVector::mk_ones(nfree), nfree, false);
  }
  // Both ends can exist with no member between them: for the members 1, 3, 9 and 11 and the range
  // 6 to 6, d_min is 2 (member 9) and d_max is 1 (member 3). The cursor then stays empty.
  if (d_min.compare(d_max) <= 0) d_cursor = d_min;
}

BitVector
BitVectorDomainGenerator::member(const BitVector& c) const
{
  const BitVector& lo = d_domain.lo();
  uint64_t n = lo.size();
  if (n <= 64)
  {
    uint64_t free = lo.to_uint64() ^ d_domain.hi().to_uint64();
    return BitVector::from_ui(n, lo.to_uint64() | expand(c.to_uint64(), free));
  }
  BitVector res = lo;
  for (uint64_t p = 0, k = 0; p < n; ++p)
  {
    if (d_domain.is_fixed_bit(p)) continue;
    res.set_bit(p, c.bit(k++));
  }
  return res;
}

bool
BitVectorDomainGenerator::has_next() const
{
  if (!d_cursor) return false;
  return d_domain_fixed || d_cursor->compare(d_max) <= 0;
}

bool
BitVectorDomainGenerator::has_random() const
{
  if (d_min.is_null()) return false;
  return d_domain_fixed || d_min.compare(d_max) <= 0;
}

BitVector
BitVectorDomainGenerator::generate_next(bool random)
{
  if (d_domain_fixed)
  {
    // Enumeration yields the single value once; sampling leaves the cursor alone and may repeat
    // it.
    if (!random) d_cursor.reset();
    return d_domain.lo();
  }
  BitVector c;
  if (random)
  {
    assert(d_rng && "random values need an RNG");
    c = BitVector(d_min.size(), *d_rng, d_min, d_max, false);
  }
  else
  {
    assert(has_next());
    c = *d_cursor;
    // The cursor is emptied at d_max instead of incremented, since an all-ones counter would wrap
    // to 0 and start over.
    if (*d_cursor == d_max)
      d_cursor.reset();
    else
      d_cursor->ibvinc();
  }
  return d_free_bits_mode ? member(c) : c;
}

/* --- Two parts ------------------------------------------------------------ */

void
BitVectorDomainPartsGenerator::set_first(const BitVectorDomain& domain,
                                         const BitVectorRange& range)
{
  d_first.emplace(domain, d_rng, range);
  d_current_is_second = false;
}

void
BitVectorDomainPartsGenerator::set_second(const BitVectorDomain& domain,
                                          const BitVectorRange& range)
{
  d_second.emplace(domain, d_rng, range);
  // Without a first part, current must name the second from the start, or has_next would read an
  // empty optional.
  if (!d_first) d_current_is_second = true;
}

bool
BitVectorDomainPartsGenerator::has_next()
{
  if (!d_first && !d_second) return false;
  if (current().has_next()) return true;
  if (d_current_is_second || !d_second) return false;
  d_current_is_second = true;
  return d_second->has_next();
}

bool
BitVectorDomainPartsGenerator::has_random()
{
  if (!d_first && !d_second) return false;
  if (current().has_random()) return true;
  if (d_current_is_second || !d_second) return false;
  d_current_is_second = true;
  return d_second->has_random();
}

BitVector
BitVectorDomainPartsGenerator::random()
{
  // Asks both parts directly instead of going through current, so the choice does not depend on
  // how far enumeration has got.
  bool first = d_first && d_first->has_random();
  if (!d_second) return d_first->random();
  if (first && d_second->has_random())
  {
    return d_rng->flip_coin() ? d_first->random() : d_second->random();
  }
  return first ? d_first->random() : d_second->random();
}

BitVectorDomainDualGenerator::BitVectorDomainDualGenerator(
    const BitVectorDomain& domain, const BitVectorBounds& bounds, RNG* rng)
    : BitVectorDomainPartsGenerator(rng)
{
  if (bounds.has_lo()) set_first(domain, bounds.lo);
  if (bounds.has_hi()) set_second(domain, bounds.hi);
}

namespace {

BitVectorRange
whole_signed_range(uint64_t size)
{
  return BitVectorRange(BitVector::mk_min_signed(size),
                        BitVector::mk_max_signed(size));
}

}  // namespace

BitVectorDomainSignedGenerator::BitVectorDomainSignedGenerator(
    const BitVectorDomain& domain)
    : BitVectorDomainSignedGenerator(domain, nullptr,
                                     whole_signed_range(domain.size()))
{
}

BitVectorDomainSignedGenerator::BitVectorDomainSignedGenerator(
    const BitVectorDomain& domain, const BitVectorRange& range)
    : BitVectorDomainSignedGenerator(domain, nullptr, range)
{
}

BitVectorDomainSignedGenerator::BitVectorDomainSignedGenerator(
    const BitVectorDomain& domain, RNG* rng)
    : BitVectorDomainSignedGenerator(domain, rng,
                                     whole_signed_range(domain.size()))
{
}

BitVectorDomainSignedGenerator::BitVectorDomainSignedGenerator(
    const BitVectorDomain& domain, RNG* rng, const BitVectorRange& range)
    : BitVectorDomainPartsGenerator(rng)
{
  // Within each part the unsigned and the signed order agree.
  uint64_t n = domain.size();
  // A non-negative min with a negative max is an empty range, so neither part is set. In 4 bits,
  // -3 to 2 becomes 1101 to 1111 followed by 0000 to 0010.
  bool max_negative = range.max.msb();
  if (range.min.msb())
  {
    set_first(domain,
              BitVectorRange(range.min,
                             max_negative ? range.max : BitVector::mk_ones(n)));
    if (!max_negative)
      set_second(domain, BitVectorRange(BitVector(n), range.max));
    return;
  }
  if (!max_negative) set_second(domain, range);
}

}  // namespace vorx
