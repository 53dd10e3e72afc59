// Raised by the engine's value computation for a term it cannot evaluate
// outside a check; absorbed before it reaches a client.
#pragma once

#include <exception>

#include "node/node.h"

namespace vorx {

// The standard base is not public, so handlers of standard exceptions do not
// catch it on its way to its own handler.
class ComputeValueException : std::exception
{
 public:
  explicit ComputeValueException(const Node& node) : d_node(node) {}
  const Node& node() const { return d_node; }

 private:
  Node d_node;
};

}  // namespace vorx
