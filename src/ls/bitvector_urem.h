// Unsigned remainder; a remainder by zero is the dividend.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorUrem : public BitVectorNode
{
 public:
  BitVectorUrem(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
                BitVectorNode* child1);
  BitVectorUrem(RNG* rng, uint64_t size, BitVectorNode* child0,
                BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_UREM; }
  void evaluate() override;
  /** The dividend's test samples candidates and may miss a solution; the
   *  one it finds is stored also in an essential-operand test. */
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;

 private:
  bool is_invertible_dividend(const BitVector& t, bool is_essential_check);
  bool is_invertible_divisor(const BitVector& t, bool is_essential_check);
  bool is_consistent_dividend(const BitVector& t);
  bool is_consistent_divisor(const BitVector& t);
  /** A dividend in the dividend's domain that leaves remainder t for some
   *  divisor above t; null when there is none. */
  BitVector consistent_value_pos0_aux(const BitVector& t);
  /** Candidates drawn by the sampling tests: 2^n below width 7, else 100. */
  uint64_t num_tries() const;
};

}  // namespace vorx::ls
