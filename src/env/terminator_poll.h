// Asks the terminator of a check from inside its hot loops (rewriting,
// bit-blasting, CNF encoding): a counter, and a question every few hundred
// steps, so that time and memory limits hold there too.
#pragma once

#include <cstdint>
#include <exception>

#include "env/terminator.h"

namespace vorx {

/** Leaves a loop whose terminator asked to stop; the check answers unknown.
 * Every loop that polls stays consistent when it is left this way. */
class Terminated : public std::exception
{
 public:
  const char* what() const noexcept override { return "terminated"; }
};

class TerminatorPoll
{
 public:
  /** Steps between two questions: some microseconds of work. */
  static constexpr uint32_t s_interval = 1024;

  /** Null stops the polling (outside of checks). */
  void set_terminator(Terminator* terminator)
  {
    d_terminator = terminator;
    d_countdown = s_interval;
    d_stopped = false;
  }
  Terminator* terminator() const { return d_terminator; }
  /** Whether a stop of the terminator was kept (`vorx::Env::terminate`):
   * it is not asked again, and every later question stops. */
  bool stopped() const { return d_stopped; }
  void keep_stop() { d_stopped = true; }

  /** Counts a step; raises Terminated when the terminator says stop. */
  void step()
  {
    if (d_terminator != nullptr && --d_countdown == 0) poll();
  }

 private:
  void poll()
  {
    d_countdown = s_interval;
    if (d_stopped || d_terminator->terminate()) throw Terminated();
  }

  Terminator* d_terminator = nullptr;
  uint32_t d_countdown = s_interval;
  bool d_stopped = false;
};

}  // namespace vorx
