// The asserted formulas of one solving context, each with its push/pop
// level, and for every open level whether the literal false was asserted.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "backtrack/backtrackable.h"
#include "node/node.h"
#include "util/counted_levels.h"

namespace vorx::backtrack {

class AssertionView;

class AssertionStack : public Backtrackable
{
 public:
  /** A stack without a manager: it never sees push or pop. */
  AssertionStack();
  /** A stack that follows the manager's levels. */
  explicit AssertionStack(BacktrackManager* mgr);
  ~AssertionStack() override;

  /** Appends the formula at the current level; duplicates are kept. Always
   * true. */
  bool push_back(const Node& node);
  /** Puts the formula in place of the one at the index, which keeps its
   * level. False (and no change) if it is the same formula. Requires
   * index < size(). */
  bool replace(uint64_t index, const Node& node);
  /**
   * Appends the formula to the end of the segment of the level. Views are
   * not moved: callers insert only into a segment at or behind every
   * view's cursor. Requires level <= the current level.
   */
  bool insert_at_level(uint64_t level, const Node& node);

  void push() override;
  /** Opens n levels; the levels of one push cost one entry together. */
  void push_levels(uint64_t n) override;
  /** Closes the levels of the last push (or push_levels). */
  void pop() override;
  void pop_within(uint64_t keep) override;

  /** The number of assertions over all levels. */
  uint64_t size() const { return d_assertions.size(); }
  /** The index of the first assertion of the level. */
  uint64_t begin(uint64_t level) const;
  /** The index one past the last assertion of the level. */
  uint64_t end(uint64_t level) const;
  /** The level of the assertion at the index. Requires index < size(). */
  uint64_t level(uint64_t index) const;
  /** The formula at the index. Requires index < size(). */
  const Node& operator[](uint64_t index) const;

  /** A new cursor at index 0, owned by the stack and living as long. */
  AssertionView& view();

  /** Whether false was asserted at the current level or below it before it
   * was pushed. */
  bool is_inconsistent() const { return d_levels.back().inconsistent; }

 private:
  /** What the stack keeps of a level. */
  struct Level
  {
    /** The index of the level's first assertion. */
    uint64_t start = 0;
    bool inconsistent = false;
    bool operator==(const Level&) const = default;
  };

  uint64_t current_level() const { return d_levels.size() - 1; }
  void mark_inconsistent(uint64_t level, const Node& node);
  /** Drops the levels above the given one with their assertions. */
  void pop_to(uint64_t level);

  /** (formula, level) in assertion order; levels never decrease. */
  std::vector<std::pair<Node, uint64_t>> d_assertions;
  /** Every level from 0 to the current one; many empty levels are one
   * run. The control stack holds the current level at each push. */
  util::CountedLevels<Level> d_levels;
  std::vector<std::unique_ptr<AssertionView>> d_views;
};

}  // namespace vorx::backtrack
