// Bitwise and, also the Boolean one (width 1). Its inverse values respect
// the operand's bounds.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorAnd : public BitVectorNode
{
 public:
  BitVectorAnd(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorAnd(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_AND; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  /** [lo | t, hi & ~(s ^ t)], the operands x with x & s = t that keep x's
   *  fixed bits, within x's unsigned bounds. */
  MinMaxBounds compute_min_max_bounds(const BitVector& t,
                                      uint64_t pos_x) override;

 private:
  /** What the last compute_min_max_bounds found, before the bounds. */
  BitVectorRange d_x_range;
};

}  // namespace vorx::ls
