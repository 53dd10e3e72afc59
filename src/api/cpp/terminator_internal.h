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

 private:
  vorlanix::Terminator* d_terminator;
};

}  // namespace vorlanix
