/*
 * Runs the model check and the unsat-core check against small 4-bit problems, looking at both
 * verdicts: whether check() passes and whether it was inconclusive. Each test sets options first,
 * builds a SolvingContext from them, asserts formulas and then constructs a checker on that
 * context. Some tests deliberately skip solve(), so that the checker meets values or a core that
 * do not fit the assertions.
 */
#include <gtest/gtest.h>

#include <string>

#include "bv/bitvector.h"
#include "check/check_model.h"
#include "check/check_unsat_core.h"
#include "common/oracle.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

class CheckTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  // Bases are built before members, so d_nm does not exist yet here; TermBuilder may only bind the
  // reference.
  CheckTest() : TermBuilder(d_nm) {}
  /** x + y = 5 and x < y over 4 bits. */
  void assert_sat(SolvingContext& ctx)
  {
    Type bv4 = d_nm.mk_bv_type(4);
    d_x = d_nm.mk_const(bv4, "x");
    d_y = d_nm.mk_const(bv4, "y");
    // Addition wraps modulo 16: x = 0, y = 5 is a model, and so is x = 6, y = 15, since 21 mod 16
    // = 5. Tests should not expect one particular model.
    ctx.assert_formula(d_nm.mk_node(
        Kind::EQUAL, {d_nm.mk_node(Kind::BV_ADD, {d_x, d_y}), bv_value(4, 5)}));
    ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {d_x, d_y}));
  }

  NodeManager d_nm;
  option::Options d_options;
  Node d_x, d_y;
};

TEST_F(CheckTest, ModelOfSatisfiableProblemPasses)
{
  d_options.set(Option::CHECK_MODEL, true);
  d_options.set(Option::LOG_LEVEL, uint64_t{2});
  SolvingContext ctx(d_nm, d_options, "main");
  assert_sat(ctx);
  testing::internal::CaptureStdout();
  Result res = ctx.solve();
  check::CheckModel check(ctx);
  bool passed = check.check();
  // The capture ends before the first ASSERT, which returns from the test on failure and would
  // otherwise leave stdout captured.
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(res, Result::SAT);
  EXPECT_TRUE(passed);
  EXPECT_FALSE(check.inconclusive());
  EXPECT_NE(out.find("*** check model"), std::string::npos);
  EXPECT_NE(out.find("check: x = "), std::string::npos) << out;
  EXPECT_NE(out.find("check: y = "), std::string::npos) << out;
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
}

TEST_F(CheckTest, ModelContradictingAssertionsFails)
{
  // Before any check the values are not a model of the assertions.
  d_options.set(Option::CHECK_MODEL, true);
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = d_nm.mk_const(d_nm.mk_bv_type(4));
  ctx.assert_formula(d_nm.mk_node(Kind::EQUAL, {x, bv_value(4, 9)}));
  // If the unsolved value happened to be 9, the assertion would hold and there would be nothing to
  // refute.
  if (ctx.get_value(x) == bv_value(4, 9)) GTEST_SKIP();
  check::CheckModel check(ctx);
  EXPECT_FALSE(check.check());
  EXPECT_FALSE(check.inconclusive());
}

TEST_F(CheckTest, ChecksThatDoNotApplyPass)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = d_nm.mk_const(d_nm.mk_bv_type(4));
  ctx.assert_formula(d_nm.mk_node(Kind::EQUAL, {x, bv_value(4, 9)}));
  // Neither check option is set here, so both checks pass although nothing was solved.
  EXPECT_TRUE(check::CheckModel(ctx).check());
  EXPECT_TRUE(check::CheckUnsatCore(ctx).check());
  option::Options core_check;
  core_check.set(Option::CHECK_UNSAT_CORE, true);
  SolvingContext ctx2(d_nm, core_check, "main");
  ctx2.assert_formula(d_nm.mk_node(Kind::EQUAL, {x, bv_value(4, 9)}));
  // Without produce-unsat-cores the empty core is never checked.
  EXPECT_TRUE(check::CheckUnsatCore(ctx2).check());
}

TEST_F(CheckTest, UnsatCoreConfirmedAndRefuted)
{
  d_options.set(Option::CHECK_UNSAT_CORE, true);
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = d_nm.mk_const(d_nm.mk_bv_type(4));
  Node y = d_nm.mk_const(d_nm.mk_bv_type(4));
  ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {y, x}));
  ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {x, bv_value(4, 3)}));
  // This contradicts the previous assertion: x is at most 2 there and at least 8 here. The first
  // assertion, y < x, is not needed for unsatisfiability.
  ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {bv_value(4, 7), x}));
  // Before the check the engine knows no core: the empty one is refuted.
  EXPECT_FALSE(check::CheckUnsatCore(ctx).check());
  testing::internal::CaptureStdout();
  Result res = ctx.solve();
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(res, Result::UNSAT);
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  check::CheckUnsatCore check(ctx);
  EXPECT_TRUE(check.check());
  EXPECT_FALSE(check.inconclusive());
}

}  // namespace
}  // namespace vorx
