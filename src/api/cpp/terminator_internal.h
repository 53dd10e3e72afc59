// The adapter through which the solving context polls a client terminator.
#pragma once

#include "env/terminator.h"
#include "vorlanix/terminator.h"

namespace vorlanix {

class TerminatorInternal : public vorx::Terminator
{
 public:
  /** `terminator` is not owned; null answers false. */
  explicit TerminatorInternal(vorlanix::Terminator* terminator)
      : d_terminator(terminator)
  {
  }
  ~TerminatorInternal() override;

  bool terminate() override;
  /** Whether the client's callback is running: the solver object that polls
   * it must not be entered from there. */
  bool active() const { return d_active; }

 private:
  vorlanix::Terminator* d_terminator;
  bool d_active = false;
};

}  // namespace vorlanix
