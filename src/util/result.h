// The internal result of a satisfiability check.
#pragma once

#include <cstdint>
#include <ostream>

namespace vorx {

enum class Result : uint32_t
{
  SAT = 0,
  UNSAT = 1,
  UNKNOWN = 2,
};

/** Writes "sat", "unsat" or "unknown"; any other value writes nothing. */
std::ostream& operator<<(std::ostream& out, Result result);

}  // namespace vorx
