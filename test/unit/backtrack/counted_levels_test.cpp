// Levels opened together by one push: the containers, the assertion stack
// and follower managers over the run-length stack of levels, against plain
// states copied for every single level.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backtrack/assertion_stack.h"
#include "backtrack/assertion_view.h"
#include "backtrack/backtrack_manager.h"
#include "backtrack/object.h"
#include "backtrack/pop_callback.h"
#include "backtrack/unordered_map.h"
#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"
#include "node/node_manager.h"

namespace vorx::backtrack {
namespace {

/** The assertion stack as its contract reads, one entry per level. */
struct StackModel
{
  // Each formula is kept with the level it belongs to.
  std::vector<std::pair<Node, uint64_t>> assertions;
  /** Per level from 0: the index of its first assertion and its flag. */
  std::vector<uint64_t> starts{0};
  std::vector<bool> flags{false};

  uint64_t level() const { return starts.size() - 1; }
  // The top level ends with the stack, and any lower level ends where the next one starts.
  uint64_t end(uint64_t l) const
  {
    return l == level() ? assertions.size() : starts[l + 1];
  }
  void mark(uint64_t l, const Node& n)
  {
    // Only the Boolean value false marks a level. The checks run in this order so that the value
    // is read as bool only for a Boolean value node.
    if (n.is_value() && n.type().is_bool() && !n.value<bool>()) flags[l] = true;
  }
  void push()
  {
    // A new level starts with the flag of the level below, so an inconsistency also holds above
    // it.
    bool below = flags.back();
    starts.push_back(assertions.size());
    flags.push_back(below);
  }
  void pop()
  {
    // Cuts at the start of the top level before that start is dropped. Level 0 must stay, so
    // callers pop only levels they pushed.
    assertions.resize(starts.back());
    starts.pop_back();
    flags.pop_back();
  }
  // Only level l is marked, not the levels above, even if they are already open. With starts 0, 1
  // and 2, inserting at level 0 places the formula at index 1 and moves the starts to 0, 2 and 3.
  void insert(uint64_t l, const Node& n)
  {
    mark(l, n);
    assertions.insert(assertions.begin() + static_cast<ptrdiff_t>(end(l)),
                      {n, l});
    for (uint64_t k = l + 1; k <= level(); ++k) ++starts[k];
  }
};

// Expected contents of the containers driven by the main manager.
struct State
{
  std::vector<int> vec;
  std::set<int> set;
  std::map<int, int> map;
  int obj = 0;
};

// Pairs the structures under test with their plain models. The managers are declared before the
// callback and the containers that take their addresses, so they outlive them on destruction.
class CountedLevelsTest : public ::testing::Test
{
 protected:
  // Compares every formula and then the bounds of every level, including empty ones. The cost
  // grows with the number of levels, so this suits the random test and not the huge push.
  void check_stack()
  {
    ASSERT_EQ(d_stack.size(), d_model.assertions.size());
    for (uint64_t i = 0; i < d_stack.size(); ++i)
    {
      ASSERT_EQ(d_stack[i], d_model.assertions[i].first);
      ASSERT_EQ(d_stack.level(i), d_model.assertions[i].second);
    }
    for (uint64_t l = 0; l <= d_model.level(); ++l)
    {
      ASSERT_EQ(d_stack.begin(l), d_model.starts[l]) << "level " << l;
      ASSERT_EQ(d_stack.end(l), d_model.end(l)) << "level " << l;
    }
    ASSERT_EQ(d_view.is_inconsistent(), d_model.flags.back());
  }
  void check_state()
  {
    ASSERT_EQ(std::vector<int>(d_vec.begin(), d_vec.end()), d_cur.vec);
    ASSERT_EQ(std::set<int>(d_set.begin(), d_set.end()), d_cur.set);
    ASSERT_EQ((std::map<int, int>(d_map.begin(), d_map.end())), d_cur.map);
    ASSERT_EQ(d_obj.get(), d_cur.obj);
  }

  NodeManager d_nm;
  BacktrackManager d_mgr;
  BacktrackManager d_follower;
  // Ties the follower to the main manager: when the main manager pops below the follower's level,
  // the follower is popped down with it.
  PopCallback d_callback{&d_mgr, &d_follower};
  vector<int> d_vec{&d_mgr};
  unordered_set<int> d_set{&d_mgr};
  unordered_map<int, int> d_map{&d_mgr};
  object<int> d_obj{&d_mgr};
  vector<int> d_follower_vec{&d_follower};
  AssertionStack d_stack{&d_mgr};
  AssertionView& d_view = d_stack.view();
  StackModel d_model;
  State d_cur;
  /** The state saved at every single level, as if pushed one by one. */
  std::vector<State> d_saved;
};

// Pushes of several levels at once and pops of any number of levels,
// partly inside a push, give what pushing and popping level by level gives.
class CountedLevelsRandomTest : public CountedLevelsTest,
                                public ::testing::WithParamInterface<unsigned>
{};

TEST_P(CountedLevelsRandomTest, BlocksMatchLevelByLevelSnapshots)
{
  std::mt19937 rng(GetParam());
  Node f = d_nm.mk_value(false);
  std::vector<Node> atoms;
  for (int i = 0; i < 6; ++i)
  {
    std::string name = "a";
    name += std::to_string(i);
    atoms.push_back(d_nm.mk_const(d_nm.mk_bool_type(), name));
  }
  // With false among the seven atoms, random steps also set inconsistency flags.
  atoms.push_back(f);
  std::vector<int> follower_model;
  std::vector<size_t> follower_saved;
  for (int step = 0; step < 6000; ++step)
  {
    uint32_t op = rng() % 20;
    Node atom = atoms[rng() % atoms.size()];
    if (op < 2)
    {
      // A count of 0 can occur and must open no level.
      uint64_t n = rng() % 6;
      d_mgr.push(n);
      for (uint64_t i = 0; i < n; ++i)
      {
        d_saved.push_back(d_cur);
        d_model.push();
      }
    }
    else if (op < 4 && d_mgr.num_levels() > 0)
    {
      // Between one and four levels, but no more than are open. The count ignores how levels were
      // grouped by pushes, so a pop can end in the middle of a block or span several.
      uint64_t n = 1 + rng() % std::min<uint64_t>(d_mgr.num_levels(), 4);
      d_mgr.pop(n);
      for (uint64_t i = 0; i < n; ++i)
      {
        d_cur = d_saved.back();
        d_saved.pop_back();
        d_model.pop();
      }
      // The follower may lag behind the main manager, so its model loses levels only while it is
      // higher than the new level. With the follower at 2, a pop from 6 to 3 leaves it alone.
      while (follower_saved.size() > d_mgr.num_levels())
      {
        follower_model.resize(follower_saved.back());
        follower_saved.pop_back();
      }
    }
    else if (op == 4 && d_follower.num_levels() < d_mgr.num_levels())
    {
      // A follower raises itself lazily, many levels in one step.
      uint64_t n = 1 + rng() % (d_mgr.num_levels() - d_follower.num_levels());
      // The count is at least 1 and at most the gap, so the follower does not rise above the main
      // manager.
      d_follower.push(n);
      // Levels opened together share one saved size, since nothing is appended between them.
      follower_saved.insert(follower_saved.end(), n, follower_model.size());
    }
    else if (op == 5)
    {
      int x = static_cast<int>(rng() % 100);
      d_follower_vec.push_back(x);
      follower_model.push_back(x);
    }
    else if (op < 8)
    {
      d_stack.push_back(atom);
      d_model.mark(d_model.level(), atom);
      d_model.assertions.emplace_back(atom, d_model.level());
    }
    else if (op < 10)
    {
      // Reaches from level 0 to the current level inclusive, so appending at the top is covered
      // too.
      uint64_t l = rng() % (d_model.level() + 1);
      d_stack.insert_at_level(l, atom);
      d_model.insert(l, atom);
    }
    else if (op == 10 && !d_model.assertions.empty())
    {
      uint64_t i = rng() % d_model.assertions.size();
      bool changed = d_model.assertions[i].first != atom;
      ASSERT_EQ(d_stack.replace(i, atom), changed);
      // Only a real change marks the level. Replacing a false by something else does not clear the
      // flag in the model, and the stack has to agree.
      if (changed) d_model.mark(d_model.assertions[i].second, atom);
      d_model.assertions[i].first = atom;
    }
    else
    {
      int x = static_cast<int>(rng() % 50);
      d_vec.push_back(x);
      d_cur.vec.push_back(x);
      d_set.insert(x);
      d_cur.set.insert(x);
      // A repeated key keeps the step of its first insertion, in the container as in the model.
      d_map.emplace(x, step);
      d_cur.map.emplace(x, step);
      d_obj = step;
      d_cur.obj = step;
    }
    ASSERT_EQ(d_mgr.num_levels(), d_saved.size());
    // A failed assertion inside a helper returns only from that helper. This wrapper ends the test
    // as well, at the first step that differs.
    ASSERT_NO_FATAL_FAILURE(check_state()) << "step " << step;
    ASSERT_NO_FATAL_FAILURE(check_stack()) << "step " << step;
    ASSERT_EQ(d_follower.num_levels(), follower_saved.size());
    ASSERT_EQ(std::vector<int>(d_follower_vec.begin(), d_follower_vec.end()),
              follower_model);
  }
}

// The upper bound is exclusive, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, CountedLevelsRandomTest,
                         ::testing::Range(1u, 9u));

// The deepest push there is costs one saved state; levels deep inside it
// are numbered and popped as if each had been pushed alone.
TEST_F(CountedLevelsTest, HugePushIsOneBlock)
{
  Node a = d_nm.mk_const(d_nm.mk_bool_type(), "a");
  Node f = d_nm.mk_value(false);
  d_vec.push_back(1);
  d_stack.push_back(a);
  // Held in 64 bits, so that n + 2 below does not wrap around.
  const uint64_t n = UINT32_MAX;
  d_mgr.push(n);
  d_mgr.push(2);
  EXPECT_EQ(d_mgr.num_levels(), n + 2);
  // Blocks count pushes and not levels, so the second push of two levels adds one block.
  EXPECT_EQ(d_mgr.num_blocks(), 2u);
  d_follower.push(n + 1);
  d_vec.push_back(2);
  d_stack.push_back(f);
  EXPECT_EQ(d_stack.level(1), n + 2);
  EXPECT_EQ(d_stack.begin(n + 2), 1u);
  // Level n / 2 lies inside the first block. It is empty and sits right behind the formula of
  // level 0, so it ends at 1.
  EXPECT_EQ(d_stack.end(n / 2), 1u);
  EXPECT_TRUE(d_view.is_inconsistent());
  d_mgr.pop(1);
  // The main manager is now at n + 1 as well, so the follower has nothing to give up.
  EXPECT_EQ(d_follower.num_levels(), n + 1);
  EXPECT_EQ(d_stack.size(), 1u);
  EXPECT_FALSE(d_view.is_inconsistent());
  // Takes the remaining level of the second block and two levels of the first, which ends the
  // second block and shortens the first.
  d_mgr.pop(3);
  EXPECT_EQ(d_mgr.num_levels(), n - 2);
  EXPECT_EQ(d_follower.num_levels(), n - 2);
  EXPECT_EQ(d_mgr.num_blocks(), 1u);
  // The target lies inside a block whose levels shared one start. From here on, levels up to n / 3
  // begin at 1 and those above begin at 2.
  d_stack.insert_at_level(n / 3, f);
  EXPECT_EQ(d_stack.level(1), n / 3);
  EXPECT_EQ(d_stack.end(n / 3), 2u);
  EXPECT_EQ(d_stack.begin(n / 3 + 1), 2u);
  EXPECT_FALSE(d_view.is_inconsistent());
  // Leaves exactly n / 3 levels, which makes the marked level the current one.
  d_mgr.pop(n - 2 - n / 3);
  EXPECT_TRUE(d_view.is_inconsistent());
  EXPECT_EQ(std::vector<int>(d_vec.begin(), d_vec.end()),
            (std::vector<int>{1}));
  // Drops the inserted false with its level, so only the formula from level 0 is left.
  d_mgr.pop(n / 3);
  EXPECT_EQ(d_mgr.num_levels(), 0u);
  EXPECT_EQ(d_follower.num_levels(), 0u);
  EXPECT_EQ(d_stack.size(), 1u);
  EXPECT_FALSE(d_view.is_inconsistent());
}

}  // namespace
}  // namespace vorx::backtrack
