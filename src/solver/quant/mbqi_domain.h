// MBQI instances over uninterpreted sorts. The model gives every term of
// such a sort a value of its own, and the MBQI sub-context cannot decide
// equalities over these sorts, yet the model value of a function over one
// compares its argument with them. The model is finite: its elements are
// the values of the ground terms and the values its functions mention. So
// a counterexample needs to be looked for only there, and each such sort
// becomes a bit-vector sort that numbers the elements, with the
// instantiation constants ranging over the numbers in use.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "node/node.h"

namespace vorx {

class NodeManager;

namespace quant {

class MbqiDomain
{
 public:
  /**
   * Encodes `insts` (model values substituted) in place when an equality
   * over an uninterpreted sort occurs in them and every term over such a
   * sort is a value, a constant of `free`, a lambda, a variable bound by a
   * lambda, an application or an if-then-else; otherwise changes nothing
   * and returns false. `ground_values` appends the values of the ground
   * terms of the problem of the given sort: they are elements too.
   */
  bool encode(NodeManager& nm, std::vector<Node>& insts,
              const std::unordered_set<Node>& free,
              const std::function<void(const Type&, std::vector<Node>&)>&
                  ground_values);

  /** The range of every encoded constant, to be asserted with the
   * instances. */
  const std::vector<Node>& constraints() const { return d_constraints; }
  /** What stands for `k` in the encoded instances: `k` when not encoded. */
  Node encoded(const Node& k) const;
  /**
   * The element that the sub-context's value of encoded(k) stands for:
   * `value` itself when `k` is not encoded, null for the one element of a
   * sort whose domain held nothing named yet.
   */
  Node decode(const Node& k, const Node& value) const;

 private:
  struct Domain
  {
    std::vector<Node> elements;
    std::unordered_map<Node, uint64_t> numbers;
    uint64_t width = 1;
  };

  /** Collects the elements; false when a term is outside the encoding. */
  bool scan(const std::vector<Node>& insts,
            const std::unordered_set<Node>& free, bool& needed);
  Node rebuild(NodeManager& nm, const Node& inst);

  std::unordered_map<Type, Domain> d_domains;
  std::unordered_map<Node, Node> d_encoded;
  std::vector<Node> d_constraints;
};

}  // namespace quant
}  // namespace vorx
