/*
 * Runs whole solving contexts from assertion to answer and checks results, model values, unsat
 * cores, limits, option handling and printed messages. Each test builds its own context from the
 * fixture's node manager and options, so an option has to be set before the context that should
 * see it is constructed. Terms belong to the node manager, which lets one term be asserted in
 * several contexts. Interruption is tested with small terminators installed in a context's
 * environment, which the solver polls while it works. Where messages matter, stdout is captured
 * around solve() and compared, so their wording is part of what is tested.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "check/check_context.h"
#include "common/oracle.h"
#include "env/terminator.h"
#include "fp/rounding_mode.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "solver/resource_terminator.h"
#include "solver/solving_context.h"
#include "util/error.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

// Gives the same answer at every poll: with false it never stops a check, with true it stops one
// at the first poll. Contexts are given its address, so it has to stay alive for as long as they
// may poll it.
class FixedTerminator : public Terminator
{
 public:
  explicit FixedTerminator(bool answer) : d_answer(answer) {}
  bool terminate() override { return d_answer; }
  bool d_answer;
};

class ContextTest : public ::testing::Test, protected test::TermBuilder
{
 protected:
  ContextTest() : TermBuilder(d_nm) {}
  /** x * y = n over 64 bits with both factors of 32 bits and above 1. */
  void assert_factoring(SolvingContext& ctx)
  {
    Node a = bv_const(32);
    Node b = bv_const(32);
    Node zero = bv_value(32, 0);
    Node one = bv_value(32, 1);
    // The 32 zero bits in front of each factor keep the 64-bit product from wrapping, because
    // (2^32 - 1)^2 is below 2^64. Without them the equation would also have solutions that are no
    // factorings of n.
    Node x = d_nm.mk_node(Kind::BV_CONCAT, {zero, a});
    Node y = d_nm.mk_node(Kind::BV_CONCAT, {zero, b});
    // The product of the primes 2971018279 and 4167250037.
    Node n = d_nm.mk_value(BitVector(64, "12380976033090426323", 10));
    ctx.assert_formula(
        d_nm.mk_node(Kind::EQUAL, {d_nm.mk_node(Kind::BV_MUL, {x, y}), n}));
    ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {one, a}));
    ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {one, b}));
  }

  NodeManager d_nm;
  option::Options d_options;
};

TEST_F(ContextTest, LiteralFalseIsUnsatWithCoreFalse)
{
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  SolvingContext ctx(d_nm, d_options, "main");
  // A satisfiable assertion on the base level that has no part in the conflict. The core must
  // leave it out and name only the literal false.
  ctx.assert_formula(d_nm.mk_const(d_nm.mk_bool_type()));
  ctx.push();
  Node f = d_nm.mk_value(false);
  ctx.assert_formula(f);
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  std::vector<Node> core = ctx.get_unsat_core();
  ASSERT_EQ(core.size(), 1u);
  EXPECT_EQ(core[0], f);
  ctx.pop();
  // The false was asserted on the popped level, so the context must not stay unsatisfiable.
  EXPECT_NE(ctx.solve(), Result::UNSAT);
}

TEST_F(ContextTest, DuplicateAssertionsAreKept)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = d_nm.mk_const(d_nm.mk_bool_type());
  ctx.assert_formula(x);
  ctx.assert_formula(x);
  // The list keeps one entry for each call, not for each distinct formula. The pop below takes
  // away just the entry added on its level, so the count goes 2, 3, 2.
  EXPECT_EQ(ctx.original_assertions().size(), 2u);
  ctx.push();
  ctx.assert_formula(x);
  EXPECT_EQ(ctx.original_assertions().size(), 3u);
  ctx.pop();
  EXPECT_EQ(ctx.original_assertions().size(), 2u);
}

TEST_F(ContextTest, TheoriesNotDecidedYetAnswerUnknownWithWarning)
{
  Type bv8 = d_nm.mk_bv_type(8);
  Type array = d_nm.mk_array_type(bv8, bv8);
  Type fun = d_nm.mk_fun_type({bv8, bv8});
  Node i = bv_const(8);
  Node const_array_eq = d_nm.mk_node(
      Kind::EQUAL, {d_nm.mk_const(array), d_nm.mk_const_array(array, i)});
  Node fun_eq =
      d_nm.mk_node(Kind::EQUAL, {d_nm.mk_const(fun), d_nm.mk_const(fun)});
  // Each case holds the formula to assert, the term whose value is asked for afterwards, and the
  // exact text expected on stdout.
  struct Case
  {
    Node assertion;
    Node queried;
    const char* warning;
  } cases[] = {
      {const_array_eq, const_array_eq,
       "[vorx] warning: Equality over constant arrays not fully supported "
       "yet\n"},
      {fun_eq, fun_eq,
       "[vorx] warning: Equalities over functions not yet supported.\n"},
  };
  // The engine's refusals: substitution would remove the array constant.
  d_options.set(Option::PP_VARIABLE_SUBST, false);
  for (const Case& c : cases)
  {
    // The flag is passed as the last constructor argument. A subsolver has to give the same
    // UNKNOWN but print nothing, so its expected output is empty.
    for (bool subsolver : {false, true})
    {
      SolvingContext ctx(d_nm, d_options, "main", subsolver);
      ctx.assert_formula(c.assertion);
      testing::internal::CaptureStdout();
      Result res = ctx.solve();
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(res, Result::UNKNOWN) << c.assertion;
      EXPECT_EQ(out, subsolver ? "" : c.warning);
      // Values never throw and are values of the term's sort.
      Node value = ctx.get_value(c.queried);
      ASSERT_FALSE(value.is_null());
      EXPECT_EQ(value.type(), c.queried.type());
      // The refused term is refused again, not left to the bit-vector layer.
      testing::internal::CaptureStdout();
      // Checking again without new assertions must give both the same answer and the same warning,
      // so the refusal may not be lost after it was reported once.
      res = ctx.solve();
      out = testing::internal::GetCapturedStdout();
      EXPECT_EQ(res, Result::UNKNOWN) << c.assertion;
      EXPECT_EQ(out, subsolver ? "" : c.warning);
    }
  }
}

TEST_F(ContextTest, RefusedTermsAreForgottenWithTheirLevel)
{
  Type bv8 = d_nm.mk_bv_type(8);
  Type fun = d_nm.mk_fun_type({bv8, bv8});
  Node i = bv_const(8);
  // An application of a non-constant function is refused when registered.
  Node apply = d_nm.mk_node(
      Kind::APPLY,
      {d_nm.mk_node(Kind::ITE, {d_nm.mk_const(d_nm.mk_bool_type()),
                                d_nm.mk_const(fun), d_nm.mk_const(fun)}),
       i});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {i, bv_value(8, 7)}));
  ctx.push();
  ctx.assert_formula(d_nm.mk_node(Kind::EQUAL, {apply, i}));
  testing::internal::CaptureStdout();
  Result res = ctx.solve();
  // Reading the captured text also ends the capture. The text itself is dropped, since only the
  // result matters here.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(res, Result::UNKNOWN);
  ctx.pop();
  // Only i < 7 is left now. If the refusal outlived its level, the answer would still be UNKNOWN.
  EXPECT_EQ(ctx.solve(), Result::SAT);
}

TEST_F(ContextTest, ValueOverUnregisteredQuantifierIsDecidedByTheModel)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node i = bv_const(8);
  ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {i, bv_value(8, 7)}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  // The quantifier is built after the check, so the solver has not seen it when its value is
  // requested.
  Node var = d_nm.mk_var(d_nm.mk_bv_type(8));
  Node forall = node::utils::mk_binder(
      d_nm, Kind::FORALL, {var, d_nm.mk_node(Kind::BV_ULT, {var, i})});
  // The fresh Boolean has no fixed value, but the result does not depend on it: a false quantifier
  // makes the conjunction false either way.
  Node term =
      d_nm.mk_node(Kind::AND, {forall, d_nm.mk_const(d_nm.mk_bool_type())});
  // No 8-bit value is below every value of i.
  EXPECT_EQ(ctx.get_value(term), d_nm.mk_value(false));
  // The value cache is usable again afterwards.
  EXPECT_LT(ctx.get_value(i).value<BitVector>().to_uint64(), 7u);
}

TEST_F(ContextTest, ValuesOfTermsOverValuesAreComputedBottomUp)
{
  SolvingContext ctx(d_nm, d_options, "main");
  // The fixed seed repeats the same operands in every run, so a failure can be reproduced.
  std::mt19937 rng(17);
  static constexpr Kind binary[] = {
      Kind::BV_ADD, Kind::BV_AND,  Kind::BV_ASHR, Kind::BV_MUL,   Kind::BV_SHL,
      Kind::BV_SHR, Kind::BV_UDIV, Kind::BV_UREM, Kind::BV_XOR,   Kind::BV_COMP,
      Kind::BV_SLT, Kind::BV_ULT,  Kind::EQUAL,   Kind::BV_CONCAT};
  static constexpr Kind unary[] = {Kind::BV_NOT, Kind::BV_INC, Kind::BV_DEC};
  for (uint64_t width = 1; width <= 8; ++width)
  {
    for (int i = 0; i < 20; ++i)
    {
      Node a = bv_value(width, rng());
      Node b = bv_value(width, rng());
      std::vector<Node> terms;
      for (Kind k : binary) terms.push_back(d_nm.mk_node(k, {a, b}));
      for (Kind k : unary) terms.push_back(d_nm.mk_node(k, {a}));
      // The remainder keeps lo between 0 and width - 1, so the extracted range is never empty. For
      // width 5 and a random 13, lo is 3 and bits 4 to 3 are taken.
      uint64_t lo = rng() % width;
      terms.push_back(d_nm.mk_node(Kind::BV_EXTRACT, {a}, {width - 1, lo}));
      Node c = d_nm.mk_node(Kind::BV_ULT, {a, b});
      terms.push_back(d_nm.mk_node(Kind::ITE, {c, a, b}));
      Node ne = d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::EQUAL, {a, b})});
      terms.push_back(d_nm.mk_node(Kind::AND, {c, ne}));
      terms.push_back(d_nm.mk_node(Kind::OR, {c, d_nm.mk_value(false)}));
      for (const Node& t : terms)
      {
        // No check has been made on this context. The terms contain only values, so their result
        // follows from the operands without a model.
        Node value = ctx.get_value(t);
        ASSERT_TRUE(value.is_value()) << t;
        // The oracle computes the expected value separately. Its assignment is empty because the
        // terms contain no constants to look up.
        EXPECT_EQ(test::to_bv(value), test::evaluate(t, {})) << t;
      }
    }
  }
}

TEST_F(ContextTest, NoLimitsKeepClientTerminator)
{
  SolvingContext ctx(d_nm, d_options, "main");
  FixedTerminator client(false);
  ctx.env().configure_terminator(&client);
  ctx.assert_formula(d_nm.mk_const(d_nm.mk_bool_type()));
  ctx.solve();
  // Without a limit there is nothing to add, so the client's own terminator must still be
  // installed after the check and not a wrapper around it.
  EXPECT_EQ(ctx.env().terminator(), &client);
}

TEST_F(ContextTest, LimitsChainTheCurrentClientTerminator)
{
  d_options.set(Option::TIME_LIMIT_PER, uint64_t{100000});
  SolvingContext ctx(d_nm, d_options, "main");
  FixedTerminator first(false);
  ctx.env().configure_terminator(&first);
  ctx.assert_formula(d_nm.mk_const(d_nm.mk_bool_type()));
  EXPECT_EQ(ctx.solve(), Result::SAT);
  // With a limit set, solve() leaves a ResourceTerminator in the environment that holds the limit
  // and passes polls on to the client's terminator.
  auto* rt = dynamic_cast<ResourceTerminator*>(ctx.env().terminator());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->terminator(), &first);
  EXPECT_EQ(rt->time_limit(), 100000u);
  // A terminator installed between checks is chained at the next one.
  FixedTerminator second(true);
  ctx.env().configure_terminator(&second);
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  // The wrapper from the first check is installed again and only its inner terminator has changed.
  // Because the second one answers true, the UNKNOWN above shows that it really is asked.
  EXPECT_EQ(ctx.env().terminator(), rt);
  EXPECT_EQ(rt->terminator(), &second);
}

TEST_F(ContextTest, ClientTerminatorStopsCheck)
{
  SolvingContext ctx(d_nm, d_options, "main");
  FixedTerminator client(true);
  ctx.env().configure_terminator(&client);
  ctx.assert_formula(d_nm.mk_const(d_nm.mk_bool_type()));
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
}

TEST_F(ContextTest, TimeLimitStopsHardCheck)
{
  d_options.set(Option::TIME_LIMIT_PER, uint64_t{100});
  SolvingContext ctx(d_nm, d_options, "main");
  assert_factoring(ctx);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  auto elapsed = std::chrono::steady_clock::now() - start;
  // The bound is far above the limit so that a slow machine does not fail the test, yet a search
  // that ignored the limit would be noticed.
  EXPECT_LT(elapsed, std::chrono::seconds(10));
  // Each check gets the whole limit again.
  start = std::chrono::steady_clock::now();
  // If the time of the first check counted against this one, the result would be UNKNOWN as well,
  // so the test bounds the duration but does not measure the share each check gets.
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(ContextTest, MemoryLimitStopsCheck)
{
  d_options.set(Option::MEMORY_LIMIT, uint64_t{1});
  SolvingContext ctx(d_nm, d_options, "main");
  assert_factoring(ctx);
  EXPECT_EQ(ctx.solve(), Result::UNKNOWN);
}

TEST_F(ContextTest, CheckContextsTakeParentTerminatorAndDefaults)
{
  // Both options are set on the parent so that the expectations below can tell the check context's
  // own settings from inherited ones.
  d_options.set(Option::CHECK_MODEL, true);
  d_options.set(Option::REWRITE_LEVEL, uint64_t{0});
  SolvingContext ctx(d_nm, d_options, "main");
  FixedTerminator client(false);
  ctx.env().configure_terminator(&client);
  auto chk = check::new_check_context(ctx, "chkmodel");
  // Sharing the terminator lets the client stop the check context too.
  EXPECT_EQ(chk->env().terminator(), &client);
  EXPECT_FALSE(chk->options().check_model());
  EXPECT_FALSE(chk->options().check_unsat_core());
  // The parent has level 0, so a 2 here shows that its rewrite level was not taken over.
  EXPECT_EQ(chk->options().rewrite_level(), 2u);
}

TEST_F(ContextTest, StoppedModelCheckIsInconclusive)
{
  // The client stops everything after the first poll: the main check ends
  // before the model check can run only if it polls, so count polls.
  class CountingTerminator : public Terminator
  {
   public:
    // The count is raised before the comparison, so exactly d_allowed polls answer false and the
    // next one answers true.
    bool terminate() override { return ++d_polls > d_allowed; }
    uint64_t d_polls = 0;
    uint64_t d_allowed = 0;
  };
  d_options.set(Option::CHECK_MODEL, true);
  SolvingContext ctx(d_nm, d_options, "main");
  // A conversion the model leaves free where it is undefined: the model
  // check solves again rather than evaluate it.
  Node f = d_nm.mk_const(d_nm.mk_fp_type(5, 11));
  Node x = d_nm.mk_node(
      Kind::EQUAL,
      {d_nm.mk_node(Kind::FP_TO_UBV,
                    {d_nm.mk_value(RoundingMode::RTZ), f}, {4}),
       bv_value(4, 1)});
  ctx.assert_formula(x);
  CountingTerminator client;
  ctx.env().configure_terminator(&client);
  // Find how many polls a plain check makes, then allow exactly those.
  client.d_allowed = UINT64_MAX;
  // This affects only the probe built below. The context above was constructed with model checking
  // on and is expected to keep it.
  d_options.set(Option::CHECK_MODEL, false);
  {
    SolvingContext probe(d_nm, d_options, "probe");
    probe.assert_formula(x);
    probe.env().configure_terminator(&client);
    ASSERT_EQ(probe.solve(), Result::SAT);
  }
  // The probe's polls become the budget. If it polled 5 times, polls 1 to 5 of the main check pass
  // and the sixth, made by the model check, stops. This relies on both contexts polling equally
  // often for the same formula.
  client.d_allowed = client.d_polls;
  // The probe has used up the whole count, so without this the main check would be stopped at its
  // first poll.
  client.d_polls = 0;
  testing::internal::CaptureStdout();
  // An interrupted model check must not change the answer that was already found; it only adds the
  // warning.
  EXPECT_EQ(ctx.solve(), Result::SAT);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "[vorx] warning: model check inconclusive\n");
}

TEST_F(ContextTest, FormulaHistogramsOnlyWithVerbosity)
{
  for (uint64_t verbosity : {0, 1})
  {
    d_options.set(Option::VERBOSITY, verbosity);
    SolvingContext ctx(d_nm, d_options, "main");
    Node x = bv_const(4);
    ctx.assert_formula(d_nm.mk_node(Kind::BV_ULT, {x, bv_value(4, 3)}));
    testing::internal::CaptureStdout();
    EXPECT_EQ(ctx.solve(), Result::SAT);
    std::string out = testing::internal::GetCapturedStdout();
    auto stats = ctx.env().statistics().get();
    // The histogram entry has to be present at verbosity 1 and absent at 0, so one comparison
    // covers both rounds.
    EXPECT_EQ(stats.contains("formula::pre::node::BV_ULT"), verbosity == 1);
    EXPECT_EQ(stats.contains("formula::post::node::CONSTANT"), verbosity == 1);
    if (verbosity == 0)
    {
      EXPECT_EQ(out, "");
      continue;
    }
    // Each check starts with the header before its first progress line.
    EXPECT_EQ(out.rfind("[vorx] \n", 0), 0u) << out;
    EXPECT_NE(out.find("clauses"), std::string::npos) << out;
  }
}

TEST_F(ContextTest, UnsatCoreCheckNeedsCoreProduction)
{
  // The core check is requested in both rounds, and only core production changes. Without cores
  // the check must be skipped silently, with neither its log line nor a warning.
  d_options.set(Option::CHECK_UNSAT_CORE, true);
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  // So that the engine, not substitution, finds x and not x inconsistent.
  d_options.set(Option::PP_VARIABLE_SUBST, false);
  for (bool cores : {false, true})
  {
    d_options.set(Option::PRODUCE_UNSAT_CORES, cores);
    SolvingContext ctx(d_nm, d_options, "main");
    Node x = d_nm.mk_const(d_nm.mk_bool_type());
    ctx.assert_formula(x);
    ctx.assert_formula(d_nm.mk_node(Kind::NOT, {x}));
    testing::internal::CaptureStdout();
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("*** check unsat core") != std::string::npos, cores)
        << out;
    EXPECT_EQ(out.find("warning"), std::string::npos) << out;
    EXPECT_NE(out.find("Solver engine determined: unsat"), std::string::npos)
        << out;
  }
}

TEST_F(ContextTest, FreeVariablesAreAnErrorNotAnExit)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Type bv8 = d_nm.mk_bv_type(8);
  Node bound = d_nm.mk_var(bv8, "b");
  Node free = d_nm.mk_var(bv8, "f");
  Node body = d_nm.mk_node(Kind::EQUAL, {bound, bound});
  ctx.assert_formula(d_nm.mk_node(Kind::FORALL, {bound, body}));
  EXPECT_NO_THROW(ctx.check_no_free_variables());
  // This second formula reuses the bound variable b and adds f, which no quantifier binds.
  ctx.assert_formula(d_nm.mk_node(
      Kind::FORALL, {bound, d_nm.mk_node(Kind::EQUAL, {bound, free})}));
  try
  {
    ctx.check_no_free_variables();
    FAIL() << "free variable not reported";
  }
  catch (const Error& e)
  {
    EXPECT_NE(e.msg().find("Found free variable(s) in assertion"),
              std::string::npos);
    // The message lists each variable on an indented line of its own. The free f has to appear
    // there, while b, bound in both formulas, must not.
    EXPECT_NE(e.msg().find("\n  f"), std::string::npos) << e.msg();
    EXPECT_EQ(e.msg().find("\n  b"), std::string::npos) << e.msg();
  }
}

}  // namespace
}  // namespace vorx
