// The assertion stack with its per-level false flags and reader cursors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backtrack/assertion_stack.h"
#include "backtrack/assertion_view.h"
#include "backtrack/backtrack_manager.h"
#include "node/node_manager.h"

namespace vorx::backtrack {
namespace {

// Members are built in declaration order and destroyed in reverse. The node manager therefore
// comes first: the nodes below are made from it and must be released before it goes.
class AssertionStackTest : public ::testing::Test
{
 protected:
  Node mk_bool(const std::string& name)
  {
    return d_nm.mk_const(d_nm.mk_bool_type(), name);
  }
  // Copies the formulas in stack order, so a test can compare the whole stack in one step.
  std::vector<Node> contents(const AssertionStack& s)
  {
    std::vector<Node> res;
    for (uint64_t i = 0; i < s.size(); ++i) res.push_back(s[i]);
    return res;
  }

  NodeManager d_nm;
  BacktrackManager d_mgr;
  Node d_false = d_nm.mk_value(false);
  Node d_true = d_nm.mk_value(true);
  Node a = mk_bool("a"), b = mk_bool("b"), c = mk_bool("c");
};

TEST_F(AssertionStackTest, FreshStackIsEmpty)
{
  AssertionStack s(&d_mgr);
  AssertionView& v = s.view();
  EXPECT_EQ(s.size(), 0u);
  EXPECT_EQ(s.begin(0), 0u);
  EXPECT_EQ(s.end(0), 0u);
  EXPECT_TRUE(v.empty());
  EXPECT_FALSE(v.is_inconsistent());
  d_mgr.push();
  EXPECT_FALSE(v.is_inconsistent());
  // A level opened on an empty stack has the empty range from 0 to 0.
  EXPECT_EQ(s.begin(1), 0u);
  EXPECT_EQ(s.end(1), 0u);
}

TEST_F(AssertionStackTest, DuplicatesAreKept)
{
  AssertionStack s(&d_mgr);
  EXPECT_TRUE(s.push_back(a));
  EXPECT_TRUE(s.push_back(a));
  EXPECT_EQ(contents(s), (std::vector<Node>{a, a}));
}

TEST_F(AssertionStackTest, FalseMarksItsLevel)
{
  AssertionStack s(&d_mgr);
  AssertionView& v = s.view();
  s.push_back(a);
  d_mgr.push();
  s.push_back(d_false);
  // The flag belongs to level 1, so the pop below clears it together with the formula.
  EXPECT_TRUE(v.is_inconsistent());
  d_mgr.pop();
  EXPECT_FALSE(v.is_inconsistent());
  EXPECT_EQ(contents(s), (std::vector<Node>{a}));
  // A true value or another constant does not mark anything.
  s.push_back(d_true);
  EXPECT_FALSE(v.is_inconsistent());
  s.push_back(d_false);
  d_mgr.push();
  d_mgr.push();
  // Levels opened above an inconsistent level inherit its flag, and popping them leaves the flag
  // of level 0 in place.
  EXPECT_TRUE(v.is_inconsistent());
  d_mgr.pop();
  d_mgr.pop();
  EXPECT_TRUE(v.is_inconsistent());
}

TEST_F(AssertionStackTest, InsertAtLowerLevel)
{
  AssertionStack s(&d_mgr);
  s.push_back(a);
  d_mgr.push();
  s.push_back(b);
  d_mgr.push();
  // The stack holds a at level 0 and b at level 1, with level 2 empty. Inserting c at the end of
  // level 0 puts it at index 1 and shifts b to 2, so level 1 now begins at 2 and level 2 at 3.
  EXPECT_TRUE(s.insert_at_level(0, c));
  EXPECT_EQ(contents(s), (std::vector<Node>{a, c, b}));
  EXPECT_EQ(s.begin(1), 2u);
  EXPECT_EQ(s.end(0), 2u);
  EXPECT_EQ(s.begin(2), 3u);
  EXPECT_EQ(s.level(1), 0u);
  EXPECT_EQ(s.level(2), 1u);
  // The starts saved above the level moved with it, so pops still cut at
  // the right place.
  d_mgr.pop();
  EXPECT_EQ(contents(s), (std::vector<Node>{a, c, b}));
  d_mgr.pop();
  EXPECT_EQ(contents(s), (std::vector<Node>{a, c}));
}

TEST_F(AssertionStackTest, InsertAtCurrentLevelAppends)
{
  AssertionStack s(&d_mgr);
  d_mgr.push();
  s.push_back(a);
  // With no level above 1 to shift, the insertion point is the end of the stack.
  EXPECT_TRUE(s.insert_at_level(1, b));
  EXPECT_EQ(contents(s), (std::vector<Node>{a, b}));
  EXPECT_EQ(s.level(1), 1u);
}

TEST_F(AssertionStackTest, InsertFalseMarksOnlyItsLevel)
{
  AssertionStack s(&d_mgr);
  AssertionView& v = s.view();
  s.push_back(a);
  d_mgr.push();
  s.insert_at_level(0, d_false);
  // The view reports the current level, 1, which was opened before the false arrived below it.
  // Only after the pop is the marked level 0 the current one.
  EXPECT_FALSE(v.is_inconsistent());
  d_mgr.pop();
  EXPECT_TRUE(v.is_inconsistent());
}

TEST_F(AssertionStackTest, Replace)
{
  AssertionStack s(&d_mgr);
  AssertionView& v = s.view();
  s.push_back(a);
  d_mgr.push();
  s.push_back(b);
  // Replacing a formula by itself changes nothing and returns false.
  EXPECT_FALSE(s.replace(0, a));
  EXPECT_TRUE(v.replace(1, c));
  EXPECT_EQ(s[1], c);
  EXPECT_EQ(s.level(1), 1u);
  // A replacement keeps the level of its index, so false at index 0 marks level 0 and leaves the
  // current level 1 consistent until the pop.
  EXPECT_TRUE(s.replace(0, d_false));
  EXPECT_EQ(s.level(0), 0u);
  EXPECT_FALSE(v.is_inconsistent());
  d_mgr.pop();
  EXPECT_TRUE(v.is_inconsistent());
  EXPECT_EQ(contents(s), (std::vector<Node>{d_false}));
}

TEST_F(AssertionStackTest, PopMovesCursorsBehindTheEnd)
{
  AssertionStack s(&d_mgr);
  AssertionView& far = s.view();
  AssertionView& near = s.view();
  for (const Node& n : {a, b, c}) s.push_back(n);
  d_mgr.push();
  s.push_back(a);
  s.push_back(b);
  far.set_index(5);
  near.set_index(2);
  // The pop cuts the stack from 5 to 3 formulas. The cursor at 5 is pulled back to 3, while the
  // one at 2 already lies inside and stays.
  d_mgr.pop();
  EXPECT_EQ(far.begin(), 3u);
  EXPECT_TRUE(far.empty());
  EXPECT_EQ(near.begin(), 2u);
  EXPECT_EQ(near.size(), 1u);
  s.push_back(c);
  // Had the cursor stayed at 5, this reader would miss the formula just pushed at index 3.
  EXPECT_EQ(far.next(), c);
}

TEST_F(AssertionStackTest, NextTakesInOrder)
{
  AssertionStack s(&d_mgr);
  for (const Node& n : {a, b, c}) s.push_back(n);
  AssertionView& v = s.view();
  v.set_index(1);
  EXPECT_EQ(v.next(), b);
  EXPECT_EQ(v.begin(), 2u);
  EXPECT_EQ(v.size(), 1u);
  EXPECT_EQ(v.next(), c);
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(v.end(), 3u);
  // Indexing is absolute in the stack and does not depend on the cursor.
  EXPECT_EQ(v[0], a);
}

// A reader takes one level's segment per round, as the engine and the
// preprocessor do.
TEST_F(AssertionStackTest, ReaderRoundsFollowLevels)
{
  AssertionStack s(&d_mgr);
  AssertionView& v = s.view();
  s.push_back(a);
  d_mgr.push();
  s.push_back(b);
  s.push_back(c);
  d_mgr.push();
  d_mgr.push();
  s.push_back(a);
  std::vector<std::pair<uint64_t, uint64_t>> rounds;
  while (!v.empty())
  {
    // The level of the first unread formula selects the segment, so empty levels are skipped. Here
    // the cursor goes 0, 1, 3, 4 and level 2 gets no round.
    uint64_t lvl = v.level(v.begin());
    uint64_t end = v.end(lvl);
    rounds.emplace_back(lvl, end - v.begin());
    v.set_index(end);
  }
  using R = std::vector<std::pair<uint64_t, uint64_t>>;
  EXPECT_EQ(rounds, (R{{0, 1}, {1, 2}, {3, 1}}));
  EXPECT_EQ(v.begin(2), 3u);
  EXPECT_EQ(v.end(2), 3u);
}

TEST_F(AssertionStackTest, StackCreatedAtHigherLevel)
{
  d_mgr.push();
  d_mgr.push();
  AssertionStack s(&d_mgr);
  s.push_back(a);
  // The formula belongs to level 2, the level open when it was pushed, although the stack itself
  // was created there. Popping to level 1 already removes it.
  EXPECT_EQ(s.level(0), 2u);
  EXPECT_EQ(s.begin(2), 0u);
  d_mgr.pop();
  EXPECT_EQ(s.size(), 0u);
  d_mgr.pop();
  EXPECT_EQ(s.size(), 0u);
}

TEST_F(AssertionStackTest, WithoutManagerEverythingIsLevelZero)
{
  AssertionStack s;
  d_mgr.push();
  s.push_back(a);
  s.push_back(a);
  // The push on d_mgr does not reach this stack, so both formulas stay at level 0.
  EXPECT_EQ(s.level(1), 0u);
  EXPECT_EQ(s.end(0), 2u);
  EXPECT_EQ(s.view().size(), 2u);
}

// The stack holds a reference on every formula it keeps and releases those
// that pop removes.
TEST_F(AssertionStackTest, PopReleasesFormulas)
{
  AssertionStack s(&d_mgr);
  d_mgr.push();
  {
    Node d = mk_bool("d");
    // Once this scope ends, the stack holds the last reference the test made to the AND node, so
    // the pop must lower the live count.
    s.push_back(d_nm.mk_node(node::Kind::AND, {a, d}));
  }
  uint64_t live = d_nm.num_live_nodes();
  d_mgr.pop();
  EXPECT_LT(d_nm.num_live_nodes(), live);
}

}  // namespace
}  // namespace vorx::backtrack
