// Well-sorted random SMT-LIB scripts decoded from fuzzer bytes, so that
// mutations reach the solvers instead of the parser's error paths.
#pragma once

#include <string>

#include "byte_source.h"

namespace vorx::fuzz {

struct Script
{
  /** set-option commands chosen for this run; may be left out. */
  std::string options;
  /** From set-logic to the last command. */
  std::string body;
};

Script generate_script(ByteSource& bytes);

}  // namespace vorx::fuzz
