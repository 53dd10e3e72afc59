#include "ls/bitvector_domain_generator.h"

#include <bit>
#include <cassert>

#include "util/rng.h"

namespace vorx {

namespace {

const BitVector& larger(const BitVector& a, const BitVector& b)
{
  return a.compare(b) > 0 ? a : b;
}

const BitVector& smaller(const BitVector& a, const BitVector& b)
{
  return a.compare(b) < 0 ? a : b;
}

}  // namespace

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

BitVectorDomainGenerator::BitVectorDomainGenerator(
    const BitVectorDomain& domain, RNG* rng, const BitVectorRange& range)
    : d_domain(domain), d_rng(rng)
{
  const BitVector& lo = domain.lo();
  const BitVector& hi = domain.hi();
  if (domain.is_fixed())
  {
    d_domain_fixed = true;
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
  uint64_t nfree = 0;
  for (uint64_t p = 0; p < n; ++p) nfree += !domain.is_fixed_bit(p);
  const BitVector& l = larger(lo, range.min);
  const BitVector& u = smaller(hi, range.max);
  if (n == 0 || nfree == 0 || l.compare(hi) > 0 || u.compare(lo) < 0) return;
  d_min = min_counter(l, nfree);
  d_max = max_counter(u, nfree);
  if (d_min.compare(d_max) <= 0) d_cursor = d_min;
}

BitVector BitVectorDomainGenerator::min_counter(const BitVector& bound,
                                                uint64_t nfree) const
{
  // Walks from the most significant bit; k counts the free positions passed,
  // z is k at the last free position where bound has a 0.
  BitVector c = BitVector::mk_zero(nfree);
  uint64_t k = 0, z = 0;
  for (uint64_t p = d_domain.size(); p-- > 0;)
  {
    bool b = bound.bit(p);
    if (!d_domain.is_fixed_bit(p))
    {
      c.set_bit(nfree - 1 - k, b);
      if (!b) z = k;
      ++k;
    }
    else if (d_domain.is_fixed_bit_true(p) && !b)
    {
      break;  // every completion is above bound already
    }
    else if (d_domain.is_fixed_bit_false(p) && b)
    {
      // Raise the last free bit where bound had a 0, clear those below it.
      c.set_bit(nfree - 1 - z, true);
      for (uint64_t m = z + 1; m < nfree; ++m) c.set_bit(nfree - 1 - m, false);
      break;
    }
  }
  return c;
}

BitVector BitVectorDomainGenerator::max_counter(const BitVector& bound,
                                                uint64_t nfree) const
{
  // Mirror image of min_counter: o is k at the last free 1 of bound.
  BitVector c = BitVector::mk_ones(nfree);
  uint64_t k = 0, o = 0;
  for (uint64_t p = d_domain.size(); p-- > 0;)
  {
    bool b = bound.bit(p);
    if (!d_domain.is_fixed_bit(p))
    {
      c.set_bit(nfree - 1 - k, b);
      if (b) o = k;
      ++k;
    }
    else if (d_domain.is_fixed_bit_true(p) && !b)
    {
      c.set_bit(nfree - 1 - o, false);
      for (uint64_t m = o + 1; m < nfree; ++m) c.set_bit(nfree - 1 - m, true);
      break;
    }
    else if (d_domain.is_fixed_bit_false(p) && b)
    {
      break;  // every completion is below bound already
    }
  }
  return c;
}

BitVector BitVectorDomainGenerator::member(const BitVector& c) const
{
  const BitVector& lo = d_domain.lo();
  uint64_t n = lo.size();
  if (n <= 64)
  {
    uint64_t free = lo.to_uint64() ^ d_domain.hi().to_uint64();
    uint64_t counter = c.to_uint64();
    uint64_t res = lo.to_uint64();
    for (uint64_t k = 0; free != 0; ++k, free &= free - 1)
    {
      if ((counter >> k) & 1) res |= free & -free;
    }
    return BitVector::from_ui(n, res);
  }
  BitVector res = lo;
  for (uint64_t p = 0, k = 0; p < n; ++p)
  {
    if (d_domain.is_fixed_bit(p)) continue;
    res.set_bit(p, c.bit(k++));
  }
  return res;
}

bool BitVectorDomainGenerator::has_next() const
{
  if (!d_cursor) return false;
  return d_domain_fixed || d_cursor->compare(d_max) <= 0;
}

bool BitVectorDomainGenerator::has_random() const
{
  if (d_min.is_null()) return false;
  return d_domain_fixed || d_min.compare(d_max) <= 0;
}

BitVector BitVectorDomainGenerator::generate_next(bool random)
{
  if (d_domain_fixed)
  {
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
    if (*d_cursor == d_max)
      d_cursor.reset();
    else
      d_cursor->ibvinc();
  }
  return d_free_bits_mode ? member(c) : c;
}

/* --- Two parts ------------------------------------------------------------ */

void BitVectorDomainPartsGenerator::set_first(const BitVectorDomain& domain,
                                              const BitVectorRange& range)
{
  d_first.emplace(domain, d_rng, range);
  d_current_is_second = false;
}

void BitVectorDomainPartsGenerator::set_second(const BitVectorDomain& domain,
                                               const BitVectorRange& range)
{
  d_second.emplace(domain, d_rng, range);
  if (!d_first) d_current_is_second = true;
}

bool BitVectorDomainPartsGenerator::has_next()
{
  if (!d_first && !d_second) return false;
  if (current().has_next()) return true;
  if (d_current_is_second || !d_second) return false;
  d_current_is_second = true;
  return d_second->has_next();
}

bool BitVectorDomainPartsGenerator::has_random()
{
  if (!d_first && !d_second) return false;
  if (current().has_random()) return true;
  if (d_current_is_second || !d_second) return false;
  d_current_is_second = true;
  return d_second->has_random();
}

BitVector BitVectorDomainPartsGenerator::random()
{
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

BitVectorRange whole_signed_range(uint64_t size)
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
  bool max_negative = range.max.msb();
  if (range.min.msb())
  {
    set_first(domain, BitVectorRange(range.min, max_negative
                                                    ? range.max
                                                    : BitVector::mk_ones(n)));
    if (!max_negative) set_second(domain, BitVectorRange(BitVector(n), range.max));
    return;
  }
  if (!max_negative) set_second(domain, range);
}

}  // namespace vorx
