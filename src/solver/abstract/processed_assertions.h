// Processed assertion to the original it stands for. A later record of the
// same processed form replaces the earlier one until its level is popped, so
// an unsat core names only assertions that are still asserted.
#pragma once

#include <cassert>
#include <unordered_map>
#include <vector>

#include "backtrack/backtrackable.h"
#include "node/node.h"

namespace vorx::abstract {

class ProcessedAssertions : public backtrack::Backtrackable
{
 public:
  explicit ProcessedAssertions(backtrack::BacktrackManager* mgr)
      : Backtrackable(mgr)
  {
    enroll();
  }

  void record(const Node& processed, const Node& original)
  {
    std::vector<Node>& originals = d_originals[processed];
    originals.push_back(original);
    d_log.push_back(processed);
  }

  /** The latest original of `processed`; null if none. */
  const Node* find(const Node& processed) const
  {
    auto it = d_originals.find(processed);
    return it == d_originals.end() ? nullptr : &it->second.back();
  }

  void push() override { d_control.push_back(d_log.size()); }
  void pop() override
  {
    assert(!d_control.empty());
    size_t size = d_control.back();
    d_control.pop_back();
    while (d_log.size() > size)
    {
      auto it = d_originals.find(d_log.back());
      it->second.pop_back();
      if (it->second.empty()) d_originals.erase(it);
      d_log.pop_back();
    }
  }

 private:
  std::unordered_map<Node, std::vector<Node>> d_originals;
  /** The processed form of every record, in order. */
  std::vector<Node> d_log;
};

}  // namespace vorx::abstract
