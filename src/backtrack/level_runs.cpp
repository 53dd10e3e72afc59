/*
 * Keeps runs sorted by their last level, so a lookup is a binary search and a change to some
 * levels first splits the runs at their borders. At least one run always remains.
 */
#include "backtrack/level_runs.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace vorx::backtrack {

LevelRuns::LevelRuns() : d_runs{Run{0, Data{}}}
{
}

size_t
LevelRuns::find(uint64_t level) const
{
  assert(level <= top());
  auto it = std::lower_bound(
      d_runs.begin(), d_runs.end(), level,
      [](const Run& run, uint64_t lvl) { return run.last < lvl; });
  return static_cast<size_t>(std::distance(d_runs.begin(), it));
}

void
LevelRuns::split_after(uint64_t level)
{
  size_t i = find(level);
  if (d_runs[i].last == level) return;
  // Splitting a run for levels 3 to 7 after 5 inserts one ending at 5; the old run then holds 6
  // and 7.
  Run lower{level, d_runs[i].data};
  d_runs.insert(d_runs.begin() + static_cast<std::ptrdiff_t>(i), lower);
}

void
LevelRuns::push(uint64_t n, const Data& data)
{
  assert(n > 0);
  if (d_runs.back().data == data)
  {
    d_runs.back().last += n;
    return;
  }
  d_runs.push_back(Run{top() + n, data});
}

void
LevelRuns::pop_to(uint64_t level)
{
  assert(level <= top());
  // With runs ending at 2, 5 and 9, popping to 4 drops the last and shortens the middle one to 4.
  while (d_runs.size() > 1 && d_runs[d_runs.size() - 2].last >= level)
  {
    d_runs.pop_back();
  }
  d_runs.back().last = level;
}

void
LevelRuns::set_inconsistent(uint64_t level)
{
  if (at(level).inconsistent) return;
  split_after(level);
  if (level > 0) split_after(level - 1);
  d_runs[find(level)].data.inconsistent = true;
}

void
LevelRuns::shift_starts_above(uint64_t level)
{
  if (level == top()) return;
  split_after(level);
  for (size_t i = find(level) + 1; i < d_runs.size(); ++i)
  {
    ++d_runs[i].data.start;
  }
}

}  // namespace vorx::backtrack
