// The terms above each array term: stores over it, if-then-else terms with it
// as a branch and equalities with it as an operand. Appends are undone on
// pop, in step with the visited marks that led to them, so a term visited
// again after a pop does not list its parents twice.
#pragma once

#include <unordered_map>
#include <vector>

#include "backtrack/backtrackable.h"
#include "node/node.h"

namespace vorx::array {

class ArrayParents : public backtrack::Backtrackable
{
 public:
  explicit ArrayParents(backtrack::BacktrackManager* mgr);

  void add(const Node& array, const Node& parent);
  /** The parents in discovery order; empty for a term without any. */
  const std::vector<Node>& get(const Node& array) const;

  void push() override;
  void pop() override;

 private:
  std::unordered_map<Node, std::vector<Node>> d_parents;
  /** The array of every append, oldest first. */
  std::vector<Node> d_log;
};

}  // namespace vorx::array
