// The three-valued answer of every check.
#pragma once

#include <cstdint>
#include <ostream>

namespace vorx {

enum class Result : int32_t
{
  SAT = 0,
  UNSAT = 1,
  UNKNOWN = 2,
};

/** Writes "sat", "unsat" or "unknown"; nothing for any other number. */
inline std::ostream& operator<<(std::ostream& out, Result result)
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
