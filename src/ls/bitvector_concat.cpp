/*
 * Joins two operands and solves for either by cutting t at the boundary between them. Each operand
 * has one possible value, its own slice of t, so both queries reduce to comparing slices with the
 * other operand's value or with the domain.
 */
#include "ls/bitvector_concat.h"

namespace vorx::ls {

BitVectorConcat::BitVectorConcat(RNG* rng, const BitVectorDomain& domain,
                                 BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorConcat::BitVectorConcat(RNG* rng, uint64_t size, BitVectorNode* child0,
                                 BitVectorNode* child1)
    : BitVectorConcat(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorConcat::evaluate()
{
  d_assignment.ibvconcat(child(0)->assignment(), child(1)->assignment());
}

BitVector
BitVectorConcat::slice_of(const BitVector& t, uint64_t pos_x) const
{
  uint64_t w = t.size();
  uint64_t wx = child(pos_x)->assignment().size();
  // The widths of the operands may differ, so the cut is taken from the operand itself: with
  // widths 2 and 3, t = 10110 splits into 10 and 110.
  return pos_x == 0 ? t.bvextract(w - 1, w - wx) : t.bvextract(wx - 1, 0);
}

bool
BitVectorConcat::is_invertible(const BitVector& t, uint64_t pos_x,
                               bool is_essential_check)
{
  reset_stored();
  // The other operand's slice of t must be its value already.
  const BitVector& s = child(1 - pos_x)->assignment();
  if (slice_of(t, 1 - pos_x) != s) return false;
  return invertible_if_matches(pos_x, is_essential_check, slice_of(t, pos_x));
}

bool
BitVectorConcat::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  BitVector v = slice_of(t, pos_x);
  const BitVectorDomain& d = child(pos_x)->domain();
  // The other operand is free to take its own slice, so only x's fixed bits can rule t out.
  if (d.has_fixed_bits() && !d.match_fixed_bits(v)) return false;
  d_consistent = v;
  return true;
}

}  // namespace vorx::ls
