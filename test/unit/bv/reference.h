// Reference arithmetic for the bit-vector tests: SMT-LIB operators written on
// mathematical integers, independent of BitVector. Int is __int128 (machine
// arithmetic, widths up to 62) or Mpz (any width).
#pragma once

#include <gmp.h>

#include <cstdint>
#include <string>

#include "bv/bitvector.h"

namespace vorx::test {

/** A GMP integer with the C++ operators (truncating / and %, like __int128). */
class Mpz
{
 public:
  Mpz() { mpz_init(d); }
  Mpz(int64_t v) { mpz_init_set_si(d, v); }
  // Every object owns its limbs. A memberwise copy would share them, and the destructor would then
  // clear the same memory twice.
  Mpz(const Mpz& o) { mpz_init_set(d, o.d); }
  Mpz& operator=(const Mpz& o)
  {
    mpz_set(d, o.d);
    return *this;
  }
  ~Mpz() { mpz_clear(d); }

  friend Mpz operator+(const Mpz& a, const Mpz& b) { return op(mpz_add, a, b); }
  friend Mpz operator-(const Mpz& a, const Mpz& b) { return op(mpz_sub, a, b); }
  friend Mpz operator*(const Mpz& a, const Mpz& b) { return op(mpz_mul, a, b); }
  friend Mpz operator/(const Mpz& a, const Mpz& b)
  {
    // Rounds toward zero, so -7 / 2 is -3, where the shift operator below gives -4 for -7 >> 1.
    return op(mpz_tdiv_q, a, b);
  }
  friend Mpz operator%(const Mpz& a, const Mpz& b)
  {
    // The remainder takes the sign of the dividend, -7 % 2 being -1. The functions mod and
    // ref_smod correct for that.
    return op(mpz_tdiv_r, a, b);
  }
  // GMP treats negative operands of the bitwise functions as two's complement of unlimited length,
  // which matches __int128.
  friend Mpz operator&(const Mpz& a, const Mpz& b) { return op(mpz_and, a, b); }
  friend Mpz operator|(const Mpz& a, const Mpz& b) { return op(mpz_ior, a, b); }
  friend Mpz operator^(const Mpz& a, const Mpz& b) { return op(mpz_xor, a, b); }
  friend Mpz operator-(const Mpz& a)
  {
    Mpz r;
    mpz_neg(r.d, a.d);
    return r;
  }
  friend Mpz operator<<(const Mpz& a, uint64_t n)
  {
    Mpz r;
    mpz_mul_2exp(r.d, a.d, n);
    return r;
  }
  /** Floor division by 2^n (arithmetic shift, like __int128). */
  friend Mpz operator>>(const Mpz& a, uint64_t n)
  {
    Mpz r;
    mpz_fdiv_q_2exp(r.d, a.d, n);
    return r;
  }
  friend bool operator==(const Mpz& a, const Mpz& b)
  {
    return mpz_cmp(a.d, b.d) == 0;
  }
  friend bool operator<(const Mpz& a, const Mpz& b)
  {
    return mpz_cmp(a.d, b.d) < 0;
  }
  friend bool operator<=(const Mpz& a, const Mpz& b)
  {
    return mpz_cmp(a.d, b.d) <= 0;
  }
  friend bool operator>(const Mpz& a, const Mpz& b)
  {
    return mpz_cmp(a.d, b.d) > 0;
  }
  friend bool operator>=(const Mpz& a, const Mpz& b)
  {
    return mpz_cmp(a.d, b.d) >= 0;
  }
  friend bool operator!=(const Mpz& a, const Mpz& b) { return !(a == b); }
  std::string str() const
  {
    char* s = mpz_get_str(nullptr, 10, d);
    std::string res(s);
    // The text was allocated by GMP's own allocator and must go back through the matching free
    // function, which expects the allocated size including the terminating zero.
    void (*free_fn)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &free_fn);
    free_fn(s, res.size() + 1);
    return res;
  }

  // Public because the free helper functions below pass it straight to GMP.
  mpz_t d;

 private:
  using Fn = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr);
  // The result goes into a fresh object, so both operands stay unchanged even when they are the
  // same one.
  static Mpz op(Fn fn, const Mpz& a, const Mpz& b)
  {
    Mpz r;
    fn(r.d, a.d, b.d);
    return r;
  }
};

using Word = __int128;

inline uint64_t
to_u64(const Mpz& v)
{
  // Returns the low bits of the magnitude and ignores the sign, unlike the Word overload, where -1
  // becomes 2^64 - 1. Both agree on the non-negative amounts passed in below.
  return mpz_get_ui(v.d);
}
inline uint64_t
to_u64(Word v)
{
  return static_cast<uint64_t>(v);
}

inline std::string
int_str(const Mpz& v)
{
  return v.str();
}
inline std::string
int_str(Word v)
{
  bool neg = v < 0;
  // Negating after the conversion to unsigned also handles the smallest value, whose magnitude
  // 2^127 has no signed counterpart.
  unsigned __int128 u = neg ? -static_cast<unsigned __int128>(v) : v;
  std::string s;
  // The body runs at least once, so zero prints as "0" and not as an empty text.
  do
  {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  } while (u != 0);
  return neg ? "-" + s : s;
}

template <class I>
I
pow2(uint64_t w)
{
  return I(1) << w;
}

/** x modulo 2^w, in [0, 2^w). */
template <class I>
I
mod(uint64_t w, const I& x)
{
  I m = pow2<I>(w);
  // The remainder can be negative, as after a subtraction. At width 4, -3 leaves -3, and adding 16
  // gives 13.
  I r = x % m;
  return r < I(0) ? r + m : r;
}

/** The two's-complement reading of a w-bit value. */
template <class I>
I
sgn(uint64_t w, const I& x)
{
  // Expects x in [0, 2^w) and w of at least 1. At width 4, 7 stays 7, 8 becomes -8 and 13 becomes
  // -3.
  return x >= pow2<I>(w - 1) ? x - pow2<I>(w) : x;
}

inline bool
test_bit(Word x, uint64_t i)
{
  return (x >> i) & 1;
}
inline bool
test_bit(const Mpz& x, uint64_t i)
{
  return mpz_tstbit(x.d, i);
}
inline void
set_bit(Word& x, uint64_t i)
{
  x |= Word(1) << i;
}
inline void
set_bit(Mpz& x, uint64_t i)
{
  mpz_setbit(x.d, i);
}

/** The value of a bit-vector, read bit by bit. */
template <class I>
I
to_int(const BitVector& bv)
{
  // Going through bit() alone keeps the reference free of the text and word conversions that are
  // themselves under test.
  I res(0);
  for (uint64_t i = 0; i < bv.size(); ++i)
  {
    if (bv.bit(i)) set_bit(res, i);
  }
  return res;
}

/** The bit-vector of a value in [0, 2^w), written bit by bit. */
template <class I>
BitVector
to_bv(uint64_t w, const I& x)
{
  // The new bit-vector starts at zero, so only set bits need writing.
  BitVector res(w);
  for (uint64_t i = 0; i < w; ++i)
  {
    if (test_bit(x, i)) res.set_bit(i, true);
  }
  return res;
}

template <class I>
I
from_bool(bool b)
{
  return I(b ? 1 : 0);
}

/* --- The operators, result reduced by the caller -------------------------- */

template <class I>
I
ref_add(uint64_t, const I& a, const I& b)
{
  // The result may leave the range: 15 + 1 is 16 at width 4 and becomes 0 once reduced. The width
  // is unused here but keeps the signature common to all binary operators.
  return a + b;
}
template <class I>
I
ref_sub(uint64_t, const I& a, const I& b)
{
  return a - b;
}
template <class I>
I
ref_mul(uint64_t, const I& a, const I& b)
{
  return a * b;
}
template <class I>
I
ref_udiv(uint64_t w, const I& a, const I& b)
{
  // SMT-LIB defines division by zero as all ones, and the remainder below as the dividend.
  return b == I(0) ? pow2<I>(w) - I(1) : a / b;
}
template <class I>
I
ref_urem(uint64_t, const I& a, const I& b)
{
  return b == I(0) ? a : a % b;
}
template <class I>
I
ref_sdiv(uint64_t w, const I& a, const I& b)
{
  I sa = sgn(w, a), sb = sgn(w, b);
  // Dividing by zero gives 1 for a negative dividend and otherwise -1, which reduces to all ones.
  if (sb == I(0)) return sa < I(0) ? I(1) : I(-1);
  // At width 4, -8 / -1 is 8, which reduces to the pattern of -8 again, so this overflow needs no
  // special case.
  return sa / sb;
}
template <class I>
I
ref_srem(uint64_t w, const I& a, const I& b)
{
  I sa = sgn(w, a), sb = sgn(w, b);
  if (sb == I(0)) return sa;
  return sa % sb;
}
template <class I>
I
ref_smod(uint64_t w, const I& a, const I& b)
{
  I sa = sgn(w, a), sb = sgn(w, b);
  if (sb == I(0)) return sa;
  I r = sa % sb;
  // The result follows the sign of the divisor: -7 and 3 leave -1, corrected to 2, while 7 and -3
  // leave 1, corrected to -2. A zero remainder must stay zero, or -6 and 3 would give 3.
  if (r != I(0) && (r < I(0)) != (sb < I(0))) r = r + sb;
  return r;
}
template <class I>
I
ref_and(uint64_t, const I& a, const I& b)
{
  return a & b;
}
template <class I>
I
ref_or(uint64_t, const I& a, const I& b)
{
  return a | b;
}
template <class I>
I
ref_xor(uint64_t, const I& a, const I& b)
{
  return a ^ b;
}
template <class I>
I
ref_nand(uint64_t w, const I& a, const I& b)
{
  // Subtracting from 2^w - 1 flips exactly the low w bits and never goes negative: 12 and 10 at
  // width 4 give 15 - 8 = 7.
  return pow2<I>(w) - I(1) - (a & b);
}
template <class I>
I
ref_nor(uint64_t w, const I& a, const I& b)
{
  return pow2<I>(w) - I(1) - (a | b);
}
template <class I>
I
ref_xnor(uint64_t w, const I& a, const I& b)
{
  return pow2<I>(w) - I(1) - (a ^ b);
}
template <class I>
I
ref_eq(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a == b);
}
template <class I>
I
ref_ne(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a != b);
}
template <class I>
I
ref_ult(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a < b);
}
template <class I>
I
ref_ule(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a <= b);
}
template <class I>
I
ref_ugt(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a > b);
}
template <class I>
I
ref_uge(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a >= b);
}
template <class I>
I
ref_slt(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(sgn(w, a) < sgn(w, b));
}
template <class I>
I
ref_sle(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(sgn(w, a) <= sgn(w, b));
}
template <class I>
I
ref_sgt(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(sgn(w, a) > sgn(w, b));
}
template <class I>
I
ref_sge(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(sgn(w, a) >= sgn(w, b));
}

template <class I>
bool
out_of_signed_range(uint64_t w, const I& x)
{
  // The range is half open: at width 4, -8 is inside and 8 is outside.
  return x < -pow2<I>(w - 1) || x >= pow2<I>(w - 1);
}
template <class I>
I
ref_uaddo(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(a + b >= pow2<I>(w));
}
template <class I>
I
ref_usubo(uint64_t, const I& a, const I& b)
{
  return from_bool<I>(a < b);
}
template <class I>
I
ref_umulo(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(a * b >= pow2<I>(w));
}
template <class I>
I
ref_saddo(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(out_of_signed_range(w, sgn(w, a) + sgn(w, b)));
}
template <class I>
I
ref_ssubo(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(out_of_signed_range(w, sgn(w, a) - sgn(w, b)));
}
template <class I>
I
ref_smulo(uint64_t w, const I& a, const I& b)
{
  return from_bool<I>(out_of_signed_range(w, sgn(w, a) * sgn(w, b)));
}
template <class I>
I
ref_sdivo(uint64_t w, const I& a, const I& b)
{
  // The smallest value divided by -1 is the only overflow; a zero divisor does not count as one.
  return from_bool<I>(sgn(w, a) == -pow2<I>(w - 1) && sgn(w, b) == I(-1));
}

/** Shift amounts of the width of a: at least w means everything is gone. */
template <class I>
I
ref_shl(uint64_t w, const I& a, const I& b)
{
  // The whole amount is compared before it is narrowed, since 2^64 at width 100 would otherwise
  // turn into a shift by 0.
  return b >= I(static_cast<int64_t>(w))
             ? I(0)
             : a << static_cast<uint64_t>(to_u64(b));
}
template <class I>
I
ref_shr(uint64_t w, const I& a, const I& b)
{
  return b >= I(static_cast<int64_t>(w))
             ? I(0)
             : a >> static_cast<uint64_t>(to_u64(b));
}
template <class I>
I
ref_ashr(uint64_t w, const I& a, const I& b)
{
  // Capping the amount at w leaves only copies of the sign: at width 4, 8 shifted by 9 becomes -8
  // >> 4 = -1, which reduces to 15.
  uint64_t n = b >= I(static_cast<int64_t>(w)) ? w : to_u64(b);
  return sgn(w, a) >> n;
}
/** Rotation bit by bit: bit i moves to bit (i + r) mod w. */
template <class I>
I
rotate_left(uint64_t w, const I& a, uint64_t r)
{
  I res(0);
  for (uint64_t i = 0; i < w; ++i)
  {
    // At width 4, rotating 1001 by 1 sends bit 0 to 1 and bit 3 to 0, giving 0011.
    if (test_bit(a, i)) set_bit(res, (i + r) % w);
  }
  return res;
}
template <class I>
I
ref_rol(uint64_t w, const I& a, const I& b)
{
  // Reducing by the width before narrowing keeps amounts beyond 64 bits correct.
  return rotate_left(w, a, to_u64(b % I(static_cast<int64_t>(w))));
}
template <class I>
I
ref_ror(uint64_t w, const I& a, const I& b)
{
  uint64_t r = to_u64(b % I(static_cast<int64_t>(w)));
  // A right rotation by r is a left rotation by w - r. The outer remainder turns w back into 0
  // when r is 0.
  return rotate_left(w, a, (w - r) % w);
}

/* Unary operators. */
template <class I>
I
ref_not(uint64_t w, const I& a)
{
  return pow2<I>(w) - I(1) - a;
}
template <class I>
I
ref_neg(uint64_t, const I& a)
{
  return -a;
}
template <class I>
I
ref_inc(uint64_t, const I& a)
{
  return a + I(1);
}
template <class I>
I
ref_dec(uint64_t, const I& a)
{
  // Zero becomes -1, which the caller's reduction turns into all ones.
  return a - I(1);
}
template <class I>
I
ref_redand(uint64_t w, const I& a)
{
  return from_bool<I>(a == pow2<I>(w) - I(1));
}
template <class I>
I
ref_redor(uint64_t, const I& a)
{
  return from_bool<I>(a != I(0));
}
template <class I>
I
ref_redxor(uint64_t w, const I& a)
{
  // Toggles once per set bit, so 1011 with its three ones ends as true.
  bool parity = false;
  for (uint64_t i = 0; i < w; ++i) parity ^= test_bit(a, i);
  return from_bool<I>(parity);
}
template <class I>
I
ref_nego(uint64_t w, const I& a)
{
  // Only the signed minimum has no negation in range: at width 4, -8 would need 8.
  return from_bool<I>(a == pow2<I>(w - 1));
}

}  // namespace vorx::test
