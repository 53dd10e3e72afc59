/*
 * Prints results as words; the switch has no default, so compilers can warn about an unhandled
 * enumerator.
 */
#include "util/result.h"

namespace vorx {

std::ostream&
operator<<(std::ostream& out, Result result)
{
  switch (result)
  {
    case Result::SAT: return out << "sat";
    case Result::UNSAT: return out << "unsat";
    case Result::UNKNOWN: return out << "unknown";
  }
  return out;
}

}  // namespace vorx
