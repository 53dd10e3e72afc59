#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bv/bitvector.h"
#include "common/oracle.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

class EngineTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  EngineTest() : TermBuilder(d_nm) {}
  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }
  uint64_t stat(SolvingContext& ctx, const std::string& name)
  {
    return ctx.env().statistics().register_statistic<uint64_t>(name);
  }

  NodeManager d_nm;
  option::Options d_options;
};

TEST_F(EngineTest, BitVectorProblemEndsAfterOneRound)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  for (bool sat : {true, false})
  {
    SolvingContext ctx(d_nm, d_options, "main");
    Node x = bv_const(4);
    ctx.assert_formula(mk(Kind::BV_ULT, {x, bv_const(4)}));
    // two assertions the rewriter cannot decide on their own
    Node y = bv_const(4);
    if (!sat) ctx.assert_formula(mk(Kind::BV_ULT, {x, y}));
    if (!sat) ctx.assert_formula(mk(Kind::BV_ULT, {y, x}));
    testing::internal::CaptureStdout();
    Result res = ctx.solve();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(res, sat ? Result::SAT : Result::UNSAT);
    std::string last = sat ? "Solver engine determined: sat\n"
                           : "Solver engine determined: unsat\n";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
    EXPECT_EQ(out.find("Processing 0 lemmas"), out.rfind("Processing 0 lemmas"))
        << out;
  }
}

TEST_F(EngineTest, AssertionsRegisteredLevelByLevel)
{
  SolvingContext ctx(d_nm, d_options, "main");
  backtrack::BacktrackManager& engine_mgr = *ctx.engine().backtrack_mgr();
  Node x = bv_const(4);
  ctx.assert_formula(mk(Kind::BV_ULT, {x, bv_const(4)}));
  ctx.push();
  Node low = mk(Kind::BV_ULT, {x, d_nm.mk_value(BitVector::from_ui(4, 3))});
  ctx.assert_formula(low);
  ctx.push();
  Node five = d_nm.mk_value(BitVector::from_ui(4, 5));
  ctx.assert_formula(mk(Kind::BV_ULT, {five, x}));
  EXPECT_EQ(engine_mgr.num_levels(), 0u);
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  EXPECT_EQ(engine_mgr.num_levels(), 2u);
  ctx.pop();
  EXPECT_EQ(engine_mgr.num_levels(), 1u);
  EXPECT_EQ(ctx.solve(), Result::SAT);
  // A level opened and closed without a check never reaches the engine.
  ctx.push();
  ctx.push();
  ctx.pop();
  ctx.pop();
  EXPECT_EQ(engine_mgr.num_levels(), 1u);
  EXPECT_EQ(ctx.solve(), Result::SAT);
  EXPECT_LT(ctx.get_value(x).value<BitVector>().to_uint64(), 3u);
}

TEST_F(EngineTest, LemmaCountedOnce)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node lemma = mk(Kind::BV_ULT, {x, y});
  EXPECT_TRUE(ctx.engine().lemma(lemma));
  EXPECT_FALSE(ctx.engine().lemma(lemma));
  EXPECT_EQ(stat(ctx, "solver::engine::lemmas::total"), 1u);
  // Queued lemmas become assertions of the next round.
  ctx.assert_formula(mk(Kind::BV_ULT, {y, x}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
}

TEST_F(EngineTest, RelevancyFollowsModelValues)
{
  d_options.set(Option::RELEVANT_TERMS, true);
  d_options.set(Option::REWRITE_LEVEL, uint64_t{0});
  // The engine must see the assertions as they are: embedded constraints
  // would put false for a into the conjunction.
  d_options.set(Option::PREPROCESS, false);
  SolvingContext ctx(d_nm, d_options, "main");
  Node a = bool_const();
  Node b = bool_const();
  Node c = bool_const();
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node z = bv_const(4);
  Node ab = mk(Kind::AND, {a, b});
  ctx.assert_formula(mk(Kind::NOT, {ab}));
  ctx.assert_formula(mk(Kind::NOT, {a}));
  ctx.assert_formula(c);
  ctx.assert_formula(mk(Kind::EQUAL, {x, mk(Kind::ITE, {c, y, z})}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  SolverEngine& engine = ctx.engine();
  EXPECT_TRUE(engine.is_relevant(ab));
  EXPECT_TRUE(engine.is_relevant(a));
  EXPECT_FALSE(engine.is_relevant(b));
  EXPECT_TRUE(engine.is_relevant(c));
  EXPECT_TRUE(engine.is_relevant(y));
  EXPECT_FALSE(engine.is_relevant(z));
}

TEST_F(EngineTest, EverythingRelevantWithoutOption)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node a = bool_const();
  ctx.assert_formula(a);
  ASSERT_EQ(ctx.solve(), Result::SAT);
  EXPECT_TRUE(ctx.engine().is_relevant(bool_const()));
}

TEST_F(EngineTest, ProgressLinesRepeatHeader)
{
  d_options.set(Option::VERBOSITY, uint64_t{1});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(bool_const());
  testing::internal::CaptureStdout();
  ctx.solve();
  for (int i = 0; i < 25; ++i) ctx.engine().print_statistics();
  std::string out = testing::internal::GetCapturedStdout();
  size_t headers = 0;
  for (size_t pos = out.find("clauses"); pos != std::string::npos;
       pos = out.find("clauses", pos + 1))
  {
    ++headers;
  }
  // Three lines in the check, then 25 more: headers at lines 0, 20.
  EXPECT_EQ(headers, 2u) << out;
  EXPECT_NE(out.find("[vorx]  s"), std::string::npos) << out;
}

/** Two chains a(k) = f(a(k-1)), b(k) = f(b(k-1)) from x <= y <= x: the
 * ends differ only if congruence fails, which the function solver refutes
 * one step per round. */
class EngineChainTest : public EngineTest
{
 protected:
  Node not_equal_at(uint64_t depth)
  {
    Node a = d_x, b = d_y;
    for (uint64_t k = 0; k < depth; ++k)
    {
      a = mk(Kind::APPLY, {d_f, a});
      b = mk(Kind::APPLY, {d_f, b});
    }
    return mk(Kind::NOT, {mk(Kind::EQUAL, {a, b})});
  }
  void assert_start(SolvingContext& ctx)
  {
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::BV_ULT, {d_x, d_y})}));
    ctx.assert_formula(mk(Kind::NOT, {mk(Kind::BV_ULT, {d_y, d_x})}));
  }
  /** SAT calls, and those of them passed on as follow-ups. */
  uint64_t sat_calls(SolvingContext& ctx)
  {
    return stat(ctx, "solver::bv::bitblast::sat::num_calls");
  }
  uint64_t follow_ups(SolvingContext& ctx)
  {
    return stat(ctx, "solver::bv::bitblast::sat::num_follow_ups");
  }

  Type d_bv8 = d_nm.mk_bv_type(8);
  Node d_f = d_nm.mk_const(d_nm.mk_fun_type({d_bv8, d_bv8}), "f");
  Node d_x = d_nm.mk_const(d_bv8, "x");
  Node d_y = d_nm.mk_const(d_bv8, "y");
};

TEST_F(EngineChainTest, SatCallsAfterFunctionLemmasAreFollowUps)
{
  // Every round ends with function lemmas or the answer, so each check
  // makes exactly one call that is not a follow-up: its first.
  for (bool cores : {false, true})
  {
    d_options.set(Option::PRODUCE_UNSAT_CORES, cores);
    SolvingContext ctx(d_nm, d_options, "main");
    assert_start(ctx);
    uint64_t checks = 0;
    for (uint64_t depth : {6, 3, 9})
    {
      ctx.push();
      ctx.assert_formula(not_equal_at(depth));
      EXPECT_EQ(ctx.solve(), Result::UNSAT) << depth;
      ++checks;
      ctx.pop();
    }
    ctx.assert_formula(not_equal_at(12));
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    ++checks;
    EXPECT_GT(stat(ctx, "solver::engine::lemmas::fun"), 9u);
    EXPECT_GT(sat_calls(ctx), checks + 9);
    EXPECT_EQ(follow_ups(ctx), sat_calls(ctx) - checks);
  }
}

TEST_F(EngineChainTest, SatCallsAfterQuantifierLemmasAreNot)
{
  // forall z. f(z) = z over ends that differ: only quantifier instances
  // refute the models.
  SolvingContext ctx(d_nm, d_options, "main");
  Node z = d_nm.mk_var(d_bv8, "z");
  ctx.assert_formula(node::utils::mk_binder(
      d_nm, Kind::FORALL,
      {z, mk(Kind::EQUAL, {mk(Kind::APPLY, {d_f, z}), z})}));
  ctx.assert_formula(
      mk(Kind::NOT, {mk(Kind::EQUAL, {mk(Kind::APPLY, {d_f, d_x}), d_x})}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  EXPECT_GT(stat(ctx, "solver::engine::lemmas::quant"), 0u);
  EXPECT_GT(sat_calls(ctx), 1u);
  EXPECT_EQ(follow_ups(ctx), 0u);
}

TEST_F(EngineChainTest, SatCallsAfterArrayLemmasAreNot)
{
  // Two store chains over the same elements in reverse order, asserted
  // different: only read-over-write and extensionality lemmas refute the
  // models, and the SAT solver's probe pays off after those.
  SolvingContext ctx(d_nm, d_options, "main");
  Node base = d_nm.mk_const(d_nm.mk_array_type(d_bv8, d_bv8), "a");
  std::vector<Node> elems;
  for (uint64_t k = 0; k < 6; ++k) elems.push_back(d_nm.mk_const(d_bv8));
  Node up = base, down = base;
  for (uint64_t k = 0; k < 6; ++k)
  {
    uint64_t r = 5 - k;
    up = mk(Kind::STORE,
            {up, d_nm.mk_value(BitVector::from_ui(8, k)), elems[k]});
    down = mk(Kind::STORE,
              {down, d_nm.mk_value(BitVector::from_ui(8, r)), elems[r]});
  }
  ctx.assert_formula(mk(Kind::NOT, {mk(Kind::EQUAL, {up, down})}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  EXPECT_GT(stat(ctx, "solver::engine::lemmas::array"), 0u);
  EXPECT_EQ(stat(ctx, "solver::engine::lemmas::fun"), 0u);
  EXPECT_GT(sat_calls(ctx), 1u);
  EXPECT_EQ(follow_ups(ctx), 0u);
}

}  // namespace
}  // namespace vorx
