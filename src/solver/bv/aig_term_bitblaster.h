// Bit-blasts Boolean and bit-vector terms into and-inverter-graph bits, one
// vector per term (most significant bit first), cached for the object's
// life. Theory leaves get fresh inputs and are not looked into.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bitblast/aig_circuit_builder.h"
#include "node/node.h"

namespace vorx::bv {

class AigTermBitblaster
{
 public:
  using Bits = std::vector<bitblast::AigNode>;

  /** Hashes and compares handles by signed id. */
  struct AigNodeRefHash
  {
    size_t operator()(
        const std::reference_wrapper<const bitblast::AigNode>& n) const
    {
      return static_cast<size_t>(n.get().get_id());
    }
  };
  struct AigNodeRefEqual
  {
    bool operator()(
        const std::reference_wrapper<const bitblast::AigNode>& a,
        const std::reference_wrapper<const bitblast::AigNode>& b) const
    {
      return a.get().get_id() == b.get().get_id();
    }
  };
  using AigNodeRefSet =
      std::unordered_set<std::reference_wrapper<const bitblast::AigNode>,
                         AigNodeRefHash, AigNodeRefEqual>;

  AigTermBitblaster() = default;
  /** The cache goes before the graph, which frees all its records at once. */
  ~AigTermBitblaster()
  {
    d_bitblaster.bit_interface().aig_manager().stop_collecting();
  }
  AigTermBitblaster(const AigTermBitblaster&) = delete;
  AigTermBitblaster& operator=(const AigTermBitblaster&) = delete;

  /**
   * Gives `term` and its non-leaf descendants bits. Throws Error for a kind
   * without a circuit (the rewriter eliminates those before they get here).
   */
  void bitblast(const Node& term);
  /** The cached bits, empty for a term that has none. */
  const Bits& bits(const Node& term) const;
  /**
   * Bit-blasts `term` and counts the and-gates in the cones of its bits not
   * yet in `cache`, adding them to it.
   */
  uint64_t count_aig_ands(const Node& term, AigNodeRefSet& cache);

  const bitblast::AigManager& aig_manager() const
  {
    return d_bitblaster.bit_interface().aig_manager();
  }
  bitblast::AigCircuitBuilder& circuits() { return d_bitblaster; }

 private:
  /** The bits of `term`, whose children have theirs. */
  Bits compute_bits(const Node& term);
  /** Fresh inputs for a leaf: one for a Boolean term, the width otherwise. */
  Bits fresh_bits(const Node& term);
  /** Operands in canonical order: the lexicographically smaller first. */
  static std::pair<const Bits*, const Bits*> ordered(const Bits& a,
                                                     const Bits& b);

  Bits d_empty;
  bitblast::AigCircuitBuilder d_bitblaster;
  std::unordered_map<Node, Bits> d_cache;
};

}  // namespace vorx::bv
