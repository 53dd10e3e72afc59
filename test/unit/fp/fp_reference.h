// An exact model of IEEE 754 arithmetic on small formats: every operation is
// computed on GMP rationals and rounded once by the IEEE rules. It shares no
// code with the floating-point values it checks.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace vorx::fp::test {

/** Rounding modes, numbered as the internal order. */
enum class Rm
{
  // The order matters: rm_name indexes its table by these numbers, and the tests cast them to
  // other rounding mode types.
  RNA,
  RNE,
  RTN,
  RTP,
  RTZ
};

inline constexpr Rm s_all_rms[] = {Rm::RNA, Rm::RNE, Rm::RTN, Rm::RTP, Rm::RTZ};

inline std::string
hex(uint64_t v)
{
  std::ostringstream o;
  o << std::hex << v;
  return o.str();
}

inline const char*
rm_name(Rm rm)
{
  static const char* names[] = {"RNA", "RNE", "RTN", "RTP", "RTZ"};
  return names[static_cast<int>(rm)];
}

/** A format: exponent width e and significand width s (hidden bit included). */
struct Fmt
{
  // With e = 8 and s = 24 the bias is 127, emin is -126, emax is 127 and the width is 32.
  uint32_t e;
  uint32_t s;
  int64_t bias() const { return (int64_t{1} << (e - 1)) - 1; }
  int64_t emin() const { return 1 - bias(); }
  int64_t emax() const { return bias(); }
  uint32_t width() const { return e + s; }
  uint64_t mask() const
  {
    // Shifting a 64-bit value by 64 is undefined, so the full width gets its own case.
    return width() == 64 ? ~uint64_t{0} : (uint64_t{1} << width()) - 1;
  }
};

/** A decoded value: its class, its sign and, for numbers, its magnitude. */
struct Val
{
  enum Cls
  {
    NAN_,
    INF,
    ZERO,
    NUM
  };
  // The magnitude means something only for NUM; the decoders store 0 for the other classes, and
  // store NaN without its sign.
  Cls cls;
  bool neg;
  mpq_class mag;  // > 0 for NUM
};

inline mpq_class
pow2(int64_t k)
{
  // GMP shifts by an unsigned count, so a negative power is built as the fraction 1 / 2^-k, which
  // stays exact.
  mpz_class p = 1;
  mpz_mul_2exp(p.get_mpz_t(), p.get_mpz_t(),
               static_cast<mp_bitcnt_t>(k < 0 ? -k : k));
  return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

/** floor(log2(q)) for q > 0. */
inline int64_t
floor_log2(const mpq_class& q)
{
  // With bit lengths a and b of numerator and denominator, q lies strictly between 2^(a-b-1) and
  // 2^(a-b+1), so one comparison settles the result. For 1/3 the lengths 1 and 2 give l = -1; 1/3
  // is below 1/2, so the answer is -2.
  int64_t l = static_cast<int64_t>(mpz_sizeinbase(q.get_num_mpz_t(), 2))
              - static_cast<int64_t>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
  return q >= pow2(l) ? l : l - 1;
}

inline uint64_t
mk_bits(const Fmt& f, bool neg, uint64_t biased, uint64_t trailing)
{
  // The fields are joined without masking, so biased must fit in e bits and trailing in s - 1
  // bits, or they would spill into their neighbours.
  return (uint64_t{neg} << (f.width() - 1)) | (biased << (f.s - 1)) | trailing;
}

inline uint64_t
nan_bits(const Fmt& f)
{
  // The one NaN pattern that the reference operations return: positive, with only the top trailing
  // bit set, 0x7fc00000 for (8, 24). Results can thus be compared bit by bit. It needs s >= 2.
  return mk_bits(f, false, (uint64_t{1} << f.e) - 1, uint64_t{1} << (f.s - 2));
}
inline uint64_t
inf_bits(const Fmt& f, bool neg)
{
  return mk_bits(f, neg, (uint64_t{1} << f.e) - 1, 0);
}
inline uint64_t
zero_bits(const Fmt& f, bool neg)
{
  return mk_bits(f, neg, 0, 0);
}
inline uint64_t
max_bits(const Fmt& f, bool neg)
{
  // The exponent field one below all ones, with all trailing bits set: 0x7f7fffff for (8, 24).
  return mk_bits(f, neg, (uint64_t{1} << f.e) - 2,
                 (uint64_t{1} << (f.s - 1)) - 1);
}

inline Val
decode(const Fmt& f, uint64_t bits)
{
  bool neg = (bits >> (f.width() - 1)) & 1;
  uint64_t ebits = (bits >> (f.s - 1)) & ((uint64_t{1} << f.e) - 1);
  uint64_t tbits = bits & ((uint64_t{1} << (f.s - 1)) - 1);
  if (ebits == (uint64_t{1} << f.e) - 1)
  {
    return tbits ? Val{Val::NAN_, false, 0} : Val{Val::INF, neg, 0};
  }
  if (ebits == 0 && tbits == 0) return Val{Val::ZERO, neg, 0};
  // Subnormals share the exponent emin of the least normals but lack the hidden bit. In the format
  // (3, 5) the pattern 0x30 has exponent field 3 and bias 3, so exp = 0 and sig = 16, which gives
  // 16 * 2^-4 = 1.
  int64_t exp = ebits == 0 ? f.emin() : static_cast<int64_t>(ebits) - f.bias();
  uint64_t sig = ebits == 0 ? tbits : tbits | (uint64_t{1} << (f.s - 1));
  mpz_class z;
  // Imports the significand as one 64-bit word, whatever the width of unsigned long.
  mpz_import(z.get_mpz_t(), 1, 1, sizeof(sig), 0, 0, &sig);
  return Val{Val::NUM, neg, mpq_class(z) * pow2(exp - (f.s - 1))};
}

inline mpq_class
signed_value(const Val& v)
{
  // Infinities and NaN come out as 0 just like zeros, so callers must deal with those classes
  // first.
  return v.cls == Val::NUM ? (v.neg ? mpq_class(-v.mag) : v.mag) : mpq_class(0);
}

/** Whether rounding the magnitude (plus an infinitesimal when sticky) up. */
inline bool
round_up(Rm rm, bool neg, const mpq_class& frac, bool sticky, bool odd)
{
  static const mpq_class half(1, 2);
  // Here frac is the cut-off part in [0, 1). The sticky flag makes a zero fraction inexact and
  // lifts an exact half above the tie, without needing the true value of the lost tail.
  bool inexact = frac != 0 || sticky;
  bool above = frac > half || (frac == half && sticky);
  bool tie = frac == half && !sticky;
  switch (rm)
  {
    case Rm::RNA: return above || tie;
    case Rm::RNE: return above || (tie && odd);
    case Rm::RTN: return inexact && neg;
    case Rm::RTP: return inexact && !neg;
    case Rm::RTZ: return false;
  }
  return false;
}

inline uint64_t
overflow_bits(const Fmt& f, Rm rm, bool neg)
{
  // The two nearest modes overflow to infinity, as does a directed mode that points towards the
  // infinity of that sign. The others stop at the largest finite value.
  bool to_inf = rm == Rm::RNE || rm == Rm::RNA || (rm == Rm::RTP && !neg)
                || (rm == Rm::RTN && neg);
  return to_inf ? inf_bits(f, neg) : max_bits(f, neg);
}

/**
 * The IEEE bits of neg * mag rounded by rm, where sticky says that the exact
 * value lies strictly above mag by less than any quantum of the format.
 * A zero magnitude without sticky gives the zero of the given sign.
 */
inline uint64_t
round_exact(const Fmt& f, Rm rm, bool neg, const mpq_class& mag,
            bool sticky = false)
{
  if (mag == 0 && !sticky) return zero_bits(f, neg);
  // A zero magnitude with sticky stands for a tiny positive value; it has no logarithm, so it
  // starts at emin and can still round up to the least subnormal.
  int64_t exp = mag == 0 ? f.emin() : floor_log2(mag);
  // Holding the exponent at emin fixes the quantum for tiny values, so they lose leading bits and
  // become subnormal.
  if (exp < f.emin()) exp = f.emin();
  // Scales the magnitude so that one unit in the last place is 1. In the format (3, 5), 1/3 has
  // exp = -2 and m = 64/3, so n = 21 and frac = 1/3. RNE keeps 21, the biased exponent is 1 and
  // the trailing bits are 21 - 16 = 5, which gives 0x15.
  mpq_class m = mag / pow2(exp - (f.s - 1));
  mpz_class n = m.get_num() / m.get_den();
  mpq_class frac = m - mpq_class(n);
  bool odd = mpz_odd_p(n.get_mpz_t());
  if (round_up(rm, neg, frac, sticky, odd)) n += 1;
  mpz_class full = mpz_class(1) << f.s;
  mpz_class lead = mpz_class(1) << (f.s - 1);
  // Rounding up can carry into a new bit, as from 31 to 32 when s = 5; the value is then 16 with
  // the next exponent.
  if (n == full)
  {
    n = lead;
    exp += 1;
  }
  // A value that rounds down to nothing keeps its sign, so tiny negative numbers give -0.
  if (n == 0) return zero_bits(f, neg);
  // This test comes after the carry, so a value that only rounding pushes past the largest finite
  // one overflows too.
  if (exp > f.emax()) return overflow_bits(f, rm, neg);
  // A subnormal rounded up to lead lands here with exp = emin and gets the biased exponent 1, the
  // least normal number.
  if (n >= lead)
  {
    mpz_class t = n - lead;
    return mk_bits(f, neg, static_cast<uint64_t>(exp + f.bias()), t.get_ui());
  }
  return mk_bits(f, neg, 0, n.get_ui());
}

inline uint64_t
round_signed(const Fmt& f, Rm rm, const mpq_class& q)
{
  // An exact zero has no sign here and gives +0, so operations whose zero may be negative decide
  // its sign before they call this.
  return round_exact(f, rm, q < 0, q < 0 ? mpq_class(-q) : q);
}

/** The integer nearest to q in the direction of rm. */
inline mpz_class
round_to_int(const mpq_class& q, Rm rm)
{
  mpz_class fl;
  // Floor division keeps frac in [0, 1) for negative q too, so the cases choose only between fl
  // and fl + 1. For -2.5, fl is -3 and frac is 1/2: RNA keeps -3, while RNE sees an odd -3 and
  // takes -2.
  mpz_fdiv_q(fl.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  mpq_class frac = q - mpq_class(fl);
  if (frac == 0) return fl;
  static const mpq_class half(1, 2);
  switch (rm)
  {
    case Rm::RTN: return fl;
    case Rm::RTP: return fl + 1;
    case Rm::RTZ: return q < 0 ? mpz_class(fl + 1) : fl;
    case Rm::RNA:
      if (frac == half) return q < 0 ? fl : mpz_class(fl + 1);
      return frac > half ? mpz_class(fl + 1) : fl;
    case Rm::RNE:
      if (frac == half)
        return mpz_odd_p(fl.get_mpz_t()) ? mpz_class(fl + 1) : fl;
      return frac > half ? mpz_class(fl + 1) : fl;
  }
  return fl;
}

/* ------------------------------------------------------------------------ */

inline uint64_t
ref_add(const Fmt& f, Rm rm, uint64_t a, uint64_t b)
{
  Val x = decode(f, a), y = decode(f, b);
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_) return nan_bits(f);
  if (x.cls == Val::INF && y.cls == Val::INF)
  {
    return x.neg == y.neg ? inf_bits(f, x.neg) : nan_bits(f);
  }
  if (x.cls == Val::INF) return inf_bits(f, x.neg);
  if (y.cls == Val::INF) return inf_bits(f, y.neg);
  if (x.cls == Val::ZERO && y.cls == Val::ZERO)
  {
    // Two zeros give -0 when both are negative, and under RTN when either is.
    bool neg = rm == Rm::RTN ? (x.neg || y.neg) : (x.neg && y.neg);
    return zero_bits(f, neg);
  }
  mpq_class sum = signed_value(x) + signed_value(y);
  // Nonzero operands that cancel exactly give +0, except under RTN, where the zero is negative.
  if (sum == 0) return zero_bits(f, rm == Rm::RTN);
  return round_signed(f, rm, sum);
}

inline uint64_t
ref_neg(const Fmt& f, uint64_t a)
{
  Val x = decode(f, a);
  if (x.cls == Val::NAN_) return nan_bits(f);
  // Flipping the bit also negates zeros and infinities; NaN has been replaced by the one pattern
  // before this.
  return a ^ (uint64_t{1} << (f.width() - 1));
}

inline uint64_t
ref_abs(const Fmt& f, uint64_t a)
{
  Val x = decode(f, a);
  if (x.cls == Val::NAN_) return nan_bits(f);
  return a & ~(uint64_t{1} << (f.width() - 1));
}

inline uint64_t
ref_mul(const Fmt& f, Rm rm, uint64_t a, uint64_t b)
{
  Val x = decode(f, a), y = decode(f, b);
  bool neg = x.neg != y.neg;
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_) return nan_bits(f);
  // Infinity times zero must be caught before the tests for a single infinity or a single zero,
  // which would otherwise claim it.
  if ((x.cls == Val::INF && y.cls == Val::ZERO)
      || (x.cls == Val::ZERO && y.cls == Val::INF))
  {
    return nan_bits(f);
  }
  if (x.cls == Val::INF || y.cls == Val::INF) return inf_bits(f, neg);
  if (x.cls == Val::ZERO || y.cls == Val::ZERO) return zero_bits(f, neg);
  return round_exact(f, rm, neg, x.mag * y.mag);
}

inline uint64_t
ref_div(const Fmt& f, Rm rm, uint64_t a, uint64_t b)
{
  Val x = decode(f, a), y = decode(f, b);
  bool neg = x.neg != y.neg;
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_) return nan_bits(f);
  if ((x.cls == Val::INF && y.cls == Val::INF)
      || (x.cls == Val::ZERO && y.cls == Val::ZERO))
  {
    return nan_bits(f);
  }
  // Infinity over infinity and zero over zero are gone by now, so a zero divisor means a signed
  // infinity and an infinite divisor a signed zero.
  if (x.cls == Val::INF || y.cls == Val::ZERO) return inf_bits(f, neg);
  if (x.cls == Val::ZERO || y.cls == Val::INF) return zero_bits(f, neg);
  return round_exact(f, rm, neg, x.mag / y.mag);
}

inline uint64_t
ref_fma(const Fmt& f, Rm rm, uint64_t a, uint64_t b, uint64_t c)
{
  Val x = decode(f, a), y = decode(f, b), z = decode(f, c);
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_ || z.cls == Val::NAN_)
    return nan_bits(f);
  if ((x.cls == Val::INF && y.cls == Val::ZERO)
      || (x.cls == Val::ZERO && y.cls == Val::INF))
  {
    return nan_bits(f);
  }
  bool pneg = x.neg != y.neg;
  if (x.cls == Val::INF || y.cls == Val::INF)
  {
    // An infinite product meets an addend: only an infinity of the opposite sign makes this NaN.
    if (z.cls == Val::INF && z.neg != pneg) return nan_bits(f);
    return inf_bits(f, pneg);
  }
  if (z.cls == Val::INF) return inf_bits(f, z.neg);
  bool pzero = x.cls == Val::ZERO || y.cls == Val::ZERO;
  if (pzero && z.cls == Val::ZERO)
  {
    bool neg = rm == Rm::RTN ? (pneg || z.neg) : (pneg && z.neg);
    return zero_bits(f, neg);
  }
  // Product and sum are both exact and rounded once; ref_add applied to the result of ref_mul
  // would round twice.
  mpq_class sum = signed_value(x) * signed_value(y) + signed_value(z);
  if (sum == 0) return zero_bits(f, rm == Rm::RTN);
  return round_signed(f, rm, sum);
}

inline uint64_t
ref_sqrt(const Fmt& f, Rm rm, uint64_t a)
{
  Val x = decode(f, a);
  if (x.cls == Val::NAN_) return nan_bits(f);
  // The zero test precedes the sign test because the root of -0 is -0, not NaN.
  if (x.cls == Val::ZERO) return a;
  if (x.neg) return nan_bits(f);
  if (x.cls == Val::INF) return a;
  // sqrt(x) = (r + d) / 2^k with r = isqrt(x * 4^k), 0 <= d < 1; 2^-k is
  // below the smallest quantum and x * 4^k is an integer.
  int64_t k = f.bias() + f.s + 2;
  mpq_class big = x.mag * pow2(2 * k);
  mpz_class n = big.get_num() / big.get_den();
  mpz_class r;
  mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
  // An inexact integer root is passed on as r with sticky set. For the root of 2 in the format (3,
  // 5), k is 10, n is 2097152 and r is 1448, whose square is 2096704. The scaled value 22.625 then
  // rounds to 23 under RNE, which is 1.4375.
  bool sticky = r * r != n;
  return round_exact(f, rm, false, mpq_class(r) / pow2(k), sticky);
}

inline uint64_t
ref_rem(const Fmt& f, uint64_t a, uint64_t b)
{
  Val x = decode(f, a), y = decode(f, b);
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_ || x.cls == Val::INF
      || y.cls == Val::ZERO)
  {
    return nan_bits(f);
  }
  if (y.cls == Val::INF || x.cls == Val::ZERO) return a;
  mpq_class xv = signed_value(x), yv = signed_value(y);
  // The quotient goes to the nearest integer, ties to even, so the remainder may differ in sign
  // from x: 5 and 2 give 5 - 2 * 2 = 1, but 7 and 2 give 7 - 4 * 2 = -1.
  mpz_class n = round_to_int(xv / yv, Rm::RNE);
  mpq_class r = xv - mpq_class(n) * yv;
  // A zero remainder takes the sign of the dividend.
  if (r == 0) return zero_bits(f, x.neg);
  // An IEEE remainder is always representable, so this step only encodes it and the mode has no
  // effect.
  return round_signed(f, Rm::RNE, r);
}

/** Rounds to an integral value; an integer that does not fit rounds as any
 * other number (to infinity or the largest finite value). */
inline uint64_t
ref_rti(const Fmt& f, Rm rm, uint64_t a)
{
  Val x = decode(f, a);
  if (x.cls == Val::NAN_) return nan_bits(f);
  if (x.cls != Val::NUM) return a;
  mpz_class n = round_to_int(signed_value(x), rm);
  // A fraction that rounds to zero keeps the sign of the operand: -0.25 gives -0 under RNE.
  if (n == 0) return zero_bits(f, x.neg);
  // In the format (2, 4) the largest finite value is 3.75. Under RNE it goes to the integer 4,
  // which does not fit, and so ends as infinity.
  return round_signed(f, rm, mpq_class(n));
}

inline bool
ref_lt(const Fmt& f, uint64_t a, uint64_t b, bool or_equal)
{
  Val x = decode(f, a), y = decode(f, b);
  if (x.cls == Val::NAN_ || y.cls == Val::NAN_) return false;
  // Infinities order as -1 and +1 around every finite value (0).
  int xi = x.cls == Val::INF ? (x.neg ? -1 : 1) : 0;
  int yi = y.cls == Val::INF ? (y.neg ? -1 : 1) : 0;
  // Once either side is infinite, the ranks decide alone, since signed_value would give 0 for an
  // infinity.
  if (xi != 0 || yi != 0) return or_equal ? xi <= yi : xi < yi;
  mpq_class xv = signed_value(x), yv = signed_value(y);
  // Both zeros have the value 0, so -0 and +0 compare as equal and neither is less.
  return or_equal ? xv <= yv : xv < yv;
}

inline uint64_t
ref_fp_to_fp(const Fmt& from, const Fmt& to, Rm rm, uint64_t a)
{
  Val x = decode(from, a);
  switch (x.cls)
  {
    case Val::NAN_: return nan_bits(to);
    case Val::INF: return inf_bits(to, x.neg);
    case Val::ZERO: return zero_bits(to, x.neg);
    case Val::NUM: return round_exact(to, rm, x.neg, x.mag);
  }
  return 0;
}

/** The integer that the w-bit pattern denotes. */
inline mpz_class
bits_to_int(uint64_t bits, uint32_t w, bool is_signed)
{
  mpz_class z;
  mpz_import(z.get_mpz_t(), 1, 1, sizeof(bits), 0, 0, &bits);
  // A set top bit weighs -2^(w-1), so 2^w is taken off: the 3-bit pattern 111 becomes 7 - 8 = -1.
  // The pattern must have no bits set above w.
  if (is_signed && ((bits >> (w - 1)) & 1)) z -= mpz_class(1) << w;
  return z;
}

inline uint64_t
ref_int_to_fp(const Fmt& to, Rm rm, uint64_t bits, uint32_t w, bool is_signed)
{
  mpz_class z = bits_to_int(bits, w, is_signed);
  // The integer zero has no sign and gives +0 in every mode.
  if (z == 0) return zero_bits(to, false);
  return round_signed(to, rm, mpq_class(z));
}

/** The bits of a format of any width, as a number, decoded. */
inline Val
decode_wide(uint32_t e, uint32_t s, const mpz_class& bits)
{
  mpz_class emask = (mpz_class(1) << e) - 1,
            tmask = (mpz_class(1) << (s - 1)) - 1;
  bool neg = mpz_tstbit(bits.get_mpz_t(), e + s - 1);
  mpz_class ebits = (bits >> (s - 1)) & emask;
  mpz_class tbits = bits & tmask;
  if (ebits == emask)
    return tbits != 0 ? Val{Val::NAN_, false, 0} : Val{Val::INF, neg, 0};
  if (ebits == 0 && tbits == 0) return Val{Val::ZERO, neg, 0};
  // Follows decode step by step, with GMP integers for the fields. Only the exponent must fit in
  // 64 bits, so e has to stay below 64.
  int64_t bias = (int64_t{1} << (e - 1)) - 1;
  int64_t exp =
      ebits == 0 ? 1 - bias : static_cast<int64_t>(ebits.get_ui()) - bias;
  mpz_class sig =
      ebits == 0 ? tbits : mpz_class(tbits + (mpz_class(1) << (s - 1)));
  return Val{Val::NUM, neg, mpq_class(sig) * pow2(exp - (s - 1))};
}

/** The w-bit two's complement pattern of the conversion of x to an integer;
 * false when undefined (NaN, infinite, or out of range after rounding). */
inline bool
ref_val_to_int(const Val& x, Rm rm, uint32_t w, bool is_signed, mpz_class& out)
{
  if (x.cls == Val::NAN_ || x.cls == Val::INF) return false;
  mpz_class n =
      x.cls == Val::ZERO ? mpz_class(0) : round_to_int(signed_value(x), rm);
  mpz_class lo =
      is_signed ? mpz_class(-(mpz_class(1) << (w - 1))) : mpz_class(0);
  mpz_class hi = is_signed ? mpz_class(mpz_class(1) << (w - 1))
                           : mpz_class(mpz_class(1) << w);
  // The range is tested on the rounded integer and hi is exclusive: unsigned, -0.25 under RTZ
  // becomes 0 and is defined, while 3.5 under RNE becomes 4 and does not fit in two bits.
  if (n < lo || n >= hi) return false;
  // Adding 2^w turns a negative integer into its two's complement pattern, -1 into 7 for w = 3.
  if (n < 0) n += mpz_class(1) << w;
  out = n;
  return true;
}

/** The w-bit result of the conversion to an integer; false when undefined. */
inline bool
ref_fp_to_int(const Fmt& f, Rm rm, uint64_t a, uint32_t w, bool is_signed,
              uint64_t& out)
{
  mpz_class n;
  // On failure out is left untouched, so a caller can preset it to the value it expects for
  // undefined cases.
  if (!ref_val_to_int(decode(f, a), rm, w, is_signed, n)) return false;
  // mpz_export writes no word at all for zero, so the result must be cleared first. One word is
  // enough only while w is at most 64.
  out = 0;
  mpz_export(&out, nullptr, -1, sizeof(out), 0, 0, n.get_mpz_t());
  return true;
}

inline bool
ref_is_normal(const Fmt& f, uint64_t a)
{
  Val x = decode(f, a);
  // The boundary is 2^emin, the least normal magnitude; zeros are neither normal nor subnormal.
  return x.cls == Val::NUM && x.mag >= pow2(f.emin());
}

inline bool
ref_is_subnormal(const Fmt& f, uint64_t a)
{
  Val x = decode(f, a);
  return x.cls == Val::NUM && x.mag < pow2(f.emin());
}

}  // namespace vorx::fp::test
