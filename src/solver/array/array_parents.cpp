/*
 * Maps an array term to its parents and logs the key of each append, so that pop can take back
 * exactly the appends made since the matching push, newest first.
 */
#include "solver/array/array_parents.h"

#include <cassert>

namespace vorx::array {

ArrayParents::ArrayParents(backtrack::BacktrackManager* mgr)
    : Backtrackable(mgr)
{
  enroll();
}

void
ArrayParents::add(const Node& array, const Node& parent)
{
  d_parents[array].push_back(parent);
  d_log.push_back(array);
}

const std::vector<Node>&
ArrayParents::get(const Node& array) const
{
  static const std::vector<Node> s_none;
  auto it = d_parents.find(array);
  return it == d_parents.end() ? s_none : it->second;
}

void
ArrayParents::push()
{
  d_control.push_back(d_log.size());
}

void
ArrayParents::pop()
{
  assert(!d_control.empty() && "pop without an open level");
  size_t size = d_control.back();
  d_control.pop_back();
  while (d_log.size() > size)
  {
    auto it = d_parents.find(d_log.back());
    assert(it != d_parents.end() && !it->second.empty());
    it->second.pop_back();
    // Dropping the emptied list keeps the rule that a stored list has at least one parent, which
    // the assertion above checks.
    if (it->second.empty()) d_parents.erase(it);
    d_log.pop_back();
  }
}

}  // namespace vorx::array
