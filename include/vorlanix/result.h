// The public check results. Their numbers are part of the external interface.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "vorlanix/export.h"

namespace vorlanix {

enum class Result : uint32_t
{
  UNKNOWN = 0,
  SAT = 10,
  UNSAT = 20,
};

/** Writes "sat", "unsat" or "unknown"; throws Exception "invalid result" for
 * a number outside the enumeration. */
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out, Result result);

}  // namespace vorlanix

namespace std {

VORLANIX_EXPORT std::string to_string(vorlanix::Result result);

}  // namespace std
