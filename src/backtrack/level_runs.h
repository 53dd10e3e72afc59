// What the assertion stack keeps per level (where the level starts, whether
// false was asserted), for the levels 0 to the current one, as runs of
// consecutive levels with equal data: many empty levels are one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorx::backtrack {

class LevelRuns
{
 public:
  struct Data
  {
    /** The index of the level's first assertion. */
    uint64_t start = 0;
    bool inconsistent = false;
    bool operator==(const Data&) const = default;
  };

  /** Level 0 alone: starting at 0, consistent. */
  LevelRuns();

  /** The current (highest) level. */
  uint64_t top() const { return d_runs.back().last; }
  /** Requires level <= top(). */
  const Data& at(uint64_t level) const { return d_runs[find(level)].data; }
  const Data& back() const { return d_runs.back().data; }

  /** Appends the levels top() + 1 to top() + n, each with the data. */
  void push(uint64_t n, const Data& data);
  /** Drops the levels above the given one. Requires level <= top(). */
  void pop_to(uint64_t level);
  /** Sets the flag of the level alone. Requires level <= top(). */
  void set_inconsistent(uint64_t level);
  /** Adds one to the start of every level above the given one. */
  void shift_starts_above(uint64_t level);

  /** The number of runs, for tests of the representation. */
  size_t num_runs() const { return d_runs.size(); }

 private:
  /** The levels after the previous run's last up to and with `last`. */
  struct Run
  {
    uint64_t last;
    Data data;
  };

  /** The index of the run that holds the level. */
  size_t find(uint64_t level) const;
  /** Ends a run at the level, splitting the run that holds it. */
  void split_after(uint64_t level);

  std::vector<Run> d_runs;
};

}  // namespace vorx::backtrack
