// If-then-else: operand 0 is the 1-bit condition, 1 and 2 the branches. Path
// selection skips the branch the condition disables.
#pragma once

#include "ls/bitvector_node.h"

namespace vorx::ls {

class BitVectorIte : public BitVectorNode
{
 public:
  BitVectorIte(RNG* rng, const BitVectorDomain& domain, BitVectorNode* cond,
               BitVectorNode* then_branch, BitVectorNode* else_branch);
  BitVectorIte(RNG* rng, uint64_t size, BitVectorNode* cond,
               BitVectorNode* then_branch, BitVectorNode* else_branch);

  NodeKind kind() const override { return NodeKind::ITE; }
  void evaluate() override;
  /** Essential when neither of the other two operands can reach t. */
  bool is_essential(const BitVector& t, uint64_t pos_x) override;
  bool is_invertible(const BitVector& t, uint64_t pos_x,
                     bool is_essential_check) override;
  bool is_consistent(const BitVector& t, uint64_t pos_x) override;
  SelectedPath select_path(const BitVector& t,
                           std::vector<uint64_t>& ess_inputs) override;
  /** The operands that are not values, without the disabled branch. */
  uint64_t select_path_non_const(std::vector<uint64_t>& inputs) const override;

 private:
  bool cond() const { return child(0)->assignment().is_true(); }
  /** Whether branch pos_x (1 or 2) is the one the condition selects. */
  bool is_enabled(uint64_t pos_x) const { return cond() == (pos_x == 1); }
};

}  // namespace vorx::ls
