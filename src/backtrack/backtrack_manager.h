// The level counter of a context: pushes and pops every backtrackable
// registered with it.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "util/counted_levels.h"

namespace vorx::backtrack {

class Backtrackable;

/**
 * Levels opened by one push are one block: every object saves its state
 * once for the block, so a push of any number of levels costs what a push
 * of one does. The levels of a block below its top are empty; popping some
 * of them takes the objects back to the block's saved state and saves it
 * again for the levels that stay.
 */
class BacktrackManager
{
 public:
  BacktrackManager() = default;
  BacktrackManager(const BacktrackManager&) = delete;
  BacktrackManager& operator=(const BacktrackManager&) = delete;

  /** Opens n levels as one block (none for 0): pushes every registered
   * object once, then counts up. All objects or none are pushed. */
  void push(uint64_t n = 1);
  /**
   * Closes the top n levels: pops every registered object (which still see
   * the top level being closed in num_levels(), and the level the manager
   * ends at in pop_target()), then counts down. Requires n <= num_levels().
   */
  void pop(uint64_t n = 1);

  /** The number of open levels: push(5) opens five. */
  uint64_t num_levels() const { return d_levels.size(); }
  /** While a pop runs, the number of levels it ends at; else num_levels(). */
  uint64_t pop_target() const { return d_pop_target; }
  /** The number of blocks, the saved states each object holds. */
  uint64_t num_blocks() const { return d_levels.num_runs(); }

  /** Adds the object and pushes it once per open block. */
  void register_backtrackable(Backtrackable* b);
  /** Forgets the object; does nothing if it is not registered. */
  void remove_backtrackable(Backtrackable* b);

 private:
  /** Pops every object once: the top block goes. */
  void pop_block();
  /** Pushes every object with a block of n levels; none on a failure. */
  void push_block(uint64_t n);

  /** A block holds nothing of its own: the objects hold its state. */
  struct Block
  {};

  /** The open levels, one run per block. */
  util::CountedLevels<Block> d_levels;
  uint64_t d_pop_target = 0;
  std::unordered_set<Backtrackable*> d_backtrackables;
};

}  // namespace vorx::backtrack
