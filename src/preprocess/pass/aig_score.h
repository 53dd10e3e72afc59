// Measures terms by the size of their and-inverter graph: bit-blasts them,
// incrementally and under a budget of new AND gates, into a graph of its
// own. Its size is the number of live AND gates.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bitblast/aig_circuit_builder.h"
#include "node/node.h"

namespace vorx {
class TerminatorPoll;
}

namespace vorx::preprocess::pass {

class AigScore
{
 public:
  using Bits = bitblast::AigCircuitBuilder::Bits;

  /** `poll`, if not null, is stepped with every new gate. */
  explicit AigScore(TerminatorPoll* poll = nullptr);
  ~AigScore();
  AigScore(const AigScore&) = delete;
  AigScore& operator=(const AigScore&) = delete;

  /** The terms still to measure; the owner appends to it. */
  std::vector<Node>& roots() { return d_roots; }
  bool done() const { return d_roots.empty(); }
  /** Bit-blasts until the roots are done or `budget` gates were added;
   * the budget is tested between two terms. */
  void process(uint64_t budget);
  /** The cached bits of a term; empty for a term without bits. */
  const Bits& bits(const Node& term) const;
  uint64_t size() const;

 private:
  Bits compute(const Node& term);
  const Bits& operand(const Node& term, size_t i) const;

  Bits d_empty;
  bitblast::AigCircuitBuilder d_bitblaster;
  /** Declared after the bit-blaster: released before its manager. */
  std::unordered_map<Node, Bits> d_bits;
  std::vector<Node> d_roots;
};

}  // namespace vorx::preprocess::pass
