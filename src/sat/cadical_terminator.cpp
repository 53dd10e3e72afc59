#include "sat/cadical_terminator.h"

#include "env/terminator.h"

namespace vorx::sat {

bool CadicalTerminator::terminate()
{
  return d_terminator != nullptr && d_terminator->terminate();
}

}  // namespace vorx::sat
