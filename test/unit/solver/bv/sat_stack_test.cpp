// The SAT stack of the bit-blasting solver on its own: what a new stack
// holds of the filed assertions, and a follow-up that a dropped SAT solver
// takes with it.
#include "solver/bv/sat_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/oracle.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"

namespace vorx::bv {
namespace {

using node::Kind;

class SatStackTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  SatStackTest() : TermBuilder(d_nm) {}

  uint64_t stat(const std::string& name)
  {
    return d_ctx.env().statistics().register_statistic<uint64_t>(
        "solver::bv::bitblast::sat::" + name);
  }
  SatStack::Filed filed() { return {d_encoded, d_pending, d_assumptions}; }
  /** Solves with `extra` assumed beside the filed assumptions. */
  Result solve_with(SatStack& stack, const Node& extra)
  {
    stack.begin_check();
    stack.bitblast(extra);
    for (const Node& a : d_assumptions) stack.assume(a);
    stack.assume(extra);
    return stack.solve();
  }

  NodeManager d_nm;
  option::Options d_options;
  SolvingContext d_ctx{d_nm, d_options, "main"};
  Node d_x = bv_const(8), d_y = bv_const(8);
  Node d_x_lt_y = d_nm.mk_node(Kind::BV_ULT, {d_x, d_y});
  Node d_y_lt_x = d_nm.mk_node(Kind::BV_ULT, {d_y, d_x});
  std::vector<Node> d_encoded{d_x_lt_y};
  std::vector<Node> d_pending{d_y_lt_x};
  backtrack::vector<Node> d_assumptions{d_ctx.engine().backtrack_mgr()};
};

// Every filed assertion has bits; the encoded ones have clauses, the
// pending ones none yet, and the assumptions are assumed when asked.
TEST_F(SatStackTest, MadeWithTheBitsOfAllAndTheClausesOfTheEncoded)
{
  backtrack::BacktrackManager& levels = *d_ctx.engine().backtrack_mgr();
  SatStack stack(d_ctx.env(), d_ctx.engine().solver_state());
  EXPECT_FALSE(stack.is_made());
  auto x_is = [&](uint64_t k) {
    return d_nm.mk_node(Kind::EQUAL, {d_x, bv_value(8, k)});
  };
  for (int made = 0; made < 2; ++made)
  {
    levels.push();
    d_assumptions.push_back(x_is(3));
    stack.make(filed());
    ASSERT_TRUE(stack.is_made());
    for (const Node& a : {d_x_lt_y, d_y_lt_x, x_is(3)})
    {
      EXPECT_FALSE(stack.bitblaster().bits(a).empty()) << a;
    }
    Node not_lt = d_nm.mk_node(Kind::NOT, {d_x_lt_y});
    ASSERT_EQ(solve_with(stack, not_lt), Result::UNSAT);
    EXPECT_TRUE(stack.failed(not_lt));
    EXPECT_FALSE(stack.failed(x_is(3)));
    // y = 5 refutes the pending y < x, not yet in the SAT solver.
    Node y_is_5 = d_nm.mk_node(Kind::EQUAL, {d_y, bv_value(8, 5)});
    EXPECT_EQ(solve_with(stack, y_is_5), Result::SAT);
    EXPECT_EQ(solve_with(stack, x_is(7)), Result::UNSAT);
    levels.pop();
    EXPECT_EQ(solve_with(stack, x_is(7)), Result::SAT);
    stack.drop();
    EXPECT_FALSE(stack.is_made());
  }
}

// A follow-up reaches the SAT call after it only while the SAT solver
// that gave the last model is the one that solves.
TEST_F(SatStackTest, FollowUpGoesWithTheSatSolver)
{
  SatStack stack(d_ctx.env(), d_ctx.engine().solver_state());
  stack.follow_up();  // not made: nothing to follow up on
  stack.make(filed());
  ASSERT_EQ(solve_with(stack, d_x_lt_y), Result::SAT);
  EXPECT_EQ(stat("num_calls"), 1u);
  EXPECT_EQ(stat("num_follow_ups"), 0u);
  stack.follow_up();
  ASSERT_EQ(solve_with(stack, d_x_lt_y), Result::SAT);
  EXPECT_EQ(stat("num_follow_ups"), 1u);
  ASSERT_EQ(solve_with(stack, d_x_lt_y), Result::SAT);  // the next only
  EXPECT_EQ(stat("num_follow_ups"), 1u);
  stack.follow_up();
  stack.drop();
  stack.make(filed());
  ASSERT_EQ(solve_with(stack, d_x_lt_y), Result::SAT);
  EXPECT_EQ(stat("num_calls"), 4u);
  EXPECT_EQ(stat("num_follow_ups"), 1u);
}

}  // namespace
}  // namespace vorx::bv
