// A window over the unseen assertions of one level of an assertion view:
// what a preprocessing round or the engine works on at a time. It counts
// the changes passes make, from which the fixed-point loop decides whether
// to go on, and reports each change to the tracker, if any.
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
   * Requires unseen assertions. The tracker may be null. */
  AssertionVector(backtrack::AssertionView& view,
                  AssertionTracker* tracker = nullptr);

  /** Recomputed at every call: the window grows with push_back. */
  uint64_t size() const;
  /** Requires i < size(). */
  const Node& operator[](uint64_t i) const;
  /** Puts `node` in place of assertion i; the old form becomes its parent.
   * Replacing by the same term changes and counts nothing. */
  void replace(uint64_t i, const Node& node);
  /** Adds an assertion at the end of the window's level; `parent` may be
   * null. */
  void push_back(const Node& assertion, const Node& parent);

  /** Whether the window begins at the bottom of the assertion stack. */
  bool initial_assertions() const { return d_start == 0; }
  uint64_t start_index() const { return d_start; }
  uint64_t level() const { return d_level; }
  bool is_inconsistent() const;

  void reset_modified();
  /** Replacements and insertions since the last reset. */
  uint64_t num_modified() const { return d_num_modified; }
  /** Replacements by true since the last reset. */
  uint64_t num_simplified() const { return d_num_simplified; }
  bool modified() const { return d_num_modified != 0; }

 private:
  backtrack::AssertionView* d_view;
  uint64_t d_level;
  uint64_t d_start;
  uint64_t d_num_modified = 0;
  uint64_t d_num_simplified = 0;
  AssertionTracker* d_tracker;
};

}  // namespace vorx::preprocess
