// The base of every piece of state that follows push and pop of a
// backtrack manager.
#pragma once

#include <cstdint>
#include <vector>

namespace vorx::backtrack {

class BacktrackManager;

class Backtrackable
{
 public:
  Backtrackable(const Backtrackable&) = delete;
  Backtrackable& operator=(const Backtrackable&) = delete;

  /** Unregisters the object from its manager, if it has one. */
  virtual ~Backtrackable();

  /** Saves the current state; called by the manager (or, without one, by
   * the owner). */
  virtual void push() = 0;
  /** Restores the state saved by the matching push. Requires an open level. */
  virtual void pop() = 0;
  /**
   * Opens n >= 1 levels at once, of which only the top one can get
   * contents: the state is saved once and the matching pop takes the n
   * levels back together. Objects that number their levels override this.
   */
  virtual void push_levels(uint64_t n)
  {
    (void)n;
    push();
  }
  /**
   * Closes the top levels of the last push_levels but the lowest `keep` >= 1
   * of them. Those levels were empty, so popping the block and pushing
   * `keep` levels again restores them; objects that keep data per level
   * override this.
   */
  virtual void pop_within(uint64_t keep)
  {
    pop();
    push_levels(keep);
  }

  /** The manager this object follows, null if none. */
  BacktrackManager* manager() const { return d_mgr; }

 protected:
  /** Stores the manager; registration is left to the concrete class. */
  explicit Backtrackable(BacktrackManager* mgr) : d_mgr(mgr) {}

  /**
   * Registers with the manager, which catches the object up to its current
   * level. Virtual calls do not reach the derived class while the base is
   * being built, so every concrete class calls this as the last step of its
   * constructor, with its initial contents in place.
   */
  void enroll();

  BacktrackManager* d_mgr;
  /** One saved size per block of levels opened together. */
  std::vector<uint64_t> d_control;
};

}  // namespace vorx::backtrack
