/*
 * Computes the logical shift x >> s and finds operand values that lead to a target t. The member
 * is_invertible() picks the operands and passes them to the static test, which calls the static
 * inverse_value() only after the test has succeeded and only if a value is wanted. is_consistent()
 * ignores the other operand's current value and stores its pick in d_consistent.
 */
#include "ls/bitvector_shr.h"

#include "ls/bitvector_domain_generator.h"
#include "ls/shift_values.h"

namespace vorx::ls {

BitVectorShr::BitVectorShr(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorShr::BitVectorShr(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorShr(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorShr::evaluate()
{
  d_assignment.ibvshr(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorShr::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  // The null pointer makes an essential-operand test skip the draw.
  return is_invertible(d_rng, t, child(1 - pos_x)->assignment(),
                       child(pos_x)->domain(), pos_x,
                       is_essential_check ? nullptr : &d_inverse);
}

bool
BitVectorShr::is_invertible(RNG* rng, const BitVector& t, const BitVector& s,
                            const BitVectorDomain& d, uint64_t pos_x,
                            std::optional<BitVector>* inverse)
{
  bool ic = true;
  if (pos_x == 0)
  {
    // The top s bits of t must be zero. In 4 bits with s = 2, 0011 survives the round trip, while
    // 0110 comes back as 0010 and is rejected.
    if (t.bvshl(s).ibvshr(s) != t) return false;
    if (d.is_fixed())
      ic = d.lo().bvshr(s) == t;
    else if (d.has_fixed_bits())
      ic = d.bvshr(s).match_fixed_bits(t);
  }
  else
  {
    uint64_t n = t.size();
    uint64_t clz_t = t.count_leading_zeros(), clz_s = s.count_leading_zeros();
    // A right shift never removes leading zeros; this also keeps the differences below from
    // wrapping.
    if (clz_t < clz_s) return false;
    if (!t.is_zero() && s.bvshr(clz_t - clz_s) != t) return false;
    // For a nonzero t this is the only possible amount, as the highest set bit moves by exactly
    // that much. For t zero and s nonzero it is the smallest amount that empties s: in 4 bits, s =
    // 0110 has one leading zero and needs at least 3.
    BitVector v = BitVector::from_ui(n, clz_t - clz_s);
    if (d.is_fixed())
      ic = s.bvshr(d.lo()) == t;
    else if (!t.is_zero())
      ic = !d.has_fixed_bits() || d.match_fixed_bits(v);
    else
      ic = !d.has_fixed_bits() || s.is_zero() || d.hi().compare(v) >= 0;
  }
  // The draw relies on the test: it does not check again that t is reachable or that the domain
  // reaches v.
  if (ic && inverse) inverse_value(rng, t, s, d, pos_x, *inverse);
  return ic;
}

void
BitVectorShr::inverse_value(RNG* rng, const BitVector& t, const BitVector& s,
                            const BitVectorDomain& d, uint64_t pos_x,
                            std::optional<BitVector>& inverse)
{
  uint64_t n = t.size();
  if (d.is_fixed())
  {
    inverse = d.lo();
    return;
  }
  if (pos_x == 0)
  {
    uint64_t k = shift_amount(s);
    // For k >= n the test has forced t to be zero, so any member works. Otherwise t's low n - k
    // bits go on top of k free bits: t = 0011 with k = 2 gives 11 followed by two bits that are
    // shifted out again.
    if (k >= n)
      inverse = random_member(*rng, d);
    else if (k == 0)
      inverse = t;
    else
      inverse = t.bvextract(n - 1 - k, 0)
                    .ibvconcat(d.has_fixed_bits()
                                   ? random_member(*rng, d.bvextract(k - 1, 0))
                                   : BitVector(k, *rng));
    return;
  }
  uint64_t clz_t = t.count_leading_zeros(), clz_s = s.count_leading_zeros();
  BitVector v = BitVector::from_ui(n, clz_t - clz_s);
  if (!t.is_zero())
  {
    inverse = v;
    return;
  }
  // Zero stays zero under any amount, so the whole domain is open.
  if (s.is_zero())
  {
    inverse = random_member(*rng, d);
    return;
  }
  // Every amount of at least n - clz(s) shifts s out.
  if (d.has_fixed_bits())
    inverse =
        BitVectorDomainGenerator(d, rng, BitVectorRange(v, d.hi())).random();
  else
    inverse = BitVector(n, *rng, v, BitVector::mk_ones(n), false);
}

bool
BitVectorShr::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t c = t.count_leading_zeros();
  if (pos_x == 1)
  {
    // Amounts up to clz(t) keep t's set bits; for t = 0 every amount works.
    d_consistent = consistent_amount(
        *d_rng, d, t.is_zero() ? std::nullopt : std::optional<uint64_t>(c));
    return d_consistent.has_value();
  }
  if (t.is_zero())
  {
    d_consistent = random_value(d);
    return true;
  }
  if (d.is_fixed())
  {
    uint64_t z = d.lo().count_leading_zeros();
    // For x = 1010 and t = 0101 the leading zeros are 0 and 1, and x >> 1 is t. No other amount
    // could line up the highest set bits.
    if (z > c || d.lo().bvshr(c - z) != t) return false;
    d_consistent = d.lo();
    return true;
  }
  d_consistent = consistent_shifted_right(*d_rng, d, t, c);
  return d_consistent.has_value();
}

}  // namespace vorx::ls
