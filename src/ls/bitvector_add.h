// Addition modulo 2^width.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

// Addition has the same inverse in both operand positions, so pos_x only selects which child is
// solved for and which supplies the known value. Results are left in fields inherited from
// BitVectorNode.
class BitVectorAdd : public BitVectorNode
{
 public:
  BitVectorAdd(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorAdd(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_ADD; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
};

}  // namespace vorx::ls
