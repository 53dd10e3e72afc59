/*
 * Computes bitwise and, and finds operand values x that produce a target t. The queries rest on
 * bit inclusion: t's 1 bits must be in the known operand s, or, when s is free, must be allowed by
 * x's domain. Without bounds an inverse is assembled directly from masks; with bounds,
 * compute_min_max_bounds supplies the range and a generator searches the domain within it.
 */
#include "ls/bitvector_and.h"

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorAnd::BitVectorAnd(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorAnd::BitVectorAnd(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorAnd(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorAnd::evaluate()
{
  d_assignment.ibvand(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorAnd::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  if (!d.has_fixed_bits())
  {
    d_consistent = BitVector(t.size(), *d_rng).ibvor(t);
    return true;
  }
  // A bit set in t must not be fixed to 0 in x.
  if (t.bvand(d.hi()) != t) return false;
  // A fixed x already contains t's bits at this point. Otherwise or-ing t into a random member
  // keeps it in the domain, because no bit of t is fixed to 0.
  if (d.is_fixed())
    d_consistent = d.lo();
  else
    d_consistent = BitVectorDomainGenerator(d, d_rng).random().ibvor(t);
  return true;
}

bool
BitVectorAnd::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  BitVectorNode* x = child(pos_x);
  const BitVectorDomain& d = x->domain();
  const BitVector& s = child(1 - pos_x)->assignment();
  // An and can only clear bits of s, so a 1 in t where s has 0 is unreachable. The mask formulas
  // further down also rely on this inclusion.
  if (t.bvand(s) != t) return false;
  if (d.has_fixed_bits())
  {
    if (d.is_fixed() && d.lo().bvand(s) != t) return false;
    // Where s is 1, a fixed bit of x must equal t's.
    BitVector fixed = d.lo().bvxor(d.hi()).ibvnot();
    if (s.bvand(d.hi()).ibvand(fixed) != t.bvand(fixed)) return false;
  }
  if (x->bounds_u().empty() && x->bounds_s().empty())
  {
    if (is_essential_check) return true;
    // t under the 1 bits of s, a member of x's domain elsewhere.
    BitVector r = random_value(d);
    // With s = 1100, t = 0100 and r = 1011 this gives 0100 | 0011 = 0111, and 0111 & 1100 is t
    // again.
    d_inverse = t.bvand(s).ibvor(s.bvnot().ibvand(r));
    return true;
  }
  // The reads of d_x_range below need compute_min_max_bounds to have run for this same t and pos_x
  // first.
  BitVectorBounds b = compute_normalized_bounds(t, pos_x);
  if (b.empty()) return false;
  if (d_x_range.min == d_x_range.max)
  {
    store_inverse(is_essential_check, d_x_range.min);
    return true;
  }
  // Where s is 1 the bit becomes fixed to t's, elsewhere x's domain is kept: a free x with s =
  // 1100 and t = 0100 gives 01xx.
  BitVectorDomain e(d.lo().bvor(t), d.hi().bvand(s.bvxor(t).ibvnot()));
  BitVectorDomainDualGenerator gen(e, b, d_rng);
  // The domain and the bounds can each have members and still share none, so the generator is
  // needed even for an essential check.
  if (!gen.has_random()) return false;
  if (!is_essential_check) d_inverse = gen.random();
  return true;
}

MinMaxBounds
BitVectorAnd::compute_min_max_bounds(const BitVector& t, uint64_t pos_x)
{
  BitVectorNode* x = child(pos_x);
  const BitVectorDomain& d = x->domain();
  const BitVector& s = child(1 - pos_x)->assignment();
  // Kept before tightening so that is_invertible can recognise a single candidate. The two ends
  // are in order only if t's bits are included in s.
  d_x_range = BitVectorRange(d.lo().bvor(t), d.hi().bvand(s.bvxor(t).ibvnot()));
  return x->tighten_bounds(d_x_range, BitVectorRange());
}

}  // namespace vorx::ls
