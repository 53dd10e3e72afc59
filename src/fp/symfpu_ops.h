// The entry points through which the system calls the floating-point
// templates, generic over the traits bundle (concrete values and the
// word-blaster alike). Where the installed templates build operations of
// impossible width or wrong values, these route the computation through an
// exact intermediate format and the templates' own rounder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "symfpu/core/add.h"
#include "symfpu/core/classify.h"
#include "symfpu/core/compare.h"
#include "symfpu/core/convert.h"
#include "symfpu/core/divide.h"
#include "symfpu/core/fma.h"
#include "symfpu/core/multiply.h"
#include "symfpu/core/packing.h"
#include "symfpu/core/remainder.h"
#include "symfpu/core/sign.h"
#include "symfpu/core/sqrt.h"
#include "symfpu/core/unpackedFloat.h"

namespace vorx::fp {

/**
 * Every operation takes the format of its operands and returns a value of
 * that format (conversions: of the target format), bit-exact for every
 * format and rounding mode. Calls are qualified throughout:
 * argument-dependent lookup would also find the templates.
 */
template <class t>
class SymFpuOps
{
 public:
  using bwt = typename t::bwt;
  using prop = typename t::prop;
  using rm = typename t::rm;
  using fpt = typename t::fpt;
  using sbv = typename t::sbv;
  using ubv = typename t::ubv;
  using uf = symfpu::unpackedFloat<t>;

  static uf unpack(const fpt& f, const ubv& bits)
  {
    if (!is_tiny(f)) return symfpu::unpack<t>(f, bits);
    // A finite value v of (2, 3) has the bits of v / 4 in (3, 3) once its
    // exponent field gets a leading zero; the subnormals of both formats
    // line up, and (3, 3) unpacks correctly.
    ubv sign(bits.extract(4, 4)), field(bits.extract(3, 2)),
        trail(bits.extract(1, 0));
    fpt scaled_format(3, 3);
    uf scaled(symfpu::unpack<t>(
        scaled_format, sign.append(ubv::zero(1)).append(field).append(trail)));
    prop sign_set(sign.isAllOnes());
    uf finite(sign_set, (scaled.getExponent() + sbv(3, 2)).contract(1),
              scaled.getSignificand());
    return symfpu::ITE(
        field.isAllOnes(),
        symfpu::ITE(trail.isAllZeros(), uf::makeInf(f, sign_set),
                    uf::makeNaN(f)),
        symfpu::ITE(scaled.getZero(), uf::makeZero(f, sign_set), finite));
  }

  static ubv pack(const fpt& f, const uf& x)
  {
    if (!is_tiny(f)) return symfpu::pack<t>(f, x);
    // The bits of x / 4 in (3, 3) without the leading zero of the exponent.
    prop special(x.getNaN() || x.getInf() || x.getZero());
    sbv exponent(symfpu::ITE(special, sbv::zero(3),
                             x.getExponent().extend(1) - sbv(3, 2)));
    fpt scaled_format(3, 3);
    uf scaled(x.getNaN(), x.getInf(), x.getZero(), x.getSign(), exponent,
              x.getSignificand());
    ubv bits(symfpu::pack<t>(scaled_format, scaled));
    return bits.extract(5, 5).append(bits.extract(3, 0));
  }

  static uf add(const fpt& f, const rm& r, const uf& a, const uf& b,
                const prop& is_add)
  {
    if (is_tiny(f))
    {
      fpt h(host());
      return from_host(f, r, add(h, r, to_host(f, a), to_host(f, b), is_add));
    }
    if (add_fits(f.exponentWidth(), f.significandWidth()))
    {
      return symfpu::add<t>(f, r, a, b, is_add);
    }
    fpt w(wide_format(f, &add_fits));
    uf wa(widen(f, w, a)), wb(widen(f, w, b));
    symfpu::exponentCompareInfo<t> ec(symfpu::addExponentCompare<t>(
        wa.getExponent().getWidth() + 1, wa.getSignificand().getWidth(),
        wa.getExponent(), wb.getExponent(), prop(false)));
    symfpu::floatWithCustomRounderInfo<t> sum(
        symfpu::arithmeticAdd<t>(w, r, wa, wb, is_add, prop(false), ec));
    // The rounder's shortcuts hold for the original format: the operands
    // are its values.
    uf rounded(symfpu::customRounder<t>(f, r, sum.uf, sum.known));
    return symfpu::addAdditionSpecialCases<t>(f, r, a, b, rounded, is_add);
  }

  static uf multiply(const fpt& f, const rm& r, const uf& a, const uf& b)
  {
    if (is_tiny(f))
    {
      fpt h(host());
      return from_host(f, r, multiply(h, r, to_host(f, a), to_host(f, b)));
    }
    return symfpu::multiply<t>(f, r, a, b);
  }

  static uf divide(const fpt& f, const rm& r, const uf& a, const uf& b)
  {
    if (is_tiny(f))
    {
      fpt h(host());
      return from_host(f, r, divide(h, r, to_host(f, a), to_host(f, b)));
    }
    if (add_fits(f.exponentWidth(), f.significandWidth()))
    {
      return symfpu::divide<t>(f, r, a, b);
    }
    fpt w(wide_format(f, &add_fits));
    uf quotient(symfpu::arithmeticDivide<t>(w, widen(f, w, a), widen(f, w, b)));
    uf rounded(symfpu::rounder<t>(f, r, quotient));
    return symfpu::addDivideSpecialCases<t>(f, a, b, rounded.getSign(),
                                            rounded);
  }

  static uf fma(const fpt& f, const rm& r, const uf& a, const uf& b,
                const uf& c)
  {
    if (is_tiny(f))
    {
      fpt h(host());
      return from_host(f, r,
                       fma(h, r, to_host(f, a), to_host(f, b), to_host(f, c)));
    }
    if (fma_fits(f.exponentWidth(), f.significandWidth()))
    {
      return symfpu::fma<t>(f, r, a, b, c);
    }
    // The templates' composition, with the arithmetic in a wider exponent
    // and the rounding into the original format.
    fpt w(wide_format(f, &fma_fits));
    uf product(
        symfpu::arithmeticMultiply<t>(w, widen(f, w, a), widen(f, w, b)));
    fpt ext(w.exponentWidth() + 1, w.significandWidth() * 2);
    uf addend(symfpu::convertFloatToFloat<t>(w, ext, t::RTZ(), widen(f, w, c)));
    symfpu::exponentCompareInfo<t> ec(symfpu::addExponentCompare<t>(
        product.getExponent().getWidth() + 1,
        product.getSignificand().getWidth(), product.getExponent(),
        addend.getExponent(), prop(false)));
    uf sum(symfpu::arithmeticAdd<t>(ext, r, product, addend, prop(true),
                                    prop(false), ec)
               .uf);
    uf rounded(symfpu::rounder<t>(f, r, sum));
    uf rounded_product(symfpu::rounder<t>(f, r, product));
    uf full_product(symfpu::addMultiplySpecialCases<t>(
        f, a, b, rounded_product.getSign(), rounded_product));
    uf zero(uf::makeZero(f, prop(false)));
    uf dummy(zero.getSign(), zero.getExponent(), zero.getSignificand());
    uf product_cases(
        symfpu::addMultiplySpecialCases<t>(f, a, b, product.getSign(), dummy));
    return symfpu::addAdditionSpecialCasesWithID<t>(
        f, r, product_cases, full_product, c, rounded, prop(true));
  }

  static uf sqrt(const fpt& f, const rm& r, const uf& x)
  {
    if (is_tiny(f)) return from_host(f, r, sqrt(host(), r, to_host(f, x)));
    if (sqrt_stays_normal(f)) return symfpu::sqrt<t>(f, r, x);
    // The root of a subnormal can be subnormal: the full rounder, which
    // needs no promise about the range.
    uf root(symfpu::arithmeticSqrt<t>(f, x));
    uf rounded(symfpu::rounder<t>(f, r, root.extend(1, 0)));
    return symfpu::addSqrtSpecialCases<t>(f, x, rounded.getSign(), rounded);
  }

  static uf round_to_integral(const fpt& f, const rm& r, const uf& x)
  {
    if (is_tiny(f))
      return from_host(f, r, round_to_integral(host(), r, to_host(f, x)));
    bwt s = f.significandWidth();
    if (uf::exponentWidth(f) != s && max_normal(f) + 1 >= int64_t{s})
    {
      return symfpu::roundToIntegral<t>(f, r, x);
    }
    // One more significand bit and a wider exponent leave the integer exact
    // and representable; the rounder then brings it into the format (an
    // integer beyond the largest finite value rounds as any other number).
    bwt e = f.exponentWidth() + 1;
    while (uf::exponentWidth(fpt(e, s + 1)) == s + 1) ++e;
    fpt w(e, s + 1);
    uf wx(x.extend(uf::exponentWidth(w) - uf::exponentWidth(f), 1));
    uf integral(symfpu::roundToIntegral<t>(w, r, wx));
    uf rounded(symfpu::rounder<t>(f, r, integral.extend(0, 1)));
    return symfpu::ITE(x.getNaN() || x.getInf(), x, rounded);
  }

  static uf remainder(const fpt& f, const uf& a, const uf& b)
  {
    if (is_tiny(f))
    {
      return from_host(f, t::RNE(),
                       remainder(host(), to_host(f, a), to_host(f, b)));
    }
    if (add_fits(f.exponentWidth(), f.significandWidth()))
    {
      return symfpu::remainder<t>(f, a, b);
    }
    // The remainder is exact, so computing it in a wider exponent and
    // narrowing the exponent back loses nothing.
    fpt w(wide_format(f, &add_fits));
    uf rem(symfpu::arithmeticRemainder<t>(w, t::RNE(), widen(f, w, a),
                                          widen(f, w, b)));
    uf narrowed(
        rem.getNaN(), rem.getInf(), rem.getZero(), rem.getSign(),
        rem.getExponent().contract(uf::exponentWidth(w) - uf::exponentWidth(f)),
        rem.getSignificand());
    return symfpu::addRemainderSpecialCases<t>(f, a, b, narrowed);
  }

  static uf convert_float_to_float(const fpt& src, const fpt& tgt, const rm& r,
                                   const uf& x)
  {
    bwt se = uf::exponentWidth(src), te = uf::exponentWidth(tgt);
    bwt ss = src.significandWidth(), ts = tgt.significandWidth();
    // Exact only when the target's range and precision both cover the
    // source's: a wider unpacked exponent alone does not mean a wider range.
    if (src.exponentWidth() <= tgt.exponentWidth() && ss <= ts)
    {
      return x.extend(te - se, ts - ss);
    }
    // The rounder needs a guard and a sticky bit, and one exponent bit more
    // than the target's, or its underflow bound wraps around.
    uf extended(
        x.extend(se < te + 1 ? te + 1 - se : 0, ss < ts + 2 ? ts + 2 - ss : 0));
    uf rounded(symfpu::rounder<t>(tgt, r, extended));
    return symfpu::ITE(
        x.getNaN(), uf::makeNaN(tgt),
        symfpu::ITE(
            x.getInf(), uf::makeInf(tgt, x.getSign()),
            symfpu::ITE(x.getZero(), uf::makeZero(tgt, x.getSign()), rounded)));
  }

  /** The unsigned integer x rounded into the format. */
  static uf convert_ubv_to_float(const fpt& tgt, const rm& r, const ubv& x)
  {
    ubv input(x.getWidth() == 1 ? x.extend(1) : x);
    bwt w = input.getWidth();
    fpt initial_format(symfpu::bitsToRepresent<bwt>(w) + 1, w);
    uf initial(prop(false), sbv(uf::exponentWidth(initial_format), w - 1),
               input);
    uf normalised(initial.normaliseUpDetectZero(initial_format));
    return convert_float_to_float(initial_format, tgt, r, normalised);
  }

  /** The signed integer x rounded into the format; a 1-bit 1 is -1. */
  static uf convert_sbv_to_float(const fpt& tgt, const rm& r, const sbv& x)
  {
    bwt w = x.getWidth();
    if (w == 1)
    {
      uf magnitude(convert_ubv_to_float(tgt, r, x.toUnsigned()));
      return symfpu::ITE(x.isAllOnes(), symfpu::negate<t>(tgt, magnitude),
                         magnitude);
    }
    fpt initial_format(symfpu::bitsToRepresent<bwt>(w) + 1, w + 1);
    prop negative(x < sbv::zero(w));
    uf initial(negative, sbv(uf::exponentWidth(initial_format), w),
               symfpu::abs<t, sbv>(x.extend(1)).toUnsigned());
    uf normalised(initial.normaliseUpDetectZero(initial_format));
    return convert_float_to_float(initial_format, tgt, r, normalised);
  }

  /** x rounded to an unsigned integer of the width; undef when out of range. */
  static ubv convert_float_to_ubv(const fpt& f, const rm& r, const uf& x,
                                  const bwt& width, const ubv& undef)
  {
    if (width > 1) return symfpu::convertFloatToUBV<t>(f, r, x, width, undef);
    // Two bits, twice with different stand-ins: a defined result is the
    // same in both.
    ubv a(symfpu::convertFloatToUBV<t>(f, r, x, 2, ubv::zero(2)));
    ubv b(symfpu::convertFloatToUBV<t>(f, r, x, 2, ubv::allOnes(2)));
    prop fits((a == b) && a.extract(1, 1).isAllZeros());
    return symfpu::ITE(fits, a.extract(0, 0), undef);
  }

  /** x rounded to a signed integer of the width; undef when out of range. */
  static sbv convert_float_to_sbv(const fpt& f, const rm& r, const uf& x,
                                  const bwt& width, const sbv& undef)
  {
    if (width > 1) return symfpu::convertFloatToSBV<t>(f, r, x, width, undef);
    sbv a(symfpu::convertFloatToSBV<t>(f, r, x, 2, sbv::zero(2)));
    sbv b(symfpu::convertFloatToSBV<t>(f, r, x, 2, sbv::allOnes(2)));
    prop fits((a == b) && (a.extract(1, 1) == a.extract(0, 0)));
    return symfpu::ITE(fits, a.extract(0, 0), undef);
  }

 private:
  /** (2, 3): the normalising shift of the templates overflows its unpacked
   * exponent, so subnormals go wrong in every operation. */
  static bool is_tiny(const fpt& f)
  {
    return f.exponentWidth() == 2 && f.significandWidth() == 3;
  }

  /**
   * The arithmetic of (2, 3) runs in Float16, which holds its values, and
   * rounds once more into it. Sums, products, fused sums, remainders and
   * integers are exact there, so only the last rounding counts; quotients
   * and roots get 11 bits, at least twice the precision plus two, where
   * rounding twice gives the same result as rounding once.
   */
  static fpt host() { return fpt(5, 11); }

  static uf to_host(const fpt& f, const uf& x)
  {
    return convert_float_to_float(f, host(), t::RNE(), x);
  }

  static uf from_host(const fpt& f, const rm& r, const uf& x)
  {
    return convert_float_to_float(host(), f, r, x);
  }

  static bwt unpacked_width(bwt e, bwt s)
  {
    return uf::exponentWidth(fpt(e, s));
  }

  /** Whether the extended format of addition and division holds the
   * exponents they compute (one bit more than the unpacked exponent). */
  static bool add_fits(bwt e, bwt s)
  {
    return unpacked_width(e, s) + 1 <= unpacked_width(e + 1, s + 2);
  }

  static bool fma_fits(bwt e, bwt s)
  {
    return unpacked_width(e, s) + 1 <= unpacked_width(e + 1, 2 * s)
           && add_fits(e + 1, 2 * s);
  }

  /** The format with the smallest exponent width, at least f's, that fits. */
  static fpt wide_format(const fpt& f, bool (*fits)(bwt, bwt))
  {
    bwt e = f.exponentWidth(), s = f.significandWidth();
    while (!fits(e, s)) ++e;
    return fpt(e, s);
  }

  /** x as a value of the wider format w: the exponent sign-extended. */
  static uf widen(const fpt& f, const fpt& w, const uf& x)
  {
    return x.extend(uf::exponentWidth(w) - uf::exponentWidth(f), 0);
  }

  static int64_t max_normal(const fpt& f)
  {
    return (int64_t{1} << (f.exponentWidth() - 1)) - 1;
  }

  /** Whether the root of every value of the format is normal, as the
   * templates' square root assumes. */
  static bool sqrt_stays_normal(const fpt& f)
  {
    int64_t bias = max_normal(f);
    int64_t min_exponent = -bias - (int64_t{f.significandWidth()} - 2);
    int64_t halved =
        min_exponent >= 0 ? min_exponent / 2 : -((-min_exponent + 1) / 2);
    return halved >= 1 - bias;
  }
};

}  // namespace vorx::fp
