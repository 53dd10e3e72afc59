// The floating-point eliminations and evaluation rules against FloatingPoint,
// exhaustively over a small format.
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "rewrite/evaluator.h"
#include "rewrite_test_util.h"
#include "util/error.h"

namespace vorx::test {
namespace {

using node::Kind;

// Holds every value of a format small enough to enumerate: 3 exponent bits and a significand of 3
// with its hidden bit give 1 + 3 + 2 = 6 stored bits, so 64 patterns and 4096 operand pairs.
class FpRewriteTest : public RewriteFixture
{
 protected:
  FpRewriteTest() : d_guard(d_nm), d_fp(d_nm.mk_fp_type(3, 3)) {}

  void SetUp() override
  {
    // every bit pattern of the format: NaN, both zeros and infinities,
    // subnormals and normals of both signs
    try
    {
      // The position in d_values is the bit pattern itself, and all 64 are kept even where several
      // patterns are NaN. Later tests rely on this when they index by pattern or stop at 64.
      for (uint64_t bits = 0; bits < 64; ++bits)
      {
        d_values.push_back(
            d_nm.mk_value(FloatingPoint(d_fp, BitVector::from_ui(6, bits))));
      }
    }
    catch (const Error& e)
    {
      // Skipping in SetUp keeps the test body from running, so the tests may assume that d_values
      // is full.
      GTEST_SKIP() << "no floating-point value nodes: " << e.what();
    }
  }

  // Members are built in this order and destroyed in reverse, so the guard exists before the type
  // and the values are made and outlives them.
  fp::SymFpuNM d_guard;
  Type d_fp;
  std::vector<Node> d_values;
};

TEST_F(FpRewriteTest, ComparisonEliminationsFoldToIeeeSemantics)
{
  // Starts at 1 because folding down to a value is expected from that level on; level 0 would
  // leave the eliminated form.
  for (uint8_t level = 1; level <= 2; ++level)
  {
    Rewriter rw(d_env, level);
    for (const Node& a : d_values)
      for (const Node& b : d_values)
      {
        const FloatingPoint& x = a.value<FloatingPoint>();
        const FloatingPoint& y = b.value<FloatingPoint>();
        // IEEE equality: no NaN is equal to anything, +0 equals -0
        EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_EQUAL, {a, b})),
                  d_nm.mk_value(x.fple(y) && y.fple(x)))
            << x.str() << " " << y.str();
        EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_GEQ, {a, b})),
                  d_nm.mk_value(x.fpge(y)));
        EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_GT, {a, b})),
                  d_nm.mk_value(x.fpgt(y)));
        EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_LEQ, {a, b})),
                  d_nm.mk_value(x.fple(y)));
      }
  }
}

TEST_F(FpRewriteTest, FpFpEliminationMatchesTheFieldReading)
{
  Rewriter rw(d_env, 2);
  for (uint64_t bits = 0; bits < 64; ++bits)
  {
    // Splits the pattern into sign, exponent and stored significand, top bits first. For bits = 45
    // (101101) that gives s = 1, e = 3 and m = 1.
    BitVector s = BitVector::from_ui(1, bits >> 5);
    BitVector e = BitVector::from_ui(3, (bits >> 2) & 7);
    BitVector m = BitVector::from_ui(2, bits & 3);
    Node term = d_nm.mk_node(
        Kind::FP_FP, {d_nm.mk_value(s), d_nm.mk_value(e), d_nm.mk_value(m)});
    EXPECT_EQ(rw.rewrite(term),
              d_nm.mk_value(FloatingPoint::fpfp(d_nm, s, e, m)));
  }
}

TEST_F(FpRewriteTest, EvalAgreesWithFloatingPoint)
{
  Rewriter rw(d_env, 2);
  using FP = FloatingPoint;
  auto fpv = [](const Node& n) -> const FP& { return n.value<FP>(); };
  for (RoundingMode mode : {RoundingMode::RNE, RoundingMode::RTZ})
  {
    Node rm = d_nm.mk_value(mode);
    for (const Node& a : d_values)
      for (size_t j = mode == RoundingMode::RNE ? 0 : 1; j < 64; j += 8)
      {
        const Node& b = d_values[j];
        const FP& x = fpv(a);
        const FP& y = fpv(b);
        const std::pair<Kind, Node> ternary[] = {
            {Kind::FP_ADD, d_nm.mk_value(x.fpadd(mode, y))},
            {Kind::FP_MUL, d_nm.mk_value(x.fpmul(mode, y))},
            {Kind::FP_DIV, d_nm.mk_value(x.fpdiv(mode, y))}};
        for (const auto& [k, expected] : ternary)
        {
          std::vector<Node> args{rm, a, b};
          // Each expected value is checked on two paths: through the rewriter's bottom-up eval,
          // and by calling the evaluator directly with the operand list.
          ASSERT_EQ(rw.eval(d_nm.mk_node(k, args)), expected) << k;
          ASSERT_EQ(Evaluator::evaluate(d_nm, k, args, {}), expected) << k;
        }
      }
  }
  for (const Node& a : d_values)
    for (const Node& b : d_values)
    {
      const FP& x = fpv(a);
      const FP& y = fpv(b);
      const std::pair<Kind, Node> binary[] = {
          {Kind::FP_LEQ, d_nm.mk_value(x.fple(y))},
          {Kind::FP_LT, d_nm.mk_value(x.fplt(y))},
          {Kind::FP_REM, d_nm.mk_value(x.fprem(y))}};
      for (const auto& [k, expected] : binary)
      {
        ASSERT_EQ(rw.eval(d_nm.mk_node(k, {a, b})), expected) << k;
        ASSERT_EQ(Evaluator::evaluate(d_nm, k, {a, b}, {}), expected) << k;
      }
      // Asked of the evaluator alone, because rewriting turns these two kinds into FP_LEQ and
      // FP_LT with the operands swapped; that path is covered by
      // ComparisonEliminationsFoldToIeeeSemantics.
      ASSERT_EQ(Evaluator::evaluate(d_nm, Kind::FP_GEQ, {a, b}, {}),
                d_nm.mk_value(x.fpge(y)));
      ASSERT_EQ(Evaluator::evaluate(d_nm, Kind::FP_GT, {a, b}, {}),
                d_nm.mk_value(x.fpgt(y)));
    }
}

TEST_F(FpRewriteTest, UnaryEvalAgreesWithFloatingPoint)
{
  Rewriter rw(d_env, 1);
  using FP = FloatingPoint;
  // Larger in both exponent and significand, so every value of the small format has an exact
  // counterpart and the rounding mode must make no difference to the conversion.
  Type wide = d_nm.mk_fp_type(4, 5);
  for (const Node& a : d_values)
  {
    const FP& x = a.value<FP>();
    const std::pair<Kind, Node> unary[] = {
        {Kind::FP_ABS, d_nm.mk_value(x.fpabs())},
        {Kind::FP_NEG, d_nm.mk_value(x.fpneg())},
        {Kind::FP_IS_INF, d_nm.mk_value(x.fpisinf())},
        {Kind::FP_IS_NAN, d_nm.mk_value(x.fpisnan())},
        {Kind::FP_IS_NEG, d_nm.mk_value(x.fpisneg())},
        {Kind::FP_IS_NORMAL, d_nm.mk_value(x.fpisnormal())},
        {Kind::FP_IS_POS, d_nm.mk_value(x.fpispos())},
        {Kind::FP_IS_SUBNORMAL, d_nm.mk_value(x.fpissubnormal())},
        {Kind::FP_IS_ZERO, d_nm.mk_value(x.fpiszero())}};
    for (const auto& [k, expected] : unary)
    {
      ASSERT_EQ(rw.rewrite(d_nm.mk_node(k, {a})), expected) << k;
      ASSERT_EQ(Evaluator::evaluate(d_nm, k, {a}, {}), expected) << k;
    }
    for (RoundingMode mode :
         {RoundingMode::RNA, RoundingMode::RNE, RoundingMode::RTN,
          RoundingMode::RTP, RoundingMode::RTZ})
    {
      Node rm = d_nm.mk_value(mode);
      ASSERT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_SQRT, {rm, a})),
                d_nm.mk_value(x.fpsqrt(mode)));
      ASSERT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_RTI, {rm, a})),
                d_nm.mk_value(x.fprti(mode)));
      ASSERT_EQ(
          rw.rewrite(d_nm.mk_node(Kind::FP_TO_FP_FROM_FP, {rm, a}, {4, 5})),
          d_nm.mk_value(FP(wide, mode, x)));
      // Computes a * a + a with a single rounding at the end.
      ASSERT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_FMA, {rm, a, a, a})),
                d_nm.mk_value(x.fpfma(mode, x, x)));
    }
  }
  for (uint64_t bits = 0; bits < 64; ++bits)
  {
    Node bv = bv_value(6, bits);
    // Reinterprets the six bits as a float, so the result is the value stored at that index. The
    // two conversions after it read the same bits as an integer and round it.
    ASSERT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_TO_FP_FROM_BV, {bv}, {3, 3})),
              d_values[bits]);
    Node rm = d_nm.mk_value(RoundingMode::RTP);
    const BitVector& v = bv.value<BitVector>();
    // The last argument chooses the signed reading. Pattern 32 is -32 here, and rounding up stops
    // at the lowest finite value, -14; read as unsigned below, it is 32 and rounds up to
    // +infinity.
    ASSERT_EQ(
        rw.rewrite(d_nm.mk_node(Kind::FP_TO_FP_FROM_SBV, {rm, bv}, {3, 3})),
        d_nm.mk_value(FP(d_fp, RoundingMode::RTP, v, true)));
    ASSERT_EQ(
        rw.rewrite(d_nm.mk_node(Kind::FP_TO_FP_FROM_UBV, {rm, bv}, {3, 3})),
        d_nm.mk_value(FP(d_fp, RoundingMode::RTP, v, false)));
  }
}

TEST_F(FpRewriteTest, EvaluatorRefusesOtherKinds)
{
  // FP_SUB has no rule of its own here: the rewriter replaces it with FP_ADD and a negated
  // operand. FP_GEQ and FP_GT are eliminated as well, yet the evaluator accepts them, so being
  // eliminated does not decide what it refuses.
  EXPECT_THROW(
      Evaluator::evaluate(
          d_nm, Kind::FP_SUB,
          {d_nm.mk_value(RoundingMode::RNE), d_values[1], d_values[2]}, {}),
      Error);
}

}  // namespace
}  // namespace vorx::test
