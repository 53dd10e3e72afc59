// The run-length stack of levels against a list with one value per level.
#include "util/counted_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace vorx::util {
namespace {

/** One value per level, and whether a run starts at the level: a push that
 * joins the top run starts none, a run of its own and each end of an
 * update start one. */
struct LevelsModel
{
  std::vector<int> values;
  std::vector<bool> starts;

  void push(uint64_t n, int v, bool own_run)
  {
    if (n == 0) return;
    bool joins = !own_run && !values.empty() && values.back() == v;
    for (uint64_t i = 0; i < n; ++i)
    {
      starts.push_back(i == 0 && !joins);
      values.push_back(v);
    }
  }
  void pop(uint64_t n)
  {
    values.resize(values.size() - n);
    starts.resize(starts.size() - n);
  }
  void update(uint64_t first, uint64_t last, int add)
  {
    if (first == last) return;
    starts[first] = true;
    if (last < starts.size()) starts[last] = true;
    for (uint64_t i = first; i < last; ++i) values[i] += add;
  }
};

void
expect_same(const CountedLevels<int>& levels, const LevelsModel& model)
{
  ASSERT_EQ(levels.size(), model.values.size());
  ASSERT_EQ(levels.empty(), model.values.empty());
  for (uint64_t i = 0; i < model.values.size(); ++i)
  {
    ASSERT_EQ(levels.at(i), model.values[i]) << "level " << i;
  }
  uint64_t runs = 0, top_start = 0;
  for (uint64_t i = 0; i < model.starts.size(); ++i)
  {
    if (!model.starts[i]) continue;
    ++runs;
    top_start = i;
  }
  ASSERT_EQ(levels.num_runs(), runs);
  if (levels.empty()) return;
  ASSERT_EQ(levels.back(), model.values.back());
  ASSERT_EQ(levels.top_run(), model.values.size() - top_start);
  uint64_t level = 0;
  levels.for_each_run([&](uint64_t n, int v) {
    ASSERT_TRUE(model.starts[level]) << "level " << level;
    for (uint64_t i = 0; i < n; ++i) ASSERT_EQ(model.values[level + i], v);
    level += n;
  });
  ASSERT_EQ(level, model.values.size());
}

// Pushes that join the top run or open runs of their own, pops of any
// number of levels (splitting the run they end in) and updates of ranges
// give the values and runs of a list with one entry per level.
TEST(CountedLevels, RandomOperationsMatchOneValuePerLevel)
{
  for (unsigned seed = 1; seed <= 20; ++seed)
  {
    std::mt19937 rng(seed);
    CountedLevels<int> levels;
    LevelsModel model;
    for (int step = 0; step < 2000; ++step)
    {
      uint32_t op = rng() % 10;
      uint64_t size = model.values.size();
      if (op < 3)
      {
        uint64_t n = rng() % 5;
        int v = static_cast<int>(rng() % 3);
        bool own_run = op == 2;
        if (own_run)
        {
          levels.push_run(n, v);
        }
        else
        {
          levels.push(n, v);
        }
        model.push(n, v, own_run);
      }
      else if (op < 6)
      {
        uint64_t n = rng() % (std::min<uint64_t>(size, 7) + 1);
        levels.pop(n);
        model.pop(n);
      }
      else if (op < 8 && size > 0)
      {
        uint64_t first = rng() % (size + 1);
        uint64_t last = first + rng() % (size - first + 1);
        int add = static_cast<int>(rng() % 2);
        levels.update(first, last, [add](int& v) { v += add; });
        model.update(first, last, add);
      }
      else if (op == 8 && rng() % 20 == 0)
      {
        levels.clear();
        model = LevelsModel();
      }
      ASSERT_NO_FATAL_FAILURE(expect_same(levels, model))
          << "seed " << seed << " step " << step;
    }
  }
}

// Far more levels than could be listed one by one cost a run each; a pop
// inside one and updates deep inside it split it where asked.
TEST(CountedLevels, HugeRunsSplitWhereAsked)
{
  const uint64_t n = UINT64_MAX / 4;
  CountedLevels<int> levels;
  levels.push(1, 0);
  levels.push(n, 1);
  levels.push(n, 1);
  EXPECT_EQ(levels.size(), 2 * n + 1);
  EXPECT_EQ(levels.num_runs(), 2u);
  levels.pop(n / 2);
  EXPECT_EQ(levels.size(), 2 * n + 1 - n / 2);
  EXPECT_EQ(levels.top_run(), 2 * n - n / 2);
  levels.update(n, n + 1, [](int& v) { v = 7; });
  EXPECT_EQ(levels.num_runs(), 4u);
  EXPECT_EQ(levels.at(n - 1), 1);
  EXPECT_EQ(levels.at(n), 7);
  EXPECT_EQ(levels.at(n + 1), 1);
  EXPECT_EQ(levels.at(0), 0);
  levels.pop(levels.size() - n);
  EXPECT_EQ(levels.size(), n);
  EXPECT_EQ(levels.back(), 1);
  EXPECT_EQ(levels.num_runs(), 2u);
}

}  // namespace
}  // namespace vorx::util
