/*
 * Tests the pass that reduces applications of lambdas by putting the arguments in place of the
 * bound variables. Random windows check that meaning is kept and that no such application is left.
 * The other tests call process() on single terms to check results, counts and shadowing, or
 * apply() on windows to check which assertions change and which are marked as processed.
 */
#include "preprocess/pass/elim_lambda.h"
#include "node/node_data.h"
#include "pass_fixture.h"

namespace vorx::preprocess::test {
namespace {

class ElimLambdaTest : public PassTest
{
 protected:
  // Makes a variable to be bound by a lambda or quantifier, unlike the constants from bv() that
  // serve as arguments.
  Node var(uint64_t width) { return d_nm.mk_var(d_nm.mk_bv_type(width)); }
  Node lambda(const Node& x, const Node& body)
  {
    return mk(Kind::LAMBDA, {x, body});
  }
  uint64_t num_elim()
  {
    return std::stoull(
        env().statistics().get().at("preprocess::lambda::num_elim"));
  }
  // Walks the whole term with an explicit stack. An application whose head is a function constant
  // does not count, since nothing can be reduced there. Shared subterms may be visited more than
  // once, which affects only the time taken.
  static bool has_lambda_app(const Node& term)
  {
    std::vector<Node> visit{term};
    while (!visit.empty())
    {
      Node cur = visit.back();
      visit.pop_back();
      if (cur.kind() == Kind::APPLY && cur[0].kind() == Kind::LAMBDA)
      {
        return true;
      }
      visit.insert(visit.end(), cur.begin(), cur.end());
    }
    return false;
  }
};

TEST_F(ElimLambdaTest, KeepsTheWindowEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) {
        pass::PassElimLambda(env(), &d_mgr).apply(w);
        // Equivalence alone would not show an application left in place, so each assertion is
        // searched as well.
        for (uint64_t i = 0; i < w.size(); ++i)
        {
          EXPECT_FALSE(has_lambda_app(w[i])) << w[i];
        }
      },
      false);
  EXPECT_GT(changed, 30u);
}

TEST_F(ElimLambdaTest, Reductions)
{
  Node x = var(2), y = var(2), a = bv(2), b = bv(2);
  Node f =
      d_nm.mk_const(d_nm.mk_fun_type({d_nm.mk_bv_type(2), d_nm.mk_bv_type(2)}));
  Node one = val(2, 1);
  Node xy = mk(Kind::BV_MUL, {x, y});
  Node two =
      lambda(x, lambda(y, mk(Kind::BV_ADD, {x, mk(Kind::BV_MUL, {y, y})})));
  struct Case
  {
    Node term, expected;
    // Counts application nodes, not arguments: the two-argument lambda applied to a and b is one
    // reduction, while an application inside another's body adds a second.
    uint64_t reductions;
  } cases[] = {
      {mk(Kind::APPLY, {lambda(x, mk(Kind::BV_ADD, {x, x})), one}),
       mk(Kind::BV_ADD, {one, one}), 1},
      {mk(Kind::APPLY, {two, a, b}),
       mk(Kind::BV_ADD, {a, mk(Kind::BV_MUL, {b, b})}), 1},
      // The application in the body is reduced before x is instantiated.
      {mk(Kind::APPLY, {lambda(x, mk(Kind::APPLY, {lambda(y, xy), x})), a}),
       mk(Kind::BV_MUL, {a, a}), 2},
      // A function constant stays applied, over reduced arguments.
      {mk(Kind::APPLY,
          {f, mk(Kind::APPLY, {lambda(x, mk(Kind::BV_NOT, {x})), a})}),
       mk(Kind::APPLY, {f, mk(Kind::BV_NOT, {a})}), 1},
      // The innermost binder of a variable that occurs twice wins.
      {mk(Kind::APPLY, {lambda(x, lambda(x, x)), a, b}), b, 1},
  };
  pass::PassElimLambda el(env(), &d_mgr);
  for (const Case& c : cases)
  {
    // All cases share one pass and one counter, so only the difference belongs to this case.
    uint64_t before = num_elim();
    EXPECT_EQ(el.process(c.term), c.expected) << c.term;
    EXPECT_EQ(num_elim() - before, c.reductions) << c.term;
  }
}

TEST_F(ElimLambdaTest, RebindingBinderShadowsOnlyItsVariable)
{
  Node x = var(2), y = var(2), a = bv(2), b = bv(2);
  // (lambda x. lambda y. (exists x. x = y)) applied to a, b.
  Node body = mk(Kind::EXISTS, {x, mk(Kind::EQUAL, {x, y})});
  Node app = mk(Kind::APPLY, {lambda(x, lambda(y, body)), a, b});
  pass::PassElimLambda el(env(), &d_mgr);
  // The quantifier binds x anew, so a must not reach the x inside it, whereas y is still free
  // there and becomes b.
  EXPECT_EQ(el.process(app), mk(Kind::EXISTS, {x, mk(Kind::EQUAL, {x, b})}));
  // Applied to one argument only, the inner lambda rebinds nothing.
  Node inner = lambda(x, x);
  Node one = mk(Kind::APPLY, {lambda(x, inner), a});
  // Putting a for the inner x would give a lambda that ignores its argument, which is a different
  // function.
  EXPECT_EQ(el.process(one), inner);
}

TEST_F(ElimLambdaTest, AssertionsWithoutLambdaAreOnlyMarked)
{
  Node x = var(2), a = bv(2);
  // The added zero could be simplified away. It has to stay, since the pass leaves an assertion
  // without lambda as it is.
  Node plain = mk(Kind::EQUAL, {mk(Kind::BV_ADD, {a, val(2, 0)}), a});
  Node app = mk(Kind::EQUAL, {mk(Kind::APPLY, {lambda(x, x), a}), a});
  assert_all({plain, app});
  pass::PassElimLambda el(env(), &d_mgr);
  AssertionVector w = window();
  el.apply(w);
  EXPECT_EQ(w.num_modified(), 1u);
  EXPECT_EQ(contents(w), (std::vector<Node>{plain, mk(Kind::EQUAL, {a, a})}));
  // The marks cover the untouched assertion, the original of the changed one and its result.
  for (const Node& n : {plain, app, w[1]}) EXPECT_TRUE(el.processed(n)) << n;
  // The result must no longer carry the node flag that tells of a lambda inside.
  EXPECT_FALSE(w[1].node_info() & node::NodeData::s_info_lambda);
}

TEST_F(ElimLambdaTest, AProcessedApplicationThatReappearsIsReducedAgain)
{
  // Variable substitution can turn another assertion into one this pass
  // has already reduced elsewhere; it must not reach the engine unreduced.
  Node x = var(2), a = bv(2), b = bv(2);
  Node app = mk(Kind::EQUAL, {mk(Kind::APPLY, {lambda(x, x), a}), b});
  assert_all({app});
  pass::PassElimLambda el(env(), &d_mgr);
  AssertionVector first = window();
  el.apply(first);
  // Confirms the starting point of the test: app is already marked when it is asserted again, and
  // that mark alone must not make the second apply() skip it.
  ASSERT_TRUE(el.processed(app));
  assert_all({app});
  AssertionVector second = window();
  el.apply(second);
  for (uint64_t i = 0; i < second.size(); ++i)
  {
    EXPECT_FALSE(has_lambda_app(second[i])) << second[i];
  }
}

}  // namespace
}  // namespace vorx::preprocess::test
