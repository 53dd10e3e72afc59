// Signed less-than; the value has width 1. Decided like the unsigned
// comparison on a signed range; the refinement covers sign-extension
// operands only.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorSlt : public BitVectorNode
{
 public:
  BitVectorSlt(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1, bool opt_concat_sext = false);
  BitVectorSlt(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1, bool opt_concat_sext = false);

  NodeKind kind() const override { return NodeKind::BV_SLT; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  MinMaxBounds compute_min_max_bounds(const BitVector& t,
                                      uint64_t pos_x) override;

 private:
  /** The test on domain d for operand pos_x; stores, never clears. */
  bool is_invertible_on(const BitVectorDomain& d, const BitVector& t,
                        uint64_t pos_x, bool is_essential_check);
  bool is_invertible_sext(const BitVector& t, uint64_t pos_x,
                          bool is_essential_check);

  bool d_opt_concat_sext;
};

}  // namespace vorx::ls
