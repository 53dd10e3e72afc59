// A reader's cursor over an assertion stack: marks which assertions that
// reader has already taken.
#pragma once

#include <cstdint>

#include "node/node.h"

namespace vorx::backtrack {

class AssertionStack;

class AssertionView
{
 public:
  /** A cursor at index 0. */
  explicit AssertionView(AssertionStack& stack) : d_stack(stack) {}

  /** The cursor: the first assertion not yet taken. */
  uint64_t begin() const { return d_index; }
  /** The stack's size. */
  uint64_t end() const;
  /** The number of assertions not yet taken. */
  uint64_t size() const { return end() - begin(); }
  bool empty() const { return begin() >= end(); }

  /** The formula at the cursor; moves the cursor on by one. Requires
   * !empty(). */
  const Node& next();
  void set_index(uint64_t index) { d_index = index; }

  /** The stack's operations of the same names. */
  const Node& operator[](uint64_t index) const;
  uint64_t level(uint64_t index) const;
  uint64_t begin(uint64_t level) const;
  uint64_t end(uint64_t level) const;
  bool replace(uint64_t index, const Node& node);
  bool insert_at_level(uint64_t level, const Node& node);

  /** The false flag of the stack's current level. */
  bool is_inconsistent() const;

 private:
  AssertionStack& d_stack;
  uint64_t d_index = 0;
};

}  // namespace vorx::backtrack
