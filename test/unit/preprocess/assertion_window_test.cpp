/*
 * Checks how an AssertionVector presents a window of an assertion stack and how an
 * AssertionTracker leads derived assertions back to their originals. The replacement test builds a
 * stack and tracker of its own for each case, while the window test uses the fixture's stack and
 * view. The tracker tests record links with track(), child first and parent second, and query them
 * with find_original().
 */
#include "pass_fixture.h"

namespace vorx::preprocess::test {
namespace {

class AssertionWindowTest : public PassTest
{
 protected:
  AssertionWindowTest()
  {
    // The tracker is tied to d_mgr, so push() and pop() on that manager decide how long its links
    // last.
    d_tracker = std::make_unique<AssertionTracker>(&d_mgr);
  }
};

TEST_F(AssertionWindowTest, ReplaceCountsAndTracks)
{
  Node p = boolean(), q = boolean();
  Node t = d_nm.mk_value(true), f = d_nm.mk_value(false);
  struct Case
  {
    Node by;
    uint64_t modified, simplified;
    // linked tells whether a parent link from the replacement to p is expected; inconsistent is
    // set only when the replacement is false.
    bool linked, inconsistent;
  } cases[] = {
      {p, 0, 0, false, false},  // itself: nothing happens
      {q, 1, 0, true, false},
      {t, 1, 1, true, false},
      {f, 1, 0, true, true},
  };
  for (const Case& c : cases)
  {
    // A separate manager and stack give each case a window that starts at p with its counters at
    // zero.
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    backtrack::AssertionView& view = stack.view();
    AssertionTracker tracker(&d_mgr);
    stack.push_back(p);
    AssertionVector w(view, &tracker);
    w.replace(0, c.by);
    EXPECT_EQ(w.num_modified(), c.modified) << c.by;
    EXPECT_EQ(w.num_simplified(), c.simplified) << c.by;
    EXPECT_EQ(w.modified(), c.modified != 0);
    EXPECT_EQ(w.is_inconsistent(), c.inconsistent) << c.by;
    EXPECT_EQ(w[0], c.by);
    std::vector<Node> found;
    tracker.find_original({c.by}, {p}, found);
    // Replacing p by itself adds no link, yet p is found because it is one of the originals asked
    // for.
    EXPECT_EQ(found.size(), c.linked || c.by == p ? 1u : 0u) << c.by;
    w.reset_modified();
    EXPECT_EQ(w.num_modified() + w.num_simplified(), 0u);
  }
}

TEST_F(AssertionWindowTest, WindowBelowCurrentLevelGrowsInPlace)
{
  Node a = boolean(), b = boolean(), c = boolean(), d = boolean();
  assert_all({a, b});
  d_stack_mgr.push();
  assert_all({c});
  // The current level is 1, but the window covers level 0 first, that is a and b without c.
  AssertionVector w = window();
  EXPECT_TRUE(w.initial_assertions());
  EXPECT_EQ(w.level(), 0u);
  EXPECT_EQ(w.size(), 2u);
  // Goes in at stack index 2, before c, and counts as a modification but not as a simplification.
  w.push_back(d, a);
  EXPECT_EQ(w.size(), 3u);
  EXPECT_EQ(w.num_modified(), 1u);
  EXPECT_EQ(w.num_simplified(), 0u);
  EXPECT_EQ(w[2], d);
  // The first assertion of the next level moved up by one.
  EXPECT_EQ(d_stack[3], c);
  EXPECT_EQ(d_stack.level(3), 1u);

  // Moves the view past the three assertions of level 0, so that the next window starts at c.
  d_view.set_index(3);
  AssertionVector upper = window();
  EXPECT_FALSE(upper.initial_assertions());
  EXPECT_EQ(upper.start_index(), 3u);
  EXPECT_EQ(upper.size(), 1u);
}

TEST_F(AssertionWindowTest, TrackerKeepsFirstParentAndWalksBreadthFirst)
{
  Node i1 = boolean(), i2 = boolean(), m1 = boolean(), m2 = boolean(),
       d = boolean(), e = boolean();
  d_tracker->track(d, m1);
  d_tracker->track(d, i2);  // the first parent stays
  d_tracker->track(m1, i1);
  d_tracker->track(e, m2);
  d_tracker->track(m2, i2);
  d_tracker->track(i1, e);  // an input's parent is not followed
  d_tracker->track(m2, m2);
  std::unordered_set<Node> inputs{i1, i2};
  std::vector<Node> found, walked;
  // The walk starts with e and d, the repeated e being dropped, then visits their parents m2 and
  // m1, then i2 and i1. Hence i2 is found before i1.
  d_tracker->find_original({e, d, e}, inputs, found, &walked);
  EXPECT_EQ(found, (std::vector<Node>{i2, i1}));
  EXPECT_EQ(walked, (std::vector<Node>{e, d, m2, m1, i2, i1}));

  // A cycle of parent links ends.
  Node x = boolean(), y = boolean();
  d_tracker->track(x, y);
  d_tracker->track(y, x);
  found.clear();
  d_tracker->find_original({x}, inputs, found);
  EXPECT_TRUE(found.empty());
}

TEST_F(AssertionWindowTest, PopForgetsParentLinks)
{
  Node i = boolean(), d = boolean(), e = boolean();
  d_tracker->track(d, i);
  d_mgr.push();
  // Recorded above the push, so pop() drops this link and e leads nowhere, while the older link
  // from d to i survives.
  d_tracker->track(e, d);
  std::vector<Node> found;
  d_tracker->find_original({e}, {i}, found);
  EXPECT_EQ(found, std::vector<Node>{i});
  d_mgr.pop();
  found.clear();
  d_tracker->find_original({e}, {i}, found);
  EXPECT_TRUE(found.empty());
  d_tracker->find_original({d}, {i}, found);
  EXPECT_EQ(found, std::vector<Node>{i});
}

}  // namespace
}  // namespace vorx::preprocess::test
