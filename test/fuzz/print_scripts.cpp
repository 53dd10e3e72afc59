// Writes scripts of the structure-aware fuzz target's generator from seeded
// random bytes, for the differential harness scripts/fuzz_logics.py.
//   fuzz_print_scripts SEED COUNT DIR   writes DIR/<seed+i>.smt2
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "byte_source.h"
#include "script_generator.h"

int
main(int argc, char** argv)
{
  if (argc != 4)
  {
    std::fprintf(stderr, "usage: fuzz_print_scripts SEED COUNT DIR\n");
    return 2;
  }
  uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  uint64_t count = std::strtoull(argv[2], nullptr, 10);
  for (uint64_t i = 0; i < count; ++i)
  {
    std::mt19937_64 rng(seed + i);
    std::vector<uint8_t> bytes(64 + rng() % 400);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    vorx::fuzz::ByteSource source(bytes.data(), bytes.size());
    vorx::fuzz::Script script = vorx::fuzz::generate_script(source);
    std::ofstream out(std::string(argv[3]) + "/" + std::to_string(seed + i)
                      + ".smt2");
    out << script.body;
  }
  return 0;
}
