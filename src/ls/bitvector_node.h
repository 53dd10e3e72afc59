// The node of the bit-vector local search: inputs and constants, and the base
// of the operator nodes. Adds to the node base the domain of fixed bits, the
// bounds that satisfied inequalities put on the value, and the extracts
// registered on the node.
//   bitvector_node.cpp         construction, text forms, helpers
//   bitvector_node_bounds.cpp  bounds
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "bv/bitvector.h"
#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"
#include "ls/node.h"

namespace vorx::ls {

class BitVectorExtract;

/** An unsigned and a signed range; either may be empty. */
struct MinMaxBounds
{
  BitVectorRange u;
  BitVectorRange s;
};

class BitVectorNode : public Node<BitVector>
{
 public:
  /** An input, or a constant when the domain is fixed. */
  BitVectorNode(RNG* rng, const BitVector& assignment,
                const BitVectorDomain& domain);
  /** An input of value zero without fixed bits. */
  BitVectorNode(RNG* rng, uint64_t size);

  bool is_inequality() const override;
  bool is_not() const override;
  /** A constant whose domain is fixed to the 1-bit 0. */
  bool is_value_false() const override;
  void set_assignment(const BitVector& value) override;
  std::string str() const override;
  std::vector<std::string> log() const override;

  /** The values an operand may take within the two ranges: the part with
   *  the most significant bit 0 as lo, the part with it set as hi. */
  virtual BitVectorBounds normalize_bounds(const BitVectorRange& range_u,
                                           const BitVectorRange& range_s);
  /** The range this node's constraint for t allows operand pos_x, within the
   *  operand's own bounds; both empty when nothing fits (or, for the nodes
   *  that use no bounds, always). */
  virtual MinMaxBounds compute_min_max_bounds(const BitVector& t,
                                              uint64_t pos_x);

  BitVectorNode* child(uint64_t i) const
  {
    return static_cast<BitVectorNode*>(d_children[i]);
  }
  const BitVectorDomain& domain() const { return d_domain; }
  /** Fixes a bit of the domain; the value and the constant flag stay. */
  void fix_bit(uint64_t index, bool value) { d_domain.fix_bit(index, value); }

  const BitVectorRange& bounds_u() const { return d_bounds_u; }
  const BitVectorRange& bounds_s() const { return d_bounds_s; }
  /**
   * Narrows the signed or the unsigned bounds to [min, max] (an exclusive
   * end moved by one). An end is replaced only when it is absent or looser
   * than the given one, compared before the adjustment.
   */
  void update_bounds(const BitVector& min, const BitVector& max,
                     bool min_is_exclusive, bool max_is_exclusive,
                     bool is_signed);
  void reset_bounds();
  /** new_u and new_s intersected with cur_u and cur_s, an empty current range
   *  standing for no bound; an empty new range gives an empty result. */
  static MinMaxBounds tighten_bounds(const BitVectorRange& cur_u,
                                     const BitVectorRange& cur_s,
                                     const BitVectorRange& new_u,
                                     const BitVectorRange& new_s);
  /** The same with this node's bounds as the current ones. */
  MinMaxBounds tighten_bounds(const BitVectorRange& new_u,
                              const BitVectorRange& new_s) const;
  /** The values operand pos_x may take for t; empty when none fits. */
  BitVectorBounds compute_normalized_bounds(const BitVector& t, uint64_t pos_x);

  void register_extract(BitVectorExtract* extract)
  {
    d_extracts.push_back(extract);
  }
  const std::vector<BitVectorExtract*>& extracts() const { return d_extracts; }

 protected:
  /** An operator over one to three operands; a constant when the domain is
   *  fixed. The value starts as the domain's lo until evaluated. */
  BitVectorNode(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0);
  BitVectorNode(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
                BitVectorNode* child1);
  BitVectorNode(RNG* rng, const BitVectorDomain& domain, BitVectorNode* child0,
                BitVectorNode* child1, BitVectorNode* child2);

  /** Evaluates; a node over constants becomes a constant. Called once by
   *  the constructor of each operator class. */
  void evaluate_and_set_domain();
  /** A random member of d: uniform over all values without fixed bits. */
  BitVector random_value(const BitVectorDomain& d);
  /** Whether v matches operand pos_x's fixed bits; if so, v becomes the
   *  inverse value (unless this is an essential-operand test). */
  bool invertible_if_matches(uint64_t pos_x, bool is_essential_check,
                             const BitVector& v);
  /** The inverse value, unless this is an essential-operand test. */
  void store_inverse(bool is_essential_check, const BitVector& v)
  {
    if (!is_essential_check) d_inverse = v;
  }
  /** The text of the id, normalized id and kind, as all text forms begin. */
  std::string ids_and_kind() const;

  BitVectorDomain d_domain;
  BitVectorRange d_bounds_u;
  BitVectorRange d_bounds_s;
  std::vector<BitVectorExtract*> d_extracts;
};

std::ostream& operator<<(std::ostream& out, const BitVectorNode& node);

}  // namespace vorx::ls
