// A window over the unread assertions of one level of an assertion view:
// what a preprocessing round or the engine works on at a time.
#pragma once

#include <cstdint>

#include "node/node.h"

namespace vorx::backtrack {
class AssertionView;
}

namespace vorx::preprocess {

class AssertionTracker;

class AssertionVector
{
 public:
  /** The segment from the view's cursor to the end of the cursor's level.
   * Requires unread assertions. The tracker may be null. */
  AssertionVector(backtrack::AssertionView& view,
                  AssertionTracker* tracker = nullptr);

  uint64_t size() const;
  const Node& operator[](size_t i) const;
  /** Replaces the assertion at i unless it is the same term. */
  void replace(size_t i, const Node& term);
  /** Appends a new assertion that stems from `origin` to the level. */
  void push_back(const Node& term, const Node& origin);
  bool is_inconsistent() const;

  uint64_t level() const { return d_level; }
  uint64_t start() const { return d_start; }
  uint64_t num_modified() const { return d_modified; }

 private:
  backtrack::AssertionView& d_view;
  uint64_t d_level;
  uint64_t d_start;
  AssertionTracker* d_tracker;
  uint64_t d_modified = 0;
};

}  // namespace vorx::preprocess
