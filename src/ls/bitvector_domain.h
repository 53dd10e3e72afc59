// Ternary bit domains: each bit of a bit-vector is fixed to 0, fixed to 1 or
// free. Local search keeps every value it assigns inside its node's domain.
//   bitvector_domain.cpp         construction, queries, derived domains, text
//   bitvector_domain_factor.cpp  get_factor
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "bv/bitvector.h"

namespace vorx {

struct BitVectorBounds;
class RNG;

class BitVectorDomain
{
 public:
  /** The null domain (width 0). */
  BitVectorDomain() = default;
  /** Every bit free. */
  explicit BitVectorDomain(uint64_t size);
  /** Copies both values without checking that they form a valid domain. */
  BitVectorDomain(const BitVector& lo, const BitVector& hi);
  /** '0', '1' and 'x' (free), most significant bit first. */
  explicit BitVectorDomain(const std::string& value);
  /** Every bit fixed to the value. */
  explicit BitVectorDomain(const BitVector& value);
  BitVectorDomain(uint64_t size, uint64_t value);

  /** Bit i set exactly when bit i is fixed to 1: the smallest member. */
  const BitVector& lo() const { return d_lo; }
  /** Bit i clear exactly when bit i is fixed to 0: the largest member. */
  const BitVector& hi() const { return d_hi; }

  uint64_t size() const { return d_lo.size(); }
  bool is_null() const { return d_lo.is_null(); }
  /** No bit has lo 1 and hi 0. */
  bool is_valid() const;
  bool is_fixed() const { return d_lo == d_hi; }
  /** Set when built with some bit fixed, or fixed since; never cleared. */
  bool has_fixed_bits() const { return d_has_fixed_bits; }
  bool has_fixed_bits_true() const;
  bool has_fixed_bits_false() const;
  bool has_fixed_bits_true_only() const;
  bool has_fixed_bits_false_only() const;
  bool is_fixed_bit(uint64_t i) const { return d_lo.bit(i) == d_hi.bit(i); }
  bool is_fixed_bit_true(uint64_t i) const
  {
    return d_lo.bit(i) && d_hi.bit(i);
  }
  bool is_fixed_bit_false(uint64_t i) const
  {
    return !d_lo.bit(i) && !d_hi.bit(i);
  }
  /** v agrees with every fixed bit. */
  bool match_fixed_bits(const BitVector& v) const;
  /** v with every fixed bit forced to its value. */
  BitVector get_copy_with_fixed_bits(const BitVector& v) const;

  void fix_bit(uint64_t i, bool value);
  void fix(const BitVector& value);

  /** The flag is not compared. */
  bool operator==(const BitVectorDomain& other) const;
  bool operator!=(const BitVectorDomain& other) const
  {
    return !(*this == other);
  }

  // Derived domains; their flag is recomputed from the new values.
  BitVectorDomain bvnot() const;
  BitVectorDomain bvshl(const BitVector& shift) const;
  BitVectorDomain bvshr(const BitVector& shift) const;
  BitVectorDomain bvashr(const BitVector& shift) const;
  /** This domain is the high part, the fixed value v the low part. */
  BitVectorDomain bvconcat(const BitVector& v) const;
  BitVectorDomain bvconcat(const BitVectorDomain& low) const;
  BitVectorDomain bvextract(uint64_t upper, uint64_t lower) const;

  /**
   * A factor of x that matches this domain and lies in the bounds, or the
   * null bit-vector. Without an RNG only the first prime factor found is
   * tried; with one, products of random subsets of the prime factors, at
   * most 1000 times. limit bounds the unsuccessful trial divisions per
   * factor and must not be 0 (a wide prime would take forever).
   */
  BitVector get_factor(RNG* rng, const BitVector& x,
                       const BitVectorBounds& bounds, uint64_t limit) const;

  /** One character per bit, most significant first: '0', '1', 'x' (free),
   *  'i' (lo 1 and hi 0); "(nil)" for the null domain. */
  std::string str() const;

 private:
  BitVector d_lo;
  BitVector d_hi;
  bool d_has_fixed_bits = false;
};

std::ostream& operator<<(std::ostream& out, const BitVectorDomain& d);

}  // namespace vorx
