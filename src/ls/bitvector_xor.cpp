/*
 * Computes exclusive or and solves it for one operand. With the sibling fixed at s, only x = t ^ s
 * gives t, so one formula serves both positions: t = 0110 and s = 0011 give x = 0101.
 */
#include "ls/bitvector_xor.h"

namespace vorx::ls {

BitVectorXor::BitVectorXor(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorXor::BitVectorXor(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorXor(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorXor::evaluate()
{
  d_assignment.ibvxor(child(0)->assignment(), child(1)->assignment());
}

bool
BitVectorXor::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  const BitVector& s = child(1 - pos_x)->assignment();
  return invertible_if_matches(pos_x, is_essential_check, t.bvxor(s));
}

bool
BitVectorXor::is_consistent(const BitVector&, uint64_t pos_x)
{
  reset_stored();
  // Whatever x is drawn, the sibling t ^ x completes it, so t is ignored and only the operand's
  // own domain limits the draw.
  d_consistent = random_value(child(pos_x)->domain());
  return true;
}

}  // namespace vorx::ls
