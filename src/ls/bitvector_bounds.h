// Closed intervals of bit-vector values, and bounds: one interval among the
// values with most significant bit 0 and one among those with it set, the
// form in which local search combines signed and unsigned inequalities.
#pragma once

#include <iosfwd>
#include <string>

#include "bv/bitvector.h"

namespace vorx {

class BitVectorDomain;

struct BitVectorRange
{
  /** The empty range (both ends null). */
  BitVectorRange() = default;
  /** The ends are not checked. */
  BitVectorRange(const BitVector& min, const BitVector& max)
      : min(min), max(max)
  {
  }
  /** From the smallest to the largest member of the domain. */
  explicit BitVectorRange(const BitVectorDomain& domain);

  bool empty() const { return min.is_null() && max.is_null(); }
  /** Empty, or min <= max as unsigned or as signed numbers. */
  bool valid() const;
  uint64_t size() const { return min.size(); }
  void set_empty();
  /** "[min, max]", both ends in binary. */
  std::string str() const;
  bool operator==(const BitVectorRange& other) const
  {
    return min == other.min && max == other.max;
  }

  BitVector min;
  BitVector max;
};

std::ostream& operator<<(std::ostream& out, const BitVectorRange& range);

struct BitVectorBounds
{
  /** No value at all: both parts empty. */
  BitVectorBounds() = default;
  BitVectorBounds(const BitVectorRange& lo, const BitVectorRange& hi)
      : lo(lo), hi(hi)
  {
  }

  void set_lo_empty() { lo.set_empty(); }
  void set_hi_empty() { hi.set_empty(); }
  bool has_lo() const { return !lo.empty(); }
  bool has_hi() const { return !hi.empty(); }
  bool empty() const { return !has_lo() && !has_hi(); }
  /** Each present part is a valid range in its half of the values. */
  bool valid() const;
  bool lo_contains(const BitVector& v) const;
  bool hi_contains(const BitVector& v) const;
  bool contains(const BitVector& v) const
  {
    return lo_contains(v) || hi_contains(v);
  }

  /** Within [0, 2^(n-1) - 1]. */
  BitVectorRange lo;
  /** Within [2^(n-1), 2^n - 1]. */
  BitVectorRange hi;
};

}  // namespace vorx
