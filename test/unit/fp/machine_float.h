// The machine's own IEEE arithmetic on float and double under a chosen
// rounding mode, as an oracle. Operands pass through volatiles so that the
// compiler cannot fold the operations under its own rounding mode.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>

#include "fp_reference.h"

namespace vorx::fp::test {

/** Sets the machine rounding mode for the scope (RNA has none). */
class MachineRounding
{
 public:
  explicit MachineRounding(Rm rm) : d_saved(std::fegetround())
  {
    std::fesetround(rm == Rm::RTN   ? FE_DOWNWARD
                    : rm == Rm::RTP ? FE_UPWARD
                    : rm == Rm::RTZ ? FE_TOWARDZERO
                                    : FE_TONEAREST);
  }
  ~MachineRounding() { std::fesetround(d_saved); }
  MachineRounding(const MachineRounding&) = delete;
  MachineRounding& operator=(const MachineRounding&) = delete;

 private:
  int d_saved;
};

template <class F>
struct MachineBits;

template <>
struct MachineBits<float>
{
  using U = uint32_t;
  static constexpr Fmt s_fmt{8, 24};
};

template <>
struct MachineBits<double>
{
  using U = uint64_t;
  static constexpr Fmt s_fmt{11, 53};
};

template <class F>
F
from_bits(uint64_t bits)
{
  typename MachineBits<F>::U u = static_cast<typename MachineBits<F>::U>(bits);
  F f;
  std::memcpy(&f, &u, sizeof(f));
  return f;
}

/** The bits of a result, with every NaN as the canonical one of the format. */
template <class F>
uint64_t
to_bits(F f)
{
  if (std::isnan(f)) return nan_bits(MachineBits<F>::s_fmt);
  typename MachineBits<F>::U u;
  std::memcpy(&u, &f, sizeof(f));
  return u;
}

template <class F>
F
machine_add(F a, F b)
{
  volatile F x = a, y = b;
  volatile F r = x + y;
  return r;
}

template <class F>
F
machine_sub(F a, F b)
{
  volatile F x = a, y = b;
  volatile F r = x - y;
  return r;
}

template <class F>
F
machine_mul(F a, F b)
{
  volatile F x = a, y = b;
  volatile F r = x * y;
  return r;
}

template <class F>
F
machine_div(F a, F b)
{
  volatile F x = a, y = b;
  volatile F r = x / y;
  return r;
}

template <class F>
F
machine_fma(F a, F b, F c)
{
  volatile F x = a, y = b, z = c;
  volatile F r = std::fma(x, y, z);
  return r;
}

template <class F>
F
machine_sqrt(F a)
{
  volatile F x = a;
  volatile F r = std::sqrt(x);
  return r;
}

/** IEEE remainder. A zero result has the sign of a, which the C library
 * does not always give (remainder(2^-1022 * 2^160 * k, -2^-1022) is -0). */
template <class F>
F
machine_rem(F a, F b)
{
  volatile F x = a, y = b;
  volatile F r = std::remainder(x, y);
  return r == 0 ? std::copysign(F(0), a) : F(r);
}

/** Round to integral in the current machine rounding mode. */
template <class F>
F
machine_rint(F a)
{
  volatile F x = a;
  volatile F r = std::nearbyint(x);
  return r;
}

/** A random operand: often an edge of the format or a value near 1. */
template <class F>
uint64_t
random_operand(std::mt19937_64& rng)
{
  const Fmt& f = MachineBits<F>::s_fmt;
  uint64_t sign = (rng() & 1) ? uint64_t{1} << (f.width() - 1) : 0;
  uint64_t trail = (uint64_t{1} << (f.s - 1)) - 1;
  uint64_t one = static_cast<uint64_t>(f.bias()) << (f.s - 1);
  uint64_t edges[] = {0,
                      1,
                      trail,
                      trail + 1,
                      max_bits(f, false),
                      inf_bits(f, false),
                      nan_bits(f),
                      one,
                      one + 1,
                      one | (uint64_t{1} << (f.s - 2))};
  switch (rng() % 4)
  {
    case 0: return edges[rng() % std::size(edges)] | sign;
    case 1:
      return (one + (rng() % (uint64_t{40} << (f.s - 1)))) | sign;  // near 1
    default: return rng() & f.mask();
  }
}

}  // namespace vorx::fp::test
