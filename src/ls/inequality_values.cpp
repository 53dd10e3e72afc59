/*
 * Draws operand values for bounded inequalities and sorts out the domains of sign-extension
 * operands. sext_case tells which uniform patterns the top bits allow, and sext_variant then
 * builds the domain for one of them.
 */
#include "ls/inequality_values.h"

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

bool
draw_within(const BitVectorDomain& d, const BitVectorBounds& bounds, RNG& rng,
            bool is_essential_check, std::optional<BitVector>& value)
{
  if (d.is_fixed())
  {
    if (!bounds.contains(d.lo())) return false;
    if (!is_essential_check) value = d.lo();
    return true;
  }
  if (d.has_fixed_bits())
  {
    BitVectorDomainDualGenerator gen(d, bounds, &rng);
    if (!gen.has_random()) return false;
    if (!is_essential_check) value = gen.random();
    return true;
  }
  if (is_essential_check) return true;
  // The bounds are non-empty by precondition, so without a hi part the lo part must exist. The
  // coin is flipped only when both do.
  bool upper = bounds.has_hi() && (!bounds.has_lo() || rng.flip_coin());
  const BitVectorRange& r = upper ? bounds.hi : bounds.lo;
  value = BitVector(d.size(), rng, r.min, r.max, false);
  return true;
}

SextCase
sext_case(const BitVectorDomain& d, uint64_t n)
{
  uint64_t w = d.size();
  uint64_t m = w - n - 1;
  BitVectorDomain ext = d.bvextract(w - 1, w - n);
  bool sign_fixed = d.is_fixed_bit(m);
  // With w = 8 and n = 4 the sign bit is m = 3. The domain 1xx0xxxx leaves it free but fixes both
  // a one and a zero above it, so the answer is NEITHER.
  if (d.is_fixed_bit_true(m) || (!sign_fixed && ext.has_fixed_bits_true()))
  {
    bool fits = !ext.has_fixed_bits() || ext.has_fixed_bits_true_only();
    return fits ? SextCase::ONES : SextCase::NEITHER;
  }
  if (d.is_fixed_bit_false(m) || (!sign_fixed && ext.has_fixed_bits_false()))
  {
    bool fits = !ext.has_fixed_bits() || ext.has_fixed_bits_false_only();
    return fits ? SextCase::ZEROS : SextCase::NEITHER;
  }
  return SextCase::EITHER;
}

BitVectorDomain
sext_variant(const BitVectorDomain& d, uint64_t n, bool ones)
{
  uint64_t w = d.size();
  BitVector ext = ones ? BitVector::mk_ones(n) : BitVector::mk_zero(n);
  // Bits that d fixes in the extension are replaced, not checked, so sext_case has to allow the
  // variant first.
  BitVectorDomain res = d.bvextract(w - n - 1, 0);
  res = BitVectorDomain(ext).bvconcat(res);
  res.fix_bit(w - n - 1, ones);
  return res;
}

}  // namespace vorx::ls
