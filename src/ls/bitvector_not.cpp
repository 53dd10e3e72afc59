/*
 * Computes bitwise NOT and inverts it: the only operand value that gives t is NOT t, so one
 * fixed-bit match answers the essential, invertible and consistent questions alike.
 */
#include "ls/bitvector_not.h"

namespace vorx::ls {

BitVectorNot::BitVectorNot(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0)
    : BitVectorNode(rng, domain, child0)
{
  evaluate_and_set_domain();
}

BitVectorNot::BitVectorNot(RNG* rng, uint64_t size, BitVectorNode* child0)
    : BitVectorNot(rng, BitVectorDomain(size), child0)
{
}

void
BitVectorNot::evaluate()
{
  d_assignment.ibvnot(child(0)->assignment());
}

bool
BitVectorNot::is_essential(const BitVector& t, uint64_t pos_x)
{
  return !is_invertible(t, pos_x, true);
}

bool
BitVectorNot::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  return invertible_if_matches(pos_x, is_essential_check, t.bvnot());
}

bool
BitVectorNot::is_consistent(const BitVector& t, uint64_t pos_x)
{
  // Passing false stores the value in d_inverse, not in d_consistent, which is why
  // consistent_value() reads it through inverse_value().
  return is_invertible(t, pos_x, false);
}

const BitVector&
BitVectorNot::consistent_value(const BitVector& t, uint64_t pos_x)
{
  return inverse_value(t, pos_x);
}

}  // namespace vorx::ls
