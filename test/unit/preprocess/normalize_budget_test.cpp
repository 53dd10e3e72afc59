// The work budget of the normalisation passes: terms over shared sums and
// products whose flattening or distribution grows far beyond their DAG stop
// the pass, leave the assertions as they were and are counted; below the
// budget nothing changes.
#include <limits>
#include <random>

#include "pass_fixture.h"
#include "preprocess/pass/normalize.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassNormalize;

constexpr uint64_t s_no_limit = std::numeric_limits<uint64_t>::max();

class NormalizeBudgetTest : public PassTest
{
 protected:
  uint64_t stops()
  {
    auto stats = env().statistics().get();
    auto it = stats.find("preprocess::normalize::num_budget_stops");
    return it == stats.end() ? 0 : std::stoull(it->second);
  }
  /** One apply of a fresh pass on fresh assertions; the window contents. */
  std::vector<Node> run(const std::vector<Node>& assertions, uint64_t factor,
                        std::string* log = nullptr)
  {
    PassNormalize no(env(), &d_mgr);
    // 0 keeps the defaults; any other factor goes without a floor.
    if (factor != 0) no.set_budget(factor, 0);
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : assertions) stack.push_back(a);
    AssertionVector w(stack.view());
    if (log != nullptr) testing::internal::CaptureStdout();
    no.apply(w);
    if (log != nullptr) *log = testing::internal::GetCapturedStdout();
    return contents(w);
  }
  /** v_k = v_(k-1) + v_(k-1) * c_k with every definition substituted. */
  Node chain(uint64_t length, uint64_t width)
  {
    std::mt19937_64 rng(7);
    Node cur = bv(width);
    for (uint64_t k = 0; k < length; ++k)
    {
      Node c = d_nm.mk_value(BitVector::from_ui(width, rng() | 1));
      cur = mk(Kind::BV_ADD, {cur, mk(Kind::BV_MUL, {cur, c})});
    }
    return cur;
  }
  /** Newton's iteration x' = x * (2 - a * x) from x = 2 - a, `steps`
   * times: a * x is 1 for every odd a once steps reaches the width. */
  Node newton(const Node& a, uint64_t steps)
  {
    uint64_t w = width(a);
    Node two = val(w, 2);
    Node x = mk(Kind::BV_SUB, {two, a});
    for (uint64_t i = 1; i < steps; ++i)
    {
      Node ax = mk(Kind::BV_MUL, {a, x});
      x = mk(Kind::BV_MUL, {x, mk(Kind::BV_SUB, {two, ax})});
    }
    return x;
  }
  Node rewritten(const Node& n) { return env().rewriter().rewrite(n); }

  backtrack::BacktrackManager d_mgr;
};

TEST_F(NormalizeBudgetTest, SharedSumChainStopsAtTheBudget)
{
  // Each sum of the chain flattens into all the products below it: the
  // maps grow with the square of the length, the DAG only linearly.
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Node e = rewritten(mk(Kind::EQUAL, {chain(600, 32), val(32, 1)}));
  std::string log;
  uint64_t before = stops();
  EXPECT_EQ(run({e}, 0, &log), std::vector<Node>{e});
  EXPECT_EQ(stops(), before + 1);
  EXPECT_NE(log.find("Normalization pass 2 stopped at its budget of"),
            std::string::npos)
      << log;
}

TEST_F(NormalizeBudgetTest, StopInPass1LeavesTheAssertion)
{
  Node x = bv(3), y = bv(3), a = bv(3), b = bv(3);
  auto add = [&](const Node& p, const Node& q) {
    return mk(Kind::BV_ADD, {p, q});
  };
  Node e = mk(Kind::BV_ULT, {add(add(x, a), b), add(add(y, a), b)});
  Node f = mk(Kind::BV_ULT, {add(add(a, x), y), add(add(b, x), y)});
  // With the default budget the pass commits; with one unit per input node
  // it stops in pass 1 and leaves the assertion as it was.
  std::vector<Node> normal = run({e}, 0);
  ASSERT_NE(normal, std::vector<Node>{e});
  uint64_t before = stops();
  EXPECT_EQ(run({e}, 1), std::vector<Node>{e});
  EXPECT_GT(stops(), before);
  before = stops();
  EXPECT_EQ(run({e}, s_no_limit), normal);
  std::vector<Node> both = run({e, f}, 0);
  EXPECT_EQ(stops(), before);
  ASSERT_NE(both[1], f);
  expect_equivalent({e, f}, both);
  // Any budget leaves the window equivalent.
  for (uint64_t factor = 1; factor < 40 && !HasFailure(); factor += 3)
  {
    expect_equivalent({e, f}, run({e, f}, factor));
  }
}

TEST_F(NormalizeBudgetTest, NewtonIterationStaysEquivalent)
{
  // Distributing the products of Newton's iteration multiplies out a
  // polynomial of exponential degree: the default budget stops it, and
  // whatever the budget, the result keeps the meaning of the input.
  for (uint64_t w : {3, 4, 5})
  {
    Node a = bv(w);
    Node odd = mk(Kind::EQUAL, {mk(Kind::BV_EXTRACT, {a}, {0, 0}), val(1, 1)});
    Node e = mk(Kind::EQUAL, {mk(Kind::BV_MUL, {a, newton(a, w)}), val(w, 1)});
    std::vector<Node> input{rewritten(odd), rewritten(e)};
    for (uint64_t factor : {uint64_t{0}, uint64_t{1}, s_no_limit})
    {
      expect_equivalent(input, run(input, factor));
    }
  }
  Node a = bv(12);
  Node e = rewritten(
      mk(Kind::EQUAL, {mk(Kind::BV_MUL, {a, newton(a, 12)}), val(12, 1)}));
  uint64_t before = stops();
  EXPECT_EQ(run({e}, 0), std::vector<Node>{e});
  EXPECT_EQ(stops(), before + 1);
}

TEST_F(NormalizeBudgetTest, BelowTheBudgetNothingChanges)
{
  // Random windows: wherever the default budget did not stop the pass, its
  // result is the one without any budget.
  engine_test::PassShapedFormula gen(d_nm, 17, 4);
  uint64_t num_compared = 0;
  for (int n = 0; n < 150 && !HasFailure(); ++n)
  {
    gen.new_constants(2, 1);
    std::vector<Node> input;
    for (uint64_t i = 0, k = gen.pick(1, 3); i < k; ++i)
    {
      input.push_back(gen.formula(3));
    }
    uint64_t before = stops();
    std::vector<Node> bounded = run(input, 0);
    if (stops() != before) continue;
    ++num_compared;
    EXPECT_EQ(bounded, run(input, s_no_limit));
  }
  EXPECT_GT(num_compared, 100u);
}

}  // namespace
}  // namespace vorx::preprocess::test
