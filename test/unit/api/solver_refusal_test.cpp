// Every refusal of the solver object with its exact message, and that a
// refused call changes nothing.
#include <sstream>

#include "solver_fixture.h"

namespace vorlanix::test {

namespace {

// Provokes refusals by bad arguments or a wrong solver state and compares the whole error text
// with what framed() makes of a signature and a message. The signatures below are shared by the
// tests, and error_of() turns a call into its error text, or into "<no exception>" if it was
// accepted. Tables of cases run through expect_all(), while the tests on levels interleave
// accepted and refused calls. Several tests then query the same solver again, so a refusal that
// altered its levels, assertions or last answer would show.
const std::string s_sig_pop = "void vorlanix::Vorlanix::pop(uint32_t)";
const std::string s_sig_assert =
    "void vorlanix::Vorlanix::assert_formula(const vorlanix::Term&)";
const std::string s_sig_is_ua =
    "bool vorlanix::Vorlanix::is_unsat_assumption(const vorlanix::Term&)";
const std::string s_sig_get_ua =
    "std::vector<vorlanix::Term> vorlanix::Vorlanix::get_unsat_assumptions()";
const std::string s_sig_core =
    "std::vector<vorlanix::Term> vorlanix::Vorlanix::get_unsat_core()";
const std::string s_sig_simplify =
    "vorlanix::Term vorlanix::Vorlanix::simplify(const vorlanix::Term&)";
const std::string s_sig_check =
    "vorlanix::Result vorlanix::Vorlanix::check_sat(const "
    "std::vector<vorlanix::Term>&)";
const std::string s_sig_value =
    "vorlanix::Term vorlanix::Vorlanix::get_value(const vorlanix::Term&)";
// Adjacent literals are joined without a separator, so the space before the final const has to
// stand inside the first one.
const std::string s_sig_print =
    "void vorlanix::Vorlanix::print_formula(std::ostream&, const string&) "
    "const";
const std::string s_sig_print_core =
    "void vorlanix::Vorlanix::print_unsat_core(std::ostream&, const string&) "
    "const";

// Runs the cases in order on the same fixture objects, so a case must not change the state that a
// later one relies on. A mismatch is reported under the name of its case and the remaining cases
// still run.
void
expect_all(const std::vector<ErrorCase>& cases)
{
  for (const ErrorCase& c : cases)
  {
    EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  }
}

}  // namespace

// The fixture's d_solver has models, cores and assumptions switched on and d_plain has none of
// them, so the choice of object decides which refusal a call can reach.
TEST_F(SolverTest, RefusalsOnAFreshSolver)
{
  Term var = d_tm.mk_var(d_bool, "v");
  std::ostringstream out;
  // Some cases break two rules at once and so fix the order of the tests. A null term given to
  // get_value() is reported before the missing models, but is_unsat_assumption() reports the
  // missing production, or the missing unsat answer, before it looks at the null term. A bad
  // format is reported before missing cores.
  expect_all({
      {"pop", [&] { d_solver.pop(1); },
       framed(s_sig_pop,
              "number of context levels to pop (1) greater than "
              "number of pushed context levels (0)")},
      {"assert null", [&] { d_solver.assert_formula(Term()); },
       framed(s_sig_assert, "expected non-null term")},
      {"assert bv", [&] { d_solver.assert_formula(d_x); },
       framed(s_sig_assert, "expected Boolean term")},
      {"assert var", [&] { d_solver.assert_formula(var); },
       framed(s_sig_assert, "expected non-variable term")},
      {"assert foreign", [&] { d_solver.assert_formula(d_other_a); },
       framed(s_sig_assert, "mismatching term manager for asserted formula")},
      {"check null",
       [&] {
         d_solver.check_sat({d_a, Term()});
       },
       framed(s_sig_check, "expected non-null term")},
      {"check bv", [&] { d_solver.check_sat({d_x}); },
       framed(s_sig_check, "expected Boolean term")},
      {"check var", [&] { d_solver.check_sat({var}); },
       framed(s_sig_check, "expected non-variable term")},
      {"check foreign",
       [&] {
         // Positions count from 0, so the foreign term behind the valid d_a is at position 1.
         d_solver.check_sat({d_a, d_other_a});
       },
       framed(s_sig_check,
              "mismatching term manager for assumption at position 1")},
      {"simplify null", [&] { d_solver.simplify(Term()); },
       framed(s_sig_simplify, "expected non-null term")},
      {"simplify foreign", [&] { d_solver.simplify(d_other_a); },
       framed(s_sig_simplify, "mismatching term manager for term")},
      {"value null", [&] { d_plain.get_value(Term()); },
       framed(s_sig_value, "expected non-null term")},
      {"value no models", [&] { d_plain.get_value(d_x); },
       framed(s_sig_value, "model production not enabled")},
      {"value not sat", [&] { d_solver.get_value(d_x); },
       framed(s_sig_value, "cannot get value if input formula is not sat")},
      {"ua not enabled", [&] { d_plain.is_unsat_assumption(Term()); },
       framed(s_sig_is_ua, "unsat assumptions production not enabled")},
      {"ua not unsat", [&] { d_solver.is_unsat_assumption(Term()); },
       framed(s_sig_is_ua,
              "cannot query for unsat assumptions if input "
              "formula is not unsat")},
      {"uas not enabled", [&] { d_plain.get_unsat_assumptions(); },
       framed(s_sig_get_ua, "unsat assumptions production not enabled")},
      {"uas not unsat", [&] { d_solver.get_unsat_assumptions(); },
       framed(s_sig_get_ua,
              "cannot get unsat assumptions if input formula is not unsat")},
      {"core not enabled", [&] { d_plain.get_unsat_core(); },
       framed(s_sig_core, "unsat core production not enabled")},
      {"core not unsat", [&] { d_solver.get_unsat_core(); },
       framed(s_sig_core,
              "cannot get unsat core if input formula is not "
              "unsat")},
      {"print empty", [&] { d_solver.print_formula(out, ""); },
       framed(s_sig_print, "argument 'format' must not be an empty string")},
      {"print smt", [&] { d_solver.print_formula(out, "smt"); },
       framed(s_sig_print, "invalid format, expected 'smt2'")},
      {"print core empty", [&] { d_plain.print_unsat_core(out, ""); },
       framed(s_sig_print_core,
              "argument 'format' must not be an empty string")},
      {"print core smt", [&] { d_plain.print_unsat_core(out, "smt"); },
       framed(s_sig_print_core, "invalid format, expected 'smt2'")},
      {"print core no cores", [&] { d_plain.print_unsat_core(out); },
       framed(s_sig_print_core, "unsat core production not enabled")},
  });
  // The refused print calls must not have written even a part of their output.
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(d_solver.get_assertions().empty());
}

TEST_F(SolverTest, RefusalsAfterAnUnsatAnswer)
{
  d_solver.assert_formula(d_a);
  // The assumption contradicts the asserted a. With an unsat answer in place,
  // is_unsat_assumption() gets past its state test, and the null term that drew the state message
  // on a fresh solver now draws the message about null.
  ASSERT_EQ(d_solver.check_sat({d_not_a}), Result::UNSAT);
  Term x8 = d_x;
  expect_all({
      {"ua null", [&] { d_solver.is_unsat_assumption(Term()); },
       framed(s_sig_is_ua, "expected non-null term")},
      {"ua bv", [&] { d_solver.is_unsat_assumption(x8); },
       framed(s_sig_is_ua, "expected Boolean term")},
      {"ua foreign", [&] { d_solver.is_unsat_assumption(d_other_a); },
       framed(s_sig_is_ua, "mismatching term manager for assumption")},
      {"value not sat", [&] { d_solver.get_value(d_a); },
       framed(s_sig_value, "cannot get value if input formula is not sat")},
      // The assumption level is not the client's to pop.
      {"pop", [&] { d_solver.pop(1); },
       framed(s_sig_pop,
              "number of context levels to pop (1) greater than "
              "number of pushed context levels (0)")},
  });
  // None of the refusals closed the level or forgot the answer.
  EXPECT_TRUE(d_solver.is_unsat_assumption(d_not_a));
  EXPECT_EQ(d_solver.get_unsat_assumptions(), std::vector<Term>{d_not_a});
}

TEST_F(SolverTest, PopRefusalCountsOnlyClientLevels)
{
  d_solver.push(1);
  EXPECT_EQ(error_of([&] { d_solver.pop(2); }),
            framed(s_sig_pop,
                   "number of context levels to pop (2) greater "
                   "than number of pushed context levels (1)"));
  d_solver.push(3);
  // Checking under an assumption opens a level inside the solver. The client has pushed 1 + 3 = 4
  // levels, and the refusal below must say 4, not 5.
  d_solver.check_sat({d_a});
  EXPECT_EQ(error_of([&] { d_solver.pop(5); }),
            framed(s_sig_pop,
                   "number of context levels to pop (5) greater "
                   "than number of pushed context levels (4)"));
  // Popping exactly the client's four levels is accepted although the last check had an
  // assumption, and it leaves a count of 0.
  d_solver.pop(4);
  EXPECT_EQ(error_of([&] { d_solver.pop(1); }),
            framed(s_sig_pop,
                   "number of context levels to pop (1) greater "
                   "than number of pushed context levels (0)"));
}

// A push of many levels counts each of them: a pop inside it keeps the
// levels below and their assertions, and refusals name the true counts.
TEST_F(SolverTest, LevelsOfOnePushCountOneByOne)
{
  d_solver.assert_formula(x_is(7));
  d_solver.push(UINT32_MAX);
  d_solver.assert_formula(x_is(8));
  EXPECT_EQ(d_solver.check_sat(), Result::UNSAT);
  // Pops as many levels as the one push opened: x = 8 goes with them and x = 7 on the base level
  // stays.
  EXPECT_EQ(error_of([&] { d_solver.pop(UINT32_MAX); }), "<no exception>");
  EXPECT_EQ(d_solver.get_assertions().size(), 1u);
  d_solver.push(UINT32_MAX);
  d_solver.push(2);
  // Takes back the two levels of the second push and one of the first, which leaves UINT32_MAX - 1
  // open. In between, the total was UINT32_MAX + 2, more than 32 bits can hold.
  d_solver.pop(3);
  // Sits on the topmost level that is left, inside the large push, and conflicts with x = 7 until
  // the pop below removes it.
  d_solver.assert_formula(x_is(8));
  EXPECT_EQ(d_solver.check_sat(), Result::UNSAT);
  d_solver.pop(UINT32_MAX - 1);
  EXPECT_EQ(d_solver.get_assertions().size(), 1u);
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(error_of([&] { d_solver.pop(1); }),
            framed(s_sig_pop,
                   "number of context levels to pop (1) greater "
                   "than number of pushed context levels (0)"));
  d_solver.push(UINT32_MAX);
  EXPECT_EQ(error_of([&] { d_solver.pop(UINT32_MAX); }), "<no exception>");
  d_solver.push(UINT32_MAX);
  // The total is now 2^32, which would wrap to 0 in a 32-bit count. Popping UINT32_MAX must
  // therefore succeed and leave exactly one level, as the last refusal confirms.
  d_solver.push(1);
  EXPECT_EQ(error_of([&] { d_solver.pop(UINT32_MAX); }), "<no exception>");
  EXPECT_EQ(error_of([&] { d_solver.pop(2); }),
            framed(s_sig_pop,
                   "number of context levels to pop (2) greater "
                   "than number of pushed context levels (1)"));
}

TEST_F(SolverTest, RefusedCallsKeepTheAnswerAndTheAssertions)
{
  d_solver.assert_formula(x_is(7));
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  std::vector<Term> before = d_solver.get_assertions();
  // Both refused checks put the valid d_a first, so a solver that acted on assumptions before
  // testing all of them would disturb the state compared below.
  std::vector<std::function<void()>> refused{
      [&] { d_solver.assert_formula(d_x); },
      [&] {
        d_solver.check_sat({d_a, d_other_a});
      },
      [&] {
        d_solver.check_sat({d_a, d_x});
      },
      [&] { d_solver.pop(1); },
      [&] { d_solver.simplify(Term()); },
      [&] { d_solver.simplify(d_other_a); },
      [&] { d_solver.get_value(d_other.mk_true()); },
  };
  for (const auto& call : refused)
  {
    EXPECT_NE(error_of(call), "<no exception>");
    // get_value() is itself refused without a sat answer, so this shows that the answer survived
    // as well as the value of x.
    EXPECT_EQ(d_solver.get_value(d_x), bv(7));
    EXPECT_EQ(d_solver.get_assertions(), before);
  }
}

}  // namespace vorlanix::test
