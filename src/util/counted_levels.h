// A stack of levels, each with a value, kept as runs of consecutive levels:
// n levels pushed at once cost one entry however large n is, and a pop of
// any number of levels is exact, splitting the run it ends in.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace vorx::util {

template <class T>
class CountedLevels
{
 public:
  /** The number of levels; they are numbered from 0 at the bottom. */
  uint64_t size() const { return d_runs.empty() ? 0 : d_runs.back().end; }
  bool empty() const { return d_runs.empty(); }
  /** The number of runs, each one entry. */
  size_t num_runs() const { return d_runs.size(); }

  /** The value of level i. Requires i < size(). */
  const T& at(uint64_t i) const { return d_runs[find(i)].value; }
  /** The value of the top level. Requires !empty(). */
  const T& back() const
  {
    assert(!empty());
    return d_runs.back().value;
  }
  /** The number of levels of the top run. Requires !empty(). */
  uint64_t top_run() const
  {
    assert(!empty());
    return d_runs.back().end - below_top();
  }

  /** Calls f(number of levels, value) for every run, bottom up. */
  template <class F>
  void for_each_run(F f) const
  {
    uint64_t start = 0;
    for (const Run& run : d_runs)
    {
      f(run.end - start, run.value);
      start = run.end;
    }
  }

  /** Adds n levels with the value on top (none for 0); they join the top
   * run when its value is equal. */
  void push(uint64_t n, const T& value)
  {
    if (n == 0) return;
    if (!d_runs.empty() && d_runs.back().value == value)
    {
      d_runs.back().end += n;
      return;
    }
    d_runs.push_back(Run{size() + n, value});
  }
  /** Adds n levels with the value on top as a new run, even when the top
   * run's value is equal (none for 0). */
  void push_run(uint64_t n, const T& value)
  {
    if (n == 0) return;
    d_runs.push_back(Run{size() + n, value});
  }

  /** Drops the top n levels; the run that holds the highest level left
   * keeps its levels up to it. Requires n <= size(). */
  void pop(uint64_t n)
  {
    assert(n <= size() && "pop of more levels than there are");
    const uint64_t left = size() - n;
    while (!d_runs.empty() && below_top() >= left) d_runs.pop_back();
    if (!d_runs.empty()) d_runs.back().end = left;
  }

  /** Applies f to the value of every level from first up to but not
   * including last, splitting the runs that reach past either end. The
   * values stay as they were if a split fails to allocate. Requires
   * first <= last <= size(). */
  template <class F>
  void update(uint64_t first, uint64_t last, F f)
  {
    assert(first <= last && last <= size());
    if (first == last) return;
    split_before(first);
    split_before(last);
    for (size_t i = find(first); i < d_runs.size() && d_runs[i].end <= last;
         ++i)
    {
      f(d_runs[i].value);
    }
  }

  void clear() { d_runs.clear(); }

 private:
  /** The levels below `end` and at or above the previous run's end. */
  struct Run
  {
    uint64_t end;
    T value;
  };

  /** Where the top run starts. */
  uint64_t below_top() const
  {
    return d_runs.size() > 1 ? d_runs[d_runs.size() - 2].end : 0;
  }
  /** The index of the run that holds level i. */
  size_t find(uint64_t i) const
  {
    assert(i < size());
    auto it = std::upper_bound(
        d_runs.begin(), d_runs.end(), i,
        [](uint64_t level, const Run& run) { return level < run.end; });
    return static_cast<size_t>(std::distance(d_runs.begin(), it));
  }
  /** Makes level i the first of a run (nothing for 0 and size()). */
  void split_before(uint64_t i)
  {
    if (i == 0 || i == size()) return;
    const size_t k = find(i);
    const uint64_t start = k > 0 ? d_runs[k - 1].end : 0;
    if (start == i) return;
    d_runs.insert(d_runs.begin() + static_cast<std::ptrdiff_t>(k),
                  Run{i, d_runs[k].value});
  }

  std::vector<Run> d_runs;
};

}  // namespace vorx::util
