/*
 * Answers CaDiCaL's polls from the installed callback and parks its exceptions until the solver
 * has returned.
 */
#include "sat/cadical_terminator.h"

#include <utility>

#include "env/terminator.h"

namespace vorx::sat {

bool
CadicalTerminator::terminate()
{
  ++d_polls;
  if (d_pending) return true;
  if (d_terminator == nullptr) return false;
  try
  {
    return d_terminator->terminate();
  }
  catch (...)
  {
    d_pending = std::current_exception();
    return true;
  }
}

void
CadicalTerminator::rethrow_pending()
{
  // Emptied before the throw, or `terminate` would stop the next solve at its first poll.
  if (d_pending) std::rethrow_exception(std::exchange(d_pending, nullptr));
}

}  // namespace vorx::sat
