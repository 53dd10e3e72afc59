/*
 * Checks and prints value intervals, and tests membership in bounds split by the top bit. Null
 * ends mark an empty interval and are tested before the ends are compared.
 */
#include "ls/bitvector_bounds.h"

#include <ostream>

#include "ls/bitvector_domain.h"

namespace vorx {

BitVectorRange::BitVectorRange(const BitVectorDomain& domain)
    : min(domain.lo()), max(domain.hi())
{
}

bool
BitVectorRange::valid() const
{
  if (min.is_null()) return max.is_null();
  // Either order is enough, because a range may be meant as signed: [1110, 0001] is 14 to 1
  // unsigned but -2 to 1 signed.
  return min.compare(max) <= 0 || min.signed_compare(max) <= 0;
}

void
BitVectorRange::set_empty()
{
  min = BitVector();
  max = BitVector();
}

std::string
BitVectorRange::str() const
{
  return std::string("[")
      .append(min.str(2))
      .append(", ")
      .append(max.str(2))
      .append("]");
}

std::ostream&
operator<<(std::ostream& out, const BitVectorRange& range)
{
  return out << range.str();
}

bool
BitVectorBounds::valid() const
{
  // With both ends in the same half, signed and unsigned order agree, so valid() cannot accept a
  // range through the wrong one.
  if (has_lo() && !(lo.valid() && !lo.min.msb() && !lo.max.msb()))
  {
    return false;
  }
  return !has_hi() || (hi.valid() && hi.min.msb() && hi.max.msb());
}

bool
BitVectorBounds::lo_contains(const BitVector& v) const
{
  return has_lo() && lo.min.compare(v) <= 0 && v.compare(lo.max) <= 0;
}

bool
BitVectorBounds::hi_contains(const BitVector& v) const
{
  return has_hi() && hi.min.compare(v) <= 0 && v.compare(hi.max) <= 0;
}

}  // namespace vorx
