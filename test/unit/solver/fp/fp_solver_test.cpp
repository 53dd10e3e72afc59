// The floating-point solver: its leaves, lemmas, queue and values, and
// floating-point checks through the solving context with their models
// substituted back.
#include "solver/fp/fp_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "bv/bitvector.h"
#include "common/oracle.h"
#include "env/env.h"
#include "env/terminator.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/solver_engine.h"
#include "solver/solver_state.h"
#include "solver/solving_context.h"
#include "util/error.h"
#include "util/result.h"

namespace vorx::fp::test {

using node::Kind;

// Tests the floating-point solver at two levels: directly, by registering terms and reading the
// lemmas that a check leaves in the engine, and through a SolvingContext that solves whole
// formulas. The base fixture holds the node manager, its SymFPU guard, the options and builders
// for terms, with (5, 11) as the default format. One derived fixture adds a solver on the state of
// a context, the other switches on models and evaluates assertions under them. The tests that stop
// a check repeat it with a terminator that fires one poll later each round, until the first answer
// is no longer unknown.
class FpSolverTest : public ::testing::Test
{
 protected:
  // Contexts built from d_options start at rewrite level 0; a test that needs another level sets
  // it in a copy.
  FpSolverTest() { d_options.set(option::Option::REWRITE_LEVEL, uint64_t{0}); }

  Node bv(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value));
  }
  // Relies on unnamed constants being distinct: tests call this twice to get an x and a y of the
  // same type.
  Node fp_const(uint64_t e = 5, uint64_t s = 11)
  {
    return d_nm.mk_const(d_nm.mk_fp_type(e, s));
  }
  // The decimals used in this file, 0.0 to 3.0, are exact in the formats they are built in, so the
  // rounding mode does not affect them.
  Node real(const char* text, uint64_t e = 5, uint64_t s = 11)
  {
    return d_nm.mk_value(FloatingPoint::from_real(d_nm, d_nm.mk_fp_type(e, s),
                                                  RoundingMode::RNE, text));
  }

  NodeManager d_nm;
  // Declared after d_nm, so it is constructed later and destroyed earlier than the manager it
  // refers to.
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
};

TEST_F(FpSolverTest, TheoryLeaves)
{
  Node x = fp_const(), y = fp_const();
  Node r = d_nm.mk_const(d_nm.mk_rm_type()),
       s = d_nm.mk_const(d_nm.mk_rm_type());
  Node a = d_nm.mk_const(d_nm.mk_bv_type(4)),
       b = d_nm.mk_const(d_nm.mk_bv_type(4));
  // Equality is a leaf or not depending on the sort of its operands: fp and rounding-mode
  // equalities are, the bit-vector one is not. Of the order relations, fp.leq and fp.lt are
  // leaves, but fp.gt and fp.geq are not.
  struct
  {
    Node term;
    bool leaf;
  } cases[] = {
      {d_nm.mk_node(Kind::EQUAL, {r, s}), true},
      {d_nm.mk_node(Kind::EQUAL, {x, y}), true},
      {d_nm.mk_node(Kind::FP_EQUAL, {x, y}), true},
      {d_nm.mk_node(Kind::FP_LEQ, {x, y}), true},
      {d_nm.mk_node(Kind::FP_LT, {x, y}), true},
      {d_nm.mk_node(Kind::FP_IS_SUBNORMAL, {x}), true},
      {d_nm.mk_node(Kind::FP_IS_POS, {x}), true},
      {d_nm.mk_node(Kind::FP_TO_SBV, {r, x}, {8}), true},
      {d_nm.mk_node(Kind::FP_TO_UBV, {r, x}, {8}), true},
      {d_nm.mk_node(Kind::EQUAL, {a, b}), false},
      {d_nm.mk_node(Kind::FP_GT, {x, y}), false},
      {d_nm.mk_node(Kind::FP_GEQ, {x, y}), false},
      {d_nm.mk_node(Kind::FP_MIN, {x, y}), false},
      {d_nm.mk_node(Kind::FP_ADD, {r, x, y}), false},
      {x, false},
      {r, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FpSolver::is_theory_leaf(c.term), c.leaf) << c.term;
}

class FpSolverStateTest : public FpSolverTest
{
 protected:
  SolvingContext d_context{d_nm, d_options};
  SolverEngine& d_engine = d_context.engine();
  SolverState& d_state = d_engine.solver_state();
  // Has to come last, since its initializer uses the context's environment and the engine's state.
  // The tests drive it through register_term and check, without a call to solve.
  FpSolver d_solver{d_context.env(), d_state};
};

TEST_F(FpSolverStateTest, CheckWithoutNewTermsSendsNothing)
{
  EXPECT_TRUE(d_solver.check());
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(FpSolverStateTest, CheckLogsAtLevelOne)
{
  option::Options options;
  options.set(option::Option::LOG_LEVEL, uint64_t{1});
  SolvingContext ctx(d_nm, options);
  FpSolver solver(ctx.env(), ctx.engine().solver_state());
  // Capturing starts after the context and the solver are built, so the line count below covers
  // the output of check alone.
  testing::internal::CaptureStdout();
  solver.check();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("*** check fp"), std::string::npos) << out;
  // The empty line comes first.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST_F(FpSolverStateTest, WordBlastLemmas)
{
  Node x = fp_const();
  Node is_nan = d_nm.mk_node(Kind::FP_IS_NAN, {x});
  Node to_ubv =
      d_nm.mk_node(Kind::FP_TO_UBV, {d_nm.mk_value(RoundingMode::RTZ), x}, {8});
  // Both terms are over the same x, which is why one validity lemma serves the two of them.
  d_solver.register_term(is_nan);
  d_solver.register_term(to_ubv);
  EXPECT_TRUE(d_solver.check());
  std::vector<Node> lemmas = d_engine.take_lemmas();
  ASSERT_EQ(lemmas.size(), 3u);  // one validity lemma for x
  std::vector<Node> word_blast;
  for (const Node& lemma : lemmas)
  {
    ASSERT_EQ(lemma.kind(), Kind::EQUAL);
    if (lemma[0] == is_nan)
    {
      // The predicate is Boolean but its translation is a bit-vector of width 1, so the lemma
      // equates it with a comparison to 1.
      ASSERT_EQ(lemma[1].kind(), Kind::EQUAL);
      EXPECT_EQ(lemma[1][1], bv(1, 1));
      EXPECT_EQ(lemma[1][0].type(), d_nm.mk_bv_type(1));
      word_blast.push_back(lemma);
    }
    else if (lemma[0] == to_ubv)
    {
      // A conversion already has a bit-vector sort and is equated with its translation directly.
      EXPECT_EQ(lemma[1].type(), d_nm.mk_bv_type(8));
      word_blast.push_back(lemma);
    }
  }
  // The third lemma has neither term on its left side; it is the validity lemma, of which the loop
  // only checks that it is an equality.
  EXPECT_EQ(word_blast.size(), 2u);
  // Each lemma is sent once: nothing new since the last check.
  d_solver.check();
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(FpSolverStateTest, PopDropsQueuedTermsAndTheirLemmaComesBack)
{
  Node t = d_nm.mk_node(Kind::FP_IS_ZERO, {fp_const()});
  // The term is registered inside this level, so the pop below has to undo its registration.
  d_state.backtrack_mgr()->push();
  d_solver.register_term(t);
  d_solver.check();
  std::vector<Node> first = d_engine.take_lemmas();
  d_state.backtrack_mgr()->pop();
  // Nothing is queued at this point: t went with the popped level and has not been registered
  // again.
  d_solver.check();
  EXPECT_TRUE(d_engine.take_lemmas().empty());
  d_solver.register_term(t);
  d_solver.check();
  std::vector<Node> again = d_engine.take_lemmas();
  // The word-blast lemma is the same node; the validity lemma of the leaf
  // was sent once for good and does not come back.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(again.size(), 1u);
  // Either position is accepted, so the test does not depend on the order in which the first check
  // sent its two lemmas.
  EXPECT_TRUE(again[0] == first[0] || again[0] == first[1]);
  // With t on the left side, this is the word-blast lemma and not the validity lemma.
  EXPECT_EQ(again[0][0], t);
}

TEST_F(FpSolverStateTest, ValuesWithoutTranslationAreDefaults)
{
  Node x = fp_const(), r = d_nm.mk_const(d_nm.mk_rm_type());
  // No term was registered before, so x has no translation to read a value from and gets +0; r
  // gets RNA for the same reason.
  EXPECT_EQ(d_solver.value(x),
            d_nm.mk_value(FloatingPoint::fpzero(x.type(), false)));
  EXPECT_EQ(d_solver.value(r), d_nm.mk_value(RoundingMode::RNA));
  // Caught by hand instead of with EXPECT_THROW, because the message is checked too.
  try
  {
    d_solver.value(d_nm.mk_node(Kind::FP_IS_NAN, {x}));
    FAIL();
  }
  catch (const Error& e)
  {
    EXPECT_EQ(e.msg(),
              "floating-point solver asked for the value of a Boolean term");
  }
}

/* --- through the solving context ------------------------------------------ */

class FpContextTest : public FpSolverTest
{
 protected:
  // Needed for get_value after a sat answer. The base constructor has already run, so the rewrite
  // level stays 0.
  FpContextTest() { d_options.set(option::Option::PRODUCE_MODELS, true); }

  /** Every assertion is true under the model values of its constants. */
  void expect_model(SolvingContext& ctx, const std::vector<Node>& assertions,
                    const std::vector<Node>& constants)
  {
    // Filled only with values of constants. The oracle computes the compound terms from them, so a
    // wrong value inside the solver cannot confirm itself.
    vorx::test::Oracle::Assignment model;
    for (const Node& c : constants)
    {
      Node v = ctx.get_value(c);
      // A fatal failure leaves only this helper; the calling test continues.
      ASSERT_TRUE(v.is_value()) << c;
      model.emplace(c, v);
    }
    vorx::test::Oracle oracle(d_nm);
    for (const Node& a : assertions)
      EXPECT_EQ(oracle.value(a, model), d_nm.mk_value(true)) << a;
  }
};

TEST_F(FpContextTest, SatisfiableChecksHaveModels)
{
  // Runs the same formulas with rewrite levels 0 and 2, each in a new context with new constants.
  for (uint64_t level : {0, 2})
  {
    option::Options options = d_options;
    options.set(option::Option::REWRITE_LEVEL, level);
    SolvingContext ctx(d_nm, options);
    Node x = fp_const(8, 24), y = fp_const(8, 24),
         r = d_nm.mk_const(d_nm.mk_rm_type());
    std::vector<Node> assertions{
        d_nm.mk_node(Kind::FP_EQUAL, {d_nm.mk_node(Kind::FP_ADD, {r, x, y}),
                                      real("3.0", 8, 24)}),
        d_nm.mk_node(Kind::FP_LT, {x, y}),
        d_nm.mk_node(Kind::FP_IS_NORMAL, {x}),
        d_nm.mk_node(
            Kind::NOT,
            {d_nm.mk_node(Kind::EQUAL, {r, d_nm.mk_value(RoundingMode::RNE)})}),
    };
    for (const Node& a : assertions) ctx.assert_formula(a);
    // Fatal on failure, since there is no model to read without a sat answer.
    ASSERT_EQ(ctx.solve(), Result::SAT) << level;
    expect_model(ctx, assertions, {x, y, r});
  }
}

TEST_F(FpContextTest, UnsatisfiableChecks)
{
  Node x = fp_const(2, 3);
  Node sum = d_nm.mk_node(
      Kind::FP_ADD, {d_nm.mk_value(RoundingMode::RTP), x,
                     d_nm.mk_value(FloatingPoint::fpzero(x.type(), false))});
  Node y = fp_const();
  // A product y * y is NaN, zero or positive. It is never below +0, because a comparison with NaN
  // is false.
  Node squares = d_nm.mk_node(
      Kind::FP_LT,
      {d_nm.mk_node(Kind::FP_MUL, {d_nm.mk_value(RoundingMode::RNE), y, y}),
       d_nm.mk_value(FloatingPoint::fpzero(y.type(), false))});
  // The last case holds because fp.isNegative is false for NaN, whatever sign bit its encoding
  // has.
  std::vector<std::vector<Node>> cases{
      // Adding +0 to a subnormal of (2, 3) changes nothing.
      {d_nm.mk_node(Kind::FP_IS_SUBNORMAL, {x}),
       d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::FP_EQUAL, {sum, x})})},
      {squares},
      {d_nm.mk_node(Kind::FP_IS_NAN, {y}), d_nm.mk_node(Kind::FP_IS_NEG, {y})},
  };
  for (const auto& assertions : cases)
  {
    SolvingContext ctx(d_nm, d_options);
    for (const Node& a : assertions) ctx.assert_formula(a);
    EXPECT_EQ(ctx.solve(), Result::UNSAT) << assertions[0];
  }
}

TEST_F(FpContextTest, IncrementalChecksAcrossPop)
{
  SolvingContext ctx(d_nm, d_options);
  Node x = fp_const();
  Node zero = d_nm.mk_node(Kind::FP_IS_ZERO, {x});
  // Stays active through both push and pop rounds, and also excludes NaN, for which fp.leq is
  // false.
  ctx.assert_formula(d_nm.mk_node(Kind::FP_LEQ, {x, real("0.0")}));
  ctx.push();
  ctx.assert_formula(d_nm.mk_node(Kind::FP_LT, {real("0.0"), x}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  ctx.pop();
  ctx.push();
  ctx.assert_formula(d_nm.mk_node(Kind::NOT, {zero}));
  // With x at most 0 and not a zero, x would have to be negative, so this contradicts the base
  // assertion.
  ctx.assert_formula(d_nm.mk_node(Kind::FP_IS_POS, {x}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
  ctx.pop();
  // Asserted at the base level after the pops. It agrees with the first assertion for both zeros,
  // so unsat here would mean that something of a popped level had survived.
  ctx.assert_formula(zero);
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Node v = ctx.get_value(x);
  // Accepts a zero of either sign, as -0 and +0 satisfy the assertions equally.
  EXPECT_TRUE(v.value<FloatingPoint>().fpiszero());
}

TEST_F(FpContextTest, MinOfValuesAskedOutsideACheck)
{
  SolvingContext ctx(d_nm, d_options);
  Node x = fp_const();
  ctx.assert_formula(d_nm.mk_node(Kind::FP_IS_NORMAL, {x}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Node one = real("1.0"), two = real("2.0");
  // These terms are built after the check and occur in no assertion, so their values have to be
  // computed on request.
  EXPECT_EQ(ctx.get_value(d_nm.mk_node(Kind::FP_MIN, {two, one})), one);
  EXPECT_EQ(ctx.get_value(d_nm.mk_node(Kind::FP_MAX, {two, one})), two);
  Node pos = d_nm.mk_value(FloatingPoint::fpzero(x.type(), false));
  Node neg = d_nm.mk_value(FloatingPoint::fpzero(x.type(), true));
  Node v = ctx.get_value(d_nm.mk_node(Kind::FP_MIN, {pos, neg}));
  // The result for zeros of opposite sign is open, so the test accepts both but nothing else.
  EXPECT_TRUE(v == pos || v == neg) << v;
}

TEST_F(FpContextTest, NaNIndicesAreOneIndex)
{
  // Every NaN is one value: z3 answers sat here.
  Node x = fp_const(3, 4), y = fp_const(3, 4);
  Node a = d_nm.mk_const(d_nm.mk_array_type(x.type(), d_nm.mk_bv_type(2)));
  SolvingContext ctx(d_nm, d_options);
  ctx.assert_formula(d_nm.mk_node(Kind::FP_IS_NAN, {x}));
  ctx.assert_formula(d_nm.mk_node(Kind::FP_IS_NAN, {y}));
  // x and y are forced to the same value, so the two reads use one index and cannot differ.
  ctx.assert_formula(
      d_nm.mk_node(Kind::DISTINCT, {d_nm.mk_node(Kind::SELECT, {a, x}),
                                    d_nm.mk_node(Kind::SELECT, {a, y})}));
  EXPECT_EQ(ctx.solve(), Result::UNSAT);
}

namespace {

/** Stops a check at its `stop`-th poll, and never once disarmed. */
class StopAtPoll : public Terminator
{
 public:
  explicit StopAtPoll(uint64_t stop) : d_stop(stop) {}
  // Counts from zero: with stop = 2 the first two polls return false and each later one returns
  // true. Once disarmed, the short circuit also stops the counting.
  bool terminate() override { return d_armed && d_polls++ >= d_stop; }
  void disarm() { d_armed = false; }
  uint64_t polls() const { return d_polls; }

 private:
  uint64_t d_stop;
  uint64_t d_polls = 0;
  bool d_armed = true;
};

}  // namespace

TEST_F(FpContextTest, CheckStoppedAnywhereLosesNoLemma)
{
  // Unsat only with the word-blast lemmas of all five predicates, whose
  // bit-blasting a stopped check may leave half done.
  Node x = fp_const(), y = fp_const();
  auto is = [&](Kind k, const Node& t) { return d_nm.mk_node(k, {t}); };
  auto no = [&](Kind k, const Node& t) {
    return d_nm.mk_node(Kind::NOT, {is(k, t)});
  };
  // The remainder is NaN only if an operand is NaN, x is infinite or y is zero. The first four
  // assertions exclude these cases, and the last one demands NaN.
  std::vector<Node> assertions{
      no(Kind::FP_IS_NAN, x), no(Kind::FP_IS_INF, x), no(Kind::FP_IS_NAN, y),
      no(Kind::FP_IS_ZERO, y),
      is(Kind::FP_IS_NAN, d_nm.mk_node(Kind::FP_REM, {x, y}))};
  // Ends when stop exceeds the number of polls of a complete check, because the first answer is
  // then no longer unknown.
  for (uint64_t stop = 0;; ++stop)
  {
    SCOPED_TRACE(stop);
    // A new context for each stop, so that no lemma of an earlier round can hide one lost in this
    // round.
    SolvingContext ctx(d_nm, d_options);
    StopAtPoll terminator(stop);
    ctx.env().configure_terminator(&terminator);
    for (const Node& a : assertions) ctx.assert_formula(a);
    Result first = ctx.solve();
    terminator.disarm();
    // Solves again in the same context: what the interrupted check left undone has to be made up
    // for here, or the answer could turn to sat.
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    if (first != Result::UNKNOWN)
    {
      EXPECT_EQ(first, Result::UNSAT);
      // Stopping at the very first poll must interrupt the check; otherwise the loop would end
      // without having tested an interruption.
      EXPECT_GT(stop, 0u);
      break;
    }
  }
}

TEST_F(FpContextTest, CheckStoppedAnywhereLosesNoValidityLemma)
{
  // Unsat only if every leaf has its validity lemma: in (2, 3) a leaf
  // without it can be a subnormal that adding +0 changes.
  std::vector<Node> cases;
  // Each constant is a leaf of its own with its own validity lemma, which gives an interruption
  // many places to fall between two of them.
  for (int i = 0; i < 24; ++i)
  {
    Node x = fp_const(2, 3);
    Node sum = d_nm.mk_node(
        Kind::FP_ADD, {d_nm.mk_value(RoundingMode::RTP), x,
                       d_nm.mk_value(FloatingPoint::fpzero(x.type(), false))});
    cases.push_back(d_nm.mk_node(
        Kind::AND,
        {d_nm.mk_node(Kind::FP_IS_SUBNORMAL, {x}),
         d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::FP_EQUAL, {sum, x})})}));
  }
  // A disjunction is unsat only if each of its parts is, so a single lost validity lemma is enough
  // to make the second answer sat.
  Node assertion = d_nm.mk_node(Kind::OR, cases);
  for (uint64_t stop = 0;; ++stop)
  {
    SCOPED_TRACE(stop);
    SolvingContext ctx(d_nm, d_options);
    StopAtPoll terminator(stop);
    ctx.env().configure_terminator(&terminator);
    ctx.assert_formula(assertion);
    Result first = ctx.solve();
    terminator.disarm();
    EXPECT_EQ(ctx.solve(), Result::UNSAT);
    if (first != Result::UNKNOWN) break;
  }
}

TEST_F(FpContextTest, EntryPointsRestoreTheCurrentNodeManager)
{
  NodeManager outer;
  // Makes outer the current manager although the context works on d_nm, so an entry point that
  // forgot to switch back would show in s_nm.
  SymFpuNM guard(outer);
  SolvingContext ctx(d_nm, d_options);
  Node x = fp_const();
  ctx.assert_formula(d_nm.mk_node(Kind::FP_IS_SUBNORMAL, {x}));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  EXPECT_EQ(SymFpuNM::s_nm, &outer);
  ctx.get_value(x);
  EXPECT_EQ(SymFpuNM::s_nm, &outer);
  // A bound variable has no value: the call throws.
  Node var = d_nm.mk_var(x.type());
  EXPECT_THROW(ctx.get_value(d_nm.mk_node(Kind::FP_ABS, {var})),
               std::exception);
  // The manager has to be restored on the exceptional path as well, not just on a normal return.
  EXPECT_EQ(SymFpuNM::s_nm, &outer);
}

}  // namespace vorx::fp::test
