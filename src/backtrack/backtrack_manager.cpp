#include "backtrack/backtrack_manager.h"

#include <cassert>

#include "backtrack/backtrackable.h"

namespace vorx::backtrack {

void
BacktrackManager::push_block(uint64_t n)
{
  // All objects or none: one left a block behind would pop the wrong one.
  auto it = d_backtrackables.begin();
  try
  {
    for (; it != d_backtrackables.end(); ++it) (*it)->push_levels(n);
  }
  catch (...)
  {
    for (auto done = d_backtrackables.begin(); done != it; ++done)
    {
      (*done)->pop();
    }
    throw;
  }
}

void
BacktrackManager::pop_block()
{
  for (Backtrackable* b : d_backtrackables) b->pop();
}

void
BacktrackManager::push(uint64_t n)
{
  if (n == 0) return;
  // The new levels count while the objects are undone, as in pop, so that
  // a pop callback sees levels that its follower never opened.
  d_levels.push_run(n, Block{});
  d_pop_target = num_levels();
  try
  {
    push_block(n);
  }
  catch (...)
  {
    d_levels.pop(n);
    d_pop_target = num_levels();
    throw;
  }
}

void
BacktrackManager::pop(uint64_t n)
{
  assert(n <= num_levels() && "pop without an open level");
  const uint64_t target = num_levels() - n;
  d_pop_target = target;
  while (num_levels() > target)
  {
    const uint64_t block = d_levels.top_run();
    const uint64_t base = num_levels() - block;
    if (base >= target)
    {
      pop_block();
      d_levels.pop(block);
      continue;
    }
    // The target lies inside the block: its lower levels stay open.
    const uint64_t keep = target - base;
    auto it = d_backtrackables.begin();
    try
    {
      for (; it != d_backtrackables.end(); ++it) (*it)->pop_within(keep);
    }
    catch (...)
    {
      // Only an object that allocates on push gets here, after its pop:
      // the block goes whole.
      for (auto other = d_backtrackables.begin();
           other != d_backtrackables.end(); ++other)
      {
        if (other != it) (*other)->pop();
      }
      d_levels.pop(block);
      d_pop_target = base;
      throw;
    }
    d_levels.pop(num_levels() - target);
  }
  d_pop_target = num_levels();
}

void
BacktrackManager::register_backtrackable(Backtrackable* b)
{
  assert(b != nullptr);
  if (!d_backtrackables.insert(b).second) return;
  d_levels.for_each_run(
      [b](uint64_t block, const Block&) { b->push_levels(block); });
}

void
BacktrackManager::remove_backtrackable(Backtrackable* b)
{
  d_backtrackables.erase(b);
}

}  // namespace vorx::backtrack
