/*
 * Sums time spans in nanoseconds and divides only on reading, so short spans are not lost: two of
 * 0.6 ms read as 1 ms, not 0.
 */
#include "util/timer_statistic.h"

namespace vorx::util {

void
TimerStatistic::start()
{
  d_start = clock::now();
  d_running = true;
}

void
TimerStatistic::stop()
{
  d_elapsed_ns += std::chrono::duration_cast<std::chrono::nanoseconds>(
                      clock::now() - d_start)
                      .count();
  d_running = false;
}

uint64_t
TimerStatistic::elapsed() const
{
  int64_t ns = d_elapsed_ns;
  if (d_running)
  {
    ns += std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now()
                                                               - d_start)
              .count();
  }
  return static_cast<uint64_t>(ns / 1000000);
}

Timer::Timer(TimerStatistic& stat) : d_stat(stat)
{
  if (!d_stat.running()) d_stat.start();
}

Timer::~Timer()
{
  // After an explicit stop in the scope, another would count time from the same d_start again.
  if (d_stat.running()) d_stat.stop();
}

}  // namespace vorx::util
