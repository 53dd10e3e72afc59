/*
 * Checks the bit-vector wrapper in its signed and unsigned forms on small literals, by binary text
 * or truth value. The tests cover what signedness changes, how widths change, the constants, and
 * the errors thrown when a width or value does not fit.
 */
#include "fp/symfpu_bv.h"

#include <gtest/gtest.h>

#include "util/error.h"

namespace vorx::fp {
namespace {

using SBV = SymFpuBV<true>;
using UBV = SymFpuBV<false>;

TEST(SymFpuBV, SignedAndUnsignedReadTheSameBitsDifferently)
{
  EXPECT_TRUE(UBV(8, 0x80) > UBV(8, 0x7f));
  // 0x80 is 128 unsigned but -128 signed, while 0x7f is 127 in both, so the order flips.
  EXPECT_TRUE(UBV(8, 0x80).toSigned() < UBV(8, 0x7f).toSigned());
  EXPECT_EQ(UBV::maxValue(4).str(), "1111");
  EXPECT_EQ(SBV::maxValue(4).str(), "0111");
  EXPECT_EQ(SBV::minValue(4).str(), "1000");
  EXPECT_EQ(UBV::minValue(4).str(), "0000");
  EXPECT_EQ((UBV(4, 8) >> UBV(4, 1)).str(), "0100");
  EXPECT_EQ((UBV(4, 8).toSigned() >> SBV(4, 1)).str(), "1100");
  EXPECT_EQ((UBV(4, 9) / UBV(4, 2)).str(), "0100");
  EXPECT_EQ((UBV(4, 9).toSigned() / SBV(4, 2)).str(), "1101");  // -7 / 2 = -3
}

TEST(SymFpuBV, WidthChanges)
{
  UBV x(UBV(4, 10));
  EXPECT_EQ(x.resize(4).str(), "1010");
  EXPECT_EQ(x.resize(6).str(), "001010");
  // The top bit of 1010 is set, so the signed form widens with ones where the unsigned one used
  // zeros.
  EXPECT_EQ(x.toSigned().resize(6).str(), "111010");
  EXPECT_EQ(x.resize(2).str(), "10");
  EXPECT_EQ(x.contract(1).str(), "010");
  EXPECT_EQ(x.matchWidth(UBV::zero(7)).str(), "0001010");
  EXPECT_EQ(x.append(UBV(2, 1)).str(), "101001");
  // The upper index comes first and both are included: bits 2 and 1 of 1010 are 0 and 1.
  EXPECT_EQ(x.extract(2, 1).str(), "01");
  // The sign fill of this shift holds for the unsigned form too.
  EXPECT_EQ(UBV(4, 8).signExtendRightShift(UBV(2, 1)).str(), "1100");
}

TEST(SymFpuBV, ConstantsAndPredicates)
{
  EXPECT_EQ(UBV(true).str(), "1");
  EXPECT_EQ(SBV(false).str(), "0");
  EXPECT_TRUE(UBV::allOnes(3).isAllOnes());
  EXPECT_TRUE(UBV::zero(3).isAllZeros());
  EXPECT_EQ((-SBV::one(3)).str(), "111");
  EXPECT_EQ(UBV::allOnes(3).increment().str(), "000");
  EXPECT_EQ(UBV::zero(3).decrement().str(), "111");
  EXPECT_TRUE(UBV(3, 5) == UBV(3, 5));
  EXPECT_FALSE(UBV(3, 5) == UBV(3, 4));
}

TEST(SymFpuBV, ImpossibleWidthsAreRefused)
{
  UBV x(4, 3);
  EXPECT_THROW(x.extract(4, 0), Error);
  EXPECT_THROW(x.extract(1, 2), Error);
  EXPECT_THROW(x.contract(4), Error);
  // In 32 bits, 4 plus this amount wraps to 3, so a check on the sum alone would miss it.
  EXPECT_THROW(x.extend(static_cast<uint32_t>(-1)), Error);
  EXPECT_THROW(x.matchWidth(UBV::zero(3)), Error);
  EXPECT_THROW(x + UBV(5, 1), Error);
  EXPECT_THROW(x < UBV(5, 1), Error);
  EXPECT_THROW(UBV::zero(0), Error);
  EXPECT_THROW(UBV(3, 8), Error);  // a value that does not fit
  EXPECT_THROW(x.signExtendRightShift(UBV(5, 1)), Error);
}

}  // namespace
}  // namespace vorx::fp
