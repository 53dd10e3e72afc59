// Multiplication modulo 2^width. Its inverse values respect the operand's
// bounds.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorMul : public BitVectorNode
{
 public:
  BitVectorMul(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorMul(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_MUL; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  /** Every value, within the operand's unsigned bounds. */
  MinMaxBounds compute_min_max_bounds(const BitVector& t,
                                      uint64_t pos_x) override;

 private:
  /** Whether e has a member within b; unless is_essential_check, one is
   *  drawn as the inverse value. */
  bool draw_within(const BitVectorDomain& e, const BitVectorBounds& b,
                   bool is_essential_check);
};

}  // namespace vorx::ls
