// Unsigned less-than; the value has width 1. Invertibility is decided on the
// range the relation leaves the operand, within its bounds. With the
// concatenation and sign-extension refinement on, such operands get values
// that change only one of their parts, or keep their extension bits equal.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorUlt : public BitVectorNode
{
 public:
  BitVectorUlt(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1, bool opt_concat_sext = false);
  BitVectorUlt(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1, bool opt_concat_sext = false);

  NodeKind kind() const override { return NodeKind::BV_ULT; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  MinMaxBounds compute_min_max_bounds(const BitVector& t,
                                      uint64_t pos_x) override;

 private:
  /** The test on domain d for operand pos_x; stores, never clears. */
  bool is_invertible_on(const BitVectorDomain& d, const BitVector& t,
                        uint64_t pos_x, bool is_essential_check,
                        bool concat_case);
  /** A value of a concatenation operand that changes one part; null when
   *  none was found. */
  BitVector inverse_value_concat(bool t, uint64_t pos_x);
  /** A member of d in [min, max], drawn; null when there is none. */
  BitVector inverse_value_concat_new_random(const BitVectorDomain& d,
                                            const BitVector& min,
                                            const BitVector& max);
  /** The test for a sign-extension operand, on its domain with the
   *  extension bits and the sign bit all fixed to ones or to zeros. */
  bool is_invertible_sext(const BitVector& t, uint64_t pos_x,
                          bool is_essential_check);

  bool d_opt_concat_sext;
};

}  // namespace vorx::ls
