#include "sat/cadical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cadical.hpp>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "env/terminator.h"
#include "option/options.h"
#include "pigeonhole.h"
#include "sat/sat_solver.h"
#include "util/error.h"

namespace vorx::sat::test {

namespace {

/** Answers `answer` from poll number `after` on; counts the polls. */
class CountingTerminator : public Terminator
{
 public:
  explicit CountingTerminator(uint64_t after = 0) : d_after(after) {}
  bool terminate() override { return ++d_calls > d_after; }
  uint64_t calls() const { return d_calls; }

 private:
  uint64_t d_after;
  uint64_t d_calls = 0;
};

void
add_clause(SatSolver& solver, std::initializer_list<int32_t> lits)
{
  for (int32_t lit : lits)
  {
    solver.add(lit);
  }
  solver.add(0);
}

}  // namespace

TEST(CadicalTest, NameAndVersion)
{
  Cadical solver;
  EXPECT_STREQ(solver.get_name(), "CaDiCaL");
  EXPECT_EQ(std::string(solver.get_version()), CaDiCaL::Solver::version());
  EXPECT_NE(std::string(solver.get_version()), "");
}

TEST(CadicalTest, FactoryGivesCadical)
{
  option::Options options;
  std::unique_ptr<SatSolver> solver = new_sat_solver(options);
  ASSERT_NE(dynamic_cast<Cadical*>(solver.get()), nullptr);
  EXPECT_STREQ(solver->get_name(), "CaDiCaL");
  solver->add(1);
  solver->add(0);
  EXPECT_EQ(solver->solve(), Result::SAT);
}

TEST(CadicalTest, IncrementalWithAssumptions)
{
  Cadical solver;
  add_clause(solver, {1, 2});
  add_clause(solver, {-1, 2});
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_EQ(solver.value(2), 1);
  EXPECT_EQ(solver.value(-2), -1);

  solver.assume(-2);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_TRUE(solver.failed(-2));

  // Assumptions last for one call only.
  ASSERT_EQ(solver.solve(), Result::SAT);

  add_clause(solver, {-2, 3});
  solver.assume(-3);
  solver.assume(1);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_TRUE(solver.failed(-3));

  solver.assume(3);
  solver.assume(-1);
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_EQ(solver.value(3), 1);
  EXPECT_EQ(solver.value(1), -1);
}

namespace {

// Pairs (-v, -(v+1)) that every assignment with all false satisfies: the
// probe for a lucky model answers that one, while the search decides
// variables true first. So the model shows whether the probe ran.
void
add_negative_pairs(SatSolver& solver, int32_t first, int32_t last)
{
  for (int32_t v = first; v < last; v += 2) add_clause(solver, {-v, -(v + 1)});
}

bool
all_false(SatSolver& solver, int32_t first, int32_t last)
{
  for (int32_t v = first; v <= last; ++v)
  {
    if (solver.value(v) != -1) return false;
  }
  return true;
}

}  // namespace

TEST(CadicalTest, FollowUpSkipsTheProbeForTheNextCallOnly)
{
  // The unit clause that a follow-up assumes, before or after the others.
  for (bool unit_first : {true, false})
  {
    SCOPED_TRACE(unit_first ? "unit first" : "unit last");
    auto fill = [unit_first](SatSolver& solver) {
      if (unit_first) add_clause(solver, {1});
      add_clause(solver, {2, 3, -4});  // no unit: three literals
      add_negative_pairs(solver, 5, 12);
      if (!unit_first) add_clause(solver, {1});
    };
    Cadical plain;
    fill(plain);
    ASSERT_EQ(plain.solve(), Result::SAT);
    EXPECT_TRUE(all_false(plain, 2, 12));

    Cadical follow;
    fill(follow);
    follow.follow_up();
    ASSERT_EQ(follow.solve(), Result::SAT);
    EXPECT_FALSE(all_false(follow, 2, 12));
    EXPECT_EQ(follow.value(1), 1);
    // The call after it probes again.
    ASSERT_EQ(follow.solve(), Result::SAT);
    EXPECT_TRUE(all_false(follow, 2, 12));
  }
}

TEST(CadicalTest, FollowUpBeforeAnyUnitClauseProbes)
{
  Cadical solver;
  add_negative_pairs(solver, 2, 12);
  solver.follow_up();
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_TRUE(all_false(solver, 2, 12));
}

TEST(CadicalTest, FollowUpKeepsTheCallersAssumptions)
{
  Cadical solver;
  add_clause(solver, {1});
  add_clause(solver, {2, 3});
  solver.follow_up();
  solver.assume(-2);
  solver.assume(-3);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_TRUE(solver.failed(-2));
  EXPECT_TRUE(solver.failed(-3));
  solver.follow_up();
  solver.assume(-2);
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_EQ(solver.value(2), -1);
  EXPECT_EQ(solver.value(3), 1);
}

TEST(CadicalTest, FollowUpChangesNoAnswer)
{
  // Random clause sets over 6 variables grown clause by clause, against
  // all 64 assignments; every other call is a follow-up, which assumes
  // variable 1 of the unit clause added first.
  constexpr int32_t vars = 6;
  uint32_t state = 12345;
  auto next = [&state](uint32_t bound) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % bound;
  };
  for (int round = 0; round < 40; ++round)
  {
    Cadical solver;
    std::vector<std::vector<int32_t>> clauses{{1}};
    add_clause(solver, {1});
    for (int call = 0; call < 12; ++call)
    {
      std::vector<int32_t> clause;
      for (uint32_t k = 0, len = 1 + next(3); k < len; ++k)
      {
        int32_t var = 2 + static_cast<int32_t>(next(vars - 1));
        clause.push_back(next(2) ? var : -var);
      }
      for (int32_t lit : clause) solver.add(lit);
      solver.add(0);
      clauses.push_back(clause);
      bool expect_sat = false;
      for (uint32_t m = 0; m < (1u << vars) && !expect_sat; ++m)
      {
        auto holds = [m](int32_t lit) {
          bool val = (m >> (std::abs(lit) - 1)) & 1;
          return lit > 0 ? val : !val;
        };
        expect_sat = std::all_of(clauses.begin(), clauses.end(), [&](auto& c) {
          return std::any_of(c.begin(), c.end(), holds);
        });
      }
      if (call % 2 == 1) solver.follow_up();
      Result res = solver.solve();
      ASSERT_EQ(res, expect_sat ? Result::SAT : Result::UNSAT)
          << "round " << round << ", call " << call;
      if (!expect_sat) break;
      for (const auto& c : clauses)
      {
        EXPECT_TRUE(std::any_of(c.begin(), c.end(), [&](int32_t lit) {
          return solver.value(lit) == 1;
        }));
      }
    }
  }
}

TEST(CadicalTest, FailedAssumptionsOnlyNameTheCore)
{
  Cadical solver;
  add_clause(solver, {-1, -2});
  add_clause(solver, {4, 5});
  solver.assume(1);
  solver.assume(4);
  solver.assume(2);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_TRUE(solver.failed(1));
  EXPECT_TRUE(solver.failed(2));
  EXPECT_FALSE(solver.failed(4));
}

TEST(CadicalTest, FixedLiterals)
{
  Cadical solver;
  add_clause(solver, {3});
  add_clause(solver, {-3, -4});
  add_clause(solver, {5, 6});
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_EQ(solver.fixed(3), 1);
  EXPECT_EQ(solver.fixed(-3), -1);
  EXPECT_EQ(solver.fixed(4), -1);
  EXPECT_EQ(solver.fixed(5), 0);
}

TEST(CadicalTest, UnsatisfiableClauseSet)
{
  Cadical solver;
  add_clause(solver, {1});
  add_clause(solver, {-1});
  EXPECT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_EQ(solver.solve(), Result::UNSAT);
}

TEST(CadicalTest, TerminatorStopsHardInstance)
{
  Cadical solver;
  add_pigeonhole(solver, 12, 2, 1);
  CountingTerminator terminator(1000);
  solver.configure_terminator(&terminator);
  solver.assume(1);
  EXPECT_EQ(solver.solve(), Result::UNKNOWN);
  EXPECT_GT(terminator.calls(), 1000u);

  // Removing the callback lets the next call run to completion.
  solver.configure_terminator(nullptr);
  uint64_t calls = terminator.calls();
  EXPECT_EQ(solver.solve(), Result::SAT);  // the guard is free now
  EXPECT_EQ(solver.value(1), -1);
  EXPECT_EQ(terminator.calls(), calls);
}

TEST(CadicalTest, TerminatorCanBeReplaced)
{
  Cadical solver;
  add_clause(solver, {1, 2});
  CountingTerminator stop;
  solver.configure_terminator(&stop);
  EXPECT_EQ(solver.solve(), Result::UNKNOWN);
  EXPECT_GT(stop.calls(), 0u);

  CountingTerminator never(UINT64_MAX);
  solver.configure_terminator(&never);
  uint64_t calls = stop.calls();
  EXPECT_EQ(solver.solve(), Result::SAT);
  EXPECT_EQ(stop.calls(), calls);

  CadicalTerminator empty(nullptr);
  EXPECT_FALSE(empty.terminate());
}

}  // namespace vorx::sat::test

namespace vorx::sat::test {

// Each of these calls would end the process inside CaDiCaL.
TEST(CadicalTest, MisuseIsRefusedNotFatal)
{
  Cadical solver;
  add_clause(solver, {1, 2});
  EXPECT_THROW(solver.value(1), Error);  // before any solve
  EXPECT_THROW(solver.failed(1), Error);
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_NE(solver.value(1) + solver.value(2), -2);
  EXPECT_THROW(solver.failed(1), Error);  // satisfiable, not unsatisfiable
  EXPECT_THROW(solver.value(0), Error);
  EXPECT_THROW(solver.assume(INT32_MIN), Error);

  solver.add(3);  // an open clause
  EXPECT_THROW(solver.assume(2), Error);
  EXPECT_THROW(solver.solve(), Error);
  EXPECT_THROW(solver.value(1), Error);
  solver.add(0);

  add_clause(solver, {-2});
  solver.assume(-1);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_TRUE(solver.failed(-1));
  EXPECT_THROW(solver.value(1), Error);
  EXPECT_EQ(solver.fixed(2), -1);
}

// Learned clauses and search steps count what a new solver would have to
// do again: none before a search, some after a refutation that needs
// conflicts; the clauses stay while a clause is added.
TEST(CadicalTest, LearnedClausesFollowTheSearch)
{
  Cadical solver;
  EXPECT_EQ(solver.num_learned(), 0u);
  add_pigeonhole(solver, 6, 2, 1);
  EXPECT_EQ(solver.num_learned(), 0u);
  EXPECT_EQ(solver.num_search_steps(), 0u);
  solver.assume(1);
  ASSERT_EQ(solver.solve(), Result::UNSAT);
  EXPECT_GT(solver.num_learned(), 0u);
  uint64_t steps = solver.num_search_steps();
  EXPECT_GT(steps, 0u);
  solver.add(3);
  EXPECT_GT(solver.num_learned(), 0u);
  solver.add(0);
  ASSERT_EQ(solver.solve(), Result::SAT);
  EXPECT_GE(solver.num_search_steps(), steps);
}

}  // namespace vorx::sat::test
