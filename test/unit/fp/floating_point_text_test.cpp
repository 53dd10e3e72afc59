// Exact conversion of decimal and rational texts, against hand-checked bit
// patterns and against the exact reference on small formats.
#include <gtest/gtest.h>

#include <random>

#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "fp_reference.h"
#include "node/node_manager.h"
#include "util/error.h"

namespace vorx {
namespace {

using fp::test::Fmt;
using fp::test::Rm;

// Both helpers turn a text into a value of the given type and hand back its IEEE pattern as an
// integer, so the tests can compare whole bit patterns, sign of zero included.
class FloatingPointText : public ::testing::Test
{
 protected:
  uint64_t real(const Type& type, RoundingMode rm, const std::string& text)
  {
    return FloatingPoint::from_real(d_nm, type, rm, text).as_bv().to_uint64();
  }
  uint64_t rational(const Type& type, RoundingMode rm, const std::string& num,
                    const std::string& den)
  {
    return FloatingPoint::from_rational(d_nm, type, rm, num, den)
        .as_bv()
        .to_uint64();
  }

  // The node manager must be declared before the guard, which is constructed from it and is
  // destroyed before it.
  NodeManager d_nm;
  fp::SymFpuNM d_guard{d_nm};
  // The significand width counts the hidden bit, so 8 + 24 gives the 32 bits of the patterns
  // below.
  Type d_f32 = d_nm.mk_fp_type(8, 24);
};

TEST_F(FloatingPointText, Float32)
{
  const RoundingMode rne = RoundingMode::RNE, rtz = RoundingMode::RTZ;
  // Texts without a single digit count as zero, and a minus sign on a zero is dropped: the
  // expected pattern is 0, not 0x80000000.
  for (const char* zero : {"0", "-0", "0.000", "-0.0", "", "-", ".", "-."})
  {
    EXPECT_EQ(real(d_f32, rne, zero), 0u) << zero;
  }
  EXPECT_EQ(real(d_f32, rne, "1"), 0x3f800000u);
  EXPECT_EQ(real(d_f32, rne, "-2.5"), 0xc0200000u);
  // 0.1 is 1.6 * 2^-4 and its significand repeats 1100 without end, so the nearest value ends in
  // cd while truncation ends in cc.
  EXPECT_EQ(real(d_f32, rne, "0.1"), 0x3dcccccdu);
  EXPECT_EQ(real(d_f32, rtz, "0.1"), 0x3dccccccu);
  // Rounding down moves a negative value away from zero, so the magnitude ends in cd as if rounded
  // up.
  EXPECT_EQ(real(d_f32, RoundingMode::RTN, "-0.1"), 0xbdcccccdu);
  EXPECT_EQ(rational(d_f32, rne, "1", "3"), 0x3eaaaaabu);
  EXPECT_EQ(rational(d_f32, rne, "0.5", "2"), 0x3e800000u);
  EXPECT_EQ(rational(d_f32, rne, "-1", "-4.0"), 0x3e800000u);
  EXPECT_EQ(rational(d_f32, rne, "0", "7"), 0u);
  // 2^128 lies beyond the largest finite value.
  const std::string big = "340282366920938463463374607431768211456";
  // Past the largest finite value the mode decides between infinity and that value; rounding up a
  // negative number moves it towards zero and so stops at the finite one.
  EXPECT_EQ(real(d_f32, rne, big), 0x7f800000u);
  EXPECT_EQ(real(d_f32, rtz, big), 0x7f7fffffu);
  EXPECT_EQ(real(d_f32, rtz, "-" + big), 0xff7fffffu);
  EXPECT_EQ(real(d_f32, RoundingMode::RTP, "-" + big), 0xff7fffffu);
  // 2^-149, the least subnormal, and half of it.
  const std::string least =
      "0."
      "000000000000000000000000000000000000000000001401298464324817070923729583"
      "28991613128026"
      "194187651577175706828388979108268586060148663818836212158203125";
  EXPECT_EQ(real(d_f32, rne, least), 1u);
  // Half the least subnormal is an exact tie between 0 and 1: RNE takes the even 0, RNA goes away
  // from zero.
  EXPECT_EQ(rational(d_f32, rne, least, "2"), 0u);
  EXPECT_EQ(rational(d_f32, RoundingMode::RNA, least, "2"), 1u);
  EXPECT_EQ(rational(d_f32, RoundingMode::RTP, least, "3"), 1u);
}

TEST_F(FloatingPointText, RefusedTexts)
{
  // Every spelling of zero, including the texts without digits, is refused as a denominator.
  for (const char* den : {"0", "-0", "0.00", "", "-", "."})
  {
    EXPECT_THROW(rational(d_f32, RoundingMode::RNE, "1", den), Error) << den;
  }
  EXPECT_THROW(real(d_f32, RoundingMode::RNE, " 1"), Error);
  EXPECT_THROW(real(d_f32, RoundingMode::RNE, "1/3"), Error);
  EXPECT_THROW(real(d_f32, RoundingMode::RNE, "1.2.3"), Error);
}

/** A random decimal text of up to 12 digits with a random point. */
std::string
random_decimal(std::mt19937_64& rng)
{
  std::string digits;
  size_t n = 1 + rng() % 12;
  for (size_t i = 0; i < n; ++i)
    digits.push_back(static_cast<char>('0' + rng() % 10));
  // The point may fall before the first digit or after the last, so texts such as .12 occur.
  size_t point = rng() % (n + 1);
  std::string text = (rng() & 1) ? "-" : "";
  text += digits.substr(0, point);
  // With no digits left after the point it is written half of the time, giving both 12 and 12. as
  // inputs.
  if (point < n || rng() % 2) text.append(".").append(digits.substr(point));
  return text;
}

// Reads all digits as one integer and divides by ten for each digit after the point: -1.25 gives
// 125 with scale 2, hence -5/4. The text must hold at least one digit.
mpq_class
decimal_value(const std::string& text)
{
  std::string digits;
  size_t scale = 0;
  bool point = false;
  for (char c : text)
  {
    if (c == '.')
      point = true;
    else if (c != '-')
    {
      digits.push_back(c);
      scale += point;
    }
  }
  mpq_class q(mpz_class(digits, 10));
  mpz_class ten;
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, scale);
  q /= ten;
  return text[0] == '-' ? mpq_class(-q) : q;
}

TEST_F(FloatingPointText, SmallFormatsAgainstExactReference)
{
  std::mt19937_64 rng(5);
  for (Fmt f : {Fmt{2, 4}, Fmt{3, 5}, Fmt{4, 3}, Fmt{5, 11}, Fmt{5, 14}})
  {
    Type type = d_nm.mk_fp_type(f.e, f.s);
    for (Rm r : fp::test::s_all_rms)
    {
      // The cast needs Rm and RoundingMode to number the modes alike.
      RoundingMode rm = static_cast<RoundingMode>(static_cast<int>(r));
      for (int i = 0; i < 40; ++i)
      {
        std::string num = random_decimal(rng), den = random_decimal(rng);
        mpq_class q = decimal_value(num);
        // A zero text expects the pattern 0 whatever its sign, but a nonzero negative value that
        // rounds to zero keeps its sign bit.
        uint64_t expected = q == 0 ? 0 : fp::test::round_signed(f, r, q);
        EXPECT_EQ(real(type, rm, num), expected) << num << " " << rm_name(r);
        mpq_class d = decimal_value(den);
        if (d == 0) continue;
        mpq_class ratio = q / d;
        expected = ratio == 0 ? 0 : fp::test::round_signed(f, r, ratio);
        EXPECT_EQ(rational(type, rm, num, den), expected)
            << num << "/" << den << " " << rm_name(r);
      }
    }
  }
}

}  // namespace
}  // namespace vorx
