// Random bit-vector values.
#include "bv/bitvector.h"

#include "util/rng.h"

namespace vorx {

// A wide vector needs no reduction afterwards, since mpz_urandomb already stays below 2^size.
// Otherwise the draw is limited by all ones cut to size bits, for example 31 for size 5.
BitVector::BitVector(uint64_t size, RNG& rng) : BitVector(size)
{
  if (is_gmp())
  {
    mpz_urandomb(d_val_gmp, rng.gmp_state(), size);
    return;
  }
  d_val_uint64 = rng.draw(uint64_fdiv_r_2exp(size, ~uint64_t{0}));
}

BitVector::BitVector(uint64_t size, RNG& rng, const BitVector& from,
                     const BitVector& to, bool is_signed)
    : BitVector(size)
{
  iset(rng, from, to, is_signed);
}

BitVector::BitVector(uint64_t size, RNG& rng, const BitVector& from0,
                     const BitVector& to0, const BitVector& from1,
                     const BitVector& to1, bool is_signed)
    : BitVector(size)
{
  if (from1.is_null() && !from0.is_null())
  {
    iset(rng, from0, to0, is_signed);
    return;
  }
  iset(rng, from1, to1, is_signed);
}

// Keeps random bits only at positions lower to upper - 1. With size 8, upper 6 and lower 2, bits 2
// to 5 stay random while bits 0, 1, 6 and 7 are cleared.
BitVector::BitVector(uint64_t size, RNG& rng, uint64_t upper, uint64_t lower)
    : BitVector(size, rng)
{
  for (uint64_t i = 0; i < lower && i < size; ++i) set_bit(i, false);
  for (uint64_t i = upper; i < size; ++i) set_bit(i, false);
}

BitVector&
BitVector::iset(RNG& rng, const BitVector& from, const BitVector& to,
                bool is_signed)
{
  (void)is_signed;
  if (!is_gmp())
  {
    // Both steps work modulo 2^w, so a range may pass through zero. With 4 bits, from 14 and to 1,
    // the range is 3, and a draw of 3 gives 17, reduced to 1.
    uint64_t range =
        uint64_fdiv_r_2exp(d_size, to.d_val_uint64 - from.d_val_uint64);
    uint64_t low = from.d_val_uint64;
    d_val_uint64 = uint64_fdiv_r_2exp(d_size, low + rng.draw(range));
    return *this;
  }
  // r is drawn below (to - from) mod 2^w + 1; the sum wraps for a signed
  // range. from may be this value: it is read first.
  mpz_t bound, low;
  mpz_init(bound);
  mpz_sub(bound, to.d_val_gmp, from.d_val_gmp);
  mpz_fdiv_r_2exp(bound, bound, d_size);
  // mpz_urandomm excludes its bound, so adding one makes `to` reachable and keeps the bound above
  // zero when from equals to.
  mpz_add_ui(bound, bound, 1);
  mpz_init_set(low, from.d_val_gmp);
  mpz_urandomm(d_val_gmp, rng.gmp_state(), bound);
  mpz_add(d_val_gmp, d_val_gmp, low);
  reduce_gmp();
  mpz_clear(bound);
  mpz_clear(low);
  return *this;
}

}  // namespace vorx
