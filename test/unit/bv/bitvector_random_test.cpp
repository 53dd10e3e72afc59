// Random bit-vector values drawn from a seeded generator.
#include <gtest/gtest.h>

#include <set>

#include "bv/bitvector.h"
#include "util/rng.h"

namespace vorx {
namespace {

// Two generators start from one seed, one feeding the constructor and the other read directly. Up
// to width 64 each value must cost a single draw, because an extra or missing draw would shift the
// streams apart and fail later iterations.
TEST(BitVectorRandom, WordDrawsFollowTheGenerator)
{
  RNG rng(11);
  RNG ref(11);
  for (uint64_t w : {1ull, 7ull, 32ull, 33ull, 64ull})
  {
    for (int i = 0; i < 50; ++i)
    {
      EXPECT_EQ(BitVector(w, rng).to_uint64(),
                ref.draw(BitVector::uint64_fdiv_r_2exp(w, ~0ull)));
    }
  }
}

TEST(BitVectorRandom, CoversTheWidth)
{
  RNG rng(1);
  // Width 1 has just two values, and both must turn up within the 200 rounds.
  std::set<uint64_t> one_bit;
  bool high64 = false, high65 = false, high200 = false;
  for (int i = 0; i < 200; ++i)
  {
    one_bit.insert(BitVector(1, rng).to_uint64());
    high64 |= BitVector(64, rng).msb();
    BitVector w65(65, rng);
    ASSERT_EQ(w65.size(), 65u);
    high65 |= w65.msb();
    // Bit 199 is the top bit of a 200-bit value, so a draw that filled only the lower words would
    // leave this flag false.
    high200 |= BitVector(200, rng).bit(199);
  }
  EXPECT_EQ(one_bit, (std::set<uint64_t>{0, 1}));
  EXPECT_TRUE(high64);
  EXPECT_TRUE(high65);
  EXPECT_TRUE(high200);
}

TEST(BitVectorRandom, SameSeedSameValues)
{
  RNG a(99), b(99);
  for (uint64_t w : {8ull, 64ull, 65ull, 300ull})
  {
    // The two arguments may be evaluated in either order. That is harmless because each has its
    // own generator.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BitVector(w, a), BitVector(w, b));
  }
}

/** Draws from [from, to], read as signed or unsigned, at both representations.
 */
TEST(BitVectorRandom, RangeDraws)
{
  RNG rng(5);
  struct Case
  {
    uint64_t w;
    int64_t from;
    int64_t to;
    bool is_signed;
  };
  const Case cases[] = {
      {8, -6, 5, true},     {8, 3, 3, false},     {8, -1, -1, true},
      {8, 250, 255, false}, {8, -128, 127, true}, {8, 0, 255, false},
      {64, -3, 4, true},    {64, 10, 20, false},  {65, -3, 4, true},
      {65, 10, 20, false},  {65, 7, 7, false},    {100, -2, -2, true},
      {130, -50, 50, true}, {130, 0, 9, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message()
                 << c.w << " [" << c.from << ", " << c.to << "]");
    BitVector from = BitVector::from_si(c.w, c.from);
    BitVector to = BitVector::from_si(c.w, c.to);
    std::set<std::string> seen;
    // With twelve equally likely values, 400 draws miss one with negligible probability, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i)
    {
      BitVector v(c.w, rng, from, to, c.is_signed);
      ASSERT_EQ(v.size(), c.w);
      if (c.is_signed)
      {
        // The reading matters: -6 at width 8 is 0xfa, which an unsigned comparison would place
        // above 5.
        ASSERT_TRUE(v.signed_compare(from) >= 0 && v.signed_compare(to) <= 0)
            << v;
      }
      else
      {
        ASSERT_TRUE(v.compare(from) >= 0 && v.compare(to) <= 0) << v;
      }
      seen.insert(v.str(16));
      // iset draws alike, also with this value as a bound.
      BitVector t = from;
      // Here t is destination and lower bound at once, so iset must finish with the bound before
      // overwriting it.
      t.iset(rng, t, to, c.is_signed);
      ASSERT_TRUE(c.is_signed ? t.signed_compare(to) <= 0 : t.compare(to) <= 0);
    }
    // Small ranges are covered whole.
    uint64_t count = static_cast<uint64_t>(c.to - c.from) + 1;
    if (count <= 12)
    {
      EXPECT_EQ(seen.size(), count);
    }
  }
}

TEST(BitVectorRandom, FullWideRange)
{
  RNG rng(8);
  // This range holds all 2^70 patterns, a count that does not fit in a 64-bit word.
  BitVector from = BitVector::mk_min_signed(70),
            to = BitVector::mk_max_signed(70);
  bool neg = false, pos = false;
  for (int i = 0; i < 100; ++i)
  {
    BitVector v(70, rng, from, to, true);
    neg |= v.msb();
    pos |= !v.msb();
  }
  EXPECT_TRUE(neg && pos);
}

TEST(BitVectorRandom, TwoRangesTakeTheSecond)
{
  RNG rng(3);
  for (uint64_t w : {8ull, 100ull})
  {
    BitVector lo0 = BitVector::from_ui(w, 0), hi0 = BitVector::from_ui(w, 9);
    BitVector lo1 = BitVector::from_ui(w, 20), hi1 = BitVector::from_ui(w, 29);
    for (int i = 0; i < 100; ++i)
    {
      BitVector both(w, rng, lo0, hi0, lo1, hi1);
      EXPECT_TRUE(both.compare(lo1) >= 0 && both.compare(hi1) <= 0) << both;
      // A pair of null bit-vectors marks a range as absent, which leaves the other range to draw
      // from.
      BitVector first(w, rng, lo0, hi0, BitVector(), BitVector());
      EXPECT_TRUE(first.compare(hi0) <= 0) << first;
      BitVector second(w, rng, BitVector(), BitVector(), lo1, hi1);
      EXPECT_TRUE(second.compare(lo1) >= 0 && second.compare(hi1) <= 0)
          << second;
    }
  }
}

TEST(BitVectorRandom, BitRange)
{
  RNG rng(4);
  for (uint64_t w : {16ull, 100ull})
  {
    uint64_t seen = 0;
    for (int i = 0; i < 100; ++i)
    {
      // The upper index is exclusive: 12 and 3 randomise bits 3 to 11, and the checks below want
      // bits 0 to 2 and everything from bit 12 up to be zero.
      BitVector v(w, rng, 12, 3);
      EXPECT_EQ(v.bvextract(2, 0).to_uint64(), 0u) << v;
      EXPECT_TRUE(v.bvshr(12).is_zero()) << v;
      seen |= v.to_uint64();
    }
    // Across the draws each of the nine free bits must have been set at least once: 2^12 - 2^3 =
    // 0xff8.
    EXPECT_EQ(seen, 0xff8u);
  }
}

}  // namespace
}  // namespace vorx
