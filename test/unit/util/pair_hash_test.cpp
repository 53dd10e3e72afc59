/*
 * Pins the pair hash to fixed 64-bit values and checks that std::hash gives the same ones, so that
 * standard containers of pairs work without naming a hasher.
 */
#include "util/pair_hash.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace vorx::util {
namespace {

using Pair = std::pair<uint64_t, uint64_t>;

TEST(PairHashTest, Fnv1aOverWords)
{
  struct Case
  {
    Pair pair;
    uint64_t hash;
  };
  // {1, 2} and {2, 1} must differ: the order of the words counts.
  const Case cases[] = {
      {{0, 0}, 590684067820433389ull},
      {{1, 2}, 589729691727335466ull},
      {{2, 1}, 592596118541513868ull},
      {{UINT64_MAX, 5}, 17855100132237879249ull},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(PairHash()(c.pair), c.hash);
    EXPECT_EQ(std::hash<Pair>()(c.pair), c.hash);
  }
}

TEST(PairHashTest, DefaultHashOfSets)
{
  std::unordered_set<Pair> set;
  set.insert({3, 0});
  set.insert({0, 3});
  set.insert({3, 0});
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.count({0, 3}));
}

}  // namespace
}  // namespace vorx::util
