// Left shift of operand 0 by the amount of operand 1.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorShl : public BitVectorNode
{
 public:
  BitVectorShl(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorShl(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_SHL; }
  void evaluate() override;
  /** For the amount with t zero and the shifted value not, the value is
   *  stored also in an essential-operand test. */
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;

 private:
  bool is_invertible_value(const BitVector& t, bool is_essential_check);
  bool is_invertible_amount(const BitVector& t, bool is_essential_check);
};

}  // namespace vorx::ls
