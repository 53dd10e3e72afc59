// The terminator that enforces the per-check time limit and the memory limit
// and then asks the terminator it chains to (usually the client's).
#pragma once

#include <chrono>
#include <cstdint>

#include "env/terminator.h"

namespace vorx {

class ResourceTerminator : public Terminator
{
 public:
  using clock = std::chrono::steady_clock;

  /** Null allowed; the chained terminator is not owned. */
  void set_terminator(Terminator* terminator) { d_terminator = terminator; }
  Terminator* terminator() const { return d_terminator; }

  /** Milliseconds from now; 0 removes the time limit. */
  void set_time_limit(uint64_t ms);
  /** Megabytes; 0 removes the memory limit. */
  void set_memory_limit(uint64_t mb);

  uint64_t time_limit() const { return d_time_limit; }
  uint64_t memory_limit() const { return d_memory_limit; }

  bool terminate() override;

 private:
  /** Reading the process memory is a file read: done on the first poll
   * after a limit is set and then at most once per interval. */
  static constexpr auto s_memory_poll_interval = std::chrono::milliseconds(5);

  bool memory_exceeded();

  clock::time_point d_deadline{};
  uint64_t d_time_limit = 0;
  uint64_t d_memory_limit = 0;
  Terminator* d_terminator = nullptr;
  /** When memory was last read; empty before the first poll. */
  clock::time_point d_memory_polled{};
  bool d_memory_read = false;
  /** Kept once seen, so that every later poll of the check stops too. */
  bool d_memory_exceeded = false;
};

}  // namespace vorx
