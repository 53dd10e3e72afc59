#include "api/cpp/terminator_internal.h"

namespace vorlanix {

Terminator::~Terminator()
{
}

TerminatorInternal::~TerminatorInternal()
{
}

bool
TerminatorInternal::terminate()
{
  if (!d_terminator) return false;
  struct Active
  {
    bool& flag;
    explicit Active(bool& f) : flag(f) { flag = true; }
    ~Active() { flag = false; }
  } active(d_active);
  return d_terminator->terminate();
}

}  // namespace vorlanix
