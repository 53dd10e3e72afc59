// The level counter of a context: pushes and pops every backtrackable
// registered with it.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace vorx::backtrack {

class Backtrackable;

class BacktrackManager
{
 public:
  BacktrackManager() = default;
  BacktrackManager(const BacktrackManager&) = delete;
  BacktrackManager& operator=(const BacktrackManager&) = delete;

  /** Opens a level: pushes every registered object, then counts up. */
  void push();
  /**
   * Closes the top level: pops every registered object (which still see the
   * level being closed), then counts down. Requires an open level.
   */
  void pop();

  /** The number of pushes not yet popped. */
  uint64_t num_levels() const { return d_num_levels; }

  /** Adds the object and pushes it once per open level. */
  void register_backtrackable(Backtrackable* b);
  /** Forgets the object; does nothing if it is not registered. */
  void remove_backtrackable(Backtrackable* b);

 private:
  uint64_t d_num_levels = 0;
  std::unordered_set<Backtrackable*> d_backtrackables;
};

}  // namespace vorx::backtrack
