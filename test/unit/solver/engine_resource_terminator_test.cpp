/*
 * Polls a ResourceTerminator under a time limit, a memory limit and a chained client terminator,
 * alone and combined, and checks when it says stop. FixedTerminator plays the client: its answer
 * is constant, and its poll count shows whether a call reached it. Time limits are given in
 * milliseconds, memory limits in units of 2^20 bytes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include "solver/resource_terminator.h"
#include "util/memory_usage.h"

namespace vorx {
namespace {

class FixedTerminator : public Terminator
{
 public:
  explicit FixedTerminator(bool answer) : d_answer(answer) {}
  bool terminate() override
  {
    ++d_polls;
    return d_answer;
  }
  bool d_answer;
  uint64_t d_polls = 0;
};

TEST(EngineResourceTerminator, NoLimitsAsksChainedTerminator)
{
  ResourceTerminator rt;
  EXPECT_FALSE(rt.terminate());
  FixedTerminator yes(true);
  rt.set_terminator(&yes);
  EXPECT_TRUE(rt.terminate());
  EXPECT_EQ(yes.d_polls, 1u);
  FixedTerminator no(false);
  rt.set_terminator(&no);
  EXPECT_FALSE(rt.terminate());
  rt.set_terminator(nullptr);
  EXPECT_FALSE(rt.terminate());
}

TEST(EngineResourceTerminator, TimeLimitExpiresAndRestarts)
{
  ResourceTerminator rt;
  rt.set_time_limit(20);
  EXPECT_FALSE(rt.terminate());
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(rt.terminate());
  // A new check gets the whole limit again.
  rt.set_time_limit(10000);
  EXPECT_FALSE(rt.terminate());
  // Zero switches the limit off instead of expiring at once.
  rt.set_time_limit(0);
  EXPECT_FALSE(rt.terminate());
}

TEST(EngineResourceTerminator, HugeLimitsDoNotWrapAround)
{
  ResourceTerminator rt;
  rt.set_time_limit(std::numeric_limits<uint64_t>::max());
  rt.set_memory_limit(std::numeric_limits<uint64_t>::max());
  EXPECT_FALSE(rt.terminate());
  rt.set_time_limit(std::numeric_limits<uint64_t>::max() / 2);
  // 2^44 units of 2^20 bytes are 2^64 bytes, one more than uint64_t holds, so the limit must
  // saturate at the maximum instead of wrapping to 0.
  rt.set_memory_limit(uint64_t{1} << 44);
  EXPECT_FALSE(rt.terminate());
  EXPECT_EQ(rt.memory_limit(), std::numeric_limits<uint64_t>::max());
}

TEST(EngineResourceTerminator, MemoryLimitBelowUseStopsAtFirstPoll)
{
  // A reading under 1 MiB would not exceed the limit set below, so no stop could be expected.
  if (util::current_memory_usage() < (uint64_t{1} << 20))
  {
    GTEST_SKIP() << "process memory cannot be read";
  }
  ResourceTerminator rt;
  rt.set_memory_limit(1);
  EXPECT_EQ(rt.memory_limit(), uint64_t{1} << 20);
  EXPECT_TRUE(rt.terminate());
  // Later polls within the poll interval still stop.
  EXPECT_TRUE(rt.terminate());
  rt.set_memory_limit(uint64_t{1} << 30);  // a petabyte
  // Raising the limit must also cancel the stop reported by the polls before.
  EXPECT_FALSE(rt.terminate());
}

TEST(EngineResourceTerminator, LimitsNotReachedStillAskClient)
{
  ResourceTerminator rt;
  FixedTerminator yes(true);
  rt.set_terminator(&yes);
  rt.set_time_limit(100000);
  rt.set_memory_limit(uint64_t{1} << 30);
  EXPECT_TRUE(rt.terminate());
  EXPECT_EQ(yes.d_polls, 1u);
}

}  // namespace
}  // namespace vorx
