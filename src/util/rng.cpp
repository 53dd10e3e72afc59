// Uniform draws over the 32-bit Mersenne Twister.
#include "util/rng.h"

namespace vorx {

RNG::RNG(uint32_t seed) : d_seed(seed), d_engine(seed)
{
  gmp_randinit_mt(d_gmp_state);
  gmp_randseed_ui(d_gmp_state, static_cast<uint32_t>(draw(0xffffffffu)));
}

RNG::RNG(const RNG& other) : d_seed(other.d_seed), d_engine(other.d_engine)
{
  gmp_randinit_set(d_gmp_state, other.d_gmp_state);
}

RNG&
RNG::operator=(const RNG& other)
{
  if (this == &other) return *this;
  d_seed = other.d_seed;
  d_engine = other.d_engine;
  gmp_randclear(d_gmp_state);
  gmp_randinit_set(d_gmp_state, other.d_gmp_state);
  return *this;
}

RNG::~RNG()
{
  gmp_randclear(d_gmp_state);
}

uint64_t
RNG::draw(uint64_t range)
{
  constexpr uint64_t engine_range = 0xffffffffu;
  if (range < engine_range)
  {
    // Multiply and keep the high half; reject the low halves that would
    // favour some results (Lemire).
    uint32_t n = static_cast<uint32_t>(range + 1);
    uint64_t p = static_cast<uint64_t>(d_engine()) * n;
    uint32_t low = static_cast<uint32_t>(p);
    if (low < n)
    {
      // (2^32 - n) mod n, in 32-bit arithmetic.
      uint32_t threshold = static_cast<uint32_t>(-n) % n;
      while (low < threshold)
      {
        p = static_cast<uint64_t>(d_engine()) * n;
        low = static_cast<uint32_t>(p);
      }
    }
    return p >> 32;
  }
  if (range == engine_range) return d_engine();
  uint64_t res;
  uint64_t high;
  do
  {
    high = draw(range >> 32) << 32;
    res = high + d_engine();
  } while (res > range || res < high);
  return res;
}

}  // namespace vorx
