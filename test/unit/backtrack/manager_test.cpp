// The backtrack manager's registry and the pop callback of follower
// managers.
#include <gtest/gtest.h>

#include <memory>

#include "backtrack/backtrack_manager.h"
#include "backtrack/backtrackable.h"
#include "backtrack/pop_callback.h"
#include "backtrack/vector.h"

namespace vorx::backtrack {
namespace {

// Counts the calls it receives into counters that outlive it.
class Probe : public Backtrackable
{
 public:
  Probe(BacktrackManager* mgr, int& pushes, int& pops, uint64_t& level_at_pop)
      : Backtrackable(mgr),
        d_pushes(pushes),
        d_pops(pops),
        d_level(level_at_pop)
  {
    // Enrolling waits until the counters are bound, because at an open level it calls push() from
    // inside this constructor. From the base constructor those calls could not reach the override
    // here.
    enroll();
  }
  void push() override { ++d_pushes; }
  void pop() override
  {
    ++d_pops;
    d_level = d_mgr->num_levels();
  }

 private:
  int& d_pushes;
  int& d_pops;
  uint64_t& d_level;
};

TEST(BacktrackManager, PopSeesTheLevelBeingClosed)
{
  BacktrackManager mgr;
  int pushes = 0, pops = 0;
  uint64_t level = 0;
  Probe p(&mgr, pushes, pops, level);
  mgr.push();
  mgr.push();
  // Closes level 2. The probe must still read 2 during the call, although the count is 1 once
  // pop() returns.
  mgr.pop();
  EXPECT_EQ(level, 2u);
  EXPECT_EQ(mgr.num_levels(), 1u);
  EXPECT_EQ(pushes, 2);
  EXPECT_EQ(pops, 1);
}

TEST(BacktrackManager, RegistrationCatchesUp)
{
  BacktrackManager mgr;
  for (int i = 0; i < 3; ++i) mgr.push();
  int pushes = 0, pops = 0;
  uint64_t level = 0;
  // Built at level 3, the probe receives three pushes at once, so that later pops have a push to
  // undo.
  Probe p(&mgr, pushes, pops, level);
  EXPECT_EQ(pushes, 3);
  mgr.register_backtrackable(&p);  // already registered: no further pushes
  EXPECT_EQ(pushes, 3);
}

TEST(BacktrackManager, DestroyedObjectIsNoLongerCalled)
{
  BacktrackManager mgr;
  for (int i = 0; i < 3; ++i) mgr.push();
  int pushes = 0, pops = 0;
  uint64_t level = 0;
  auto p = std::make_unique<Probe>(&mgr, pushes, pops, level);
  vector<int> survivor(&mgr);
  survivor.push_back(1);
  // The probe was registered before survivor, so taking it out must not disturb the entry behind
  // it.
  p.reset();
  mgr.push();
  mgr.pop();
  // The levels run 3, 4, 3, 2. This second pop closes level 3, where survivor got its element,
  // while the probe's count stays at 3 despite the fourth push.
  mgr.pop();
  EXPECT_EQ(pushes, 3);
  EXPECT_EQ(pops, 0);
  EXPECT_TRUE(survivor.empty());
}

TEST(BacktrackManager, RemovedObjectIsNoLongerCalled)
{
  BacktrackManager mgr;
  int pushes = 0, pops = 0;
  uint64_t level = 0;
  Probe p(&mgr, pushes, pops, level);
  mgr.remove_backtrackable(&p);
  mgr.remove_backtrackable(&p);  // not registered: nothing happens
  mgr.push();
  mgr.pop();
  EXPECT_EQ(pushes, 0);
  EXPECT_EQ(pops, 0);
}

struct FollowCase
{
  uint64_t context_levels;
  uint64_t follower_levels;
  // Also the expected size of the followed vector, which gains one element per follower level. In
  // {2, 1, 1} the follower is below the context and keeps its level; in {2, 2, 1} both stand at 2
  // and it is popped.
  uint64_t follower_after_pop;
};

TEST(PopCallback, FollowerIsPoppedOnlyWhenLevel)
{
  const FollowCase cases[] = {
      {2, 0, 0}, {2, 1, 1}, {2, 2, 1}, {1, 1, 0}, {3, 2, 2},
  };
  for (const FollowCase& c : cases)
  {
    BacktrackManager context, follower;
    PopCallback cb(&context, &follower);
    vector<int> followed(&follower);
    for (uint64_t i = 0; i < c.context_levels; ++i) context.push();
    for (uint64_t i = 0; i < c.follower_levels; ++i)
    {
      follower.push();
      followed.push_back(static_cast<int>(i));
    }
    context.pop();
    EXPECT_EQ(follower.num_levels(), c.follower_after_pop)
        << "context " << c.context_levels << ", follower " << c.follower_levels;
    EXPECT_EQ(followed.size(), c.follower_after_pop);
  }
}

// A follower that catches up lazily after every push is popped in step.
TEST(PopCallback, LazyFollowerTracksNestedPops)
{
  BacktrackManager context, follower;
  PopCallback cb(&context, &follower);
  vector<int> v(&follower);
  for (int i = 1; i <= 3; ++i)
  {
    context.push();
    if (i == 2) continue;  // the follower skips level 2 and catches up at 3
    while (follower.num_levels() < context.num_levels()) follower.push();
    v.push_back(i);
  }
  EXPECT_EQ(follower.num_levels(), 3u);
  context.pop();
  EXPECT_EQ(follower.num_levels(), 2u);
  // The 3 was added at level 3 and is gone; the 1 from level 1 stays until the last pop.
  EXPECT_EQ(v.size(), 1u);
  context.pop();
  EXPECT_EQ(follower.num_levels(), 1u);
  context.pop();
  EXPECT_EQ(follower.num_levels(), 0u);
  EXPECT_TRUE(v.empty());
}

}  // namespace
}  // namespace vorx::backtrack
