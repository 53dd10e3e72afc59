// Keeps a follower manager in step with the manager it watches: a follower
// raises its own levels lazily and is popped only when it is level with the
// watched manager.
#pragma once

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

class PopCallback : public Backtrackable
{
 public:
  /** Registers with the watched manager; neither manager is owned. */
  PopCallback(BacktrackManager* watched, BacktrackManager* follower);

  void push() override {}
  /** Pops the follower down to the level the watched manager ends at, if
   * the follower has levels above it. */
  void pop() override;

 private:
  BacktrackManager* d_follower;
};

}  // namespace vorx::backtrack
