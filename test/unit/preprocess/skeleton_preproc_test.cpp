/*
 * Checks the pass that encodes the Boolean structure of the assertions as clauses, asks a SAT
 * solver which literals are fixed and appends those as new assertions. Most tests call added(),
 * which runs a given pass on a window of its own and returns only what was appended. A pass gives
 * its facts in one run only, so a test that needs them again builds another pass. The last test
 * goes through a whole solving context instead, to cover push and pop.
 */
#include <random>

#include "env/terminator.h"
#include "pass_fixture.h"
#include "preprocess/pass/skeleton_preproc.h"
#include "solver/solving_context.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassSkeletonPreproc;

class StopAlways : public Terminator
{
 public:
  bool terminate() override { return true; }
};

class SkeletonPreprocTest : public PassTest
{
 protected:
  uint64_t stat(const char* name)
  {
    return std::stoull(env().statistics().get().at(
        std::string("preprocess::skeleton_preproc::") + name));
  }
  /** What one run adds to a window of the assertions. */
  std::vector<Node> added(PassSkeletonPreproc& sp,
                          const std::vector<Node>& assertions)
  {
    // The stack is local, so each call starts from an empty one, while the pass keeps its own
    // state across calls through d_mgr.
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : assertions) stack.push_back(a);
    AssertionVector w(stack.view());
    sp.apply(w);
    std::vector<Node> all = contents(w);
    // The pass may only append: the inputs must still come first, unchanged, or cutting them off
    // by count would return the wrong tail.
    EXPECT_TRUE(std::equal(assertions.begin(), assertions.end(), all.begin()));
    return std::vector<Node>(all.begin() + assertions.size(), all.end());
  }
  Node not_(const Node& a) { return mk(Kind::NOT, {a}); }
};

TEST_F(SkeletonPreprocTest, FixedLiteralsOfTheSkeleton)
{
  Node x = boolean(), y = boolean(), a = boolean(), b = boolean();
  Node s = boolean(), t = boolean(), e = boolean();
  Node u = bv(4), v = bv(4);
  Node uv = mk(Kind::EQUAL, {u, v});
  struct Case
  {
    std::vector<Node> assertions;
    std::vector<Node> added;
  } cases[] = {
      {{mk(Kind::AND, {x, y})}, {x, y}},
      {{not_(x)}, {}},
      {{a, mk(Kind::EQUAL, {a, b})}, {b}},
      {{s, mk(Kind::ITE, {s, t, e})}, {t}},
      {{not_(s), mk(Kind::ITE, {s, t, e})}, {e}},
      // Unsatisfiable: nothing.
      {{x, not_(x)}, {}},
      // A bit-vector equality is an atom: its negation is fixed.
      {{not_(mk(Kind::AND, {uv, x}))}, {}},
      {{x, not_(mk(Kind::AND, {uv, x}))}, {not_(uv)}},
  };
  for (const Case& c : cases)
  {
    PassSkeletonPreproc sp(env(), &d_mgr);
    std::vector<Node> res = added(sp, c.assertions);
    // Compared as sets, since the order of the facts does not matter. A literal that is already an
    // assertion is not expected back: a with a = b gives b alone.
    EXPECT_EQ(std::unordered_set<Node>(res.begin(), res.end()),
              std::unordered_set<Node>(c.added.begin(), c.added.end()))
        << c.assertions[0];
    // Each fact follows from the assertions.
    std::vector<Node> all(c.assertions);
    all.insert(all.end(), res.begin(), res.end());
    // Looks for an assignment that satisfies the assertions but breaks a fact. The contradictory
    // case passes trivially, as no assignment satisfies it.
    bool lost = any_assignment(constants(all), {}, [&](const Assignment& as) {
      return holds(c.assertions, as) && !holds(res, as);
    });
    EXPECT_FALSE(lost) << c.assertions[0];
    // Once in the pass's life.
    EXPECT_TRUE(added(sp, {mk(Kind::AND, {a, b})}).empty());
  }
}

TEST_F(SkeletonPreprocTest, Counters)
{
  Node x = boolean(), y = boolean();
  Node u = bv(4), v = bv(4);
  {
    PassSkeletonPreproc sp(env(), &d_mgr);
    EXPECT_EQ(added(sp, {mk(Kind::AND, {x, y})}).size(), 2u);
  }
  EXPECT_EQ(stat("new_assertions"), 2u);
  // With g standing for x AND y, the clauses are (not g, x), (not g, y), (g, not x, not y) and the
  // unit g: 2 + 2 + 3 + 1 = 8 literals in 4 clauses.
  EXPECT_EQ(stat("cnf::lits"), 8u);
  EXPECT_EQ(stat("cnf::clauses"), 4u);
  EXPECT_EQ(stat("resets"), 1u);
  {
    // An atom: the unit clause only.
    PassSkeletonPreproc sp(env(), &d_mgr);
    added(sp, {mk(Kind::EQUAL, {u, v})});
  }
  // The counters outlive the pass, so the single unit clause raises them from 8 to 9 and from 4 to
  // 5.
  EXPECT_EQ(stat("cnf::lits"), 9u);
  EXPECT_EQ(stat("cnf::clauses"), 5u);
  EXPECT_EQ(stat("resets"), 2u);
  {
    // ITE and Boolean EQUAL: four clauses of three literals each.
    PassSkeletonPreproc sp(env(), &d_mgr);
    added(sp, {mk(Kind::ITE, {x, y, mk(Kind::EQUAL, {x, y})})});
  }
  EXPECT_EQ(stat("cnf::lits"), 9u + 24 + 1);
  EXPECT_EQ(stat("cnf::clauses"), 5u + 8 + 1);
}

TEST_F(SkeletonPreprocTest, ValuesOnlyLeaveThePassReady)
{
  PassSkeletonPreproc sp(env(), &d_mgr);
  EXPECT_TRUE(added(sp, {d_nm.mk_value(true)}).empty());
  EXPECT_EQ(stat("resets"), 0u);
  EXPECT_EQ(stat("cnf::clauses"), 0u);
  Node x = boolean(), y = boolean();
  // The run on a plain value encoded nothing and so did not use up the pass's one run.
  EXPECT_EQ(added(sp, {mk(Kind::AND, {x, y})}).size(), 2u);
}

TEST_F(SkeletonPreprocTest, NothingWithUnsatCores)
{
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  PassSkeletonPreproc sp(env(), &d_mgr);
  Node x = boolean(), y = boolean();
  EXPECT_TRUE(added(sp, {mk(Kind::AND, {x, y})}).empty());
  // Zero clauses show that the pass gives up before encoding, rather than dropping facts it has
  // found.
  EXPECT_EQ(stat("cnf::clauses"), 0u);
}

TEST_F(SkeletonPreprocTest, AStoppedSatCallAddsNothing)
{
  // A satisfiable random 3-CNF that needs search, beside a fixed fact.
  std::mt19937 rng(17);
  std::vector<Node> vars;
  for (int i = 0; i < 200; ++i) vars.push_back(boolean());
  std::vector<Node> assertions;
  Node z = boolean(), w = boolean();
  assertions.push_back(z);
  // Fixes w through z, yet w is no assertion itself, so a completed run has to report it.
  assertions.push_back(mk(Kind::AND, {mk(Kind::EQUAL, {z, w}), z}));
  for (int i = 0; i < 800; ++i)
  {
    // a or b or c, as not (not a and not b and not c)
    Node conj;
    for (int j = 0; j < 3; ++j)
    {
      Node l = vars[rng() % vars.size()];
      if (rng() % 2) l = not_(l);
      Node nl = not_(l);
      // The null node marks the first literal, which starts the conjunction without an AND around
      // it.
      conj = conj.is_null() ? nl : mk(Kind::AND, {conj, nl});
    }
    assertions.push_back(not_(conj));
  }
  {
    PassSkeletonPreproc sp(env(), &d_mgr);
    std::vector<Node> res = added(sp, assertions);
    // The control run: it proves there is a fact to find, so the empty result below comes from the
    // stop.
    EXPECT_NE(std::find(res.begin(), res.end(), w), res.end());
  }
  StopAlways stop;
  env().configure_terminator(&stop);
  // A new pass is needed here, because the one above has spent its run and would add nothing even
  // without a terminator.
  PassSkeletonPreproc sp(env(), &d_mgr);
  EXPECT_TRUE(added(sp, assertions).empty());
}

TEST_F(SkeletonPreprocTest, FactsArePoppedWithTheirLevel)
{
  for (bool produce_models : {false, true})
  {
    // The skeleton pass alone beside rewriting.
    option::Options options;
    options.set(Option::PREPROCESS, false);
    options.set(Option::PP_SKELETON_PREPROC, true);
    options.set(Option::PRODUCE_MODELS, produce_models);
    SolvingContext ctx(d_nm, options, "main");
    Node x = boolean(), y = boolean();
    ctx.push();
    ctx.assert_formula(mk(Kind::AND, {x, mk(Kind::OR, {y, x})}));
    EXPECT_EQ(ctx.solve(), Result::SAT);
    ctx.pop();
    // Contradicts the fact x derived inside the push. Had x survived the pop, the next solve would
    // be unsatisfiable.
    ctx.assert_formula(not_(x));
    EXPECT_EQ(ctx.solve(), Result::SAT);
    if (produce_models)
    {
      EXPECT_FALSE(ctx.get_value(x).value<bool>());
    }
  }
}

}  // namespace
}  // namespace vorx::preprocess::test
