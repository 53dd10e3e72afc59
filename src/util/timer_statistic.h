// Accumulated wall-clock time on the steady clock, and the scope timer that
// measures one span into it.
#pragma once

#include <chrono>
#include <cstdint>

namespace vorx::util {

class TimerStatistic
{
 public:
  TimerStatistic() = default;

  /** Opens a span; on a running timer the open span restarts. */
  void start();
  /** Closes the span and adds it to the elapsed time. */
  void stop();
  bool running() const { return d_running; }
  /** Accumulated whole milliseconds (truncated), the open span included. */
  uint64_t elapsed() const;

 private:
  using clock = std::chrono::steady_clock;
  int64_t d_elapsed_ns = 0;
  clock::time_point d_start{};
  bool d_running = false;
};

/**
 * Measures its scope unless the statistic already runs. Nesting is by running
 * state only: the first Timer destroyed while the statistic runs stops it.
 */
class Timer
{
 public:
  explicit Timer(TimerStatistic& stat);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

 private:
  TimerStatistic& d_stat;
};

}  // namespace vorx::util
