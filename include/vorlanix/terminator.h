// The client's termination callback, polled while a check runs.
#pragma once

#include "vorlanix/export.h"

namespace vorlanix {

/**
 * Derive and pass to Vorlanix::configure_terminator. terminate() is called
 * on the thread that runs the check, from inside the solver, possibly very
 * often: keep it cheap. It may throw (the exception leaves the solver call
 * that polled it) and may destroy the Vorlanix that polls it (solver.h).
 * Calls into that Vorlanix, and reads of input by a parser whose input runs
 * the check (parser.h), are refused and change nothing.
 */
class VORLANIX_EXPORT Terminator
{
 public:
  virtual ~Terminator();
  /** True: the running check stops and answers Result::UNKNOWN. */
  virtual bool terminate() = 0;
};

}  // namespace vorlanix
