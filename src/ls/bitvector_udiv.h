// Unsigned division; a quotient by zero is all ones. Ignores bounds.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorUdiv : public BitVectorNode
{
 public:
  BitVectorUdiv(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
                BitVectorNode* child1);
  BitVectorUdiv(RNG* rng, uint64_t size, BitVectorNode* child0,
                BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_UDIV; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;

 private:
  bool is_invertible_dividend(const BitVector& t, bool is_essential_check);
  bool is_invertible_divisor(const BitVector& t, bool is_essential_check);
  bool is_consistent_dividend(const BitVector& t);
  bool is_consistent_divisor(const BitVector& t);
  /** A dividend of quotient t for some divisor of at least 2 that matches
   *  the dividend's domain, found in at most 20 tries; null otherwise. t is
   *  neither 0, 1 nor ones. */
  BitVector consistent_value_pos0_aux(const BitVector& t);
  /** A member of d in [min, max] (which must hold one), or a uniform value
   *  there when d has no fixed bits. */
  BitVector draw(const BitVectorDomain& d, const BitVector& min,
                 const BitVector& max);
};

}  // namespace vorx::ls
