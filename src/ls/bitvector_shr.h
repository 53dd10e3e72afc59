// Logical right shift of operand 0 by the amount of operand 1. Its test and
// inverse value are static, for the arithmetic shift to call as well.
#pragma once

#include <optional>

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorShr : public BitVectorNode
{
 public:
  BitVectorShr(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
               BitVectorNode* child1);
  BitVectorShr(RNG* rng, uint64_t size, BitVectorNode* child0,
               BitVectorNode* child1);

  NodeKind kind() const override { return NodeKind::BV_SHR; }
  void evaluate() override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;

  /** Whether x >> s = t (pos_x 0) or s >> x = t (pos_x 1) has a solution x
   *  in domain d; if so and inverse is given, one is drawn into it. */
  static bool is_invertible(RNG* rng, const BitVector& t, const BitVector& s,
                            const BitVectorDomain& d, uint64_t pos_x,
                            std::optional<BitVector>* inverse);
  /** A solution as above; requires that the static test holds. */
  static void inverse_value(RNG* rng, const BitVector& t, const BitVector& s,
                            const BitVectorDomain& d, uint64_t pos_x,
                            std::optional<BitVector>& inverse);
};

}  // namespace vorx::ls
