/*
 * Tells a solver when to stop: past a deadline, over a memory limit, or when a further terminator
 * says so, where a limit of 0 disables its own test.
 */
#include "solver/resource_terminator.h"

#include <limits>

#include "util/memory_usage.h"

namespace vorx {

void
ResourceTerminator::set_time_limit(uint64_t ms)
{
  d_time_limit = ms;
  if (ms == 0) return;
  // A limit beyond the clock's range means no deadline within reach.
  auto now = clock::now();
  auto remaining = clock::time_point::max() - now;
  auto max_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(remaining).count();
  if (ms >= static_cast<uint64_t>(max_ms))
  {
    d_deadline = clock::time_point::max();
    return;
  }
  d_deadline = now + std::chrono::milliseconds(static_cast<int64_t>(ms));
}

void
ResourceTerminator::set_memory_limit(uint64_t mb)
{
  constexpr uint64_t max_mb = std::numeric_limits<uint64_t>::max() >> 20;
  // Megabytes to bytes, saturating where the shift would lose high bits: 3 becomes 3145728.
  d_memory_limit =
      mb > max_mb ? std::numeric_limits<uint64_t>::max() : mb << 20;
  // Forgetting the last reading makes the next query measure at once against the new limit.
  d_memory_read = false;
  d_memory_exceeded = false;
}

bool
ResourceTerminator::memory_exceeded()
{
  // Once exceeded, the answer stays true even if usage drops, until a limit is set again.
  if (d_memory_exceeded) return true;
  auto now = clock::now();
  if (d_memory_read && now - d_memory_polled < s_memory_poll_interval)
  {
    return false;
  }
  d_memory_read = true;
  d_memory_polled = now;
  d_memory_exceeded = util::current_memory_usage() >= d_memory_limit;
  return d_memory_exceeded;
}

bool
ResourceTerminator::terminate()
{
  if (d_time_limit && clock::now() >= d_deadline) return true;
  if (d_memory_limit && memory_exceeded()) return true;
  return d_terminator && d_terminator->terminate();
}

}  // namespace vorx
