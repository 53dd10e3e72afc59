/*
 * Computes a slice of its operand and inverts it by laying the target t into the slice and filling
 * the bits outside. is_invertible does this work, taking each outer part from outer_part, and the
 * essential and consistent queries go through it. normalize swaps the operand for one that the
 * slice covers whole, after which no outer part is left to fill.
 */
#include "ls/bitvector_extract.h"

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorExtract::BitVectorExtract(RNG* rng, const BitVectorDomain& domain,
                                   BitVectorNode* child0, uint64_t hi,
                                   uint64_t lo, bool normalize)
    : BitVectorNode(rng, domain, child0), d_hi(hi), d_lo(lo)
{
  if (normalize) child0->register_extract(this);
  evaluate_and_set_domain();
}

BitVectorExtract::BitVectorExtract(RNG* rng, uint64_t size,
                                   BitVectorNode* child0, uint64_t hi,
                                   uint64_t lo, bool normalize)
    : BitVectorExtract(rng, BitVectorDomain(size), child0, hi, lo, normalize)
{
}

void
BitVectorExtract::evaluate()
{
  d_assignment.ibvextract(child(0)->assignment(), d_hi, d_lo);
}

bool
BitVectorExtract::is_essential(const BitVector& t, uint64_t pos_x)
{
  return !is_invertible(t, pos_x, true);
}

bool
BitVectorExtract::is_consistent(const BitVector& t, uint64_t pos_x)
{
  // With a single operand there is no other value to relax, so being consistent and being
  // invertible coincide.
  return is_invertible(t, pos_x, false);
}

const BitVector&
BitVectorExtract::consistent_value(const BitVector& t, uint64_t pos_x)
{
  return inverse_value(t, pos_x);
}

BitVector
BitVectorExtract::outer_part(bool keep, bool rnd, const BitVector& kept,
                             std::optional<BitVectorDomain>& slice,
                             uint64_t upper, uint64_t lower)
{
  if (keep) return kept.bvextract(upper, lower);
  uint64_t size = upper - lower + 1;
  const BitVectorDomain& d = child(0)->domain();
  if (!d.has_fixed_bits())
  {
    if (rnd) return BitVector(size, *d_rng);
    return d_rng->flip_coin() ? BitVector::mk_zero(size)
                              : BitVector::mk_ones(size);
  }
  if (!slice) slice = d.bvextract(upper, lower);
  if (slice->is_fixed()) return slice->lo();
  if (rnd) return BitVectorDomainGenerator(*slice, d_rng).random();
  // All zeros is a member exactly when no bit is fixed to 1, and all ones when none is fixed to 0.
  // A slice like 1x0 has neither and is sampled instead.
  bool zeros = slice->lo().is_zero();
  bool ones = slice->hi().is_ones();
  if (zeros && ones) return d_rng->flip_coin() ? slice->lo() : slice->hi();
  if (zeros) return slice->lo();
  if (ones) return slice->hi();
  return BitVectorDomainGenerator(*slice, d_rng).random();
}

bool
BitVectorExtract::is_invertible(const BitVector& t, uint64_t pos_x,
                                bool is_essential_check)
{
  (void)pos_x;
  reset_stored();
  BitVectorNode* x = child(0);
  const BitVectorDomain& d = x->domain();
  if (d.has_fixed_bits() && !d.bvextract(d_hi, d_lo).match_fixed_bits(t))
  {
    return false;
  }
  if (is_essential_check) return true;
  bool keep = d_rng->pick_with_prob(500);
  bool rnd = keep ? false : d_rng->flip_coin();
  uint64_t wx = x->assignment().size();
  BitVector kept;
  // The fixed bits are imposed on the copy, so the outer bits that are kept agree with the domain.
  if (keep) kept = d.get_copy_with_fixed_bits(x->assignment());
  BitVector res = t;
  if (d_hi < wx - 1)
  {
    res = outer_part(keep, rnd, kept, d_x_slice_left, wx - 1, d_hi + 1)
              .ibvconcat(res);
  }
  // At 0 there is no lower part, and d_lo - 1 would wrap around. For an 8-bit operand and the
  // slice 5:2, two bits go above t and two below.
  if (d_lo > 0)
  {
    res.ibvconcat(outer_part(keep, rnd, kept, d_x_slice_right, d_lo - 1, 0));
  }
  d_inverse = res;
  return true;
}

void
BitVectorExtract::normalize(BitVectorNode* node)
{
  d_child_unnormalized = child(0);
  d_hi_unnormalized = d_hi;
  d_lo_unnormalized = d_lo;
  d_children[0] = node;
  // As the slice now spans the whole operand, the outer domains cached for the old one are not
  // consulted again.
  d_hi = d_assignment.size() - 1;
  d_lo = 0;
}

std::string
BitVectorExtract::str() const
{
  return ids_and_kind() + (is_normalized() ? "(normalized) " : "") + "["
         + std::to_string(d_hi) + ":" + std::to_string(d_lo)
         + "]: " + d_domain.str() + " (" + d_assignment.str(2) + ")";
}

}  // namespace vorx::ls
