// The option numbers and the mode enumerations, generated from the option
// table.
#pragma once

#include <cstdint>

#include "option/option_table.h"

namespace vorx::option {

#define VORX_OPTION_ENUMERATOR(id, no, ...) id = no,

/** Option numbers 0 to 54; 47 names no option, NUM_OPTIONS (55) none. */
enum class Option : uint32_t
{
  VORX_OPTION_TABLE(VORX_OPTION_ENUMERATOR, VORX_OPTION_ENUMERATOR,
                    VORX_OPTION_ENUMERATOR) NUM_OPTIONS = 55
};

/** Adds one to the option number in place. */
inline Option&
operator++(Option& opt)
{
  opt = static_cast<Option>(static_cast<uint32_t>(opt) + 1);
  return opt;
}

#define VORX_MODE_ENUMERATOR(id, no, name) id = no,

enum class BvSolver : uint32_t
{
  VORX_BV_SOLVER_MODES(VORX_MODE_ENUMERATOR)
};

enum class SatSolver : uint32_t
{
  VORX_SAT_SOLVER_MODES(VORX_MODE_ENUMERATOR)
};

enum class PropPathSelection : uint32_t
{
  VORX_PROP_PATH_SELECTION_MODES(VORX_MODE_ENUMERATOR)
};

#undef VORX_MODE_ENUMERATOR
#undef VORX_OPTION_ENUMERATOR

}  // namespace vorx::option
