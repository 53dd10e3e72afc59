/*
 * Computes the arithmetic right shift and solves it backwards for either operand. Inversion reuses
 * the static procedures of the logical shift, adjusted for the sign bit. Consistency instead
 * counts the leading bits of t that equal its sign, since this count limits how far a value can
 * have been shifted.
 */
#include "ls/bitvector_ashr.h"

#include "ls/bitvector_domain_generator.h"
#include "ls/bitvector_shr.h"
#include "ls/shift_values.h"

namespace vorx::ls {

BitVectorAshr::BitVectorAshr(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorAshr::BitVectorAshr(RNG* rng, uint64_t size, BitVectorNode* child0,
                             BitVectorNode* child1)
    : BitVectorAshr(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorAshr::evaluate()
{
  d_assignment.ibvashr(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorAshr::is_invertible(const BitVector& t, uint64_t pos_x,
                             bool is_essential_check)
{
  reset_stored();
  const BitVector& s = child(1 - pos_x)->assignment();
  const BitVectorDomain& d = child(pos_x)->domain();
  std::optional<BitVector>* inverse = is_essential_check ? nullptr : &d_inverse;
  // Here s is the value being shifted and x the amount. Passing a null inverse asks for the answer
  // alone.
  if (pos_x == 1)
  {
    // A negative s shifts in ones: the logical shift of the complements.
    if (s.msb())
      return BitVectorShr::is_invertible(d_rng, t.bvnot(), s.bvnot(), d, 1,
                                         inverse);
    return BitVectorShr::is_invertible(d_rng, t, s, d, 1, inverse);
  }
  uint64_t n = t.size();
  // The width n always fits in n bits, since n < 2^n. Below it, t must start with s + 1 equal
  // bits: for s = 2, 1110 survives the round trip but 0100 comes back as 0000. From n on, the
  // result is all copies of the sign.
  if (s.compare(BitVector::from_ui(n, n)) < 0)
  {
    if (t.bvshl(s).ibvashr(s) != t) return false;
  }
  else if (!t.is_zero() && !t.is_ones())
  {
    return false;
  }
  bool ic = !d.has_fixed_bits() || d.bvashr(s).match_fixed_bits(t);
  if (ic && inverse)
  {
    BitVectorShr::inverse_value(d_rng, t, s, d, 0, d_inverse);
    // The arithmetic shift copies x's top bit into t's, so they must agree, including for amounts
    // of n or more where no other bit of x matters. A domain fixing the top bit differently has
    // already failed match_fixed_bits.
    d_inverse->set_bit(n - 1, t.msb());
  }
  return ic;
}

bool
BitVectorAshr::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t n = t.size();
  bool negative = t.msb();
  bool uniform = t.is_zero() || t.is_ones();
  // The leading bits of t equal to its sign bit.
  uint64_t c = negative ? t.count_leading_ones() : t.count_leading_zeros();
  // The sign bit counts itself, so c is at least 1 and c - 1 cannot wrap. For t = 1110, c is 3 and
  // the amount is at most 2; a uniform t sets no limit.
  if (pos_x == 1)
  {
    // Shifting by a keeps at least a + 1 leading sign bits.
    d_consistent = consistent_amount(
        *d_rng, d, uniform ? std::nullopt : std::optional<uint64_t>(c - 1));
    return d_consistent.has_value();
  }
  if (d.is_fixed())
  {
    const BitVector& lo = d.lo();
    uint64_t z = negative ? lo.count_leading_ones() : lo.count_leading_zeros();
    // Each shifted place adds one leading sign bit, so c - z is the only amount to try: 1010 has
    // one, 1110 has three, and 1010 shifted by 2 is 1110. Testing z > c first keeps the
    // subtraction from wrapping.
    if (z > c || lo.bvashr(c - z) != t) return false;
    d_consistent = lo;
    return true;
  }
  if (uniform && d.has_fixed_bits())
  {
    // Any value of t's sign.
    BitVectorRange half =
        negative
            ? BitVectorRange(BitVector::mk_min_signed(n), BitVector::mk_ones(n))
            : BitVectorRange(BitVector(n), BitVector::mk_max_signed(n));
    BitVectorDomainSignedGenerator gen(d, d_rng, half);
    // Shifting by n - 1 or more turns each value in this half into t, so the search fails only
    // when the domain has no member there.
    if (!gen.has_random()) return false;
    d_consistent = gen.random();
    return true;
  }
  if (uniform)
  {
    BitVector v(n, *d_rng);
    v.set_bit(n - 1, negative);
    d_consistent = v;
    return true;
  }
  d_consistent = consistent_shifted_right(*d_rng, d, t, c - 1);
  return d_consistent.has_value();
}

}  // namespace vorx::ls
