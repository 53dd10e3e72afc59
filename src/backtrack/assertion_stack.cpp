/*
 * Keeps all formulas in one flat vector and describes levels by the index at which each starts, so
 * closing levels is a cut at one index. A level's segment ends where the next one starts, or at
 * the size for the current level. The control stack remembers the level to return to for each
 * push, however many levels that push opened. Popping also pulls back the cursors of the views the
 * stack owns.
 */
#include "backtrack/assertion_stack.h"

#include <cassert>

#include "backtrack/assertion_view.h"

namespace vorx::backtrack {

namespace {

bool
is_false(const Node& node)
{
  return node.is_value() && node.type().is_bool() && !node.value<bool>();
}

}  // namespace

AssertionStack::AssertionStack() : AssertionStack(nullptr)
{
}

AssertionStack::AssertionStack(BacktrackManager* mgr) : Backtrackable(mgr)
{
  // Level 0 must exist before any push arrives: current_level() is the number of levels less one,
  // and push_levels copies the flag of the last level.
  d_levels.push(1, Level{});
  enroll();
}

AssertionStack::~AssertionStack() = default;

bool
AssertionStack::push_back(const Node& node)
{
  uint64_t lvl = current_level();
  d_assertions.emplace_back(node, lvl);
  mark_inconsistent(lvl, node);
  return true;
}

bool
AssertionStack::replace(uint64_t index, const Node& node)
{
  assert(index < size());
  auto& [formula, lvl] = d_assertions[index];
  if (formula == node) return false;
  mark_inconsistent(lvl, node);
  formula = node;
  return true;
}

bool
AssertionStack::insert_at_level(uint64_t level, const Node& node)
{
  assert(level <= current_level());
  if (level == current_level()) return push_back(node);
  mark_inconsistent(level, node);
  // The end of a segment is the start of the next. If levels 0, 1 and 2 start at 0, 2 and 3 with
  // four formulas, an insertion at level 0 goes to index 2, and the starts of levels 1 and 2
  // become 3 and 4.
  uint64_t pos = d_levels.at(level + 1).start;
  auto it = d_assertions.emplace(
      d_assertions.begin() + static_cast<std::ptrdiff_t>(pos), node, level);
  // Starts and formulas must agree, so the new formula is taken out again if the starts cannot be
  // raised.
  try
  {
    d_levels.update(level + 1, current_level() + 1,
                    [](Level& above) { ++above.start; });
  }
  catch (...)
  {
    d_assertions.erase(it);
    throw;
  }
  return true;
}

void
AssertionStack::push()
{
  push_levels(1);
}

void
AssertionStack::push_levels(uint64_t n)
{
  assert(n > 0);
  // From level 2, push_levels(3) records 2 and opens levels 3 to 5; the matching pop returns to 2.
  d_control.push_back(current_level());
  try
  {
    // All n levels start at the present size, hence empty, and inherit the false flag from the
    // level below.
    d_levels.push(n, {size(), d_levels.back().inconsistent});
  }
  catch (...)
  {
    d_control.pop_back();
    throw;
  }
}

void
AssertionStack::pop()
{
  assert(!d_control.empty() && "pop without an open level");
  uint64_t level = d_control.back();
  d_control.pop_back();
  pop_to(level);
}

void
AssertionStack::pop_within(uint64_t keep)
{
  assert(!d_control.empty() && "pop without an open level");
  assert(d_control.back() + keep < current_level());
  // The control entry stays, because the block remains open with its lowest keep levels; a later
  // pop closes those too.
  pop_to(d_control.back() + keep);
}

void
AssertionStack::pop_to(uint64_t level)
{
  // Must be read before the levels are dropped. Requires level to be below the current level.
  uint64_t start = d_levels.at(level + 1).start;
  d_levels.pop(current_level() - level);
  assert(start <= d_assertions.size());
  d_assertions.erase(d_assertions.begin() + static_cast<std::ptrdiff_t>(start),
                     d_assertions.end());
  for (const auto& view : d_views)
  {
    // A cursor past the cut would skip formulas added later. With a cut at 4, a cursor at 6 moves
    // to 4 and one at 2 stays.
    if (view->begin() > start) view->set_index(start);
  }
}

uint64_t
AssertionStack::begin(uint64_t level) const
{
  assert(level <= current_level());
  return level == 0 ? 0 : d_levels.at(level).start;
}

uint64_t
AssertionStack::end(uint64_t level) const
{
  assert(level <= current_level());
  return level == current_level() ? size() : d_levels.at(level + 1).start;
}

uint64_t
AssertionStack::level(uint64_t index) const
{
  assert(index < size());
  return d_assertions[index].second;
}

const Node&
AssertionStack::operator[](uint64_t index) const
{
  assert(index < size());
  return d_assertions[index].first;
}

AssertionView&
AssertionStack::view()
{
  // Views are held by pointer so that the returned reference survives growth of d_views.
  d_views.push_back(std::make_unique<AssertionView>(*this));
  return *d_views.back();
}

void
AssertionStack::mark_inconsistent(uint64_t level, const Node& node)
{
  if (!is_false(node) || d_levels.at(level).inconsistent) return;
  // Marks this one level. Levels already open above it took their flag when they were pushed and
  // do not change.
  d_levels.update(level, level + 1, [](Level& l) { l.inconsistent = true; });
}

}  // namespace vorx::backtrack
