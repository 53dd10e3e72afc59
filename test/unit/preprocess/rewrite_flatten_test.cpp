/*
 * Checks the rewriting and AND-flattening passes on random windows, whose meaning must not change,
 * and on small hand-made windows with exact results. The passes share the fixture's environment
 * and backtrack manager. Statistics add up in that environment, so a test that runs several cases
 * compares differences, not totals.
 */
#include "pass_fixture.h"
#include "preprocess/pass/flatten_and.h"
#include "preprocess/pass/rewrite.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::test {
namespace {

class RewriteFlattenTest : public PassTest
{
 protected:
  uint64_t stat(const std::string& name)
  {
    return std::stoull(env().statistics().get().at(name));
  }
};

TEST_F(RewriteFlattenTest, RewritingKeepsTheWindowEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) { pass::PassRewrite(env(), &d_mgr).apply(w); },
      false);
  // A pass that did nothing would also keep the windows equivalent, so enough of them must have
  // changed.
  EXPECT_GT(changed, 50u);
}

TEST_F(RewriteFlattenTest, RewritingSkipsWhatItProcessed)
{
  Node x = bv(4);
  Node a = mk(Kind::EQUAL, {x, mk(Kind::BV_ADD, {val(4, 1), val(4, 2)})});
  assert_all({a});
  pass::PassRewrite rw(env(), &d_mgr);
  AssertionVector w = window();
  rw.apply(w);
  Node r = w[0];
  EXPECT_EQ(r, env().rewriter().rewrite(a));
  EXPECT_NE(r, a);
  EXPECT_TRUE(rw.processed(r));
  EXPECT_FALSE(rw.processed(a));
  // A second round: the rewritten form counts as processed.
  w.reset_modified();
  // The window now holds r, which is skipped; without the reset, the change made by the first
  // round would still show.
  rw.apply(w);
  EXPECT_FALSE(w.modified());
  EXPECT_EQ(rw.process(a), r);
}

TEST_F(RewriteFlattenTest, FlatteningKeepsTheWindowEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) { pass::PassFlattenAnd(env(), &d_mgr).apply(w); },
      false);
  EXPECT_GT(changed, 20u);
}

TEST_F(RewriteFlattenTest, FlatteningAddsConjunctsOnceInOrder)
{
  d_tracker = std::make_unique<AssertionTracker>(&d_mgr);
  Node x = boolean(), y = boolean(), z = boolean(), w = boolean();
  Node t = d_nm.mk_value(true);
  Node nand = mk(Kind::NOT, {mk(Kind::AND, {x, y})});
  struct Case
  {
    std::vector<Node> assertions;
    std::vector<Node> expected;
    // Nested conjunctions count as flattened too: x AND (y AND z) gives 2 and 3. In the last case
    // both assertions hold y, which is added once.
    uint64_t flattened, added;
  } cases[] = {
      {{mk(Kind::AND, {x, mk(Kind::AND, {y, z})})}, {t, x, y, z}, 2, 3},
      {{mk(Kind::AND, {x, x})}, {t, x}, 1, 1},
      {{nand}, {nand}, 0, 0},
      {{mk(Kind::AND, {x, y}), mk(Kind::AND, {y, w})}, {t, t, x, y, w}, 2, 3},
  };
  pass::PassFlattenAnd fa(env(), &d_mgr);
  for (const Case& c : cases)
  {
    uint64_t flattened = stat("preprocess::flatten_and::num_flattened");
    uint64_t added = stat("preprocess::flatten_and::num_assertions");
    // Must come before assert_all: the stack size is then the index of this case's first
    // assertion.
    d_view.set_index(d_stack.size());
    assert_all(c.assertions);
    AssertionVector win = window();
    fa.apply(win);
    EXPECT_EQ(contents(win), c.expected);
    EXPECT_EQ(stat("preprocess::flatten_and::num_flattened") - flattened,
              c.flattened);
    EXPECT_EQ(stat("preprocess::flatten_and::num_assertions") - added, c.added);
    EXPECT_EQ(win.num_simplified(),
              c.flattened == 0 ? 0u : c.assertions.size());
    // Every conjunct leads back to its conjunction (later cases reuse
    // conjuncts, which keep their first parent).
    for (size_t i = c.assertions.size(); &c == cases && i < c.expected.size();
         ++i)
    {
      // Index 0 holds the true left by the conjunction, so i runs over x, y and z at 1 to 3.
      std::vector<Node> found;
      d_tracker->find_original(
          {c.expected[i]},
          std::unordered_set<Node>(c.assertions.begin(), c.assertions.end()),
          found);
      EXPECT_EQ(found.size(), 1u) << c.expected[i];
    }
  }
}

}  // namespace
}  // namespace vorx::preprocess::test
