#include "preprocess/assertion_tracker.h"

namespace vorx::preprocess {

void
AssertionTracker::track(const Node& assertion, const Node& origin)
{
  if (assertion == origin) return;
  d_origin.insert(assertion, origin);
}

Node
AssertionTracker::origin(const Node& assertion) const
{
  auto it = d_origin.find(assertion);
  return it == d_origin.end() ? Node() : it->second;
}

}  // namespace vorx::preprocess
