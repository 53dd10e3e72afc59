// The BTOR2 parser on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "run_text.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::string text(reinterpret_cast<const char*>(data), size);
  vorx::fuzz::run_text(text, "btor2");
  return 0;
}
