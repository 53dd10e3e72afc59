// Floating-point values as node payloads, and the thread's node manager.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fp/floating_point.h"
#include "fp/floating_point_type_info.h"
#include "fp/symfpu_nm.h"
#include "node/node_manager.h"
#include "node/node_utils.h"

namespace vorx {
namespace {

// Builds 16-bit values (5 exponent bits, 11 significand bits counting the hidden one) from raw
// patterns. No SymFpuNM guard is installed by the fixture, which lets a test observe the unset
// state.
class FloatingPointNode : public ::testing::Test
{
 protected:
  FloatingPoint f16(uint64_t bits)
  {
    return FloatingPoint(d_f16, BitVector::from_ui(16, bits));
  }

  NodeManager d_nm;
  // Initialised from d_nm, so it must stay declared after it.
  Type d_f16 = d_nm.mk_fp_type(5, 11);
};

TEST_F(FloatingPointNode, ValuesAreHashConsed)
{
  Node one = d_nm.mk_value(f16(0x3c00));
  EXPECT_EQ(one, d_nm.mk_value(f16(0x3c00)));
  EXPECT_TRUE(one.is_value());
  EXPECT_EQ(one.type(), d_f16);
  EXPECT_EQ(one.value<FloatingPoint>(), f16(0x3c00));
  // Every NaN is one value; the zeros are two.
  EXPECT_EQ(d_nm.mk_value(f16(0x7e00)), d_nm.mk_value(f16(0xfc01)));
  EXPECT_NE(d_nm.mk_value(f16(0x0000)), d_nm.mk_value(f16(0x8000)));
  EXPECT_NE(one, d_nm.mk_value(f16(0x3c01)));
  // The same bits in another format make another value of another sort.
  Type other = d_nm.mk_fp_type(6, 10);
  // Both formats are 16 bits wide, yet 0x3c00 reads as 1.0 in (5, 11) and as 0.5 in (6, 10), so
  // the sort has to be part of a value's identity.
  Node same_bits =
      d_nm.mk_value(FloatingPoint(other, BitVector::from_ui(16, 0x3c00)));
  EXPECT_NE(one, same_bits);
  EXPECT_EQ(same_bits.type(), other);
}

TEST_F(FloatingPointNode, DefaultValueIsPositiveZero)
{
  Node zero = node::utils::mk_default_value(d_nm, d_f16);
  EXPECT_EQ(zero, d_nm.mk_value(FloatingPoint::fpzero(d_f16, false)));
  EXPECT_EQ(zero.value<FloatingPoint>().as_bv().to_uint64(), 0u);
}

TEST_F(FloatingPointNode, GuardInstallsAndRestores)
{
  EXPECT_EQ(fp::SymFpuNM::s_nm, nullptr);
  {
    fp::SymFpuNM outer(d_nm);
    EXPECT_EQ(fp::SymFpuNM::s_nm, &d_nm);
    // A type info made from bare widths finds its sort through the installed manager, here d_nm.
    EXPECT_EQ(FloatingPointTypeInfo(5, 11).get_type(), d_f16);
    NodeManager other;
    try
    {
      // Unwinding destroys the inner guard, which must put back the outer manager and not simply
      // clear the pointer.
      fp::SymFpuNM inner(other);
      EXPECT_EQ(fp::SymFpuNM::s_nm, &other);
      throw std::runtime_error("leave");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(fp::SymFpuNM::s_nm, &d_nm);
  }
  EXPECT_EQ(fp::SymFpuNM::s_nm, nullptr);
}

TEST_F(FloatingPointNode, FieldMakers)
{
  // The format follows from the field widths: 5 exponent bits and 10 fraction bits plus the hidden
  // one give (5, 11). The exponent field is biased by 15, so 15 means 2^0.
  FloatingPoint one =
      FloatingPoint::fpfp(d_nm, BitVector::mk_zero(1),
                          BitVector::from_ui(5, 15), BitVector::mk_zero(10));
  EXPECT_EQ(one, f16(0x3c00));
  EXPECT_EQ(one.size().get_type(), d_f16);
  // Unpacked fields: 1.5 * 2^1.
  Type wide = d_nm.mk_fp_type(6, 11);
  // In this form the exponent is unbiased. Widths 6 and 10 again yield a significand size one
  // larger, hence the sort (6, 11).
  FloatingPoint three = FloatingPoint::from_unpacked(
      d_nm, BitVector::mk_zero(1), BitVector::from_ui(6, 1),
      BitVector::from_ui(10, 0x300));
  EXPECT_EQ(three.size().get_type(), wide);
  EXPECT_FALSE(three.fpisnan() || three.fpisinf() || three.fpiszero());
}

}  // namespace
}  // namespace vorx
