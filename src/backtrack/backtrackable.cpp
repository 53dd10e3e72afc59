/*
 * Registers an object with its manager and removes it on destruction; without a manager both do
 * nothing.
 */
#include "backtrack/backtrackable.h"

#include "backtrack/backtrack_manager.h"

namespace vorx::backtrack {

Backtrackable::~Backtrackable()
{
  if (d_mgr) d_mgr->remove_backtrackable(this);
}

void
Backtrackable::enroll()
{
  if (d_mgr) d_mgr->register_backtrackable(this);
}

}  // namespace vorx::backtrack
