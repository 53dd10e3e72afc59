/*
 * Adds its operands modulo 2^width and answers two backward queries for a target t. With the other
 * operand held, a subtraction gives the single candidate; with it free, any member of the
 * operand's domain will do.
 */
#include "ls/bitvector_add.h"

namespace vorx::ls {

BitVectorAdd::BitVectorAdd(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorAdd::BitVectorAdd(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorAdd(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorAdd::evaluate()
{
  d_assignment.ibvadd(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorAdd::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  const BitVector& s = child(1 - pos_x)->assignment();
  return invertible_if_matches(pos_x, is_essential_check, t.bvsub(s));
}

bool
BitVectorAdd::is_consistent(const BitVector&, uint64_t pos_x)
{
  reset_stored();
  // Whatever x is drawn, t - x is an other operand that reaches t, so t itself is not needed: at
  // width 4, x = 12 and t = 3 pair with 7.
  d_consistent = random_value(child(pos_x)->domain());
  return true;
}

}  // namespace vorx::ls
