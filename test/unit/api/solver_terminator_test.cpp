// A client terminator stops checks that need search; replacing or removing
// it takes effect at the next check.
#include "solver_fixture.h"
#include "vorlanix/terminator.h"

namespace vorlanix::test {

namespace {

class CountingTerminator : public Terminator
{
 public:
  explicit CountingTerminator(bool answer) : d_answer(answer) {}
  bool terminate() override
  {
    ++d_calls;
    return d_answer;
  }
  uint64_t calls() const { return d_calls; }

 private:
  bool d_answer;
  uint64_t d_calls = 0;
};

}  // namespace

class SolverTerminatorTest : public SolverTest
{
 protected:
  /** x * y = 143, neither is 1: needs search, not only preprocessing. */
  void assert_factoring()
  {
    d_solver.assert_formula(
        mk(Kind::EQUAL, {mk(Kind::BV_MUL, {d_x, d_y}), bv(143)}));
    d_solver.assert_formula(mk(Kind::DISTINCT, {d_x, bv(1)}));
    d_solver.assert_formula(mk(Kind::DISTINCT, {d_y, bv(1)}));
  }
};

TEST_F(SolverTerminatorTest, StoppingTerminatorGivesUnknown)
{
  assert_factoring();
  CountingTerminator stop(true);
  d_solver.configure_terminator(&stop);
  EXPECT_EQ(d_solver.check_sat(), Result::UNKNOWN);
  EXPECT_GT(stop.calls(), 0u);
  d_solver.configure_terminator(nullptr);
  uint64_t calls = stop.calls();
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(stop.calls(), calls);
  uint64_t x = std::stoull(d_solver.get_value(d_x).value<std::string>(10));
  uint64_t y = std::stoull(d_solver.get_value(d_y).value<std::string>(10));
  EXPECT_EQ(x * y % 256, 143u);
}

TEST_F(SolverTerminatorTest, ReplacedTerminatorIsNoLongerPolled)
{
  assert_factoring();
  CountingTerminator stop(true);
  CountingTerminator go(false);
  d_solver.configure_terminator(&stop);
  d_solver.configure_terminator(&go);
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(stop.calls(), 0u);
  EXPECT_GT(go.calls(), 0u);
  // Removing one that was never configured changes nothing.
  Vorlanix other(d_tm);
  other.configure_terminator(nullptr);
  other.assert_formula(d_a);
  EXPECT_EQ(other.check_sat(), Result::SAT);
}

TEST_F(SolverTerminatorTest, TerminatorAndTimeLimitTogether)
{
  Options options = producing_options(true, false, false);
  options.set(Option::TIME_LIMIT_PER, 100000);
  Vorlanix solver(d_tm, options);
  solver.assert_formula(
      mk(Kind::EQUAL, {mk(Kind::BV_MUL, {d_x, d_y}), bv(143)}));
  solver.assert_formula(mk(Kind::DISTINCT, {d_x, bv(1)}));
  solver.assert_formula(mk(Kind::DISTINCT, {d_y, bv(1)}));
  EXPECT_EQ(solver.check_sat(), Result::SAT);
  CountingTerminator stop(true);
  solver.configure_terminator(&stop);
  EXPECT_EQ(solver.check_sat(), Result::UNKNOWN);
  // The adapter the time limit chained to is gone; the next check must
  // chain the new one and never reach the old.
  CountingTerminator go(false);
  solver.configure_terminator(&go);
  uint64_t stopped = stop.calls();
  EXPECT_EQ(solver.check_sat(), Result::SAT);
  EXPECT_EQ(stop.calls(), stopped);
  EXPECT_GT(go.calls(), 0u);
  solver.configure_terminator(nullptr);
  EXPECT_EQ(solver.check_sat(), Result::SAT);
}

}  // namespace vorlanix::test
