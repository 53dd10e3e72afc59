/*
 * Represents a set of bit-vectors by two ends, lo and hi: a bit on which they agree is fixed, and
 * one with lo 0 and hi 1 is free. Queries and derived domains work on whole vectors with masks
 * instead of going bit by bit. A flag remembers whether some bit is fixed; constructors set it and
 * the fixing methods raise it.
 */
#include "ls/bitvector_domain.h"

#include <cassert>
#include <ostream>

namespace vorx {

namespace {

// Only all zeros with all ones leaves every bit free. A pair with lo 1 and hi 0 at some bit also
// counts as having fixed bits.
bool
computes_fixed_bits(const BitVector& lo, const BitVector& hi)
{
  return !(lo.is_zero() && hi.is_ones());
}

/** The text with every 'x' replaced by c. */
std::string
with_free_as(std::string text, char c)
{
  for (char& ch : text)
  {
    assert((ch == '0' || ch == '1' || ch == 'x') && "domain text expected");
    if (ch == 'x') ch = c;
  }
  return text;
}

}  // namespace

BitVectorDomain::BitVectorDomain(uint64_t size)
    : d_lo(BitVector::mk_zero(size)), d_hi(BitVector::mk_ones(size))
{
}

BitVectorDomain::BitVectorDomain(const BitVector& lo, const BitVector& hi)
    : d_lo(lo), d_hi(hi), d_has_fixed_bits(computes_fixed_bits(lo, hi))
{
}

// A free bit is read as 0 for lo and as 1 for hi, so "x10" gives 010 and 110.
BitVectorDomain::BitVectorDomain(const std::string& value)
    : BitVectorDomain(BitVector(value.size(), with_free_as(value, '0'), 2),
                      BitVector(value.size(), with_free_as(value, '1'), 2))
{
}

BitVectorDomain::BitVectorDomain(const BitVector& value)
    : d_lo(value), d_hi(value), d_has_fixed_bits(true)
{
}

BitVectorDomain::BitVectorDomain(uint64_t size, uint64_t value)
    : BitVectorDomain(BitVector::from_ui(size, value))
{
}

bool
BitVectorDomain::is_valid() const
{
  // A bit of this result is 0 only where lo is 1 and hi is 0.
  BitVector v = d_lo.bvnot();
  return v.ibvor(d_hi).is_ones();
}

bool
BitVectorDomain::has_fixed_bits_true() const
{
  return d_has_fixed_bits && !d_lo.is_zero();
}

bool
BitVectorDomain::has_fixed_bits_false() const
{
  return d_has_fixed_bits && !d_hi.is_ones();
}

bool
BitVectorDomain::has_fixed_bits_true_only() const
{
  if (!has_fixed_bits_true()) return false;
  BitVector not_lo = d_lo.bvnot();
  // Each bit not fixed to 1 must still have hi 1. For 1x, the complement 01 is kept by hi 11; for
  // 10, hi 10 clears it and the test fails.
  return not_lo.bvand(d_hi) == not_lo;
}

bool
BitVectorDomain::has_fixed_bits_false_only() const
{
  if (!has_fixed_bits_false()) return false;
  BitVector not_hi = d_hi.bvnot();
  // In a valid domain, lo's bits lie within hi, so this holds exactly when lo is zero.
  return not_hi.bvor(d_lo) == not_hi;
}

bool
BitVectorDomain::match_fixed_bits(const BitVector& v) const
{
  // Masking with hi clears the bits fixed to 0 and or-ing lo sets those fixed to 1, so v matches
  // if neither step changes it.
  BitVector w = v.bvand(d_hi);
  return w.ibvor(d_lo) == v;
}

BitVector
BitVectorDomain::get_copy_with_fixed_bits(const BitVector& v) const
{
  // For 1x0, v = 011 becomes 010 and then 110.
  BitVector w = v.bvand(d_hi);
  w.ibvor(d_lo);
  return w;
}

void
BitVectorDomain::fix_bit(uint64_t i, bool value)
{
  d_lo.set_bit(i, value);
  d_hi.set_bit(i, value);
  // The flag is stored, not derived from the ends, so it has to be raised along with them.
  d_has_fixed_bits = true;
}

void
BitVectorDomain::fix(const BitVector& value)
{
  d_lo.iset(value);
  d_hi.iset(value);
  d_has_fixed_bits = true;
}

bool
BitVectorDomain::operator==(const BitVectorDomain& other) const
{
  if (is_null()) return other.is_null();
  return d_lo == other.d_lo && d_hi == other.d_hi;
}

BitVectorDomain
BitVectorDomain::bvnot() const
{
  // Complementing reverses the order, so the ends trade places: 1x0, with ends 100 and 110,
  // becomes 001 and 011, which is 0x1.
  return BitVectorDomain(d_hi.bvnot(), d_lo.bvnot());
}

BitVectorDomain
BitVectorDomain::bvshl(const BitVector& shift) const
{
  // The vacated low bits are 0 in both ends and so become fixed: xx shifted by 1 is x0.
  return BitVectorDomain(d_lo.bvshl(shift), d_hi.bvshl(shift));
}

BitVectorDomain
BitVectorDomain::bvshr(const BitVector& shift) const
{
  return BitVectorDomain(d_lo.bvshr(shift), d_hi.bvshr(shift));
}

BitVectorDomain
BitVectorDomain::bvashr(const BitVector& shift) const
{
  // A free sign bit spreads as independent free bits, so the result can hold more than the shifted
  // members: x00 by 1 gives xx0, which contains 010 although only 000 and 110 arise.
  // BitVectorAshr::is_invertible therefore tests t's sign copies separately.
  return BitVectorDomain(d_lo.bvashr(shift), d_hi.bvashr(shift));
}

BitVectorDomain
BitVectorDomain::bvconcat(const BitVector& v) const
{
  return BitVectorDomain(d_lo.bvconcat(v), d_hi.bvconcat(v));
}

BitVectorDomain
BitVectorDomain::bvconcat(const BitVectorDomain& low) const
{
  return BitVectorDomain(d_lo.bvconcat(low.d_lo), d_hi.bvconcat(low.d_hi));
}

BitVectorDomain
BitVectorDomain::bvextract(uint64_t upper, uint64_t lower) const
{
  return BitVectorDomain(d_lo.bvextract(upper, lower),
                         d_hi.bvextract(upper, lower));
}

std::string
BitVectorDomain::str() const
{
  if (is_null()) return "(nil)";
  std::string lo = d_lo.str(2);
  std::string hi = d_hi.str(2);
  for (size_t i = 0; i < lo.size(); ++i)
  {
    // The text of lo already shows the fixed bits correctly, so only positions where the ends
    // differ are rewritten.
    if (lo[i] == hi[i]) continue;
    lo[i] = lo[i] == '0' ? 'x' : 'i';
  }
  return lo;
}

std::ostream&
operator<<(std::ostream& out, const BitVectorDomain& d)
{
  return out << d.str();
}

}  // namespace vorx
