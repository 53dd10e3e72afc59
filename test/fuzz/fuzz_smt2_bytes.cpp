// The SMT-LIB parser on arbitrary bytes: every input ends in answers or a
// parse error, never in a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "run_text.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string text(reinterpret_cast<const char*>(data), size);
  vorx::fuzz::run_text(text, "smt2");
  return 0;
}
