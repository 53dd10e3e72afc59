// Folding of one operator over given value children, for the model values
// that the solver engine computes.
#pragma once

#include <cstdint>
#include <vector>

#include "node/kind.h"
#include "node/node.h"

namespace vorx {

class NodeManager;

class Evaluator
{
 public:
  /**
   * The value of `kind` with `indices` applied to the value nodes `values`
   * (in child order). Throws vorx::Error for a kind it does not fold.
   */
  static Node evaluate(NodeManager& nm, node::Kind kind,
                       const std::vector<Node>& values,
                       const std::vector<uint64_t>& indices);
};

}  // namespace vorx
