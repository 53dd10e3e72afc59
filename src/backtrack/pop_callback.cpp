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
  if (d_mgr->num_levels() == d_follower->num_levels()) d_follower->pop();
}

}  // namespace vorx::backtrack
