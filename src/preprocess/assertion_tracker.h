// Which assertion each preprocessed assertion was made from, kept per level
// of the preprocessor's own manager, to map unsat cores back to the
// assertions the client made.
#pragma once

#include <unordered_set>
#include <vector>

#include "backtrack/unordered_map.h"
#include "node/node.h"

namespace vorx::preprocess {

class AssertionTracker
{
 public:
  explicit AssertionTracker(backtrack::BacktrackManager* mgr) : d_parents(mgr)
  {
  }

  /** Records the parent of a derived assertion; the first parent recorded
   * stays. A null parent or a link to itself records nothing. */
  void track(const Node& assertion, const Node& parent);

  /**
   * Appends to `result` the inputs the assertions derive from, each once, in
   * breadth-first order along parent links; an input's own parent is not
   * followed. With `walked`, also appends every assertion passed on the way
   * (the given ones and the inputs included), each once.
   */
  void find_original(const std::vector<Node>& assertions,
                     const std::unordered_set<Node>& inputs,
                     std::vector<Node>& result,
                     std::vector<Node>* walked = nullptr) const;

 private:
  backtrack::unordered_map<Node, Node> d_parents;
};

}  // namespace vorx::preprocess
