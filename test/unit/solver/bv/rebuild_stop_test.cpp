// A check that makes graph, encoder and SAT solver anew for the open levels
// and is stopped anywhere on the way: no SAT solver may be left without the
// clauses of the permanent assertions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/oracle.h"
#include "env/env.h"
#include "env/terminator.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

class RebuildStopTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  // Substitution would solve the equations before they reach the SAT
  // solver.
  RebuildStopTest() : TermBuilder(d_nm)
  {
    d_options.set(Option::PP_VARIABLE_SUBST, false);
  }

  static uint64_t stat(SolvingContext& ctx, const std::string& name)
  {
    return ctx.env().statistics().register_statistic<uint64_t>(
        "solver::bv::bitblast::" + name);
  }
  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }

  NodeManager d_nm;
  option::Options d_options;
};

/** Answers true from its `from`-th call on. */
class StopFrom : public Terminator
{
 public:
  explicit StopFrom(uint64_t from) : d_from(from) {}
  bool terminate() override { return ++d_calls >= d_from; }

 private:
  uint64_t d_from;
  uint64_t d_calls = 0;
};

// A permanent product x * y = v, then checks on levels that are popped
// again, each over a wide multiplier or a small comparison of its own,
// until a check makes graph and SAT solver anew. A stop at any point of
// that check (re-encoding the permanent product included) must leave no
// SAT solver without its clauses: the checks after it still refute
// x * y = v + 1.
TEST_F(RebuildStopTest, PermanentClausesSurviveAStopAnywhere)
{
  constexpr uint64_t width = 16, wide = 32;
  Node x = bv_const(width), y = bv_const(width), v = bv_const(width);
  Node z = bv_const(wide), w = bv_const(wide);
  Node product = mk(Kind::BV_MUL, {x, y});
  Node permanent = mk(Kind::EQUAL, {product, v});
  Node refuted =
      mk(Kind::EQUAL, {product, mk(Kind::BV_ADD, {v, bv_value(width, 1)})});
  // Small checks leave few live nodes beside the popped multipliers.
  auto level = [&](uint64_t k) {
    Node c = bv_value(wide, k + 3);
    if (k % 2 == 1) return mk(Kind::BV_ULT, {z, c});
    return mk(Kind::EQUAL,
              {mk(Kind::BV_MUL, {z, mk(Kind::BV_ADD, {z, c})}), w});
  };
  auto check_level = [&](SolvingContext& ctx, uint64_t k) {
    ctx.push();
    ctx.assert_formula(level(k));
    EXPECT_EQ(ctx.solve(), Result::SAT) << "level " << k;
    ctx.pop();
  };

  // The check that makes graph and SAT solver anew: the first whose graph
  // is smaller than the one before.
  uint64_t rebuild = 0;
  {
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(permanent);
    uint64_t before = 0;
    for (uint64_t k = 0; k < 20 && rebuild == 0; ++k)
    {
      check_level(ctx, k);
      uint64_t ands = stat(ctx, "aig::num_ands");
      if (ands < before) rebuild = k;
      before = ands;
    }
  }
  ASSERT_GT(rebuild, 0u);

  uint64_t stopped = 0;
  for (uint64_t from = 1; from <= 100; ++from)
  {
    SCOPED_TRACE("stop from call " + std::to_string(from));
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(permanent);
    for (uint64_t k = 0; k < rebuild; ++k) check_level(ctx, k);
    ctx.push();
    ctx.assert_formula(level(rebuild));
    StopFrom stop(from);
    ctx.env().configure_terminator(&stop);
    Result res = ctx.solve();
    ctx.env().configure_terminator(nullptr);
    EXPECT_NE(res, Result::UNSAT);
    ASSERT_EQ(ctx.solve(), Result::SAT);
    ctx.pop();
    ctx.push();
    ctx.assert_formula(refuted);
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    ctx.pop();
    if (res != Result::UNKNOWN) break;
    ++stopped;
  }
  // Stopped at every call the check makes, then let it finish.
  EXPECT_GT(stopped, 1u);
  EXPECT_LT(stopped, 100u);
}

}  // namespace
}  // namespace vorx
