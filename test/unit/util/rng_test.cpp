// The seeded generator: fixed sequences, uniform draws as the standard
// uniform integer distribution makes them, copies that continue alike.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "util/rng.h"

namespace vorx {
namespace {

/** The draw algorithm is spelled out in RNG; the library's distribution over
 *  the same engine is the reference for the sequence it must produce. */
TEST(RNG, DrawsMatchUniformIntDistribution)
{
  // The engine yields 32 bits per call, so the ranges sit below, at and above 0xffffffff, where
  // one output no longer covers the range. Range 0 allows a single value, and ~0ull spans the
  // whole type.
  const uint64_t ranges[] = {0,           1,
                             2,           8,
                             999,         1000,
                             65535,       (1ull << 31) + 7,
                             0xfffffffeu, 0xffffffffu,
                             1ull << 32,  (1ull << 32) + 1,
                             1ull << 40,  (1ull << 63) + 12345,
                             ~0ull};
  for (uint64_t range : ranges)
  {
    // The seed varies with the range and is never 0: range 999 gives 1000, range 0 gives 1.
    RNG rng(range % 1000 + 1);
    // The engine is copied after construction because the constructor has already used one output;
    // a fresh engine with the same seed would be one step behind.
    std::mt19937 ref = rng.engine();
    std::uniform_int_distribution<uint64_t> dist(0, range);
    for (int i = 0; i < 2000; ++i)
    {
      ASSERT_EQ(rng.draw(range), dist(ref))
          << "range " << range << " draw " << i;
    }
  }
}

TEST(RNG, PickUniformOfSignedTypes)
{
  RNG rng(3);
  std::mt19937 ref = rng.engine();
  std::uniform_int_distribution<int32_t> d32(-5, 17);
  // The full signed span has a width of 2^64 - 1, which does not fit in int64_t, so the offset has
  // to be computed unsigned.
  std::uniform_int_distribution<int64_t> d64(INT64_MIN, INT64_MAX);
  std::uniform_int_distribution<int64_t> dneg(-1000000000000ll, -3);
  for (int i = 0; i < 1000; ++i)
  {
    ASSERT_EQ(rng.pick_uniform<int32_t>(-5, 17), d32(ref));
    ASSERT_EQ(rng.pick_uniform<int64_t>(INT64_MIN, INT64_MAX), d64(ref));
    ASSERT_EQ(rng.pick_uniform<int64_t>(-1000000000000ll, -3), dneg(ref));
  }
}

TEST(RNG, Picks)
{
  RNG rng(42);
  // Replays the draws behind each pick. Both generators must use up the same number of engine
  // outputs per round, or the flip_coin comparison drifts apart in later rounds.
  RNG ref(42);
  std::set<uint32_t> threes, fives;
  for (int i = 0; i < 3000; ++i)
  {
    EXPECT_FALSE(rng.pick_with_prob(0));
    EXPECT_TRUE(rng.pick_with_prob(1000));
    EXPECT_TRUE(rng.pick_with_prob(5000));
    // These three stand for the pick_with_prob calls above: probabilities 0 and 1000 or more still
    // use up a draw.
    ref.draw(999);
    ref.draw(999);
    ref.draw(999);
    EXPECT_EQ(rng.flip_coin(), ref.draw(999) < 500);
    threes.insert(rng.pick_one_of_three());
    fives.insert(rng.pick_one_of_five());
    EXPECT_LT(rng.pick_one_of_four(), 4u);
    // The picks of three, five and four draw from 0..8, 0..14 and 0..11, that is 9, 15 and 12
    // equally likely values, each a multiple of the number of choices. The order follows the calls
    // above.
    ref.draw(8);
    ref.draw(14);
    ref.draw(11);
  }
  EXPECT_EQ(threes, (std::set<uint32_t>{0, 1, 2}));
  EXPECT_EQ(fives, (std::set<uint32_t>{0, 1, 2, 3, 4}));
}

TEST(RNG, PickWithProbIsUniformThreshold)
{
  RNG rng(9);
  RNG ref(9);
  for (uint32_t prob : {1u, 100u, 500u, 999u})
  {
    for (int i = 0; i < 500; ++i)
    {
      // Probabilities are in thousandths: 100 succeeds for the draws 0 to 99.
      ASSERT_EQ(rng.pick_with_prob(prob),
                ref.pick_uniform<uint32_t>(0, 999) < prob);
    }
  }
}

TEST(RNG, PickFromSetUsesRawOutput)
{
  RNG rng(5);
  std::mt19937 ref = rng.engine();
  std::vector<uint64_t> set = {10, 20, 30, 40, 50, 60, 70};
  // The index is the raw engine output modulo the set size, not a draw() result, so exactly one
  // output is used per pick.
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(rng.pick_from_set(set), set[ref() % set.size()]);
}

TEST(RNG, SameSeedSameSequenceAndCopiesContinue)
{
  RNG a(1234), b(1234), c(1235);
  bool differs = false;
  for (int i = 0; i < 100; ++i)
  {
    uint64_t x = a.pick_uniform<uint64_t>(0, ~0ull);
    EXPECT_EQ(x, b.pick_uniform<uint64_t>(0, ~0ull));
    differs |= x != c.pick_uniform<uint64_t>(0, ~0ull);
  }
  EXPECT_TRUE(differs);
  // Copied after 100 draws, so the copies must carry the position in the sequence; reseeding with
  // 1234 would start over.
  RNG copy(a);
  RNG assigned(1);
  assigned = a;
  EXPECT_EQ(copy.seed(), 1234u);
  for (int i = 0; i < 100; ++i)
  {
    uint32_t x = a.pick_uniform<uint32_t>(0, 77);
    EXPECT_EQ(copy.pick_uniform<uint32_t>(0, 77), x);
    EXPECT_EQ(assigned.pick_uniform<uint32_t>(0, 77), x);
  }
  // The GMP state is copied too.
  mpz_t x, y;
  mpz_init(x);
  mpz_init(y);
  // Each call advances the state it is given, so equal numbers here also require that the two
  // states are separate.
  mpz_urandomb(x, a.gmp_state(), 300);
  mpz_urandomb(y, copy.gmp_state(), 300);
  EXPECT_EQ(mpz_cmp(x, y), 0);
  mpz_clear(x);
  mpz_clear(y);
}

/** The GMP state is seeded with the engine's first output, which is used. */
TEST(RNG, GmpStateSeededWithFirstOutput)
{
  std::mt19937 engine(77);
  uint32_t first = engine();
  gmp_randstate_t ref;
  gmp_randinit_mt(ref);
  gmp_randseed_ui(ref, first);
  RNG rng(77);
  // Both sides yield the second output for seed 77, the first having gone into the GMP seed.
  EXPECT_EQ(rng.engine()(), engine());
  mpz_t x, y;
  mpz_init(x);
  mpz_init(y);
  mpz_urandomb(x, rng.gmp_state(), 200);
  mpz_urandomb(y, ref, 200);
  EXPECT_EQ(mpz_cmp(x, y), 0);
  mpz_clear(x);
  mpz_clear(y);
  gmp_randclear(ref);
}

}  // namespace
}  // namespace vorx
