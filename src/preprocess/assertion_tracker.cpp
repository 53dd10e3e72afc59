/*
 * Stores one parent link per derived assertion and follows these links backwards, breadth first,
 * until it reaches inputs or the links run out.
 */
#include "preprocess/assertion_tracker.h"

namespace vorx::preprocess {

void
AssertionTracker::track(const Node& assertion, const Node& parent)
{
  if (parent.is_null() || assertion == parent) return;
  d_parents.insert(assertion, parent);
}

void
AssertionTracker::find_original(const std::vector<Node>& assertions,
                                const std::unordered_set<Node>& inputs,
                                std::vector<Node>& result,
                                std::vector<Node>* walked) const
{
  std::vector<Node> queue(assertions);
  std::unordered_set<Node> seen;
  for (size_t k = 0; k < queue.size(); ++k)
  {
    // A copy: appending to the queue may move its entries.
    Node a = queue[k];
    // Skipping seen entries also ends the walk if links form a cycle. With C made from B, B made
    // from A, and A an input, a start at C yields A.
    if (!seen.insert(a).second) continue;
    if (walked) walked->push_back(a);
    if (inputs.contains(a))
    {
      result.push_back(a);
      continue;
    }
    auto it = d_parents.find(a);
    if (it != d_parents.end()) queue.push_back(it->second);
  }
}

}  // namespace vorx::preprocess
