// The vocabulary between engine and theory solvers: results, the base
// solver's value cache and defaults, and the solver state.

#include <gtest/gtest.h>

#include <sstream>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/compute_value_exception.h"
#include "solver/solver.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"
#include "solver/unsupported.h"
#include "util/result.h"

namespace vorx::test {

using node::Kind;

namespace {

/** Replaces only what a solver must. */
class MinimalSolver : public Solver
{
 public:
  using Solver::Solver;
  Node value(const Node& term) override { return term; }
};

}  // namespace

TEST(ResultTest, Printing)
{
  // The last case holds a number that no enumerator tested here has; it prints as empty text.
  struct
  {
    Result result;
    const char* text;
  } cases[] = {{Result::SAT, "sat"},
               {Result::UNSAT, "unsat"},
               {Result::UNKNOWN, "unknown"},
               {static_cast<Result>(3), ""}};
  for (const auto& c : cases)
  {
    std::ostringstream out;
    out << c.result;
    EXPECT_EQ(out.str(), c.text);
  }
  // The numbers are pinned too, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(Result::SAT), 0);
  EXPECT_EQ(static_cast<int>(Result::UNSAT), 1);
  EXPECT_EQ(static_cast<int>(Result::UNKNOWN), 2);
}

// Declaration order matters: the context is built over d_nm, and the references below it are taken
// from the context, so neither may move below its users.
class SolverStateTest : public ::testing::Test
{
 protected:
  NodeManager d_nm;
  SolvingContext d_context{d_nm, option::Options()};
  Env& d_env = d_context.env();
  SolverEngine& d_engine = d_context.engine();
  SolverState& d_state = d_engine.solver_state();
  Node d_x = d_nm.mk_const(d_nm.mk_bv_type(4));
  Node d_y = d_nm.mk_const(d_nm.mk_bv_type(4));
};

TEST_F(SolverStateTest, BaseDefaultsAndValueCache)
{
  MinimalSolver solver(d_env, d_state);
  // check() and register_term() are not overridden in MinimalSolver, so these calls run the base
  // versions; registering a term leaves its cache entry null.
  EXPECT_FALSE(solver.check());
  solver.register_term(d_x);
  EXPECT_TRUE(solver.get_cached_value(d_x).is_null());
  Node one = d_nm.mk_value(BitVector::from_ui(4, 1));
  Node two = d_nm.mk_value(BitVector::from_ui(4, 2));
  solver.cache_value(d_x, one);
  // The first value wins: caching two for the same term leaves one in place.
  solver.cache_value(d_x, two);
  EXPECT_EQ(solver.get_cached_value(d_x), one);
  EXPECT_TRUE(solver.get_cached_value(d_y).is_null());
  solver.reset_cached_values();
  EXPECT_TRUE(solver.get_cached_value(d_x).is_null());
}

// lemma() returns true when the lemma is new and false when it repeats one already known at the
// current level or a level below.
TEST_F(SolverStateTest, LemmasAreDeduplicatedPerLevel)
{
  Node lemma = d_nm.mk_node(Kind::EQUAL, {d_x, d_y});
  EXPECT_TRUE(d_state.lemma(lemma));
  EXPECT_FALSE(d_state.lemma(lemma));
  d_state.backtrack_mgr()->push();
  Node other = d_nm.mk_node(Kind::BV_ULT, {d_x, d_y});
  EXPECT_TRUE(d_state.lemma(other));
  EXPECT_FALSE(d_state.lemma(lemma));
  d_state.backtrack_mgr()->pop();
  // Sent on a popped level only: new again. Still pending, it went with its
  // level: it may name terms of that level.
  EXPECT_TRUE(d_state.lemma(other));
  // The lemma named other was accepted twice but is listed once, since the pop dropped its first
  // sending; the one sent before the push survived. Taking the lemmas also empties the list.
  EXPECT_EQ(d_engine.take_lemmas(), (std::vector<Node>{lemma, other}));
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(SolverStateTest, BacktrackManagerIsTheEngines)
{
  EXPECT_EQ(d_state.backtrack_mgr(), d_engine.backtrack_mgr());
  EXPECT_TRUE(d_state.is_relevant(d_x));
}

TEST_F(SolverStateTest, UnsupportedThrowsWithMessage)
{
  try
  {
    d_state.unsupported("no such theory");
    // Reached only when unsupported() returns without throwing.
    FAIL();
  }
  catch (const Unsupported& e)
  {
    EXPECT_EQ(e.msg(), "no such theory");
  }
}

TEST_F(SolverStateTest, ExceptionsEscapeStandardHandlers)
{
  // Returns true only if the exception passes the std::exception handler and reaches the
  // catch-all. A caught std::exception and a thrower that returns normally both give false, so
  // neither can pass for an escape.
  auto escapes = [](auto thrower) {
    try
    {
      try
      {
        thrower();
      }
      catch (const std::exception&)
      {
        return false;
      }
    }
    catch (...)
    {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(escapes([] { throw Unsupported("u"); }));
  EXPECT_TRUE(escapes([&] { throw ComputeValueException(d_x); }));
  try
  {
    throw ComputeValueException(d_x);
  }
  catch (const ComputeValueException& e)
  {
    EXPECT_EQ(e.node(), d_x);
  }
}

}  // namespace vorx::test
