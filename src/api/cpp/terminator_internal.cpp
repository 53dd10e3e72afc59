#include "api/cpp/terminator_internal.h"

namespace vorlanix {

Terminator::~Terminator() {}

TerminatorInternal::~TerminatorInternal() {}

bool
TerminatorInternal::terminate()
{
  return d_terminator && d_terminator->terminate();
}

}  // namespace vorlanix
