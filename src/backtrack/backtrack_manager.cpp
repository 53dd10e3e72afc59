#include "backtrack/backtrack_manager.h"

#include <cassert>

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

void
BacktrackManager::push()
{
  // All objects or none: one left a level behind would pop the wrong one.
  // The new level counts while they are undone, as in pop, so that a pop
  // callback sees a level that its follower never opened.
  ++d_num_levels;
  auto it = d_backtrackables.begin();
  try
  {
    for (; it != d_backtrackables.end(); ++it) (*it)->push();
  }
  catch (...)
  {
    for (auto done = d_backtrackables.begin(); done != it; ++done)
    {
      (*done)->pop();
    }
    --d_num_levels;
    throw;
  }
}

void
BacktrackManager::pop()
{
  assert(d_num_levels > 0 && "pop without an open level");
  for (Backtrackable* b : d_backtrackables) b->pop();
  --d_num_levels;
}

void
BacktrackManager::register_backtrackable(Backtrackable* b)
{
  assert(b != nullptr);
  if (!d_backtrackables.insert(b).second) return;
  for (uint64_t i = 0; i < d_num_levels; ++i) b->push();
}

void
BacktrackManager::remove_backtrackable(Backtrackable* b)
{
  d_backtrackables.erase(b);
}

}  // namespace vorx::backtrack
