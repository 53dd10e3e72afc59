// Sign extension of one operand by n bits.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorSignExtend : public BitVectorNode
{
 public:
  BitVectorSignExtend(RNG* rng, const BitVectorDomain& domain,
                      BitVectorNode* child0, uint64_t n);
  BitVectorSignExtend(RNG* rng, uint64_t size, BitVectorNode* child0,
                      uint64_t n);

  NodeKind kind() const override { return NodeKind::BV_SEXT; }
  void evaluate() override;
  bool is_essential(const BitVector& t, uint64_t pos_x) override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  /** The same test as is_invertible; the value is the inverse value. */
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  const BitVector& consistent_value(const BitVector& t,
                                    uint64_t pos_x) override;
  /** Without the symbol and the extension count. */
  std::string str() const override;
  /** The base's bounds, narrowed to the values whose extension bits can be
   *  all zeros (lower part) or all ones (upper part). */
  BitVectorBounds normalize_bounds(const BitVectorRange& range_u,
                                   const BitVectorRange& range_s) override;

  uint64_t n() const { return d_n; }

 private:
  uint64_t d_n;
};

}  // namespace vorx::ls
