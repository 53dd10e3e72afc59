// Long push/check/pop sessions: what popped levels left behind must not
// pile up in the SAT solver, and answers and models must stay right while
// graph and SAT solver are made anew under the open levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "common/oracle.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

constexpr uint64_t s_width = 24;
constexpr uint64_t s_mask = (uint64_t{1} << s_width) - 1;

class PoppedLevelsTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  PoppedLevelsTest() : TermBuilder(d_nm)
  {
    // Substitution would solve the equations before they reach the SAT
    // solver.
    d_options.set(Option::PP_VARIABLE_SUBST, false);
    d_options.set(Option::PRODUCE_MODELS, true);
  }

  static uint64_t stat(SolvingContext& ctx, const std::string& name)
  {
    auto stats = ctx.env().statistics().get();
    auto it = stats.find("solver::bv::bitblast::" + name);
    EXPECT_NE(it, stats.end()) << name;
    return it == stats.end() ? 0 : std::stoull(it->second);
  }

  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }

  /** Every assertion holds under the values the context gives x, y, z. */
  void expect_model_holds(SolvingContext& ctx,
                          const std::vector<Node>& assertions,
                          std::initializer_list<Node> consts)
  {
    test::Oracle::Assignment assignment;
    for (const Node& c : consts) assignment[c] = ctx.get_value(c);
    test::Oracle oracle(d_nm);
    for (const Node& a : assertions)
    {
      EXPECT_EQ(oracle.value(a, assignment), d_nm.mk_value(true)) << a;
    }
  }

  NodeManager d_nm;
  option::Options d_options;
};

// Each round: y = x * (x + k1) + k2 (a multiplier: over a thousand gates),
// sometimes with x and y fixed, so the answer is known from machine
// arithmetic. Every other round takes its multiplier from a small set, so
// that terms of popped levels come back and are registered again. A permanent
// assertion and a function whose consistency lemmas are made at the open level
// stay right through every rebuild.
TEST_F(PoppedLevelsTest, RoundsStayBoundedAndRight)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = bv_const(s_width);
  Node y = bv_const(s_width);
  Node z = bv_const(s_width);
  Node f = d_nm.mk_const(
      d_nm.mk_fun_type({d_nm.mk_bv_type(s_width), d_nm.mk_bv_type(s_width)}));
  Node permanent = mk(Kind::BV_ULT, {x, bv_value(s_width, 0xf00000)});
  ctx.assert_formula(permanent);
  ctx.assert_formula(mk(Kind::EQUAL, {mk(Kind::APPLY, {f, x}), y}));

  std::mt19937_64 rng(7);
  // Largest graph and clause count in each third of the rounds.
  uint64_t first_ands = 0;
  uint64_t max_clauses[3] = {0, 0, 0}, max_ands[3] = {0, 0, 0};
  const int rounds = 150;
  for (int r = 0; r < rounds; ++r)
  {
    // Every other round a multiplier seen before, else a new one.
    uint64_t k1 = (rng() % (r % 2 == 0 ? 8 : s_mask / 2)) * 2 + 1;
    uint64_t k2 = rng() % 64;
    Node factor = mk(Kind::BV_ADD, {x, bv_value(s_width, k1)});
    Node eq = mk(Kind::EQUAL, {mk(Kind::BV_ADD, {mk(Kind::BV_MUL, {x, factor}),
                                                 bv_value(s_width, k2)}),
                               y});
    std::vector<Node> assertions{permanent, eq};
    bool expect_sat = true;
    ctx.push();
    ctx.assert_formula(eq);
    switch (r % 3)
    {
      case 1: {
        // x fixed (within the permanent bound), y fixed right or wrong.
        uint64_t xv = rng() % 0xf00000;
        uint64_t yv = (xv * ((xv + k1) & s_mask) + k2) & s_mask;
        expect_sat = rng() % 2 == 0;
        if (!expect_sat) yv = (yv + 1 + rng() % 100) & s_mask;
        assertions.push_back(mk(Kind::EQUAL, {x, bv_value(s_width, xv)}));
        assertions.push_back(mk(Kind::EQUAL, {y, bv_value(s_width, yv)}));
        break;
      }
      case 2:
        // f(z) differs from f(x) = y although z = x: refuted by a lemma.
        expect_sat = false;
        assertions.push_back(mk(Kind::EQUAL, {z, x}));
        assertions.push_back(
            mk(Kind::EQUAL, {mk(Kind::APPLY, {f, z}),
                             mk(Kind::BV_ADD, {y, bv_value(s_width, 1)})}));
        break;
      default: break;
    }
    for (size_t i = 2; i < assertions.size(); ++i)
    {
      ctx.assert_formula(assertions[i]);
    }
    Result res = ctx.solve();
    ASSERT_EQ(res, expect_sat ? Result::SAT : Result::UNSAT) << "round " << r;
    if (expect_sat) expect_model_holds(ctx, assertions, {x, y});
    uint64_t clauses = stat(ctx, "cnf::num_clauses");
    uint64_t ands = stat(ctx, "aig::num_ands");
    if (r == 0) first_ands = ands;
    int third = 3 * r / rounds;
    max_clauses[third] = std::max(max_clauses[third], clauses);
    max_ands[third] = std::max(max_ands[third], ands);
    ctx.pop();
  }
  ASSERT_GT(first_ands, 1024u);
  // Kept for good, they would grow with the number of rounds: the last
  // third would reach three times the first. Made anew when popped nodes
  // outweigh the rest, they stay within the same bound all along.
  EXPECT_LE(2 * max_ands[2], 3 * max_ands[0]);
  EXPECT_LE(2 * max_clauses[2], 3 * max_clauses[0]);
  // The base level still answers, with its permanent assertion.
  ASSERT_EQ(ctx.solve(), Result::SAT);
  expect_model_holds(ctx, {permanent}, {x});
}

}  // namespace
}  // namespace vorx
