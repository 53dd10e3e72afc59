// The exact conversion of decimal and rational texts to floating-point
// values.
#include "fp/floating_point.h"

#include <gmpxx.h>

#include "fp/symfpu_ops.h"
#include "fp/symfpu_traits.h"
#include "symfpu/core/unpackedFloat.h"
#include "util/error.h"

namespace vorx {

using UF = FloatingPoint::UnpackedFloat;
using SBV = fp::SymFpuTraits::sbv;
using UBV = fp::SymFpuTraits::ubv;
using Ops = fp::SymFpuOps<fp::SymFpuTraits>;

namespace {

/** A decimal text as digits / 10^scale; false when it holds no digit. */
bool
read_decimal(const std::string& text, mpz_class& num, uint64_t& scale)
{
  std::string digits;
  bool negative = false, point = false;
  scale = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    char c = text[i];
    if (c == '-' && i == 0)
    {
      negative = true;
    }
    else if (c == '.' && !point)
    {
      point = true;
    }
    else if (c >= '0' && c <= '9')
    {
      digits.push_back(c);
      if (point) ++scale;
    }
    else
    {
      throw Error("invalid decimal text '" + text
                  + "' for a floating-point value");
    }
  }
  if (digits.empty()) return false;
  num.set_str(digits, 10);  // digits only, so reading cannot fail
  if (negative) num = -num;
  return true;
}

mpq_class
decimal_value(const mpz_class& num, uint64_t scale)
{
  mpz_class den;
  mpz_ui_pow_ui(den.get_mpz_t(), 10, scale);
  mpq_class q(num, den);
  q.canonicalize();
  return q;
}

/** x with 2^x <= q < 2^(x+1), for q > 0. */
int64_t
binary_exponent(const mpq_class& q)
{
  int64_t x = static_cast<int64_t>(mpz_sizeinbase(q.get_num_mpz_t(), 2))
              - static_cast<int64_t>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
  mpz_class num = q.get_num(), den = q.get_den();
  // Compare q with 2^x without building fractions.
  if (x >= 0)
  {
    den <<= static_cast<mp_bitcnt_t>(x);
  }
  else
  {
    num <<= static_cast<mp_bitcnt_t>(-x);
  }
  return num >= den ? x : x - 1;
}

/** The smallest width w >= 3 in which x is a normal exponent. */
uint32_t
intermediate_exponent_width(int64_t x)
{
  uint32_t w = 3;
  while (x < 0 ? 2 - (int64_t{1} << (w - 1)) > x
               : x > (int64_t{1} << (w - 1)) - 1)
    ++w;
  return w;
}

}  // namespace

FloatingPoint
FloatingPoint::from_real(NodeManager&, const Type& type, RoundingMode rm,
                         const std::string& real)
{
  return convert_from_rational_aux(type, rm, real, nullptr);
}

FloatingPoint
FloatingPoint::from_rational(NodeManager&, const Type& type, RoundingMode rm,
                             const std::string& num, const std::string& den)
{
  return convert_from_rational_aux(type, rm, num, &den);
}

FloatingPoint
FloatingPoint::convert_from_rational_aux(const Type& type, RoundingMode rm,
                                         const std::string& num,
                                         const std::string* den)
{
  mpz_class n, d;
  uint64_t nscale = 0, dscale = 0;
  bool has_num = read_decimal(num, n, nscale);
  if (den != nullptr && (!read_decimal(*den, d, dscale) || d == 0))
  {
    // Checked before any division: GMP ends the process on a zero divisor.
    throw Error("invalid rational '" + num + "/" + *den
                + "': zero denominator");
  }
  if (!has_num || n == 0) return fpzero(type, false);

  mpq_class q = decimal_value(n, nscale);
  if (den != nullptr) q /= decimal_value(d, dscale);
  bool negative = q < 0;
  if (negative) q = -q;

  // s + 1 bits of q from the weight 2^x down, a sticky bit below: the
  // rounder then decides overflow, subnormals and ties exactly.
  uint32_t s = static_cast<uint32_t>(type.fp_sig_size());
  int64_t x = binary_exponent(q);
  int64_t shift = static_cast<int64_t>(s) - x;
  mpz_class snum = q.get_num(), sden = q.get_den();
  if (shift >= 0)
  {
    snum <<= static_cast<mp_bitcnt_t>(shift);
  }
  else
  {
    sden <<= static_cast<mp_bitcnt_t>(-shift);
  }
  mpz_class bits, rest;
  mpz_tdiv_qr(bits.get_mpz_t(), rest.get_mpz_t(), snum.get_mpz_t(),
              sden.get_mpz_t());
  bits <<= 1;
  if (rest != 0) bits += 1;

  FloatingPointTypeInfo inter(intermediate_exponent_width(x), s + 2);
  uint32_t ewidth = UF::exponentWidth(inter);
  UF value(negative, SBV(BitVector::from_si(ewidth, x)),
           UBV(BitVector(s + 2, bits.get_str(2), 2)));
  FloatingPoint res(type);
  res.d_uf = std::make_unique<UF>(
      Ops::convert_float_to_float(inter, *res.d_size, rm, value));
  return res;
}

}  // namespace vorx
