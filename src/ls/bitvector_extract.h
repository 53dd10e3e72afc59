// Extraction of the bits hi down to lo of one operand. The engine may move
// an extract onto a concatenation of extracts over the same operand
// (normalize), which it builds when an operand has several extracts.
#pragma once

#include <optional>

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorExtract : public BitVectorNode
{
 public:
  /** With normalize set, registers itself on its operand. */
  BitVectorExtract(RNG* rng, const BitVectorDomain& domain,
                   BitVectorNode* child0, uint64_t hi, uint64_t lo,
                   bool normalize = false);
  BitVectorExtract(RNG* rng, uint64_t size, BitVectorNode* child0, uint64_t hi,
                   uint64_t lo, bool normalize = false);

  NodeKind kind() const override { return NodeKind::BV_EXTRACT; }
  void evaluate() override;
  bool is_essential(const BitVector& t, uint64_t pos_x) override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  /** The same test as is_invertible; the value is the inverse value. */
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  const BitVector& consistent_value(const BitVector& t,
                                    uint64_t pos_x) override;
  /** Without the symbol; "(normalized) " marks a normalised extract. */
  std::string str() const override;

  uint64_t hi() const { return d_hi; }
  uint64_t lo() const { return d_lo; }
  bool is_normalized() const { return d_child_unnormalized != nullptr; }
  /** The operand and indices before normalize. */
  BitVectorNode* child_unnormalized() const { return d_child_unnormalized; }
  uint64_t hi_unnormalized() const { return d_hi_unnormalized; }
  uint64_t lo_unnormalized() const { return d_lo_unnormalized; }
  /** Takes node, of this extract's width, as its operand in place of the
   *  current one and covers it whole; the caller moves the parent links. */
  void normalize(BitVectorNode* node);

 private:
  /** A bit pattern for one of the parts of the operand outside hi:lo. */
  BitVector outer_part(bool keep, bool rnd, const BitVector& kept,
                       std::optional<BitVectorDomain>& slice, uint64_t upper,
                       uint64_t lower);

  uint64_t d_hi;
  uint64_t d_lo;
  /** The operand's domain above hi and below lo, made on first use. */
  std::optional<BitVectorDomain> d_x_slice_left;
  std::optional<BitVectorDomain> d_x_slice_right;
  BitVectorNode* d_child_unnormalized = nullptr;
  uint64_t d_hi_unnormalized = 0;
  uint64_t d_lo_unnormalized = 0;
};

}  // namespace vorx::ls
