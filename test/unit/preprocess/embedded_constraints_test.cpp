/*
 * Checks the pass that takes an asserted formula as true, or the operand of an asserted negation
 * as false, and puts that value in its place inside the other assertions. Random windows check
 * equivalence, tables pin the exact nodes, and the log and statistics tests tell formulas recorded
 * as keys from replacements made. The recorded values follow the levels of d_mgr, and with unsat
 * cores enabled the pass does nothing.
 */
#include "preprocess/pass/embedded_constraints.h"
#include "pass_fixture.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::test {
namespace {

class EmbeddedConstraintsTest : public PassTest
{};

TEST_F(EmbeddedConstraintsTest, KeepsTheWindowEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) {
        // The pass is a temporary, so what it recorded for one window does not reach the next.
        pass::PassEmbeddedConstraints(env(), &d_mgr).apply(w);
      },
      false);
  EXPECT_GT(changed, 20u);
}

TEST_F(EmbeddedConstraintsTest, AssertedFormulasBecomeValuesBelowTheTop)
{
  Node p = boolean(), q = boolean(), r = boolean();
  Node t = d_nm.mk_value(true), f = d_nm.mk_value(false);
  Node np = mk(Kind::NOT, {p});
  // Values are put in without simplifying: (or true q) stays an OR here, whereas process() also
  // rewrites its result.
  struct Case
  {
    std::vector<Node> assertions, expected;
  } cases[] = {
      {{p, mk(Kind::OR, {p, q})}, {p, mk(Kind::OR, {t, q})}},
      {{np, mk(Kind::AND, {p, r})}, {np, mk(Kind::AND, {f, r})}},
      // The first of p and (not p) decides; the top nodes stay.
      {{p, np, mk(Kind::OR, {p, q})}, {p, np, mk(Kind::OR, {t, q})}},
      {{np, p, mk(Kind::OR, {p, q})}, {np, p, mk(Kind::OR, {f, q})}},
  };
  for (const Case& c : cases)
  {
    // A stack of its own lets the window of a case hold just its assertions, without those of the
    // cases before.
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : c.assertions) stack.push_back(a);
    AssertionVector w(stack.view());
    pass::PassEmbeddedConstraints ec(env(), &d_mgr);
    ec.apply(w);
    EXPECT_EQ(contents(w), c.expected);
  }
}

TEST_F(EmbeddedConstraintsTest, LogsAndCounts)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Node p = boolean(), q = boolean();
  // The value true is skipped, which leaves p, the OR and the second p as the 3 found. The single
  // replacement is p inside the OR, since a p at the top stays.
  assert_all({d_nm.mk_value(true), p, mk(Kind::OR, {p, q}), p});
  pass::PassEmbeddedConstraints ec(env(), &d_mgr);
  AssertionVector w = window();
  testing::internal::CaptureStdout();
  ec.apply(w);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Apply embedded constraints preprocessing pass"),
            std::string::npos);
  // Every non-value assertion counts, also a key met before.
  EXPECT_NE(out.find("Found 3 new substitutions"), std::string::npos) << out;
  EXPECT_NE(out.find("1 embedded constraint substitutions"), std::string::npos)
      << out;
  EXPECT_EQ(env().statistics().get().at(
                "preprocess::embedded_constraints::num_substs"),
            "1");
}

TEST_F(EmbeddedConstraintsTest, ValuesOnlyRecordNothing)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  assert_all({d_nm.mk_value(true)});
  pass::PassEmbeddedConstraints ec(env(), &d_mgr);
  AssertionVector w = window();
  testing::internal::CaptureStdout();
  ec.apply(w);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Found 0 new substitutions"), std::string::npos) << out;
  // The line with the number of replacements is left out when there are none.
  EXPECT_EQ(out.find("embedded constraint substitutions"), std::string::npos);
}

TEST_F(EmbeddedConstraintsTest, InactiveWithUnsatCores)
{
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Node p = boolean(), q = boolean();
  Node pq = mk(Kind::OR, {p, q});
  assert_all({p, pq});
  pass::PassEmbeddedConstraints ec(env(), &d_mgr);
  AssertionVector w = window();
  testing::internal::CaptureStdout();
  ec.apply(w);
  // No output even at log level 1: the pass returns before its first message.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(contents(w), (std::vector<Node>{p, pq}));
  // p is asserted but not recorded, so process() does no more than rewrite.
  EXPECT_EQ(ec.process(pq), env().rewriter().rewrite(pq));
}

TEST_F(EmbeddedConstraintsTest, PopForgetsSubstitutions)
{
  Node p = boolean(), q = boolean();
  Node pq = mk(Kind::OR, {p, q});
  // Made before the push, so the same pass object is asked on both sides of the pop.
  pass::PassEmbeddedConstraints ec(env(), &d_mgr);
  d_mgr.push();
  assert_all({p});
  AssertionVector w = window();
  ec.apply(w);
  Node t = d_nm.mk_value(true);
  EXPECT_EQ(ec.process(pq), env().rewriter().rewrite(mk(Kind::OR, {t, q})));
  d_mgr.pop();
  EXPECT_EQ(ec.process(pq), env().rewriter().rewrite(pq));
}

}  // namespace
}  // namespace vorx::preprocess::test
