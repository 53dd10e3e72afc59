#include "backtrack/pop_callback.h"

#include <cassert>

#include "backtrack/backtrack_manager.h"

namespace vorx::backtrack {

PopCallback::PopCallback(BacktrackManager* watched, BacktrackManager* follower)
    : Backtrackable(watched), d_follower(follower)
{
  assert(watched != nullptr && follower != nullptr);
  enroll();
}

void
PopCallback::pop()
{
  // A follower never has more levels than the manager it follows.
  const uint64_t target = d_mgr->pop_target();
  const uint64_t levels = d_follower->num_levels();
  if (levels > target) d_follower->pop(levels - target);
}

}  // namespace vorx::backtrack
