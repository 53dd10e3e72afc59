// A client terminator stops checks that need search; replacing or removing
// it takes effect at the next check.
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "solver_fixture.h"
#include "vorlanix/terminator.h"

namespace vorlanix::test {

namespace {

// Tests how a solver deals with a client's terminator: it polls it during a check, stops with
// UNKNOWN when it answers true, lets its exceptions through to the caller and refuses calls back
// into the same object. Small terminator classes count polls, throw, re-enter the solver or
// destroy it, and most tests let them act on one multiplication problem that needs search. The
// solver is given a bare pointer, so a terminator must be alive during any check that may poll it.
// Configuring another one, or nullptr, takes effect at the next check.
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
    // Multiplication of 8-bit terms wraps at 256, so 11 * 13 is not the only kind of solution: 3 *
    // 133 = 399 = 256 + 143 is one too. That is why the tests check the product modulo 256 instead
    // of expecting certain factors.
    d_solver.assert_formula(
        mk(Kind::EQUAL, {mk(Kind::BV_MUL, {d_x, d_y}), bv(143)}));
    // Without these two formulas 1 * 143 would be a trivial solution.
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
  // Read after the removal; an unchanged count after the next check proves that the old terminator
  // was not polled again. That check also shows that an UNKNOWN answer leaves the solver and its
  // assertions usable.
  uint64_t calls = stop.calls();
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(stop.calls(), calls);
  // The value is read as a decimal string and converted, so that the product can be computed in 64
  // bits and reduced explicitly.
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
  // The second call replaces the first terminator rather than adding to it. Had stop still been
  // polled, its answer true would have given UNKNOWN.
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
  // The limit has to be generous, as several checks below must reach SAT before it runs out.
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
  // Removing the client's terminator leaves the time limit in force on its own.
  solver.configure_terminator(nullptr);
  EXPECT_EQ(solver.check_sat(), Result::SAT);
}

namespace {

// Not derived from std::exception, so a handler for that type would not catch it. The code tells
// which terminator threw: 7 for the throwing one, 9 for the destroying one.
struct ClientStop
{
  int code;
};

/** Throws on its first poll, then answers false. */
class ThrowingTerminator : public Terminator
{
 public:
  bool terminate() override
  {
    if (d_thrown) return false;
    d_thrown = true;
    throw ClientStop{7};
  }
  // Public so that a test can set it back to false and make the next poll throw again.
  bool d_thrown = false;
};

/** Runs a call into a solver from inside terminate() and keeps its error. */
class ReentrantTerminator : public Terminator
{
 public:
  explicit ReentrantTerminator(std::function<void()> call)
      : d_call(std::move(call))
  {
  }
  bool terminate() override
  {
    if (d_polled) return false;
    // Set before the call, so that a poll arriving during the call would return at once instead of
    // running it again.
    d_polled = true;
    d_error = error_of(d_call);
    // Lets the outer check go on, so it can still reach SAT after the inner call was refused.
    return false;
  }
  std::function<void()> d_call;
  bool d_polled = false;
  std::string d_error;
};

}  // namespace

TEST_F(SolverTerminatorTest, ThrowingTerminatorReachesCallerAndSolverGoesOn)
{
  // With and without a time limit (which chains the client's terminator),
  // with and without assumptions (which leave a level open).
  for (uint64_t limit : {uint64_t{0}, uint64_t{100000}})
  {
    for (bool assumed : {false, true})
    {
      SCOPED_TRACE(std::to_string(limit) + (assumed ? " assumed" : ""));
      Options options = producing_options(true, true, true);
      options.set(Option::TIME_LIMIT_PER, limit);
      // Held by pointer so that it can be destroyed at a chosen point below, while the terminator
      // still exists.
      auto solver = std::make_unique<Vorlanix>(d_tm, options);
      Term product = mk(Kind::EQUAL, {mk(Kind::BV_MUL, {d_x, d_y}), bv(143)});
      solver->assert_formula(mk(Kind::DISTINCT, {d_x, bv(1)}));
      solver->assert_formula(mk(Kind::DISTINCT, {d_y, bv(1)}));
      // The product is either assumed or asserted, never both, so the same problem is solved in
      // all four combinations.
      std::vector<Term> assumptions{product};
      if (!assumed)
      {
        solver->assert_formula(product);
        assumptions.clear();
      }
      ThrowingTerminator thrower;
      solver->configure_terminator(&thrower);
      try
      {
        solver->check_sat(assumptions);
        // Reached only if check_sat() returned normally, which means the exception was swallowed
        // on its way.
        ADD_FAILURE() << "the terminator's exception was not raised";
      }
      catch (const ClientStop& stop)
      {
        EXPECT_EQ(stop.code, 7);
      }
      // The same terminator, now answering false, and then none.
      ASSERT_EQ(solver->check_sat(assumptions), Result::SAT);
      solver->configure_terminator(nullptr);
      ASSERT_EQ(solver->check_sat(assumptions), Result::SAT);
      uint64_t x = std::stoull(solver->get_value(d_x).value<std::string>(10));
      uint64_t y = std::stoull(solver->get_value(d_y).value<std::string>(10));
      EXPECT_EQ(x * y % 256, 143u);
      EXPECT_NE(x, 1u);
      EXPECT_NE(y, 1u);
      // Destroyed right after an interrupted check.
      solver->configure_terminator(&thrower);
      // The flag is still true from the first check; without the reset terminate() would answer
      // false and nothing would be thrown.
      thrower.d_thrown = false;
      EXPECT_THROW(solver->check_sat(assumptions), ClientStop);
      solver.reset();
    }
  }
}

TEST_F(SolverTerminatorTest, ReentrantCallsAreRefused)
{
  const std::string msg =
      "not allowed from inside the terminator of this solver";
  const std::string cls = "vorlanix::Vorlanix::";
  Vorlanix& s = d_solver;
  std::ostringstream out;
  // Here the expected field holds only the signature; the loop below adds the common message
  // through framed(). Some calls, such as get_unsat_core() without an unsat answer, would be
  // refused for another reason too, so the message also shows that the test for re-entry comes
  // first.
  std::vector<ErrorCase> cases = {
      {"check_sat", [&] { s.check_sat(); },
       "vorlanix::Result " + cls
           + "check_sat(const std::vector<vorlanix::Term>&)"},
      {"configure_terminator", [&] { s.configure_terminator(nullptr); },
       "void " + cls + "configure_terminator(vorlanix::Terminator*)"},
      {"push", [&] { s.push(1); }, "void " + cls + "push(uint32_t)"},
      {"pop", [&] { s.pop(0); }, "void " + cls + "pop(uint32_t)"},
      {"assert_formula", [&] { s.assert_formula(d_a); },
       "void " + cls + "assert_formula(const vorlanix::Term&)"},
      {"simplify", [&] { s.simplify(); }, "void " + cls + "simplify()"},
      {"simplify term", [&] { s.simplify(d_a); },
       "vorlanix::Term " + cls + "simplify(const vorlanix::Term&)"},
      {"get_value", [&] { s.get_value(d_x); },
       "vorlanix::Term " + cls + "get_value(const vorlanix::Term&)"},
      {"get_assertions", [&] { s.get_assertions(); },
       "std::vector<vorlanix::Term> " + cls + "get_assertions()"},
      {"is_unsat_assumption", [&] { s.is_unsat_assumption(d_a); },
       "bool " + cls + "is_unsat_assumption(const vorlanix::Term&)"},
      {"get_unsat_assumptions", [&] { s.get_unsat_assumptions(); },
       "std::vector<vorlanix::Term> " + cls + "get_unsat_assumptions()"},
      {"get_unsat_core", [&] { s.get_unsat_core(); },
       "std::vector<vorlanix::Term> " + cls + "get_unsat_core()"},
      {"print_formula", [&] { s.print_formula(out); },
       "void " + cls + "print_formula(std::ostream&, const string&) const"},
      {"print_unsat_core", [&] { s.print_unsat_core(out); },
       "void " + cls + "print_unsat_core(std::ostream&, const string&) const"},
      {"statistics", [&] { s.statistics(); },
       "std::map<std::string, std::string> " + cls + "statistics() const"},
  };
  assert_factoring();
  for (const ErrorCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new object for each case, because it makes its call only on the first poll.
    ReentrantTerminator reentrant(c.call);
    s.configure_terminator(&reentrant);
    ASSERT_EQ(s.check_sat(), Result::SAT);
    // Without a poll d_error would just be empty, so the comparison below would say nothing about
    // the refusal.
    ASSERT_TRUE(reentrant.d_polled);
    EXPECT_EQ(reentrant.d_error, framed(c.expected, msg));
    // Outside of terminate() the same object takes calls again.
    s.configure_terminator(nullptr);
    // The three formulas of assert_factoring() and no more: the refused assert_formula() added
    // nothing.
    EXPECT_EQ(s.get_assertions().size(), 3u);
  }
  EXPECT_TRUE(out.str().empty());
  // Another solver object may be used from inside the terminator.
  ReentrantTerminator other([&] {
    // Works on the same term manager as the solver that is busy, so terms are shared between the
    // two during the poll.
    d_plain.assert_formula(d_a);
    EXPECT_EQ(d_plain.check_sat(), Result::SAT);
  });
  s.configure_terminator(&other);
  ASSERT_EQ(s.check_sat(), Result::SAT);
  EXPECT_EQ(other.d_error, "<no exception>");
}

namespace {

/** Destroys the solver object it is polled for, on its first poll. */
class DestroyingTerminator : public Terminator
{
 public:
  // Keeps a reference to the caller's pointer, not the object itself, so the reset in terminate()
  // empties the very variable that the test inspects afterwards.
  DestroyingTerminator(std::unique_ptr<Vorlanix>& solver, bool answer,
                       bool throws)
      : d_solver(solver), d_answer(answer), d_throws(throws)
  {
  }
  bool terminate() override
  {
    ++d_calls;
    // The solver is gone from here on while its check is still on the call stack. The terminator
    // belongs to the test, so its own members can still be read.
    d_solver.reset();
    if (d_throws) throw ClientStop{9};
    return d_answer;
  }
  std::unique_ptr<Vorlanix>& d_solver;
  bool d_answer;
  bool d_throws;
  int d_calls = 0;
};

}  // namespace

TEST_F(SolverTerminatorTest, DestroyedFromItsOwnTerminator)
{
  Term product = mk(Kind::EQUAL, {mk(Kind::BV_MUL, {d_x, d_y}), bv(143)});
  Term x_not_1 = mk(Kind::DISTINCT, {d_x, bv(1)});
  Term y_not_1 = mk(Kind::DISTINCT, {d_y, bv(1)});
  // y = x + 1 makes preprocessing substitute and poll between its rounds.
  Term y_next = mk(Kind::EQUAL, {d_y, mk(Kind::BV_ADD, {d_x, bv(1)})});
  // One scenario: setup prepares the assertions and levels, and call is the operation during which
  // the solver gets destroyed.
  struct Case
  {
    const char* name;
    uint64_t time_limit;
    std::function<void(Vorlanix&)> setup;
    std::function<void(Vorlanix&)> call;
  };
  // UNKNOWN is expected even if the terminator answers false, since there is no solver left to
  // continue. If it throws, the exception leaves before the comparison is made.
  auto check = [](Vorlanix& s) { EXPECT_EQ(s.check_sat(), Result::UNKNOWN); };
  std::vector<Case> cases = {
      {"check", 0,
       [&](Vorlanix& s) {
         s.assert_formula(product);
         s.assert_formula(x_not_1);
         s.assert_formula(y_not_1);
       },
       check},
      // The time limit puts its own terminator in front of the client's.
      {"check with time limit", 100000,
       [&](Vorlanix& s) {
         s.assert_formula(product);
         s.assert_formula(x_not_1);
         s.assert_formula(y_not_1);
       },
       check},
      // The assumptions sit on a level of their own.
      {"check under assumptions", 0,
       [&](Vorlanix& s) {
         // A client level is open as well as the one for the assumptions when the object is
         // destroyed.
         s.push(1);
         s.assert_formula(x_not_1);
         s.assert_formula(y_not_1);
       },
       [&](Vorlanix& s) {
         EXPECT_EQ(s.check_sat({product}), Result::UNKNOWN);
       }},
      {"simplify", 0,
       [&](Vorlanix& s) {
         s.assert_formula(y_next);
         s.assert_formula(mk(Kind::BV_ULT, {d_x, d_y}));
       },
       [](Vorlanix& s) { s.simplify(); }},
  };
  for (const Case& c : cases)
  {
    // Mode 0 destroys and answers false, mode 1 destroys and answers true, and mode 2 destroys and
    // throws.
    for (int mode = 0; mode < 3; ++mode)
    {
      bool answer = mode == 1;
      bool throws = mode == 2;
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      // Without cores: they switch off the substitution that simplify() needs.
      Options options = producing_options(true, false, false);
      options.set(Option::TIME_LIMIT_PER, c.time_limit);
      auto solver = std::make_unique<Vorlanix>(d_tm, options);
      c.setup(*solver);
      DestroyingTerminator destroyer(solver, answer, throws);
      solver->configure_terminator(&destroyer);
      // Taken before the call because the pointer becomes null during it. The reference dangles
      // afterwards and must not be used again.
      Vorlanix& ref = *solver;
      if (throws)
      {
        EXPECT_THROW(c.call(ref), ClientStop);
      }
      else
      {
        c.call(ref);
      }
      // Exactly one poll: the destroyed solver must not ask again, even after an answer of false.
      EXPECT_EQ(destroyer.d_calls, 1);
      EXPECT_EQ(solver, nullptr);
    }
  }
  // The term manager and its terms outlive the destroyed solvers.
  Vorlanix fresh(d_tm, producing_options(true, false, false));
  fresh.assert_formula(product);
  fresh.assert_formula(x_not_1);
  fresh.assert_formula(y_not_1);
  ASSERT_EQ(fresh.check_sat(), Result::SAT);
  uint64_t x = std::stoull(fresh.get_value(d_x).value<std::string>(10));
  uint64_t y = std::stoull(fresh.get_value(d_y).value<std::string>(10));
  EXPECT_EQ(x * y % 256, 143u);
}

}  // namespace vorlanix::test
