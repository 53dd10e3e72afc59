// The seeded pseudo-random generator. The sequence a seed produces is fixed:
// draws are computed here from the raw engine outputs, never by a library
// distribution, whose algorithm may change.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

namespace vorx {

class RNG
{
 public:
  /** Seeds the engine, then the GMP state with the engine's first output. */
  explicit RNG(uint32_t seed = 0);
  /** A copy continues the same sequence independently. */
  RNG(const RNG& other);
  RNG& operator=(const RNG& other);
  ~RNG();

  uint32_t seed() const { return d_seed; }

  /** True with the given probability in per mille (one draw from [0, 999]). */
  bool pick_with_prob(uint32_t prob)
  {
    return pick_uniform<uint32_t>(0, 999) < prob;
  }
  bool flip_coin() { return pick_with_prob(500); }
  uint32_t pick_one_of_three() { return pick_uniform<uint32_t>(0, 8) / 3; }
  uint32_t pick_one_of_four() { return pick_uniform<uint32_t>(0, 11) / 3; }
  uint32_t pick_one_of_five() { return pick_uniform<uint32_t>(0, 14) / 3; }

  /** An element of a non-empty vector, by the next raw engine output. */
  template <typename T>
  const T& pick_from_set(const std::vector<T>& set)
  {
    return set[d_engine() % set.size()];
  }

  /** A value drawn uniformly from [from, to]; requires from <= to. */
  template <typename T>
  T pick_uniform(T from, T to)
  {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
    using U = std::make_unsigned_t<T>;
    uint64_t range = static_cast<U>(static_cast<U>(to) - static_cast<U>(from));
    return static_cast<T>(static_cast<U>(from) + static_cast<U>(draw(range)));
  }

  /** A value drawn uniformly from [0, range]. */
  uint64_t draw(uint64_t range);

  std::mt19937& engine() { return d_engine; }
  gmp_randstate_t& gmp_state() { return d_gmp_state; }

 private:
  uint32_t d_seed;
  std::mt19937 d_engine;
  gmp_randstate_t d_gmp_state;
};

}  // namespace vorx
