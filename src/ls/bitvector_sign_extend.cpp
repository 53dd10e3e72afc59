/*
 * Widens the operand by d_n copies of its sign bit and inverts that by cutting the copies off
 * again. One test serves invertibility, consistency and essentialness, since no second operand is
 * involved. normalize_bounds() further narrows the halves computed by the base class, using what
 * the node's and the operand's domains say about the value.
 */
#include "ls/bitvector_sign_extend.h"

namespace vorx::ls {

BitVectorSignExtend::BitVectorSignExtend(RNG* rng,
                                         const BitVectorDomain& domain,
                                         BitVectorNode* child0, uint64_t n)
    : BitVectorNode(rng, domain, child0), d_n(n)
{
  evaluate_and_set_domain();
}

BitVectorSignExtend::BitVectorSignExtend(RNG* rng, uint64_t size,
                                         BitVectorNode* child0, uint64_t n)
    : BitVectorSignExtend(rng, BitVectorDomain(size), child0, n)
{
}

void
BitVectorSignExtend::evaluate()
{
  d_assignment.ibvsext(child(0)->assignment(), d_n);
}

bool
BitVectorSignExtend::is_essential(const BitVector& t, uint64_t pos_x)
{
  return !is_invertible(t, pos_x, true);
}

bool
BitVectorSignExtend::is_invertible(const BitVector& t, uint64_t pos_x,
                                   bool is_essential_check)
{
  reset_stored();
  uint64_t w = t.size();
  // The operand's sign bit and the n bits above it are all equal.
  BitVector te = t.bvextract(w - 1, w - 1 - d_n);
  // For width 6 and d_n = 2 the top three bits must agree: t = 111010 gives the operand 1010,
  // while t = 001010 starts with 001 and has no solution.
  if (!te.is_zero() && !te.is_ones()) return false;
  return invertible_if_matches(pos_x, is_essential_check,
                               t.bvextract(w - 1 - d_n, 0));
}

bool
BitVectorSignExtend::is_consistent(const BitVector& t, uint64_t pos_x)
{
  // The value found goes to d_inverse, from where consistent_value() fetches it.
  return is_invertible(t, pos_x, false);
}

const BitVector&
BitVectorSignExtend::consistent_value(const BitVector& t, uint64_t pos_x)
{
  return inverse_value(t, pos_x);
}

std::string
BitVectorSignExtend::str() const
{
  // Unlike the base version, this text leaves out the node's symbol.
  return ids_and_kind() + d_domain.str() + " (" + d_assignment.str(2) + ")";
}

namespace {

/** r within [min, max] where those are given; empty when they miss it. */
void
narrow(BitVectorRange& r, const BitVector& min, const BitVector& max)
{
  if (r.empty() || min.is_null()) return;
  // Tested before either end moves, as a range that misses [min, max] would otherwise end up with
  // crossed ends. [2, 9] narrowed to [4, 7] gives [4, 7]; a min of 10 empties it.
  if (max.compare(r.min) < 0 || min.compare(r.max) > 0)
  {
    r.set_empty();
    return;
  }
  if (min.compare(r.min) > 0) r.min = min;
  if (max.compare(r.max) < 0) r.max = max;
}

}  // namespace

BitVectorBounds
BitVectorSignExtend::normalize_bounds(const BitVectorRange& range_u,
                                      const BitVectorRange& range_s)
{
  BitVectorBounds r = BitVectorNode::normalize_bounds(range_u, range_s);
  // With d_n = 0 the node equals its operand, and no copied sign bits can narrow the range.
  if (r.empty() || d_n == 0) return r;
  uint64_t w = d_assignment.size();
  uint64_t wx = w - d_n;
  // Bits w - 1 down to n - 1 of this node's domain decide which halves stay.
  BitVectorDomain top = d_domain.bvextract(w - 1, d_n - 1);
  const BitVectorDomain& dy = child(0)->domain();
  BitVector p_min, p_max, n_min, n_max;
  if (!top.has_fixed_bits() || top.has_fixed_bits_false())
  {
    // These zeros cover the copies and the sign bit itself; the operand's remaining wx - 1 bits
    // complete the width w. With w = 6, d_n = 2 and an operand domain from 0010 to 0111, the range
    // is 000010 to 000111.
    BitVector zeros = BitVector::mk_zero(d_n + 1);
    // A 1-bit operand has no bits below its sign, and wx - 2 would wrap around, so the only
    // non-negative value is zero.
    p_min = wx == 1 ? BitVector::mk_zero(w)
                    : zeros.bvconcat(dy.lo().bvextract(wx - 2, 0));
    p_max = wx == 1 ? BitVector::mk_zero(w)
                    : zeros.bvconcat(dy.hi().bvextract(wx - 2, 0));
  }
  if (!top.has_fixed_bits() || top.has_fixed_bits_true())
  {
    BitVector ones = BitVector::mk_ones(d_n + 1);
    // Likewise, the only negative value of an extended 1-bit operand is all ones.
    n_min = wx == 1 ? BitVector::mk_ones(w)
                    : ones.bvconcat(d_domain.lo().bvextract(wx - 2, 0));
    n_max = wx == 1 ? BitVector::mk_ones(w)
                    : ones.bvconcat(d_domain.hi().bvextract(wx - 2, 0));
  }
  narrow(r.lo, p_min, p_max);
  narrow(r.hi, n_min, n_max);
  return r;
}

}  // namespace vorx::ls
