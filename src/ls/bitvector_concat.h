// Concatenation; operand 0 is the high part.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorConcat : public BitVectorNode
{
 public:
  BitVectorConcat(RNG* rng, const BitVectorDomain& domain,
                  BitVectorNode* child0, BitVectorNode* child1);
  BitVectorConcat(RNG* rng, uint64_t size, BitVectorNode* child0,
                  BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_CONCAT; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;

 private:
  /** The slice of t that operand pos_x stands for. */
  BitVector slice_of(const BitVector& t, uint64_t pos_x) const;
};

}  // namespace vorx::ls
