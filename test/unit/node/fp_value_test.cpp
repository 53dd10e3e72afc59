// Floating-point values as node payloads.
#include "fp/floating_point.h"
#include "node/node_utils.h"
#include "node_test_fixture.h"

namespace vorx::test {
namespace {

TEST_F(NodeTest, FloatingPointValuesAreShared)
{
  Node pz = d_nm.mk_value(FloatingPoint::fpzero(d_fp, false));
  Node nz = d_nm.mk_value(FloatingPoint::fpzero(d_fp, true));
  EXPECT_EQ(pz, d_nm.mk_value(FloatingPoint::fpzero(d_fp, false)));
  EXPECT_NE(pz, nz);  // +0 and -0 are different values
  EXPECT_EQ(pz.type(), d_fp);
  // Equal fields in another format are another value.
  Node pz16 = d_nm.mk_value(FloatingPoint::fpzero(d_fp16, false));
  // Both are +0 with all bits clear, so only the format tells them apart; it has to take part in
  // the comparison.
  EXPECT_NE(pz, pz16);
  EXPECT_EQ(pz16.type(), d_fp16);
  Node nan = d_nm.mk_value(FloatingPoint::fpnan(d_fp));
  EXPECT_EQ(nan, d_nm.mk_value(FloatingPoint::fpnan(d_fp)));
  EXPECT_TRUE(nan.value<FloatingPoint>().fpisnan());
  EXPECT_TRUE(nz.value<FloatingPoint>().fpisneg());
}

TEST_F(NodeTest, FloatingPointValueDefaultAndText)
{
  // The default is +0. Its 16 bits print as sign, 5 exponent bits and 10 significand bits, because
  // the 11 of the format includes the hidden bit.
  Node def = node::utils::mk_default_value(d_nm, d_fp16);
  EXPECT_EQ(def, d_nm.mk_value(FloatingPoint::fpzero(d_fp16, false)));
  EXPECT_EQ(def.str(), "(fp #b0 #b00000 #b0000000000)");
  EXPECT_EQ(def.str(10), "(fp (_ bv0 1) (_ bv0 5) (_ bv0 10))");
}

TEST_F(NodeTest, FloatingPointValuesSurviveTableGrowth)
{
  std::vector<Node> values;
  for (uint64_t i = 0; i < 200; ++i)
  {
    // The patterns run from 0x3c00, which is 1.0 in this format, to 0x3c00 + 1393. That stays
    // below the infinities and NaNs, so all 200 values are distinct.
    BitVector bits = BitVector::from_ui(16, 0x3c00 + i * 7, false);
    values.push_back(d_nm.mk_value(FloatingPoint(d_fp16, bits)));
  }
  // Dropping every third handle mixes erases with the growth; the values next to the dropped ones
  // must still be found.
  for (uint64_t i = 0; i < 200; i += 3) values[i] = Node();
  for (uint64_t i = 1; i < 200; i += 3)
  {
    BitVector bits = BitVector::from_ui(16, 0x3c00 + i * 7, false);
    EXPECT_EQ(values[i], d_nm.mk_value(FloatingPoint(d_fp16, bits)));
  }
}

}  // namespace
}  // namespace vorx::test
