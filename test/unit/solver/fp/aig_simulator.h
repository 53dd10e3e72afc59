// Bit-parallel simulation of an and-inverter graph: 64 input assignments at
// once, one per bit of a machine word. The oracle that evaluates a
// bit-blasted translation on many operands without solving.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bitblast/aig_node.h"

namespace vorx::fp::test {

class AigSimulator
{
 public:
  /** Collects the cones of the outputs, children before parents. */
  explicit AigSimulator(
      const std::vector<const std::vector<bitblast::AigNode>*>& outputs)
  {
    d_slot.emplace(1, 0);  // the constant TRUE
    d_values.push_back(~uint64_t{0});
    std::vector<std::pair<const bitblast::AigNode*, bool>> visit;
    for (const auto* bits : outputs)
    {
      for (const auto& bit : *bits) visit.emplace_back(&bit, false);
    }
    while (!visit.empty())
    {
      auto [node, expanded] = visit.back();
      visit.pop_back();
      int64_t id = std::llabs(node->get_id());
      if (d_slot.contains(id)) continue;
      if (!node->is_and())
      {
        add_slot(id);
        continue;
      }
      if (!expanded)
      {
        visit.emplace_back(node, true);
        visit.emplace_back(&(*node)[0], false);
        visit.emplace_back(&(*node)[1], false);
        continue;
      }
      d_gates.push_back({add_slot(id), slot(&(*node)[0]), slot(&(*node)[1])});
    }
  }

  /** Sets the 64 lanes of an input; inputs outside the cones are ignored. */
  void set(const bitblast::AigNode& input, uint64_t lanes)
  {
    auto it = d_slot.find(std::llabs(input.get_id()));
    if (it == d_slot.end()) return;
    d_values[it->second] = input.is_negated() ? ~lanes : lanes;
  }

  void run()
  {
    for (const Gate& g : d_gates) d_values[g.out] = get(g.left) & get(g.right);
  }

  uint64_t value(const bitblast::AigNode& node) const
  {
    return get({d_slot.at(std::llabs(node.get_id())), node.is_negated()});
  }

  uint64_t num_gates() const { return d_gates.size(); }

 private:
  struct Ref
  {
    size_t slot;
    bool negated;
  };
  struct Gate
  {
    size_t out;
    Ref left;
    Ref right;
  };

  size_t add_slot(int64_t id)
  {
    d_values.push_back(0);
    return d_slot.emplace(id, d_values.size() - 1).first->second;
  }
  Ref slot(const bitblast::AigNode* node) const
  {
    return {d_slot.at(std::llabs(node->get_id())), node->is_negated()};
  }
  uint64_t get(const Ref& r) const
  {
    return r.negated ? ~d_values[r.slot] : d_values[r.slot];
  }

  std::unordered_map<int64_t, size_t> d_slot;
  std::vector<uint64_t> d_values;
  std::vector<Gate> d_gates;
};

}  // namespace vorx::fp::test
