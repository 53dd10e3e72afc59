// Bitwise exclusive or, also the Boolean one (width 1).
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

// Treats both operands alike: pos_x selects the child to solve for, and in is_invertible the other
// child's current assignment is the known side. The consistency test does not look at the sibling.
class BitVectorXor : public BitVectorNode
{
 public:
  BitVectorXor(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorXor(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_XOR; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
};

}  // namespace vorx::ls
