/*
 * Computes x << s and finds operand values that lead to a target t. is_invertible() keeps the
 * other operand's current value and solves for the value or the amount, while is_consistent() lets
 * the other operand be anything. Both clear the stored results first, then leave the value they
 * find in d_inverse or d_consistent. Solutions are random wherever several exist, and each
 * respects the operand's fixed bits.
 */
#include "ls/bitvector_shl.h"

#include "ls/bitvector_domain_generator.h"
#include "ls/shift_values.h"

namespace vorx::ls {

BitVectorShl::BitVectorShl(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorShl::BitVectorShl(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorShl(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorShl::evaluate()
{
  d_assignment.ibvshl(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorShl::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  return pos_x == 0 ? is_invertible_value(t, is_essential_check)
                    : is_invertible_amount(t, is_essential_check);
}

bool
BitVectorShl::is_invertible_value(const BitVector& t, bool is_essential_check)
{
  const BitVector& s = child(1)->assignment();
  const BitVectorDomain& d = child(0)->domain();
  uint64_t n = t.size();
  // The low s bits of t must be zero. In 4 bits with s = 2, 0100 survives the round trip, while
  // 0110 comes back as 0100 and is rejected.
  if (t.bvshr(s).ibvshl(s) != t) return false;
  if (d.is_fixed())
  {
    if (d.lo().bvshl(s) != t) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  bool ic = !d.has_fixed_bits() || d.bvshl(s).match_fixed_bits(t);
  if (is_essential_check || !ic) return ic;
  uint64_t k = shift_amount(s);
  // All bits of x are shifted out, and the round trip above has already forced t to be zero, so
  // any member of the domain will do.
  if (k >= n)
  {
    d_inverse = random_value(d);
    return true;
  }
  // Handled apart because the slice from n - 1 down to n - k below would be empty.
  if (k == 0)
  {
    d_inverse = t;
    return true;
  }
  // The k bits shifted out are free but for x's fixed bits.
  BitVector h = d.has_fixed_bits() ? random_value(d.bvextract(n - 1, n - k))
                                   : BitVector(k, *d_rng);
  // For t = 0100 and k = 2 this gives two free bits followed by 01, and shifting left by 2 yields
  // 0100 again.
  d_inverse = h.ibvconcat(t.bvextract(n - 1, k));
  return true;
}

bool
BitVectorShl::is_invertible_amount(const BitVector& t, bool is_essential_check)
{
  const BitVector& s = child(0)->assignment();
  const BitVectorDomain& d = child(1)->domain();
  uint64_t n = t.size();
  uint64_t ctz_t = t.count_trailing_zeros(), ctz_s = s.count_trailing_zeros();
  // A left shift never removes trailing zeros; this also keeps the unsigned differences below from
  // wrapping.
  if (ctz_t < ctz_s) return false;
  // In 8 bits, s = 00000110 and t = 00011000 have 1 and 3 trailing zeros, and s << 2 is t. When s
  // is zero, only a zero t gets past this line.
  if (!t.is_zero() && s.bvshl(ctz_t - ctz_s) != t) return false;
  if (d.is_fixed())
  {
    if (s.bvshl(d.lo()) != t) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  // The lowest set bit moves by exactly the shift amount, so a nonzero t leaves a single
  // candidate.
  if (!t.is_zero())
  {
    return invertible_if_matches(1, is_essential_check,
                                 BitVector::from_ui(n, ctz_t - ctz_s));
  }
  BitVector ones = BitVector::mk_ones(n);
  if (!s.is_zero())
  {
    // Every amount of at least n - ctz(s) shifts s out.
    BitVector m = BitVector::from_ui(n, n - ctz_s);
    if (!d.has_fixed_bits())
    {
      d_inverse = BitVector(n, *d_rng, m, ones, false);
      return true;
    }
    // hi is the domain's largest member: if it is below m nothing fits, otherwise the range holds
    // at least hi itself.
    if (d.hi().compare(m) < 0) return false;
    d_inverse =
        BitVectorDomainGenerator(d, d_rng, BitVectorRange(m, d.hi())).random();
    return true;
  }
  // Both s and t are zero here, so the amount does not matter.
  if (is_essential_check) return true;
  d_inverse = random_value(d);
  return true;
}

bool
BitVectorShl::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t n = t.size();
  uint64_t c = t.count_trailing_zeros();
  if (pos_x == 1)
  {
    // Amounts up to ctz(t) keep t's set bits; for t = 0 every amount works.
    d_consistent = consistent_amount(
        *d_rng, d, t.is_zero() ? std::nullopt : std::optional<uint64_t>(c));
    return d_consistent.has_value();
  }
  // Any x can be shifted out entirely, since the amount n is representable in n bits.
  if (t.is_zero())
  {
    d_consistent = random_value(d);
    return true;
  }
  if (d.is_fixed())
  {
    uint64_t z = d.lo().count_trailing_zeros();
    // The amount must move x's lowest set bit onto t's, which leaves only c - z to try.
    if (z > c || d.lo().bvshl(c - z) != t) return false;
    d_consistent = d.lo();
    return true;
  }
  if (d.has_fixed_bits())
  {
    // x's low bits are t shifted right by i, for some i up to ctz(t).
    std::optional<uint64_t> i = pick_fitting(c, *d_rng, [&](uint64_t j) {
      return d.bvextract(n - 1 - j, 0).match_fixed_bits(t.bvextract(n - 1, j));
    });
    if (!i) return false;
    BitVector u = t.bvextract(n - 1, *i);
    // With i = 0, u already has the full width; otherwise the top i bits come from a random member
    // of the domain, which keeps x's fixed bits.
    if (*i == 0)
      d_consistent = u;
    else
      d_consistent = random_value(d).ibvextract(n - 1, n - *i).ibvconcat(u);
    return true;
  }
  uint64_t i = d_rng->pick_uniform<uint64_t>(0, c);
  if (i == 0)
    d_consistent = t;
  else
    d_consistent = BitVector(i, *d_rng).ibvconcat(t.bvextract(n - 1, i));
  return true;
}

}  // namespace vorx::ls
