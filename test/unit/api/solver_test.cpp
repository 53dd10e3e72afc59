// The main paths of the solver object: levels, checks with and without
// assumptions, values, cores, assertions, simplification, printing.
#include <algorithm>
#include <sstream>

#include "solver_fixture.h"

namespace vorlanix::test {

namespace {

// Goes through base-10 text, so it holds for values that fit in 64 bits; the callers here pass
// 8-bit values.
uint64_t
bv_of(const Term& value)
{
  return std::stoull(value.value<std::string>(10));
}

bool
contains(const std::vector<Term>& terms, const Term& term)
{
  return std::find(terms.begin(), terms.end(), term) != terms.end();
}

// The text spells out the full signature of get_value and is compared whole, so a change to the
// signature or to the wording has to be repeated here.
const std::string s_not_sat =
    "invalid call to 'vorlanix::Term vorlanix::Vorlanix::get_value(const "
    "vorlanix::Term&)', cannot get value if input formula is not sat";

}  // namespace

// Several models satisfy these constraints, so the test checks relations between the returned
// values and not fixed numbers. x = 3, y = 7 passes, and so does x = 11, y = 255, since 266 % 256
// = 10.
TEST_F(SolverTest, ModelValuesSatisfyTheAssertions)
{
  d_solver.assert_formula(
      mk(Kind::EQUAL, {mk(Kind::BV_ADD, {d_x, d_y}), bv(10)}));
  d_solver.assert_formula(mk(Kind::BV_ULT, {d_x, d_y}));
  d_solver.assert_formula(mk(Kind::OR, {d_a, d_b}));
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  Term x = d_solver.get_value(d_x);
  Term y = d_solver.get_value(d_y);
  // ASSERT ends the test here on failure, so the parsing below runs on value terms only.
  ASSERT_TRUE(x.is_value() && y.is_value());
  EXPECT_EQ(x.sort(), d_bv8);
  // The sum is taken in 64 bits, so the wrap of the 8-bit addition is redone with % 256.
  EXPECT_EQ((bv_of(x) + bv_of(y)) % 256, 10u);
  EXPECT_LT(bv_of(x), bv_of(y));
  Term a = d_solver.get_value(d_a);
  Term b = d_solver.get_value(d_b);
  ASSERT_TRUE(a.is_value() && b.is_value());
  EXPECT_TRUE(a.value<bool>() || b.value<bool>());
  // A compound term evaluates under the same model.
  EXPECT_EQ(bv_of(d_solver.get_value(mk(Kind::BV_MUL, {d_x, d_y}))),
            bv_of(x) * bv_of(y) % 256);
}

// x = 1 holds at the base, x = 2 on level 1 and y = 0 on level 2. The conflict is between the base
// and level 1, so dropping level 2 keeps the answer unsat, and dropping level 1 brings back sat
// with x = 1.
TEST_F(SolverTest, PushPopRestoresTheAnswer)
{
  d_solver.assert_formula(x_is(1));
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  d_solver.push(1);
  d_solver.assert_formula(x_is(2));
  d_solver.push(1);
  d_solver.assert_formula(mk(Kind::EQUAL, {d_y, bv(0)}));
  EXPECT_EQ(d_solver.check_sat(), Result::UNSAT);
  d_solver.pop(1);
  EXPECT_EQ(d_solver.check_sat(), Result::UNSAT);
  d_solver.pop(1);
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(d_solver.get_value(d_x), bv(1));
}

// Even changes without logical effect count: push(0) and pop(0) move no level and asserting true
// adds no constraint, yet a value can no longer be read after them. The changes pile up on one
// solver, but none of them constrains x further, so x = 3 is expected in each round.
TEST_F(SolverTest, EveryStateChangeForgetsTheAnswer)
{
  // The name goes into the failure messages, because the rows share the same checking lines.
  std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"push(0)", [&] { d_solver.push(0); }},
      {"pop(0)", [&] { d_solver.pop(0); }},
      {"assert", [&] { d_solver.assert_formula(d_tm.mk_true()); }},
      {"simplify()", [&] { d_solver.simplify(); }},
      {"simplify(t)", [&] { d_solver.simplify(d_a); }},
  };
  d_solver.assert_formula(x_is(3));
  for (const auto& [name, change] : changes)
  {
    // A new check is needed in each round, since the change of the round before has dropped the
    // answer.
    ASSERT_EQ(d_solver.check_sat(), Result::SAT) << name;
    EXPECT_EQ(d_solver.get_value(d_x), bv(3)) << name;
    change();
    EXPECT_EQ(error_of([&] { d_solver.get_value(d_x); }), s_not_sat) << name;
  }
  // Queries change nothing.
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  d_solver.get_assertions();
  d_solver.statistics();
  std::ostringstream out;
  d_solver.print_formula(out);
  d_solver.print_unsat_core(out);
  // If one of the queries above had dropped the answer, this call would raise and not return 3.
  EXPECT_EQ(d_solver.get_value(d_x), bv(3));
}

// Runs several checks on one solver, so that failed assumptions left over from an earlier check
// would show up in a later one.
TEST_F(SolverTest, FailedAssumptions)
{
  d_solver.assert_formula(mk(Kind::OR, {d_a, d_b}));
  Term not_b = mk(Kind::NOT, {d_b});
  ASSERT_EQ(d_solver.check_sat({d_not_a, not_b, d_c}), Result::UNSAT);
  // Both negations are needed; c may or may not be named.
  std::vector<Term> failed = d_solver.get_unsat_assumptions();
  EXPECT_TRUE(contains(failed, d_not_a));
  EXPECT_TRUE(contains(failed, not_b));
  // The size leaves room for the two needed terms and perhaps c, which also rules out duplicates
  // and terms that were not assumed.
  EXPECT_EQ(failed.size(), contains(failed, d_c) ? 3u : 2u);
  EXPECT_TRUE(d_solver.is_unsat_assumption(d_not_a));
  EXPECT_TRUE(d_solver.is_unsat_assumption(not_b));
  EXPECT_EQ(d_solver.is_unsat_assumption(d_c), contains(failed, d_c));
  // In the core, but not an assumption.
  Term a_or_b = mk(Kind::OR, {d_a, d_b});
  // a_or_b was built a second time, so finding it in the core relies on equal requests giving
  // equal terms.
  ASSERT_TRUE(contains(d_solver.get_unsat_core(), a_or_b));
  EXPECT_FALSE(d_solver.is_unsat_assumption(a_or_b));
  // The assumptions are gone with the next check.
  EXPECT_EQ(d_solver.check_sat({d_not_a}), Result::SAT);
  // With a assumed false, the asserted disjunction forces b to be true, so both values are
  // determined.
  EXPECT_FALSE(d_solver.get_value(d_a).value<bool>());
  EXPECT_TRUE(d_solver.get_value(d_b).value<bool>());
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  // The same negations are now assertions. The conflict needs no assumption, so the failed list
  // must be empty, and d_not_a no longer counts although it failed in the first check.
  d_solver.assert_formula(d_not_a);
  d_solver.assert_formula(not_b);
  ASSERT_EQ(d_solver.check_sat(), Result::UNSAT);
  EXPECT_TRUE(d_solver.get_unsat_assumptions().empty());
  EXPECT_FALSE(d_solver.is_unsat_assumption(d_not_a));
}

// The result is compared as a whole vector, so a second copy of the assumption would fail the
// test.
TEST_F(SolverTest, AssumptionGivenTwiceIsReportedOnce)
{
  d_solver.assert_formula(d_a);
  ASSERT_EQ(d_solver.check_sat({d_not_a, d_not_a}), Result::UNSAT);
  EXPECT_EQ(d_solver.get_unsat_assumptions(), std::vector<Term>{d_not_a});
}

// The assumption of a check must not remain among the assertions: once b is asserted, b is the
// only one listed.
TEST_F(SolverTest, AssumptionLevelClosesAtTheNextChange)
{
  d_solver.check_sat({d_a});
  d_solver.assert_formula(d_b);
  EXPECT_EQ(d_solver.get_assertions(), std::vector<Term>{d_b});
  // A client level and the assumption level above it close together.
  d_solver.push(1);
  d_solver.check_sat({d_not_a});
  d_solver.pop(1);
  // The single client level is already popped. Had the assumption level been counted as a client
  // level, this second pop would succeed instead of reporting 0 levels.
  EXPECT_EQ(error_of([&] { d_solver.pop(1); }),
            "invalid call to 'void vorlanix::Vorlanix::pop(uint32_t)', number "
            "of context levels to pop (1) greater than number of pushed "
            "context levels (0)");
  // If the assumption not a were still in force, asserting a would turn the next answer into
  // unsat.
  d_solver.assert_formula(d_a);
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
}

// The first assumption is acceptable by itself and the second is refused, so this shows that a
// refused call leaves nothing of its earlier arguments behind.
TEST_F(SolverTest, RefusedAssumptionIsNotAsserted)
{
  d_solver.assert_formula(d_not_a);
  // Any text but this one passes: the test asks for a refusal without fixing its wording.
  EXPECT_NE(error_of([&] {
              d_solver.check_sat({d_a, d_other_a});
            }),
            "<no exception>");
  EXPECT_EQ(d_solver.get_assertions(), std::vector<Term>{d_not_a});
  // Had d_a been asserted before the refusal, it would clash with d_not_a here.
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
}

// The list keeps the order of assertion and also repeats: a, asserted again on level 1, is listed
// twice, and the pop removes only the copy made on that level.
TEST_F(SolverTest, AssertionsInOrderOverLevels)
{
  d_solver.assert_formula(d_a);
  d_solver.push(1);
  d_solver.assert_formula(d_b);
  d_solver.assert_formula(d_a);
  EXPECT_EQ(d_solver.get_assertions(), (std::vector<Term>{d_a, d_b, d_a}));
  d_solver.pop(1);
  EXPECT_EQ(d_solver.get_assertions(), std::vector<Term>{d_a});
}

// x = 1, y = 2 and x = y clash, while a plays no part. The core is not compared with a fixed list;
// it must consist of asserted terms and be unsat when asserted alone.
TEST_F(SolverTest, UnsatCoreIsUnsatOnItsOwn)
{
  std::vector<Term> asserted{x_is(1), mk(Kind::EQUAL, {d_y, bv(2)}), d_a,
                             mk(Kind::EQUAL, {d_x, d_y})};
  for (const Term& f : asserted) d_solver.assert_formula(f);
  ASSERT_EQ(d_solver.check_sat(), Result::UNSAT);
  std::vector<Term> core = d_solver.get_unsat_core();
  // Asking again must give the same terms in the same order.
  EXPECT_EQ(d_solver.get_unsat_core(), core);
  for (const Term& f : core) EXPECT_TRUE(contains(asserted, f)) << f;
  // Built over the same term manager, so the terms of the core can be asserted as they are.
  Vorlanix fresh(d_tm);
  for (const Term& f : core) fresh.assert_formula(f);
  EXPECT_EQ(fresh.check_sat(), Result::UNSAT);
}

// The core must be exactly the assertion false, without the unrelated a that was asserted before
// it.
TEST_F(SolverTest, AssertedFalseIsTheCore)
{
  d_solver.assert_formula(d_a);
  d_solver.assert_formula(d_tm.mk_false());
  ASSERT_EQ(d_solver.check_sat(), Result::UNSAT);
  EXPECT_EQ(d_solver.get_unsat_core(), std::vector<Term>{d_tm.mk_false()});
}

TEST_F(SolverTest, SimplifyTerm)
{
  // 250 + 9 = 259, which wraps to 3 in 8 bits.
  EXPECT_EQ(d_solver.simplify(mk(Kind::BV_ADD, {bv(250), bv(9)})), bv(3));
  EXPECT_EQ(d_solver.simplify(d_x), d_x);
  // Derived operators do not survive rewriting.
  EXPECT_NE(d_solver.simplify(mk(Kind::BV_SUB, {d_x, d_y})).kind(),
            Kind::BV_SUB);
  EXPECT_NE(d_solver.simplify(mk(Kind::OR, {d_a, d_b})).kind(), Kind::OR);
}

// Simplifying may rewrite the conjunction, but both parts must stay in force: x = 4 still shows in
// the model, and not a, asserted afterwards, still clashes.
TEST_F(SolverTest, SimplifyAssertionsKeepsTheAnswer)
{
  d_solver.assert_formula(mk(Kind::AND, {x_is(4), d_a}));
  d_solver.simplify();
  EXPECT_EQ(d_solver.check_sat(), Result::SAT);
  EXPECT_EQ(d_solver.get_value(d_x), bv(4));
  d_solver.assert_formula(mk(Kind::NOT, {d_a}));
  d_solver.simplify();
  EXPECT_EQ(d_solver.check_sat(), Result::UNSAT);
}

TEST_F(SolverTest, PrintFormula)
{
  // Not a definition, which preprocessing would remove with x.
  d_solver.assert_formula(mk(Kind::BV_ULT, {d_x, bv(5)}));
  d_solver.push(1);
  d_solver.check_sat({mk(Kind::OR, {d_a, d_b})});
  std::ostringstream out;
  d_solver.print_formula(out, "smt2");
  const std::string text = out.str();
  EXPECT_NE(text.find("(declare-const x (_ BitVec 8))"), std::string::npos);
  // The pattern stops after the blank, so the number of levels in the command is left open.
  EXPECT_NE(text.find("(push "), std::string::npos);
  EXPECT_NE(text.find("(check-sat)"), std::string::npos);
}

// Printing a core after a sat answer writes nothing and does not raise. After unsat, the
// assumption and the assertion are both written as assert commands.
TEST_F(SolverTest, PrintUnsatCoreOnlyAfterUnsat)
{
  d_solver.assert_formula(d_a);
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  std::ostringstream sat_out;
  d_solver.print_unsat_core(sat_out);
  EXPECT_EQ(sat_out.str(), "");
  ASSERT_EQ(d_solver.check_sat({d_not_a}), Result::UNSAT);
  std::ostringstream out;
  d_solver.print_unsat_core(out, "smt2");
  EXPECT_NE(out.str().find("(assert (not a))"), std::string::npos);
  EXPECT_NE(out.str().find("(assert a)"), std::string::npos);
}

// A bar ends a quoted symbol in SMT-LIB, so a|b cannot be written even in quotes. Making,
// asserting and checking such a constant works; the refusal comes with printing.
TEST_F(SolverTest, PrintRefusesSymbolsThatAreNotSmtlib)
{
  Term bad = d_tm.mk_const(d_bool, "a|b");
  d_solver.assert_formula(bad);
  std::ostringstream out;
  EXPECT_EQ(error_of([&] { d_solver.print_formula(out); }),
            "invalid symbol 'a|b', symbol is not SMT-LIB compliant");
  // An unsat answer is needed first, since after sat the core printer writes nothing and would not
  // reach the symbol.
  ASSERT_EQ(d_solver.check_sat({mk(Kind::NOT, {bad})}), Result::UNSAT);
  EXPECT_EQ(error_of([&] { d_solver.print_unsat_core(out); }),
            "invalid symbol 'a|b', symbol is not SMT-LIB compliant");
}

TEST_F(SolverTest, StatisticsAndTermManager)
{
  // Gives the rewriter some work, so that the counter read below is above 0.
  d_solver.simplify(mk(Kind::BV_ADD, {bv(1), bv(2)}));
  std::map<std::string, std::string> stats = d_solver.statistics();
  // Has to come before the lookup: operator[] of std::map inserts an empty string for a missing
  // key, and that would pass the comparison with "0".
  ASSERT_TRUE(stats.contains("rewriter::num_rewrites"));
  EXPECT_NE(stats["rewriter::num_rewrites"], "0");
  // Compares addresses: the solver must refer to the manager it was given and not to a copy.
  EXPECT_EQ(&d_solver.term_mgr(), &d_tm);
}

// Switching models off in the caller's object after construction must not reach the solver, so
// get_value still answers.
TEST_F(SolverTest, OptionsAreCopiedAtConstruction)
{
  Options options = producing_options(true, false, false);
  Vorlanix solver(d_tm, options);
  options.set(Option::PRODUCE_MODELS, false);
  solver.assert_formula(x_is(9));
  ASSERT_EQ(solver.check_sat(), Result::SAT);
  EXPECT_EQ(solver.get_value(d_x), bv(9));
}

// Cores are not requested on their own here, yet get_unsat_core must work and name the failed
// assumption.
TEST_F(SolverTest, UnsatAssumptionsImplyCores)
{
  Vorlanix solver(d_tm, producing_options(false, false, true));
  solver.assert_formula(d_a);
  ASSERT_EQ(solver.check_sat({d_not_a}), Result::UNSAT);
  EXPECT_TRUE(contains(solver.get_unsat_core(), d_not_a));
}

// The value is compared after the inner block has destroyed the solver. It stays usable because it
// belongs to d_tm, which is still alive.
TEST_F(SolverTest, TermsOutliveTheSolver)
{
  Term value;
  {
    Vorlanix solver(d_tm, producing_options(true, false, false));
    solver.assert_formula(x_is(42));
    ASSERT_EQ(solver.check_sat(), Result::SAT);
    value = solver.get_value(d_x);
  }
  EXPECT_EQ(value, bv(42));
}

}  // namespace vorlanix::test
