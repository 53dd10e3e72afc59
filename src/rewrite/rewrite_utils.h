// Syntactic tests on terms shared by the rewrite rules.
#pragma once

#include <cstddef>

#include "node/node.h"

namespace vorx {
class NodeManager;
class Rewriter;
}  // namespace vorx

namespace vorx::rewrite::utils {

/** Whether every child of `node` is a value. */
inline bool
all_values(const Node& node)
{
  for (const Node& child : node)
  {
    if (!child.is_value()) return false;
  }
  return true;
}

/** A child-index matcher: the rule read with child i as its first operand. */
using ChildMatcher = Node (*)(Rewriter&, const Node&, size_t);

/**
 * The result of `match` with child 0 as the first operand, or, when that
 * leaves the node unchanged, with child 1.
 */
template <ChildMatcher match>
Node
either_order(Rewriter& rw, const Node& node)
{
  Node res = match(rw, node, 0);
  if (res != node) return res;
  return match(rw, node, 1);
}

/** `node` without one negation; `negated` tells whether it had one. */
inline const Node&
strip_not(const Node& node, bool& negated)
{
  negated = node.is_inverted();
  return negated ? node[0] : node;
}

/** Whether one of a, b is the negation (NOT or BV_NOT) of the other. */
bool is_inverted_of(const Node& a, const Node& b);

/**
 * A syntactic proof that a and b never take equal values: a term against its
 * negation, c + z against z for a value c != 0, c1 + z against c2 + z for
 * different values, and the negations of these.
 */
bool is_always_disequal(NodeManager& nm, const Node& a, const Node& b);

}  // namespace vorx::rewrite::utils
