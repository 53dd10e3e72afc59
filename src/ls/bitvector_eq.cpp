/*
 * Evaluates the equality of two operands and finds, for a target t, a value one operand x can take
 * while the other stays at s. A true t leaves s as the only answer and a false t leaves everything
 * else in x's domain, so is_invertible splits on how much of that domain is fixed.
 */
#include "ls/bitvector_eq.h"

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorEq::BitVectorEq(RNG* rng, const BitVectorDomain& domain,
                         BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorEq::BitVectorEq(RNG* rng, uint64_t size, BitVectorNode* child0,
                         BitVectorNode* child1)
    : BitVectorEq(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorEq::evaluate()
{
  d_assignment.ibveq(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorEq::is_consistent(const BitVector&, uint64_t pos_x)
{
  reset_stored();
  // t plays no part: whatever x is, the other operand can be chosen equal to it or different from
  // it.
  d_consistent = random_value(child(pos_x)->domain());
  return true;
}

bool
BitVectorEq::is_invertible(const BitVector& t, uint64_t pos_x,
                           bool is_essential_check)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  const BitVector& s = child(1 - pos_x)->assignment();
  // Draws until a value differs from s end: a domain that is not fixed
  // has two members.
  if (!d.has_fixed_bits())
  {
    if (is_essential_check) return true;
    if (t.is_true())
    {
      d_inverse = s;
      return true;
    }
    BitVector v(s.size(), *d_rng);
    while (v == s) v = BitVector(s.size(), *d_rng);
    d_inverse = v;
    return true;
  }
  if (d.is_fixed())
  {
    // The only candidate is tested directly: with x fixed to 5 and s also 5, a false t fails.
    if ((d.lo() == s) != t.is_true()) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  if (t.is_true())
  {
    if (!d.match_fixed_bits(s)) return false;
    store_inverse(is_essential_check, s);
    return true;
  }
  BitVectorDomainGenerator gen(d, d_rng);
  BitVector v = gen.random();
  while (v == s) v = gen.random();
  store_inverse(is_essential_check, v);
  return true;
}

}  // namespace vorx::ls
