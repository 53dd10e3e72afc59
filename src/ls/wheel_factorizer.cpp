/*
 * Divides the remaining number by growing trial divisors and hands out each one that divides it.
 * d_num, d_fac and d_pos carry over between calls, so x = 12 yields 2, 2, 3 and then null.
 */
#include "ls/wheel_factorizer.h"

namespace vorx {

WheelFactorizer::WheelFactorizer(const BitVector& x, uint64_t limit)
    : d_num(x), d_done(x.size() == 1), d_limit(limit)
{
  uint64_t size = x.size();
  // The increments 4 and 6 need three bits, so widths 1 and 2 are handled without the wheel.
  if (size <= 2) return;
  for (uint64_t v : {1, 2, 4, 6}) d_inc[v] = BitVector::from_ui(size, v);
  d_fac = BitVector::from_ui(size, 2);
}

const BitVector*
WheelFactorizer::next()
{
  if (d_done) return nullptr;
  if (d_num.size() == 2)
  {
    d_done = true;
    return d_num.compare(BitVector::from_ui(2, 1)) > 0 ? &d_num : nullptr;
  }
  for (uint64_t tries = 1;; ++tries)
  {
    // A square that overflows the width also exceeds d_num.
    if (d_fac.is_umul_overflow(d_fac)
        || d_sq.ibvmul(d_fac, d_fac).compare(d_num) > 0)
    {
      d_done = true;
      return &d_num;  // 1, 0 or a prime
    }
    d_num.bvudivurem(d_fac, d_quot, d_rem);
    if (d_rem.is_zero())
    {
      d_num.iset(d_quot);
      return &d_fac;  // kept: a repeated prime is found again
    }
    const BitVector& inc = d_inc[s_increments[d_pos]];
    bool wraps = d_fac.is_uadd_overflow(inc);
    d_fac.ibvadd(inc);
    // The first three steps lead to 3, 5 and 7; the other eight repeat and add 30 per turn, from 7
    // to 37.
    d_pos = d_pos == 10 ? 3 : d_pos + 1;
    if (wraps)
    {
      d_done = true;  // the divisors wrapped around
      return nullptr;
    }
    if (d_limit != 0 && tries + 1 > d_limit)
    {
      d_done = true;
      return nullptr;
    }
  }
}

}  // namespace vorx
