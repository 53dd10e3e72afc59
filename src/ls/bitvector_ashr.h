// Arithmetic right shift of operand 0 by the amount of operand 1.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

// The operands are not interchangeable: is_invertible and is_consistent branch on pos_x, where 0
// asks for the shifted value and 1 for the amount. Both read the sign bit to decide which values
// qualify.
class BitVectorAshr : public BitVectorNode
{
 public:
  BitVectorAshr(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
                BitVectorNode* child1);
  BitVectorAshr(RNG* rng, uint64_t size, BitVectorNode* child0,
                BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_ASHR; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
};

}  // namespace vorx::ls
