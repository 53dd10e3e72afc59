// Floating-point values against the machine's own float and double
// arithmetic under each directed rounding mode and round to nearest even.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "fp/symfpu_ops.h"
#include "fp/symfpu_traits.h"
#include "machine_float.h"
#include "node/node_manager.h"

namespace vorx::fp::test {
namespace {

// Converts by number, so it holds only while the enumerators of Rm have the same values as those
// of RoundingMode.
RoundingMode
internal(Rm rm)
{
  return static_cast<RoundingMode>(static_cast<int>(rm));
}

// Runs each operation twice, once on FloatingPoint with an explicit rounding mode and once on the
// machine's type F, and compares the resulting bits. Operands are drawn as raw bit patterns, so
// both sides start from the same encoding.
class FloatingPointMachine : public ::testing::Test
{
 protected:
  template <class F>
  Type type()
  {
    const Fmt& f = MachineBits<F>::s_fmt;
    return d_nm.mk_fp_type(f.e, f.s);
  }

  template <class F>
  FloatingPoint value(uint64_t bits)
  {
    return FloatingPoint(
        type<F>(), BitVector::from_ui(MachineBits<F>::s_fmt.width(), bits));
  }

  template <class F>
  void check_arithmetic(uint64_t seed, int count);

  template <class F>
  void check_conversions(uint64_t seed, int count);

  // As in the solver: intermediate formats get their sorts from here.
  NodeManager d_nm;
  // Must be declared after d_nm: members are built in order and destroyed in reverse, so the
  // manager outlives the guard that refers to it.
  fp::SymFpuNM d_guard{d_nm};
};

// Comparing patterns tells +0 from -0, which == on floats does not, and lets a NaN match a NaN of
// the same pattern. The format may have at most 64 bits.
uint64_t
bits_of(const FloatingPoint& fp)
{
  return fp.as_bv().to_uint64();
}

template <class F>
void
FloatingPointMachine::check_arithmetic(uint64_t seed, int count)
{
  // A fixed seed makes the operand sequence repeatable; the generator runs on across the modes, so
  // each mode sees different operands.
  std::mt19937_64 rng(seed);
  for (Rm r : {Rm::RNE, Rm::RTN, Rm::RTP, Rm::RTZ})
  {
    RoundingMode rm = internal(r);
    for (int i = 0; i < count; ++i)
    {
      uint64_t a = random_operand<F>(rng), b = random_operand<F>(rng),
               c = random_operand<F>(rng);
      SCOPED_TRACE(std::string(rm_name(r)) + " " + hex(a) + " " + hex(b) + " "
                   + hex(c));
      FloatingPoint x = value<F>(a), y = value<F>(b), z = value<F>(c);
      F fx = from_bits<F>(a), fy = from_bits<F>(b), fz = from_bits<F>(c);
      // Lives until the end of the iteration, so every machine_ call below runs while it is in
      // force. The FloatingPoint calls take their mode as an argument instead.
      MachineRounding mode(r);
      EXPECT_EQ(bits_of(x.fpadd(rm, y)), to_bits(machine_add(fx, fy)));
      // There is no separate subtraction to call here: x - y is checked as x + (-y), which IEEE
      // arithmetic makes equal, signed zeros included.
      EXPECT_EQ(bits_of(x.fpadd(rm, y.fpneg())), to_bits(machine_sub(fx, fy)));
      EXPECT_EQ(bits_of(x.fpmul(rm, y)), to_bits(machine_mul(fx, fy)));
      EXPECT_EQ(bits_of(x.fpdiv(rm, y)), to_bits(machine_div(fx, fy)));
      EXPECT_EQ(bits_of(x.fpfma(rm, y, z)), to_bits(machine_fma(fx, fy, fz)));
      EXPECT_EQ(bits_of(x.fpsqrt(rm)), to_bits(machine_sqrt(fx)));
      EXPECT_EQ(bits_of(x.fprti(rm)), to_bits(machine_rint(fx)));
      // The remainder takes no rounding mode and is checked on every eighth triple only: with a
      // count of 300 that is i = 0, 8, ..., 296, or 38 times per mode.
      if (i % 8 == 0)
      {
        EXPECT_EQ(bits_of(x.fprem(y)), to_bits(machine_rem(fx, fy)));
      }
      // With a NaN operand all four comparisons are false on both sides, so none may be written as
      // the negation of another.
      EXPECT_EQ(x.fplt(y), fx < fy);
      EXPECT_EQ(x.fple(y), fx <= fy);
      EXPECT_EQ(x.fpgt(y), fx > fy);
      EXPECT_EQ(x.fpge(y), fx >= fy);
      EXPECT_EQ(x.fpiszero(), std::fpclassify(fx) == FP_ZERO);
      EXPECT_EQ(x.fpisnormal(), std::fpclassify(fx) == FP_NORMAL);
      EXPECT_EQ(x.fpissubnormal(), std::fpclassify(fx) == FP_SUBNORMAL);
      EXPECT_EQ(x.fpisinf(), std::isinf(fx));
      EXPECT_EQ(x.fpisnan(), std::isnan(fx));
      // A machine NaN can carry a sign bit, whereas a NaN value counts as neither negative nor
      // positive, so NaN is ruled out before signbit is read.
      EXPECT_EQ(x.fpisneg(), !std::isnan(fx) && std::signbit(fx));
      EXPECT_EQ(x.fpispos(), !std::isnan(fx) && !std::signbit(fx));
    }
  }
}

TEST_F(FloatingPointMachine, Float32Arithmetic)
{
  check_arithmetic<float>(11, 300);
}

TEST_F(FloatingPointMachine, Float64Arithmetic)
{
  check_arithmetic<double>(12, 150);
}

// The volatile copies force the conversion to happen at run time, under the rounding mode then in
// force. A conversion folded by the compiler would ignore that mode.
template <class I, class F>
F
machine_from_int(I v)
{
  volatile I x = v;
  volatile F r = static_cast<F>(x);
  return r;
}

/** The machine's conversion to a W-bit integer, false when out of range. */
template <class F>
bool
machine_to_int(F f, bool is_signed, uint32_t w, uint64_t& out)
{
  // On every false return `out` keeps what the caller put there; check_conversions relies on this.
  if (std::isnan(f) || std::isinf(f)) return false;
  // Rounding comes before the range check, since the mode can decide the range: -0.5 to unsigned
  // gives -0 toward zero, which fits, but -1 toward negative, which does not.
  F r = machine_rint(f);
  // The range is half open, [lo, hi): for w = 8 it is [-128, 128) signed and [0, 256) unsigned.
  // The upper bound is a power of two and so exact, while 2^64 - 1 would not be in a 53-bit
  // significand.
  long double lo = is_signed ? -std::ldexp(1.0L, w - 1) : 0.0L;
  long double hi = std::ldexp(1.0L, is_signed ? w - 1 : w);
  if (static_cast<long double>(r) < lo || static_cast<long double>(r) >= hi)
    return false;
  // A signed result goes through int64_t to get its two's complement bits; the mask then cuts them
  // to the width, so -1 at w = 8 becomes 0xff.
  out = is_signed ? static_cast<uint64_t>(static_cast<int64_t>(r))
                  : static_cast<uint64_t>(r);
  // Width 64 is skipped because shifting a 64-bit value by 64 is undefined.
  if (w < 64) out &= (uint64_t{1} << w) - 1;
  return true;
}

template <class F>
void
FloatingPointMachine::check_conversions(uint64_t seed, int count)
{
  using Ops = SymFpuOps<SymFpuTraits>;
  using Other = std::conditional_t<std::is_same_v<F, float>, double, float>;
  std::mt19937_64 rng(seed);
  for (Rm r : {Rm::RNE, Rm::RTN, Rm::RTP, Rm::RTZ})
  {
    RoundingMode rm = internal(r);
    for (int i = 0; i < count; ++i)
    {
      uint64_t a = random_operand<Other>(rng);
      uint64_t n = rng();
      // Uniform 64-bit numbers are nearly all huge, so every fourth is shifted right by 0 to 63
      // places to bring in small ones, including those F represents exactly.
      if (i % 4 == 0) n >>= rng() % 64;
      SCOPED_TRACE(std::string(rm_name(r)) + " " + hex(a) + " " + hex(n));
      FloatingPoint x(type<Other>(),
                      BitVector::from_ui(MachineBits<Other>::s_fmt.width(), a));
      MachineRounding mode(r);
      // Volatile for the same reason as in machine_from_int. Only double to float can round here;
      // float to double is exact in every mode.
      volatile Other fx = from_bits<Other>(a);
      volatile F converted = static_cast<F>(fx);
      EXPECT_EQ(bits_of(FloatingPoint(type<F>(), rm, x)),
                to_bits(F(converted)));

      for (uint32_t w : {32u, 64u})
      {
        // One pattern serves both readings: at width 32, 0xffffffff is 4294967295 unsigned and -1
        // signed.
        uint64_t v = w == 32 ? n & 0xffffffffu : n;
        BitVector bv = BitVector::from_ui(w, v);
        F from_u = w == 32
                       ? machine_from_int<uint32_t, F>(static_cast<uint32_t>(v))
                       : machine_from_int<uint64_t, F>(v);
        F from_s = w == 32
                       ? machine_from_int<int32_t, F>(static_cast<int32_t>(v))
                       : machine_from_int<int64_t, F>(static_cast<int64_t>(v));
        EXPECT_EQ(bits_of(FloatingPoint(type<F>(), rm, bv, false)),
                  to_bits(from_u));
        EXPECT_EQ(bits_of(FloatingPoint(type<F>(), rm, bv, true)),
                  to_bits(from_s));
      }

      FloatingPoint y = value<F>(random_operand<F>(rng));
      // Taken from the bits of y rather than from the random operand, so both sides use the same
      // encoding even if y was a NaN.
      F fy = from_bits<F>(bits_of(y));
      for (uint32_t w : {8u, 32u, 64u})
      {
        for (bool is_signed : {false, true})
        {
          // Starts as a fill pattern cut to the width (0xa5 at w = 8), which is also handed to the
          // conversion as its result for undefined cases.
          uint64_t expected =
              0xa5a5a5a5a5a5a5a5u
              & (w == 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1);
          BitVector undef = BitVector::from_ui(w, expected);
          // The return value is not needed: when the input is NaN, infinite or out of range,
          // `expected` still holds the fill pattern, and the conversion must then return just
          // that.
          machine_to_int(fy, is_signed, w, expected);
          BitVector got =
              is_signed ? Ops::convert_float_to_sbv(y.size(), rm, y.unpacked(),
                                                    w, SymFpuTraits::sbv(undef))
                              .getBv()
                        : Ops::convert_float_to_ubv(y.size(), rm, y.unpacked(),
                                                    w, SymFpuTraits::ubv(undef))
                              .getBv();
          EXPECT_EQ(got.to_uint64(), expected)
              << "width " << w << (is_signed ? " signed" : "");
        }
      }
    }
  }
}

TEST_F(FloatingPointMachine, Float32Conversions)
{
  check_conversions<float>(13, 150);
}

TEST_F(FloatingPointMachine, Float64Conversions)
{
  check_conversions<double>(14, 150);
}

// The machine loops above do not cover RNA, so its results are written out by hand, with RNE
// beside them wherever the two could part.
TEST_F(FloatingPointMachine, NearestTiesAwayFromZero)
{
  Type f32 = type<float>();
  FloatingPoint one = value<float>(0x3f800000);
  FloatingPoint half_ulp = value<float>(0x33800000);  // 2^-24
  // 1 + 2^-24 lies halfway between 1 and its successor.
  EXPECT_EQ(bits_of(one.fpadd(RoundingMode::RNA, half_ulp)), 0x3f800001u);
  // The significand of 1 is even, so RNE stays at 1 where RNA moves up to the successor.
  EXPECT_EQ(bits_of(one.fpadd(RoundingMode::RNE, half_ulp)), 0x3f800000u);
  EXPECT_EQ(bits_of(one.fpneg().fpadd(RoundingMode::RNA, half_ulp.fpneg())),
            0xbf800001u);
  // 2.5, -2.5 and 0.5 round away from zero.
  EXPECT_EQ(bits_of(value<float>(0x40200000).fprti(RoundingMode::RNA)),
            0x40400000u);
  EXPECT_EQ(bits_of(value<float>(0xc0200000).fprti(RoundingMode::RNA)),
            0xc0400000u);
  EXPECT_EQ(bits_of(value<float>(0x3f000000).fprti(RoundingMode::RNA)),
            0x3f800000u);
  // 2.5 lies between 2 and 3, and RNE takes the even 2.
  EXPECT_EQ(bits_of(value<float>(0x40200000).fprti(RoundingMode::RNE)),
            0x40000000u);
  // 2^24 + 1 between 2^24 and 2^24 + 2.
  BitVector odd = BitVector::from_ui(32, (1u << 24) + 1);
  // 16777217 needs 25 significant bits and float has 24: RNA goes up to 16777218, RNE down to
  // 16777216.
  EXPECT_EQ(bits_of(FloatingPoint(f32, RoundingMode::RNA, odd, false)),
            0x4b800001u);
  EXPECT_EQ(bits_of(FloatingPoint(f32, RoundingMode::RNE, odd, false)),
            0x4b800000u);
  // The double 1 + 2^-24 into float.
  FloatingPoint d(type<double>(), BitVector::from_ui(64, 0x3ff0000010000000u));
  EXPECT_EQ(bits_of(FloatingPoint(f32, RoundingMode::RNA, d)), 0x3f800001u);
  // 3 * (1/3 rounded) + tie in fma: 1.5 * 2^-23 ... a product that ties.
  FloatingPoint a = value<float>(0x3fc00000);  // 1.5
  FloatingPoint b = value<float>(0x34000000);  // 2^-23
  // 1 + 1.5 * 2^-23 is halfway between patterns ending in 01 and 02. The even one is also the one
  // away from zero, so both modes agree.
  EXPECT_EQ(bits_of(a.fpfma(RoundingMode::RNA, b, one)), 0x3f800002u);
  EXPECT_EQ(bits_of(a.fpfma(RoundingMode::RNE, b, one)), 0x3f800002u);
  FloatingPoint c = value<float>(0x3f000000);  // 0.5
  // Here 1 + 2^-24 is halfway between patterns ending in 00 and 01, so the modes differ.
  EXPECT_EQ(bits_of(c.fpfma(RoundingMode::RNA, b, one)), 0x3f800001u);
  EXPECT_EQ(bits_of(c.fpfma(RoundingMode::RNE, b, one)), 0x3f800000u);
}

}  // namespace
}  // namespace vorx::fp::test
