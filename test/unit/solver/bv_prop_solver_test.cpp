// The local-search engine of the bit-vector solver: translation, answers,
// cores, limits, progress, constant bits, and the model check that keeps a
// refused model from being reported.
#include <chrono>
#include <thread>
#include <tuple>

#include "bv_solver_fixture.h"
#include "common/oracle.h"
#include "ls/bitvector_node.h"
#include "ls/ls_graph_check.h"

namespace vorx::test {
namespace {

using node::Kind;
using option::Option;

class BvPropSolverTest : public BvSolverTest
{
 protected:
  void use(const char* mode,
           std::initializer_list<std::pair<Option, uint64_t>> nums = {},
           std::initializer_list<std::pair<Option, bool>> flags = {})
  {
    option::Options options;
    options.set(Option::BV_SOLVER, mode);
    for (auto [opt, v] : nums) options.set(opt, v);
    for (auto [opt, v] : flags) options.set(opt, v);
    reset(options);
  }
  const ls::LocalSearchBV& engine() { return bv().prop_solver()->engine(); }
  /** The engine nodes of a kind. */
  std::vector<const ls::BitVectorNode*> nodes_of(ls::NodeKind kind)
  {
    std::vector<const ls::BitVectorNode*> res;
    for (uint64_t i = 0; i < engine().num_nodes(); ++i)
      if (engine().get_node(i)->kind() == kind)
        res.push_back(engine().get_node(i));
    return res;
  }
};

TEST_F(BvPropSolverTest, ConstantFalseAndEmpty)
{
  use("prop");
  EXPECT_EQ(bv().solve(), Result::SAT);  // no assertion
  Node x = bv_const(4);
  assert_permanent(eq(x, bv_value(4, 3)));
  Node f = d_nm.mk_value(false);
  assert_permanent(f);
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  std::vector<Node> core{x};
  bv().unsat_core(core);
  EXPECT_EQ(core, (std::vector<Node>{x, f}));
}

TEST_F(BvPropSolverTest, LimitsCountFromTheLastCheck)
{
  // x * x = 3 has no solution at width 4.
  use("prop", {{Option::PROP_NPROPS, 100}}, {{Option::PROP_CONST_BITS, false}});
  Node x = bv_const(4);
  assert_permanent(eq(mk(Kind::BV_MUL, {x, x}), bv_value(4, 3)));
  EXPECT_EQ(bv().solve(), Result::UNKNOWN);
  uint64_t first = engine().num_props();
  EXPECT_GE(first, 100u);
  EXPECT_LT(first, 200u);
  EXPECT_EQ(bv().solve(), Result::UNKNOWN);
  EXPECT_GE(engine().num_props(), first + 100);

  // A huge limit saturates instead of wrapping to one already reached.
  use("prop", {{Option::PROP_NPROPS, UINT64_MAX}});
  Node y = bv_const(8);
  assert_permanent(eq(mk(Kind::BV_ADD, {y, y}), bv_value(8, 6)));
  EXPECT_EQ(bv().solve(), Result::SAT);
  EXPECT_EQ(bv().solve(), Result::SAT);
}

TEST_F(BvPropSolverTest, ProgressLines)
{
  use("prop", {{Option::VERBOSITY, 1}});
  Node x = bv_const(4);
  assert_permanent(eq(x, bv_value(4, 3)));
  testing::internal::CaptureStdout();
  bv().solve();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("roots satisfied"), std::string::npos);
  // Without a root every root holds.
  use("prop", {{Option::VERBOSITY, 2}});
  testing::internal::CaptureStdout();
  bv().solve();
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("0/0 roots satisfied (100%), moves: 0, propagation "
                     "steps: 0, updates: 0"),
            std::string::npos)
      << out;
  assert_permanent(eq(x, bv_value(4, 3)));
  assert_permanent(eq(bv_const(4), bv_value(4, 5)));
  testing::internal::CaptureStdout();
  bv().solve();
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.substr(0, out.find('\n')),
            "[vorx] 0/2 roots satisfied (0%), moves: 0, propagation steps: 0, "
            "updates: 0");
}

TEST_F(BvPropSolverTest, ConstantBitsFromBitblasting)
{
  use("prop");
  Node x = bv_const(4);
  uint64_t fixed = stat("solver::bv::prop::num_bits_fixed");
  uint64_t total = stat("solver::bv::prop::num_bits_total");
  assert_permanent(eq(mk(Kind::BV_AND, {x, bv_value(4, 1)}), bv_value(4, 0)));
  EXPECT_EQ(stat("solver::bv::prop::num_bits_fixed"), fixed + 3);
  EXPECT_EQ(stat("solver::bv::prop::num_bits_total"), total + 9);
  std::vector<const ls::BitVectorNode*> ands = nodes_of(ls::NodeKind::BV_AND);
  ASSERT_EQ(ands.size(), 1u);
  EXPECT_EQ(ands[0]->domain().str(), "000x");
  EXPECT_EQ(bv().solve(), Result::SAT);
  EXPECT_FALSE(to_bv(bv().value(x)).bit(0));
}

TEST_F(BvPropSolverTest, SignExtensionsAndSymbols)
{
  // concat(ite(x[3:3] = #b1, #b11, #b00), x): a sign extension of x by 2.
  Node x = d_nm.mk_const(d_nm.mk_bv_type(4), "x");
  Node msb = d_nm.mk_node(Kind::BV_EXTRACT, {x}, {3, 3});
  Node ext =
      mk(Kind::ITE, {eq(msb, bv_value(1, 1)), bv_value(2, 3), bv_value(2, 0)});
  Node sext = mk(Kind::BV_CONCAT, {ext, x});
  Node a = eq(sext, bv_value(6, 0x3a));
  for (bool on : {true, false})
  {
    use("prop", {}, {{Option::PROP_SEXT, on}});
    assert_permanent(a);
    EXPECT_EQ(nodes_of(ls::NodeKind::BV_SEXT).size(), on ? 1u : 0u);
    EXPECT_EQ(nodes_of(ls::NodeKind::BV_CONCAT).size(), on ? 0u : 1u);
    EXPECT_EQ(bv().solve(), Result::SAT);
    EXPECT_EQ(to_bv(bv().value(x)), BitVector::from_ui(4, 0xa));
  }
  // A symbol is kept; a term without one is named after its id.
  std::vector<std::string> symbols;
  for (uint64_t i = 0; i < engine().num_nodes(); ++i)
    symbols.push_back(*engine().get_node(i)->symbol());
  EXPECT_NE(std::find(symbols.begin(), symbols.end(), "x"), symbols.end());
  EXPECT_NE(
      std::find(symbols.begin(), symbols.end(), "@t" + std::to_string(a.id())),
      symbols.end());
  // The same assertion twice: two registrations, no new node.
  uint64_t nodes = engine().num_nodes();
  assert_permanent(a);
  EXPECT_EQ(engine().num_nodes(), nodes);
  EXPECT_EQ(engine().get_num_roots(), 2u);
}

TEST_F(BvPropSolverTest, ValuesOfTerms)
{
  use("prop");
  Node p = bool_const(), q = bool_const();
  assert_permanent(p);
  EXPECT_EQ(bv().solve(), Result::SAT);
  EXPECT_EQ(bv().value(p), d_nm.mk_value(true));
  EXPECT_EQ(bv().value(q), d_nm.mk_value(false));  // never registered
  EXPECT_EQ(bv().value(bv_const(5)), bv_value(5, 0));
}

TEST_F(BvPropSolverTest, UnknownOperatorsCannotFakeAModel)
{
  // OR and bvor are inputs for the search: it can satisfy the roots with
  // values that their operands do not give them. The model check answers
  // unknown instead, and preprop bit-blasts.
  Node p = bool_const(), q = bool_const();
  Node valid = eq(mk(Kind::OR, {p, p}), p);
  for (const char* mode : {"prop", "preprop"})
  {
    use(mode, {{Option::PROP_NPROPS, 1000}});
    assert_permanent(mk(Kind::OR, {p, q}));
    assert_permanent(lnot(p));
    assert_permanent(lnot(q));
    EXPECT_EQ(bv().solve(),
              std::string(mode) == "prop" ? Result::UNKNOWN : Result::UNSAT);
  }
  // Bit-blasting finds the valid equality constant true, which makes its
  // root a value: the search may still give it the value 0 through the OR
  // input, but never takes it for a constant-false root.
  for (const char* mode : {"prop", "preprop"})
  {
    use(mode, {{Option::PROP_NPROPS, 1000}});
    assert_permanent(valid);
    assert_permanent(p);
    Result r = bv().solve();
    EXPECT_NE(r, Result::UNSAT) << mode;
    EXPECT_TRUE(r == Result::SAT || std::string(mode) == "prop") << mode;
    EXPECT_TRUE(r != Result::SAT || bv().value(p) == d_nm.mk_value(true));
  }
}

TEST_F(BvPropSolverTest, ScopesFollowTheSolverLevels)
{
  use("prop");
  Node x = bv_const(4);
  assert_permanent(mk(Kind::BV_ULT, {x, bv_value(4, 8)}));
  bt().push();
  assert_scoped(eq(x, bv_value(4, 12)));
  EXPECT_EQ(engine().get_num_roots(), 2u);
  bt().pop();
  EXPECT_EQ(engine().get_num_roots(), 1u);
  EXPECT_EQ(bv().solve(), Result::SAT);
  EXPECT_LT(to_bv(bv().value(x)).to_uint64(), 8u);
  bt().push();
  assert_scoped(eq(x, bv_value(4, 3)));
  EXPECT_EQ(bv().solve(), Result::SAT);
  EXPECT_EQ(to_bv(bv().value(x)), BitVector::from_ui(4, 3));
  check_graph(engine());
}

TEST_F(BvPropSolverTest, LemmasOfADecidedLevelSurviveItsPop)
{
  // A lemma holds at every level. Registered in a level that local search
  // decided alone, it must still bind bit-blasting once that level is gone.
  use("preprop", {{Option::PROP_NPROPS, 200}});
  Node x = bv_const(4);
  bt().push();
  bv().register_assertion(eq(x, bv_value(4, 5)), true, true);
  ASSERT_EQ(bv().solve(), Result::SAT);
  EXPECT_GT(engine().num_moves(), 0u);
  bt().pop();
  bt().push();
  assert_scoped(lnot(eq(x, bv_value(4, 5))));
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  bt().pop();
}

TEST(BvPropSolverTimeTest, TimeLimitEndsTheSearch)
{
  // x * x = 3 has no solution: without a step limit only the time ends it.
  NodeManager nm;
  option::Options options;
  options.set(Option::BV_SOLVER, "prop");
  options.set(Option::TIME_LIMIT_PER, uint64_t{200});
  options.set(Option::PROP_CONST_BITS, false);
  options.set(Option::PREPROCESS, false);
  SolvingContext ctx(nm, options, "main");
  Node x = nm.mk_const(nm.mk_bv_type(16));
  ctx.assert_formula(
      nm.mk_node(Kind::EQUAL, {nm.mk_node(Kind::BV_MUL, {x, x}),
                               nm.mk_value(BitVector::from_ui(16, 3))}));
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start)
                .count();
  EXPECT_GE(ms, 150);
  EXPECT_LT(ms, 2000);
}

/** A factoring problem in mode prop: the answer, the steps it took, x. */
std::tuple<Result, uint64_t, uint64_t>
factor(const char* path_sel)
{
  NodeManager nm;
  option::Options options;
  options.set(Option::BV_SOLVER, "prop");
  options.set(Option::PROP_PATH_SEL, path_sel);
  options.set(Option::PRODUCE_MODELS, true);
  SolvingContext ctx(nm, options, "main");
  Type bv24 = nm.mk_bv_type(24);
  Node x = nm.mk_const(bv24), y = nm.mk_const(bv24);
  Node prod = nm.mk_node(Kind::BV_MUL, {x, y});
  ctx.assert_formula(nm.mk_node(
      Kind::EQUAL, {prod, nm.mk_value(BitVector::from_ui(24, 0x3a5b1))}));
  ctx.assert_formula(
      nm.mk_node(Kind::BV_ULT, {nm.mk_value(BitVector::from_ui(24, 1)), x}));
  ctx.assert_formula(nm.mk_node(
      Kind::BV_ULT, {x, nm.mk_value(BitVector::from_ui(24, 0x1000))}));
  Result r = ctx.solve();
  uint64_t props = ctx.engine().bv_solver().prop_solver()->engine().num_props();
  uint64_t xv = r == Result::SAT ? to_bv(ctx.get_value(x)).to_uint64() : 0;
  return {r, props, xv};
}

TEST(BvPropSolverThreadsTest, SolversOnTwoThreads)
{
  // Two solver objects with other path selections search as they do alone.
  auto essential = factor("essential");
  auto random = factor("random");
  EXPECT_EQ(std::get<0>(essential), Result::SAT);
  EXPECT_EQ(std::get<0>(random), Result::SAT);
  ASSERT_NE(std::get<1>(essential), std::get<1>(random));
  for (int round = 0; round < 3; ++round)
  {
    std::tuple<Result, uint64_t, uint64_t> a, b;
    std::thread ta([&a]() { a = factor("essential"); });
    std::thread tb([&b]() { b = factor("random"); });
    ta.join();
    tb.join();
    EXPECT_EQ(a, essential);
    EXPECT_EQ(b, random);
  }
}

}  // namespace
}  // namespace vorx::test
