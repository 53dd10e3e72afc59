/*
 * Checks floating-point values one at a time against hand-computed bit patterns, chiefly in the
 * 16-bit format with 5 exponent and 11 significand bits. Sorts come from a type manager alone,
 * with no node manager, so these operations have to work without one. Most tests build a value
 * from its bits, apply an operation and read the result back through as_bv(). The rest pin down
 * what containers and printers depend on: structural equality, hashing, copying and text.
 */
#include "fp/floating_point.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fp/floating_point_type_info.h"
#include "fp/symfpu_traits.h"
#include "symfpu/core/unpackedFloat.h"
#include "type/type_manager.h"

namespace vorx {
namespace {

class FloatingPointTest : public ::testing::Test
{
 protected:
  FloatingPoint f16(uint64_t bits)
  {
    return FloatingPoint(d_f16, BitVector::from_ui(16, bits));
  }

  type::TypeManager d_tm;
  // The sorts are made by d_tm, so they must be declared after it.
  Type d_f16 = d_tm.mk_fp_type(5, 11);
  Type d_f32 = d_tm.mk_fp_type(8, 24);
};

TEST_F(FloatingPointTest, FormatOfASort)
{
  FloatingPointTypeInfo info(d_f32);
  EXPECT_EQ(info.exponentWidth(), 8u);
  EXPECT_EQ(info.significandWidth(), 24u);
  EXPECT_EQ(info.packedWidth(), 32u);
  // The packed form drops the hidden leading bit, 24 - 1 = 23, so sign, exponent and significand
  // add up to 1 + 8 + 23 = 32.
  EXPECT_EQ(info.packedSignificandWidth(), 23u);
  EXPECT_EQ(info.get_type(), d_f32);
  EXPECT_EQ(info.str(), "(_ FloatingPoint 8 24)");
  std::ostringstream out;
  out << info;
  EXPECT_EQ(out.str(), d_f32.str());
  // Without a node manager a format from widths has no sort.
  EXPECT_TRUE(FloatingPointTypeInfo(8, 24).get_type().is_null());
}

TEST_F(FloatingPointTest, SpecialValues)
{
  FloatingPoint nan = FloatingPoint::fpnan(d_f16);
  FloatingPoint pz = FloatingPoint::fpzero(d_f16, false),
                nz = FloatingPoint::fpzero(d_f16, true);
  FloatingPoint pinf = FloatingPoint::fpinf(d_f16, false);
  // Structural equality: NaN equals NaN, the two zeros differ.
  EXPECT_EQ(nan, f16(0x7e00));
  // This NaN has its sign bit set and another payload, yet it is the same value; as_bv() below
  // gives 0x7e00 for NaN.
  EXPECT_EQ(nan, f16(0xfc01));
  // fpeq follows structural equality too, unlike IEEE comparison, where NaN is unequal to itself.
  EXPECT_TRUE(nan.fpeq(nan));
  EXPECT_NE(pz, nz);
  // The ordering treats the zeros as equal although == tells them apart: neither is less, and each
  // is less than or equal to the other.
  EXPECT_FALSE(pz.fplt(nz) || nz.fplt(pz));
  EXPECT_TRUE(pz.fple(nz) && nz.fple(pz) && pz.fpge(nz));
  for (const FloatingPoint& x : {pz, pinf, f16(0x3c00)})
  {
    EXPECT_FALSE(nan.fplt(x) || nan.fple(x) || nan.fpgt(x) || nan.fpge(x));
    EXPECT_FALSE(x.fplt(nan) || x.fple(nan) || x.fpgt(nan) || x.fpge(nan));
  }
  EXPECT_FALSE(nan.fpisneg() || nan.fpispos());
  EXPECT_TRUE(nz.fpisneg() && nz.fpiszero()
              && FloatingPoint::fpinf(d_f16, true).fpisneg());
  EXPECT_EQ(pz.as_bv().to_uint64(), 0u);
  EXPECT_EQ(nz.as_bv().to_uint64(), 0x8000u);
  EXPECT_EQ(pinf.as_bv().to_uint64(), 0x7c00u);
  EXPECT_EQ(nan.as_bv().to_uint64(), 0x7e00u);
}

TEST_F(FloatingPointTest, AbsAndNeg)
{
  FloatingPoint nan = FloatingPoint::fpnan(d_f16);
  EXPECT_EQ(FloatingPoint::fpzero(d_f16, true).fpabs(),
            FloatingPoint::fpzero(d_f16, false));
  EXPECT_EQ(nan.fpabs(), nan);
  // Negating NaN changes nothing, as there is no second NaN for a flipped sign to name.
  EXPECT_EQ(nan.fpneg(), nan);
  EXPECT_EQ(f16(0xbc00).fpabs().as_bv().to_uint64(), 0x3c00u);
  EXPECT_EQ(f16(0x3c00).fpneg().as_bv().to_uint64(), 0xbc00u);
}

TEST_F(FloatingPointTest, SignedOneBitIntegers)
{
  // A single set bit read as signed two's complement is -1, and read as unsigned is 1, so the last
  // argument alone decides between 0xbc00 and 0x3c00.
  FloatingPoint minus_one(d_f16, RoundingMode::RNE, BitVector::mk_one(1), true);
  FloatingPoint zero(d_f16, RoundingMode::RNE, BitVector::mk_zero(1), true);
  FloatingPoint one(d_f16, RoundingMode::RNE, BitVector::mk_one(1), false);
  EXPECT_EQ(minus_one.as_bv().to_uint64(), 0xbc00u);
  EXPECT_EQ(zero, FloatingPoint::fpzero(d_f16, false));
  EXPECT_EQ(one.as_bv().to_uint64(), 0x3c00u);
}

TEST_F(FloatingPointTest, Text)
{
  FloatingPoint one = f16(0x3c00);
  EXPECT_EQ(one.str(2), "(fp #b0 #b01111 #b0000000000)");
  EXPECT_EQ(one.str(10), "(fp (_ bv0 1) (_ bv15 5) (_ bv0 10))");
  // Base 16 prints the same decimal form as base 10.
  EXPECT_EQ(one.str(16), one.str(10));
  std::ostringstream out;
  out << one;
  EXPECT_EQ(out.str(), one.str(2));
  // Unpacked, the exponent is unbiased and has 6 bits instead of 5, and the significand shows its
  // leading one, 11 bits in all. Zero and one differ here only in the flags, so zero is recognised
  // by its flag and not by its digits.
  EXPECT_EQ(fp::to_string(FloatingPoint::fpzero(d_f16, true).unpacked()),
            "nan: 0 inf: 0 zero: 1 sign: 1 exponent: 000000 significand: "
            "10000000000");
  std::ostringstream uf;
  fp::operator<<(uf, one.unpacked());
  EXPECT_EQ(uf.str(),
            "nan: 0 inf: 0 zero: 0 sign: 0 exponent: 000000 significand: "
            "10000000000");
}

TEST_F(FloatingPointTest, HashFollowsEquality)
{
  // Equal values must hash alike, so two NaNs built from different patterns need one hash.
  EXPECT_EQ(f16(0x7e00).hash(), f16(0xfe01).hash());
  EXPECT_EQ(std::hash<FloatingPoint>()(f16(0x1234)), f16(0x1234).hash());
  EXPECT_NE(f16(0x0000).hash(), f16(0x8000).hash());
  EXPECT_NE(f16(0x3c00).hash(), f16(0x3c01).hash());
}

TEST_F(FloatingPointTest, CompareIsEqualityOnly)
{
  FloatingPoint a = f16(0x3c00);
  EXPECT_EQ(a.compare(f16(0x3c00)), 0);
  // The result is -1 whichever side is larger, so compare() tells equal from unequal and cannot be
  // used for sorting.
  EXPECT_EQ(a.compare(f16(0x4000)), -1);
  EXPECT_EQ(f16(0x4000).compare(a), -1);
  // Both are 1.0, but in different formats, which already makes them unequal.
  FloatingPoint b(d_f32, BitVector::from_ui(32, 0x3f800000));
  EXPECT_EQ(a.compare(b), -1);
}

TEST_F(FloatingPointTest, CopiesAreDeep)
{
  FloatingPoint a = f16(0x3c00);
  FloatingPoint b(a);
  FloatingPoint c = f16(0x4000);
  c = a;
  // Changing b after the copies shows that neither the copy constructor nor the assignment shares
  // the unpacked value: a and c keep 0x3c00.
  b.set_unpacked(f16(0x4000).unpacked());
  EXPECT_EQ(a.as_bv().to_uint64(), 0x3c00u);
  EXPECT_EQ(c.as_bv().to_uint64(), 0x3c00u);
  EXPECT_EQ(b.as_bv().to_uint64(), 0x4000u);
  EXPECT_EQ(b.get_exponent_size(), 5u);
  EXPECT_EQ(b.get_significand_size(), 11u);
}

TEST_F(FloatingPointTest, SplitIeeeBits)
{
  BitVector sign, exp, sig;
  // 0xbc01 is 1 01111 0000000001 in binary. The exponent comes out still biased and the
  // significand without its hidden bit.
  FloatingPoint::ieee_bv_as_bvs(d_f16, BitVector::from_ui(16, 0xbc01), sign,
                                exp, sig);
  EXPECT_EQ(sign.str(2), "1");
  EXPECT_EQ(exp.str(2), "01111");
  EXPECT_EQ(sig.str(2), "0000000001");
}

TEST_F(FloatingPointTest, FormatTwoThree)
{
  // The templates get the subnormals of (2, 3) wrong everywhere; its values
  // still come out right.
  Type tiny = d_tm.mk_fp_type(2, 3);
  // With 2 exponent bits the bias is 1, so the lowest of the 2 fraction bits is worth 2^0 * 2^-2 =
  // 0.25, the smallest subnormal.
  FloatingPoint quarter(tiny, BitVector::from_ui(5, 1));
  EXPECT_TRUE(quarter.fpissubnormal());
  EXPECT_EQ(quarter.as_bv().to_uint64(), 1u);
  EXPECT_EQ(
      FloatingPoint(d_f16, RoundingMode::RNE, quarter).as_bv().to_uint64(),
      0x3400u);
  // 0.25 + 0.25 and the square root of 0.25 are both 0.5, which is pattern 2 and still subnormal;
  // the remainder of 0.25 by itself is +0.
  EXPECT_EQ(quarter.fpadd(RoundingMode::RNE, quarter).as_bv().to_uint64(), 2u);
  EXPECT_EQ(quarter.fpsqrt(RoundingMode::RNE).as_bv().to_uint64(), 2u);
  EXPECT_EQ(quarter.fprem(quarter).as_bv().to_uint64(), 0u);
}

}  // namespace
}  // namespace vorx
