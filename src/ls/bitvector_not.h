// Bitwise negation, also the Boolean one (width 1).
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorNot : public BitVectorNode
{
 public:
  BitVectorNot(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0);
  BitVectorNot(RNG* rng, uint64_t size, BitVectorNode* child0);

  NodeKind kind() const override { return NodeKind::BV_NOT; }
  void evaluate() override;
  /** The operand alone decides: essential when it cannot take NOT t. */
  bool is_essential(const BitVector& t, uint64_t pos_x) override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  /** The same test as is_invertible; the value is the inverse value. */
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  const BitVector& consistent_value(const BitVector& t,
                                    uint64_t pos_x) override;
};

}  // namespace vorx::ls
