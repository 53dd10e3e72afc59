// Which asserted formula each preprocessed assertion came from, to map
// unsat cores back.
#pragma once

#include "backtrack/unordered_map.h"
#include "node/node.h"

namespace vorx::preprocess {

class AssertionTracker
{
 public:
  explicit AssertionTracker(backtrack::BacktrackManager* mgr) : d_origin(mgr)
  {
  }

  /** Records the origin of a new form; the first origin recorded stays. */
  void track(const Node& assertion, const Node& origin);
  /** The origin of a tracked form, else null. */
  Node origin(const Node& assertion) const;

 private:
  backtrack::unordered_map<Node, Node> d_origin;
};

}  // namespace vorx::preprocess
