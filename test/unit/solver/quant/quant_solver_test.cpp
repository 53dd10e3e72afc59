// The quantifier solver through the solving context: skolemization and
// instantiation lemmas, what settles a quantifier, the lemma bookkeeping and
// statistics, substitution under rebinding binders, termination, and values
// of quantified terms that no assertion holds. Answers are checked against
// the expansion of each quantifier over all values of its bound variables.
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "../array/array_fixture.h"
#include "common/oracle.h"
#include "env/terminator.h"
#include "node/node_utils.h"
#include "quant_expansion.h"
#include "solver/quant/quant_solver.h"
#include "solver/solver_engine.h"
#include "util/error.h"

namespace vorx::test {
namespace {

using option::Option;

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
size_t
count(const std::string& text, const std::string& what)
{
  size_t n = 0;
  for (size_t pos = text.find(what); pos != std::string::npos;
       pos = text.find(what, pos + 1))
  {
    ++n;
  }
  return n;
}

// The tests read the solver's log from d_out after solve(ctx) and take it to hold the latest call
// only. One that solves twice can therefore expect a count of 0 the second time.
class QuantSolverTest : public ArrayFixture
{
 protected:
  // Lemmas, skolem constants and MBQI checks are looked up in the log, so the level is raised for
  // all tests. Those that don't read the log set it back to 0.
  QuantSolverTest() { d_options.set(Option::LOG_LEVEL, uint64_t{2}); }

  // Takes the variables from the outermost to the innermost, then the body as the last element.
  Node forall(std::initializer_list<Node> vars_and_body)
  {
    return node::utils::mk_binder(d_nm, Kind::FORALL, vars_and_body);
  }
  Node exists(std::initializer_list<Node> vars_and_body)
  {
    return node::utils::mk_binder(d_nm, Kind::EXISTS, vars_and_body);
  }
  Node var(uint64_t width, const char* name)
  {
    return d_nm.mk_var(bv_type(width), name);
  }
  Node ult(const Node& a, const Node& b) { return mk(Kind::BV_ULT, {a, b}); }
  Node no(const Node& a) { return mk(Kind::NOT, {a}); }

  /** The answer on the expansion, by a context without quantifiers. */
  Result expanded_answer(const std::vector<Node>& assertions)
  {
    // Default options, not d_options, so the settings a test changes have no influence on the
    // reference answer.
    option::Options options;
    SolvingContext ctx(d_nm, options, "expanded");
    for (const Node& a : assertions)
    {
      ctx.assert_formula(expand_quantifiers(d_nm, a));
    }
    return ctx.solve();
  }

  /** Whether the model of `ctx` makes the expansions true. */
  bool model_holds(SolvingContext& ctx, const std::vector<Node>& assertions,
                   const std::vector<Node>& consts)
  {
    // `consts` must name each free constant, function and array of the assertions, since the
    // oracle evaluates them under these values alone.
    Oracle::Assignment model;
    for (const Node& c : consts) model.emplace(c, ctx.get_value(c));
    for (const Node& a : assertions)
    {
      Node v = Oracle(d_nm).value(expand_quantifiers(d_nm, a), model);
      if (!v.value<bool>()) return false;
    }
    return true;
  }

  // Gives the raw text, with an empty string for a missing entry. A test can thus tell a lemma
  // kind that was never recorded from one with a count.
  std::string stat_text(SolvingContext& ctx, const std::string& name)
  {
    auto stats = ctx.env().statistics().get();
    auto it = stats.find(name);
    return it == stats.end() ? "" : it->second;
  }

  // Four bits keep the expansion small: 16 instances for one variable, 256 for two nested ones.
  Node d_c = bv(4);
  Node d_d = bv(4);
};

TEST_F(QuantSolverTest, WithoutQuantifiersTheCheckOnlyLogs)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(ult(d_c, d_d));
  EXPECT_EQ(solve(ctx), Result::SAT);
  // The first line of the expected text is an empty one that carries just the context's prefix.
  EXPECT_NE(d_out.find("(main) \n(main) *** check quantifiers\n"),
            std::string::npos)
      << d_out;
  EXPECT_EQ(stat(ctx, "solver::quant::mbqi_checks"), 0u);
  EXPECT_EQ(stat(ctx, "solver::quant::num_lemmas"), 0u);
}

TEST_F(QuantSolverTest, AnswersAgreeWithTheExpansion)
{
  // z is narrower to limit the three-variable case: 16 * 16 * 4 = 1024 combinations.
  Node x = var(4, "x"), y = var(4, "y"), z = var(2, "z");
  Node sum = mk(Kind::BV_ADD, {x, y});
  // Satisfiable and unsatisfiable cases are mixed. For example, c <= (x | c) holds for all x
  // because OR only adds bits, while x < c for all x fails at x = 15 whatever c is, and x + y != c
  // fails at x = c, y = 0.
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
  } cases[] = {
      {"forall, settled",
       {forall({x, mk(Kind::BV_ULE, {d_c, mk(Kind::BV_OR, {x, d_c})})})}},
      {"forall, refuted", {forall({x, ult(x, d_c)})}},
      {"forall forall", {forall({x, y, no(eq(sum, d_c))})}},
      {"forall exists", {forall({x, exists({y, eq(sum, d_c)})})}},
      {"exists forall",
       {exists({x, forall({y, ult(mk(Kind::BV_AND, {x, y}), d_c)})})}},
      {"exists forall, refuted", {exists({x, forall({y, ult(sum, x)})})}},
      {"negated chain",
       {no(forall({x, y, z, no(eq(mk(Kind::BV_MUL, {x, y}), d_c))})),
        ult(d_d, d_c)}},
      {"two quantifiers over one constant",
       {forall({x, mk(Kind::BV_ULE, {x, mk(Kind::BV_OR, {x, d_c})})}),
        exists({x, forall({y, ult(mk(Kind::BV_MUL, {x, y}), d_c)})}),
        ult(d_d, d_c)}},
      {"contradicting quantifiers",
       {forall({x, ult(x, d_c)}), no(forall({y, ult(y, d_d)})), eq(d_c, d_d)}},
  };
  for (const Case& c : cases)
  {
    // A new context for each case, so lemmas and skolem constants of one case cannot help or
    // disturb the next.
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& a : c.assertions) ctx.assert_formula(a);
    Result res = solve(ctx);
    // These bodies are narrow enough to be settled, so UNKNOWN is a failure here and not a
    // permitted answer.
    ASSERT_NE(res, Result::UNKNOWN) << c.name;
    EXPECT_EQ(res, expanded_answer(c.assertions)) << c.name;
    if (res == Result::SAT)
    {
      EXPECT_TRUE(model_holds(ctx, c.assertions, {d_c, d_d})) << c.name;
    }
  }
}

TEST_F(QuantSolverTest, FunctionsAndArraysInBodiesAreFixedToTheirValues)
{
  Node x = var(4, "x"), y = var(4, "y");
  Node f = d_nm.mk_const(d_nm.mk_fun_type({bv_type(4), bv_type(4)}), "f");
  Node a = d_nm.mk_const(array_type(bv_type(4), bv_type(4)), "a");
  auto app = [&](const Node& t) { return mk(Kind::APPLY, {f, t}); };
  // Wraps around: for x = 15 the sum is 0.
  Node succ = mk(Kind::BV_ADD, {x, val(4, 1)});
  // Worked examples: f(x) = x for all x contradicts f(c) != c at x = c, and a[x] = x + 1
  // contradicts a[c] = c the same way. In the last case a[x] = 0 with f zero everywhere is a
  // model, whereas a[x] = 15 would make the bound wrap to 0, below which no value lies.
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
  } cases[] = {
      {"function fixed everywhere", {forall({x, eq(app(x), succ)})}},
      {"function refuted at a ground term",
       {forall({x, eq(app(x), x)}), neq(app(d_c), d_c)}},
      {"array refuted at a ground term",
       {forall({x, eq(select(a, x), succ)}), eq(select(a, d_c), d_c)}},
      {"array and function agree",
       {forall({x, eq(select(a, x), app(x))}), eq(app(d_c), d_d)}},
      {"exists over both",
       {exists({x, forall({y, ult(app(y), mk(Kind::BV_ADD,
                                             {select(a, x), val(4, 1)}))})}),
        ult(d_d, d_c)}},
  };
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& as : c.assertions) ctx.assert_formula(as);
    Result res = solve(ctx);
    ASSERT_NE(res, Result::UNKNOWN) << c.name;
    EXPECT_EQ(res, expanded_answer(c.assertions)) << c.name;
    if (res == Result::SAT)
    {
      // f and a are passed along with the constants: the expansion still applies the function and
      // reads the array, so the oracle needs their values.
      EXPECT_TRUE(model_holds(ctx, c.assertions, {d_c, d_d, f, a})) << c.name;
    }
  }
}

TEST_F(QuantSolverTest, SkolemizationLemmaOncePerLevelWithConstantsKept)
{
  // Substituting c = 3 into the quantifier would make another one.
  d_options.set(Option::PP_VARIABLE_SUBST, false);
  Node x = var(4, "x"), y = var(4, "y");
  Node q1 = forall({y, no(eq(mk(Kind::BV_ADD, {x, y}), d_c))});
  // Built by hand around q1, so the inner quantifier is a node of its own. It gets its own skolem
  // constant, named after its own id.
  Node q0 = mk(Kind::FORALL, {x, q1});
  SolvingContext ctx(d_nm, d_options, "main");
  // The assertion sits on a pushed level so that it can be withdrawn and made again below.
  ctx.push();
  ctx.assert_formula(no(q0));
  ASSERT_EQ(solve(ctx), Result::SAT);
  // The constants are named after the quantifiers as rewritten.
  Node r0 = ctx.rewrite(q0);
  // The name holds the id of the rewritten quantifier, not that of q0, which may differ if
  // rewriting changes the node.
  std::string sk0 = "|sk(" + std::to_string(r0.id()) + ")|";
  std::string sk1 = "|sk(" + std::to_string(r0[1].id()) + ")|";
  // One lemma covers the whole chain: a single lemma line, but two substitutions and two new
  // constants.
  EXPECT_EQ(count(d_out, "Skolemization lemma: "), 1u) << d_out;
  EXPECT_EQ(count(d_out, "  x -> " + sk0 + "\n"), 1u) << d_out;
  EXPECT_EQ(count(d_out, "  y -> " + sk1 + "\n"), 1u) << d_out;
  EXPECT_EQ(count(d_out, "New skolem "), 2u) << d_out;

  // The same level: nothing new to send.
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(count(d_out, "Skolemization lemma: "), 0u) << d_out;

  // Popped and asserted again: the lemma again, over the same constants.
  ctx.pop();
  // Popping drops the lemma with its level, so the quantifier has to be skolemized again. The
  // constants are kept per quantifier, which is why the log below shows the lemma once and no new
  // skolem.
  ctx.push();
  ctx.assert_formula(no(q0));
  ctx.assert_formula(eq(d_c, val(4, 3)));
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(count(d_out, "Skolemization lemma: "), 1u) << d_out;
  EXPECT_EQ(count(d_out, "  x -> " + sk0 + "\n"), 1u) << d_out;
  EXPECT_EQ(count(d_out, "New skolem "), 0u) << d_out;
  // The skolem constants need no value here: they do not occur in the asserted formulas or in
  // their expansions.
  EXPECT_TRUE(model_holds(ctx, {no(q0), eq(d_c, val(4, 3))}, {d_c}));
}

TEST_F(QuantSolverTest, OnlyFalseQuantifiersLeaveNothingToInstantiate)
{
  Node x = var(4, "x");
  SolvingContext ctx(d_nm, d_options, "main");
  // The negation is true for any c, as x = 15 is never below a 4-bit value. The skolem constant
  // witnesses it, and no true universal remains that would need a model-based check.
  ctx.assert_formula(no(forall({x, ult(x, d_c)})));
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_NE(d_out.find("mbqi: all inactive"), std::string::npos) << d_out;
  EXPECT_EQ(stat(ctx, "solver::quant::mbqi_checks"), 0u);
}

TEST_F(QuantSolverTest, SettledQuantifierNeedsNoLemma)
{
  Node x = var(4, "x");
  SolvingContext ctx(d_nm, d_options, "main");
  // No x can refute this body, so the search for a counterexample comes back empty. That takes at
  // least one check but sends no lemma, in contrast to the test above, where no check is made.
  ctx.assert_formula(
      forall({x, mk(Kind::BV_ULE, {d_c, mk(Kind::BV_OR, {x, d_c})})}));
  ctx.assert_formula(ult(d_c, d_d));
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(stat(ctx, "solver::quant::num_lemmas"), 0u);
  EXPECT_GE(stat(ctx, "solver::quant::mbqi_checks"), 1u);
  EXPECT_NE(d_out.find("mbqi: all inactive"), std::string::npos) << d_out;
}

TEST_F(QuantSolverTest, CounterexampleTakesAGroundTermOfItsValue)
{
  Node x = var(8, "x");
  Node c = bv(8);
  // Every value of x refutes one c: a ground term of the counterexample's
  // value is c itself, which ends the search at once.
  Node q = forall({x, neq(x, c)});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(q);
  ctx.assert_formula(ult(c, val(8, 0x80)));
  ASSERT_EQ(solve(ctx), Result::UNSAT);
  // Rewritten through the same context because the lemma is looked up in the form in which it was
  // sent. Its conclusion c != c is false, so this one instance refutes q.
  Node lemma = ctx.rewrite(mk(Kind::IMPLIES, {q, neq(c, c)}));
  EXPECT_TRUE(sent(lemma)) << lemma << "\n" << d_out;
  EXPECT_EQ(stat_text(ctx, "solver::quant::lemmas::MBQI_INST"), "1");

  // Without a ground term of that value the value itself is substituted.
  Node d = bv(8);
  // The counterexample is the value of d + 1. Each instance with a plain value rules out one d,
  // and d < 16 leaves at most 16 of them, so the search ends.
  Node q2 = forall({x, neq(x, mk(Kind::BV_ADD, {d, val(8, 1)}))});
  SolvingContext ctx2(d_nm, d_options, "main");
  ctx2.assert_formula(q2);
  ctx2.assert_formula(ult(d, val(8, 0x10)));
  ASSERT_EQ(solve(ctx2), Result::UNSAT);
  bool found = false;
  // Which value comes up depends on the model found for d: with d = 5 the instance is 6 != d + 1.
  // All 256 values are tried and one hit is enough.
  for (uint64_t v = 0; v < 256; ++v)
  {
    Node inst = neq(val(8, v), mk(Kind::BV_ADD, {d, val(8, 1)}));
    found = found || sent(ctx2.rewrite(mk(Kind::IMPLIES, {q2, inst})));
  }
  EXPECT_TRUE(found) << d_out;
}

TEST_F(QuantSolverTest, LemmaRewrittenToTrueIsRecordedNotCounted)
{
  // The skolemization lemma of a quantifier over false is true.
  Node q1 = forall({var(4, "x"), d_nm.mk_value(false)});
  // A separate variable makes this a different quantifier from q1, though its lemma rewrites to
  // the same node, true.
  Node q2 = forall({var(4, "y"), d_nm.mk_value(false)});
  SolvingContext ctx(d_nm, d_options, "main");
  Node lemma = mk(Kind::IMPLIES, {no(q1), no(d_nm.mk_value(false))});
  // The test rests on this folding. If the rewriter leaves the implication as it is, there is
  // nothing to observe.
  if (ctx.rewrite(lemma) != d_nm.mk_value(true))
  {
    GTEST_SKIP() << "the rewriter does not fold " << lemma << " to true";
  }
  ctx.assert_formula(no(q1));
  ctx.assert_formula(no(q2));
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(count(d_out, "Skolemization lemma: "), 2u) << d_out;
  // The first lemma records true and the second finds it there. Neither adds to the statistics
  // below.
  EXPECT_EQ(count(d_out, "Duplicate lemma: true"), 1u) << d_out;
  EXPECT_EQ(stat(ctx, "solver::quant::num_lemmas"), 0u);
  EXPECT_EQ(stat_text(ctx, "solver::quant::lemmas::SKOLEMIZATION"), "");
  EXPECT_EQ(stat(ctx, "solver::engine::lemmas::quant"), 0u);
}

TEST_F(QuantSolverTest, StatisticsCountLemmasByKind)
{
  Node x = var(4, "x"), y = var(4, "y");
  // Satisfiable with c = 0: the instance x = 0 forces 0 * y = c, and y = 0 then serves for every
  // x. The second assertion is true for any d, as x = 15 shows, and brings in skolemization.
  std::vector<Node> assertions{
      forall({x, exists({y, eq(mk(Kind::BV_MUL, {x, y}), d_c)})}),
      no(forall({x, ult(x, d_d)}))};
  SolvingContext ctx(d_nm, d_options, "main");
  for (const Node& a : assertions) ctx.assert_formula(a);
  EXPECT_EQ(solve(ctx), expanded_answer(assertions));
  auto stats = ctx.env().statistics().get();
  for (const char* name :
       {"solver::quant::mbqi_checks", "solver::quant::num_lemmas",
        "solver::quant::time_check", "solver::quant::time_process",
        "solver::quant::time_mbqi"})
  {
    EXPECT_TRUE(stats.contains(name)) << name;
  }
  // at() throws if the kind was never counted, so a missing entry fails the test here.
  uint64_t inst = std::stoull(stats.at("solver::quant::lemmas::MBQI_INST"));
  uint64_t skol = std::stoull(stats.at("solver::quant::lemmas::SKOLEMIZATION"));
  EXPECT_GE(inst, 1u);
  EXPECT_GE(skol, 1u);
  // The two kinds together make up the total, and the engine's own count of lemmas from this
  // solver must agree with it.
  EXPECT_EQ(stat(ctx, "solver::quant::num_lemmas"), inst + skol);
  EXPECT_EQ(stat(ctx, "solver::engine::lemmas::quant"), inst + skol);
  EXPECT_EQ(count(d_out, "mbqi check: "),
            stat(ctx, "solver::quant::mbqi_checks"));
  // The last value streamed lies outside the two named kinds and is expected to print as nothing,
  // which leaves two commas at the end.
  std::ostringstream kinds;
  kinds << quant::QuantSolver::LemmaKind::MBQI_INST << ","
        << quant::QuantSolver::LemmaKind::SKOLEMIZATION << ","
        << static_cast<quant::QuantSolver::LemmaKind>(2) << ",";
  EXPECT_EQ(kinds.str(), "MBQI_INST,SKOLEMIZATION,,");
}

TEST_F(QuantSolverTest, BinderRebindingAVariableKeepsItsOwn)
{
  // One variable node bound twice: inside the inner binder the variable is
  // the inner one, whatever the outer one is replaced by.
  Node x = var(4, "x");
  // False for any d, since x = d refutes it. Its negation is therefore true and q holds whatever c
  // is. If replacing the outer x reached in here, the value 5 would turn this into 5 != d, q would
  // come to mean that each x equals c or d, and both answers below would flip.
  Node inner = forall({x, neq(x, d_d)});
  Node q = forall({x, mk(Kind::OR, {eq(x, d_c), no(inner)})});
  // The plain form goes through instantiation, the negated one through skolemization. Both
  // substitute for the outer variable.
  for (bool negated : {false, true})
  {
    std::vector<Node> assertions{negated ? no(q) : q};
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(assertions[0]);
    Result res = solve(ctx);
    EXPECT_EQ(res, negated ? Result::UNSAT : Result::SAT);
    EXPECT_EQ(res, expanded_answer(assertions));
  }
}

TEST_F(QuantSolverTest, OnlyUniversalQuantifiersAreRegistered)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node x = var(4, "x");
  try
  {
    // Calls the quantifier solver directly, past any rewriting that the context does on
    // assertions.
    ctx.engine().quant_solver().register_term(exists({x, ult(x, d_c)}));
    // FAIL records the failure and returns from the test, so the handler below sees only the
    // solver's own error.
    FAIL() << "an existential was registered";
  }
  catch (const Error& e)
  {
    EXPECT_EQ(e.msg(),
              "unexpected term of kind EXISTS in the quantifier solver");
  }
}

/** Answers true once the context made its first MBQI check. */
class AfterFirstMbqi : public Terminator
{
 public:
  explicit AfterFirstMbqi(SolvingContext& ctx)
      : d_checks(ctx.env().statistics().register_statistic<uint64_t>(
          "solver::quant::mbqi_checks"))
  {
  }
  bool terminate() override { return d_checks > 0; }

 private:
  // Refers to the counter inside the context's statistics, so the terminator must not outlive the
  // context. Reading it is cheap enough for frequent polling.
  uint64_t& d_checks;
};

TEST_F(QuantSolverTest, InstantiationThatDoesNotSettleEndsInUnknown)
{
  // Each counterexample excludes one value, and no ground term has the
  // value of the next one: 2^32 rounds.
  Node x = var(32, "x");
  Node c = bv(32);
  // Here f(x) = x has to hold at 2^32 points, and each instance fixes the function at one of them.
  Node f = d_nm.mk_const(d_nm.mk_fun_type({bv_type(32), bv_type(32)}), "f");
  Node quantifiers[] = {
      forall({x, neq(mk(Kind::BV_ADD, {x, val(32, 1)}), c)}),
      forall({x, eq(mk(Kind::APPLY, {f, x}), x)}),
  };
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  // Two quantifiers times two ways to stop: i / 2 picks the quantifier, and an odd i uses the
  // terminator in place of the time limit. So i = 2 is the function case under the limit.
  for (size_t i = 0; i < 4; ++i)
  {
    bool by_terminator = i % 2 == 1;
    const Node& q = quantifiers[i / 2];
    // A copy, so the time limit of one round does not carry over to the terminator round that
    // follows.
    option::Options options = d_options;
    if (!by_terminator) options.set(Option::TIME_LIMIT_PER, uint64_t{500});
    SolvingContext ctx(d_nm, options, "main");
    ctx.assert_formula(q);
    {
      AfterFirstMbqi terminator(ctx);
      if (by_terminator) ctx.env().configure_terminator(&terminator);
      auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(solve(ctx), Result::UNKNOWN) << q;
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      // Allows 1500 ms beyond the limit of 500 for the solver to notice that it should stop.
      EXPECT_LT(ms.count(), 2000) << q;
      // The environment holds a bare pointer to a local object, so it must be cleared before the
      // scope ends.
      ctx.env().configure_terminator(nullptr);
    }
  }
}

TEST_F(QuantSolverTest, QuantifiedTermsNoAssertionHoldsAreDecidedByTheModel)
{
  Node x = var(4, "x"), y = var(4, "y");
  Node sum = mk(Kind::BV_ADD, {x, y});
  // Both truth values occur. The first query is false for every c because of x = 15, and the
  // fourth is true for every c with y = c - x. The fifth is true for c = 0 alone, since x = 0
  // gives the product 0. The last is always false, as some x + y equals d.
  Node queries[] = {
      forall({x, ult(x, d_c)}),
      forall({x, mk(Kind::BV_ULE, {d_c, mk(Kind::BV_OR, {x, d_c})})}),
      exists({x, eq(mk(Kind::BV_MUL, {x, x}), d_c)}),
      forall({x, exists({y, eq(sum, d_c)})}),
      forall({x, exists({y, eq(mk(Kind::BV_MUL, {x, y}), d_c)})}),
      mk(Kind::AND, {forall({x, y, neq(sum, d_d)}), ult(d_d, d_c)}),
  };
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  // 0, 1 and 9 are all squares modulo 16, so the third query is true each time, while the fifth
  // changes from true at 0 to false at 1 and 9.
  for (uint64_t value : {0u, 1u, 9u})
  {
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(eq(d_c, val(4, value)));
    ctx.assert_formula(ult(d_d, val(4, 3)));
    ASSERT_EQ(ctx.solve(), Result::SAT);
    // Taken before the queries, so the oracle judges them all under the same values, even if
    // deciding a query involves further solving.
    Oracle::Assignment model{{d_c, ctx.get_value(d_c)},
                             {d_d, ctx.get_value(d_d)}};
    for (const Node& query : queries)
    {
      Node expected =
          Oracle(d_nm).value(expand_quantifiers(d_nm, query), model);
      EXPECT_EQ(ctx.get_value(query), expected) << query << " c=" << value;
    }
  }
}

class Always : public Terminator
{
 public:
  bool terminate() override { return true; }
};

TEST_F(QuantSolverTest, QuantifiedValueThatCannotBeDecidedIsAnError)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(ult(d_c, d_d));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Always always;
  // Installed after the check, so solve() is not affected and only the later decision on the
  // quantified term is cut short.
  ctx.env().configure_terminator(&always);
  Node x = var(4, "x");
  try
  {
    // No assertion holds this term, so its value has to be worked out on demand. Stopped at once,
    // that must end in an error and not in a guessed value.
    ctx.get_value(forall({x, ult(x, d_c)}));
    FAIL() << "a value was given";
  }
  catch (const Error& e)
  {
    EXPECT_EQ(e.msg(), "cannot determine the value of a quantified term");
  }
  ctx.env().configure_terminator(nullptr);
  // The failed query must leave the context usable: asked again without the terminator, the same
  // term is false, as x = 15 is not below any c.
  EXPECT_EQ(ctx.get_value(forall({x, ult(x, d_c)})), d_nm.mk_value(false));
}

}  // namespace
}  // namespace vorx::test
