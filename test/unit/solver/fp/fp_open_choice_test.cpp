// SMT-LIB leaves some results open: fp.min and fp.max of zeros of opposite
// sign, and fp.to_ubv / fp.to_sbv of NaN, infinities and out-of-range values.
// Each open result is any value, as long as it is a function of the
// arguments: nothing may decide it for the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"
#include "util/result.h"

namespace vorx::fp::test {

using node::Kind;

class FpOpenChoiceTest : public ::testing::Test
{
 protected:
  Node zero(bool negative)
  {
    return d_nm.mk_value(FloatingPoint::fpzero(d_f32, negative));
  }
  Node eq(const Node& a, const Node& b)
  {
    return d_nm.mk_node(Kind::EQUAL, {a, b});
  }

  Result solve(const std::vector<Node>& assertions)
  {
    SolvingContext ctx(d_nm, d_options);
    for (const Node& a : assertions) ctx.assert_formula(a);
    return ctx.solve();
  }

  NodeManager d_nm;
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
  Type d_f32 = d_nm.mk_fp_type(8, 24);
  Node d_x = d_nm.mk_const(d_f32);
  Node d_y = d_nm.mk_const(d_f32);
};

TEST_F(FpOpenChoiceTest, MinAndMaxOfOppositeZeros)
{
  std::vector<Node> zeros{eq(d_x, zero(false)), eq(d_y, zero(true))};
  Node min_xy = d_nm.mk_node(Kind::FP_MIN, {d_x, d_y});
  Node min_yx = d_nm.mk_node(Kind::FP_MIN, {d_y, d_x});
  Node max_xy = d_nm.mk_node(Kind::FP_MAX, {d_x, d_y});
  std::vector<Node> sat_cases{
      eq(min_xy, zero(false)),
      eq(min_xy, zero(true)),
      d_nm.mk_node(Kind::DISTINCT, {min_xy, min_yx}),
      d_nm.mk_node(Kind::DISTINCT, {min_xy, max_xy}),
      eq(max_xy, zero(true)),
  };
  for (const Node& c : sat_cases)
  {
    std::vector<Node> assertions = zeros;
    assertions.push_back(c);
    EXPECT_EQ(solve(assertions), Result::SAT) << c;
  }
  // A function of its arguments, and always one of the zeros.
  std::vector<Node> assertions = zeros;
  assertions.push_back(d_nm.mk_node(
      Kind::DISTINCT, {min_xy, d_nm.mk_node(Kind::FP_MIN, {d_x, d_y})}));
  EXPECT_EQ(solve(assertions), Result::UNSAT);
  assertions = zeros;
  assertions.push_back(d_nm.mk_node(
      Kind::NOT, {d_nm.mk_node(Kind::FP_IS_ZERO,
                               {d_nm.mk_node(Kind::FP_MAX, {d_y, d_x})})}));
  EXPECT_EQ(solve(assertions), Result::UNSAT);
  // Where the result is defined, it is.
  assertions = {eq(d_x, zero(false)), eq(d_y, zero(false)),
                d_nm.mk_node(Kind::DISTINCT, {min_xy, zero(false)})};
  EXPECT_EQ(solve(assertions), Result::UNSAT);
}

TEST_F(FpOpenChoiceTest, ConversionsOfSpecialValues)
{
  Node rne = d_nm.mk_value(RoundingMode::RNE);
  Node inf = d_nm.mk_value(FloatingPoint::fpinf(d_f32, false));
  auto to_ubv = [&](const Node& x) {
    return d_nm.mk_node(Kind::FP_TO_UBV, {rne, x}, {8});
  };
  Node five = d_nm.mk_value(BitVector::from_ui(8, 5));
  EXPECT_EQ(solve({eq(to_ubv(inf), five)}), Result::SAT);
  EXPECT_EQ(solve({eq(d_nm.mk_node(Kind::FP_TO_SBV, {rne, inf}, {8}), five)}),
            Result::SAT);
  // 300 does not fit in 8 bits: free too.
  Node big = d_nm.mk_value(
      FloatingPoint::from_real(d_nm, d_f32, RoundingMode::RNE, "300.0"));
  EXPECT_EQ(solve({eq(to_ubv(big), five)}), Result::SAT);
  // Two NaNs written with different bits are one value: one result.
  Node a = d_nm.mk_const(d_f32), b = d_nm.mk_const(d_f32);
  Node nan_a = d_nm.mk_node(Kind::FP_TO_FP_FROM_BV,
                            {d_nm.mk_value(BitVector::from_ui(32, 0x7fc00000))},
                            {8, 24});
  Node nan_b = d_nm.mk_node(Kind::FP_TO_FP_FROM_BV,
                            {d_nm.mk_value(BitVector::from_ui(32, 0xffa00001))},
                            {8, 24});
  EXPECT_EQ(solve({eq(a, nan_a), eq(b, nan_b),
                   d_nm.mk_node(Kind::DISTINCT, {to_ubv(a), to_ubv(b)})}),
            Result::UNSAT);
  // Different rounding modes may give different results.
  Node rtz = d_nm.mk_value(RoundingMode::RTZ);
  EXPECT_EQ(solve({eq(a, nan_a),
                   d_nm.mk_node(Kind::DISTINCT,
                                {to_ubv(a), d_nm.mk_node(Kind::FP_TO_UBV,
                                                         {rtz, a}, {8})})}),
            Result::SAT);
  // Defined results are fixed: 2.5 rounds to 2 under RNE.
  Node two_half = d_nm.mk_value(
      FloatingPoint::from_real(d_nm, d_f32, RoundingMode::RNE, "2.5"));
  EXPECT_EQ(solve({d_nm.mk_node(
                Kind::DISTINCT,
                {to_ubv(two_half), d_nm.mk_value(BitVector::from_ui(8, 2))})}),
            Result::UNSAT);
}

}  // namespace vorx::fp::test
