/*
 * Tests the pass that replaces a BV_AND tree by zero when it holds both a term and its BV_NOT.
 * Random windows check that the meaning is kept, and hand-made trees go straight to the
 * recogniser. Further tests run apply() on whole assertions and count substitutions, then call
 * process() to see that a pop undoes them.
 */
#include "preprocess/pass/contradicting_ands.h"
#include "pass_fixture.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::test {
namespace {

class ContradictingAndsTest : public PassTest
{
 protected:
  Node bvand(const Node& a, const Node& b) { return mk(Kind::BV_AND, {a, b}); }
  Node bvnot(const Node& a) { return mk(Kind::BV_NOT, {a}); }
  // The counter lives in the environment and outlasts a single pass object, so callers compare the
  // value before and after.
  uint64_t num_substs()
  {
    return std::stoull(env().statistics().get().at(
        "preprocess::contradicting_ands::num_substs"));
  }
};

TEST_F(ContradictingAndsTest, KeepsTheWindowEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) {
        pass::PassContradictingAnds(env(), &d_mgr).apply(w);
      },
      false);
  // Guards against an empty success: a pass that changed nothing would also keep every window
  // equivalent.
  EXPECT_GT(changed, 5u);
}

TEST_F(ContradictingAndsTest, RecognisesTrees)
{
  Node x = bv(4), y = bv(4), a = bv(4), b = bv(4);
  struct Case
  {
    Node tree;
    bool contradicting;
    // Zero for a contradicting tree. Otherwise repeated leaves count once: x & (x & y) has the two
    // leaves x and y.
    size_t num_leaves;
  } cases[] = {
      {bvand(x, bvnot(x)), true, 0},
      {bvand(x, bvand(y, bvnot(x))), true, 0},
      {bvand(x, bvnot(y)), false, 2},
      {bvand(bvnot(bvand(a, b)), bvand(a, b)), true, 0},
      {bvand(x, bvand(x, y)), false, 2},
  };
  pass::PassContradictingAnds ca(env(), &d_mgr);
  for (const Case& c : cases)
  {
    // Fresh for each case, because the trees share subterms such as x and its negation.
    std::unordered_set<Node> visited;
    auto [leaves, contradicting] = ca.is_contradicting_and(c.tree, visited);
    EXPECT_EQ(contradicting, c.contradicting) << c.tree;
    EXPECT_EQ(leaves.size(), c.num_leaves) << c.tree;
  }
}

TEST_F(ContradictingAndsTest, ReplacesBelowTheTop)
{
  Node x = bv(4), y = bv(4), z = bv(4), w = bv(4), v = bv(4);
  Node p = boolean();
  Node zero = val(4, 0);
  Node np = mk(Kind::NOT, {p});
  // The contradiction z & ~z sits under an addition, which is a leaf of the outer tree. The outer
  // tree has no contradiction, so only the inner one is replaced.
  Node nested = bvand(mk(Kind::BV_ADD, {bvand(z, bvnot(z)), w}), v);
  struct Case
  {
    Node assertion, expected;
    uint64_t substs;
  } cases[] = {
      {mk(Kind::EQUAL, {bvand(x, bvnot(x)), y}), mk(Kind::EQUAL, {zero, y}), 1},
      {mk(Kind::EQUAL, {nested, y}),
       mk(Kind::EQUAL,
          {env().rewriter().rewrite(bvand(mk(Kind::BV_ADD, {zero, w}), v)), y}),
       1},
      // Boolean conjunctions are no trees.
      {mk(Kind::AND, {p, np}), mk(Kind::AND, {p, np}), 0},
  };
  for (const Case& c : cases)
  {
    pass::PassContradictingAnds ca(env(), &d_mgr);
    // Skips the assertions of earlier cases, so that win[0] is the one added next.
    d_view.set_index(d_stack.size());
    assert_all({c.assertion});
    AssertionVector win = window();
    uint64_t before = num_substs();
    ca.apply(win);
    EXPECT_EQ(win[0], c.expected) << c.assertion;
    EXPECT_EQ(num_substs() - before, c.substs) << c.assertion;
  }
}

TEST_F(ContradictingAndsTest, PopForgetsSubstitutions)
{
  Node x = bv(4), y = bv(4);
  Node tree = bvand(x, bvnot(x));
  pass::PassContradictingAnds ca(env(), &d_mgr);
  d_mgr.push();
  assert_all({mk(Kind::EQUAL, {tree, y})});
  AssertionVector w = window();
  ca.apply(w);
  // Within the pushed level the substitution found by apply() is still known and gives zero
  // directly.
  EXPECT_EQ(ca.process(tree), val(4, 0));
  d_mgr.pop();
  // After the pop, process() must give just what the rewriter makes of the tree.
  EXPECT_EQ(ca.process(tree), env().rewriter().rewrite(tree));
}

}  // namespace
}  // namespace vorx::preprocess::test
