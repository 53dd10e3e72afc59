// The generators against enumeration: every domain and every range at small
// widths, the members computed from the domain's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ls/bitvector_domain_generator.h"
#include "ls/domain_texts.h"
#include "util/rng.h"

namespace vorx {
namespace {

using test::all_texts;
using test::text_admits;
using test::text_members;
using test::to_signed;

BitVector
bv(const std::string& bits)
{
  return BitVector(bits.size(), bits, 2);
}

// Drains the generator, keeping the order in which it yields the values, so the comparisons check
// order and duplicates as well as membership.
template <typename Generator>
std::vector<uint64_t>
enumerate(Generator& gen)
{
  std::vector<uint64_t> res;
  while (gen.has_next()) res.push_back(gen.next().to_uint64());
  return res;
}

/** has_random matches the expected set, and a few draws lie in it. */
template <typename Generator>
void
check_random(Generator& gen, const std::vector<uint64_t>& expected)
{
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(gen.has_random(), !expected.empty());
  if (expected.empty()) return;
  for (int i = 0; i < 3; ++i)
  {
    uint64_t v = gen.random().to_uint64();
    // The binary search needs expected in ascending unsigned order.
    ASSERT_TRUE(std::binary_search(expected.begin(), expected.end(), v)) << v;
  }
}

TEST(DomainGeneratorTest, EdgeCases)
{
  // In the second row x1x0 admits 4, 6, 12 and 14, and the range 5 to 13 keeps 6 and 12. In the
  // third, 0xx1 is at most 7 and never reaches 8. The last row has min above max and so no
  // members.
  struct Case
  {
    const char* domain;
    const char* min;
    const char* max;
    std::vector<uint64_t> values;
  } cases[] = {
      {"x1x0", "0000", "1111", {0b0100, 0b0110, 0b1100, 0b1110}},
      {"x1x0", "0101", "1101", {0b0110, 0b1100}},
      {"0xx1", "1000", "1111", {}},
      {"0101", "0000", "0100", {}},
      {"0101", "0101", "0101", {0b0101}},
      {"xxxx", "0011", "0101", {0b0011, 0b0100, 0b0101}},
      {"xxxx", "0101", "0011", {}},
  };
  RNG rng(1);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.domain);
    BitVectorDomain d(c.domain);
    BitVectorRange r(bv(c.min), bv(c.max));
    BitVectorDomainGenerator gen(d, r);
    // This generator was built without an RNG, yet has_random() must still answer; only the
    // sampler below is asked to draw.
    EXPECT_EQ(gen.has_random(), !c.values.empty());
    EXPECT_EQ(enumerate(gen), c.values);
    EXPECT_FALSE(gen.has_next());
    BitVectorDomainGenerator sampler(d, &rng, r);
    check_random(sampler, c.values);
  }
  // A fixed domain is enumerated once but drawn every time.
  BitVectorDomainGenerator fixed(BitVectorDomain("0101"), &rng);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fixed.random(), bv("0101"));
  // Draws must not use up the enumeration: after three of them the single value is still to come.
  EXPECT_TRUE(fixed.has_next());
  EXPECT_EQ(fixed.next(), bv("0101"));
  EXPECT_FALSE(fixed.has_next());

  // As signed numbers the range is -2 to 1, so the values come as 14, 15, 0, 1.
  BitVectorDomainSignedGenerator s(BitVectorDomain("xxxx"),
                                   BitVectorRange(bv("1110"), bv("0001")));
  EXPECT_EQ(enumerate(s), (std::vector<uint64_t>{14, 15, 0, 1}));
  // With the ends swapped the range is 1 to -2, which is empty in signed order although 1 to 14
  // has members unsigned.
  BitVectorDomainSignedGenerator none(BitVectorDomain("xxxx"),
                                      BitVectorRange(bv("0001"), bv("1110")));
  EXPECT_FALSE(none.has_next());
  EXPECT_FALSE(none.has_random());

  // Only the upper part: it is current from the start.
  BitVectorDomainDualGenerator dual(
      BitVectorDomain("xxxx"),
      BitVectorBounds(BitVectorRange(), BitVectorRange(bv("1000"), bv("1001"))),
      &rng);
  EXPECT_EQ(enumerate(dual), (std::vector<uint64_t>{8, 9}));
}

/** Every pair (min, max) up to width 4, 150 random pairs at width 5 (the
 *  full sweep there takes seconds under the sanitizers). */
std::vector<std::pair<uint64_t, uint64_t>>
ranges(uint64_t w, RNG& rng)
{
  uint64_t ones = (uint64_t{1} << w) - 1;
  std::vector<std::pair<uint64_t, uint64_t>> res;
  if (w >= 5)
  {
    // The two ends are drawn independently, so min above max occurs here too and must give no
    // members.
    for (int i = 0; i < 150; ++i)
      res.emplace_back(rng.pick_uniform<uint64_t>(0, ones),
                       rng.pick_uniform<uint64_t>(0, ones));
    return res;
  }
  for (uint64_t min = 0; min <= ones; ++min)
    for (uint64_t max = 0; max <= ones; ++max) res.emplace_back(min, max);
  return res;
}

TEST(DomainGeneratorTest, EveryDomainAndRange)
{
  RNG rng(7);
  for (uint64_t w = 1; w <= 5; ++w)
  {
    uint64_t ones = (uint64_t{1} << w) - 1;
    for (const std::string& t : all_texts(w))
    {
      SCOPED_TRACE(t);
      BitVectorDomain d(t);
      BitVectorDomainGenerator whole(d);
      EXPECT_EQ(enumerate(whole), text_members(t, 0, ones));
      for (const auto& [min, max] : ranges(w, rng))
      {
        BitVectorRange r(BitVector::from_ui(w, min),
                         BitVector::from_ui(w, max));
        // The expected members come from the characters of the text, not from the domain class, so
        // an error in the domain cannot hide one in the generator.
        std::vector<uint64_t> expected = text_members(t, min, max);
        BitVectorDomainGenerator gen(d, r);
        ASSERT_EQ(gen.has_next(), !expected.empty()) << r;
        ASSERT_EQ(enumerate(gen), expected) << r;
        BitVectorDomainGenerator sampler(d, &rng, r);
        check_random(sampler, expected);
      }
    }
  }
}

TEST(DomainGeneratorTest, EverySignedRange)
{
  RNG rng(11);
  for (uint64_t w = 1; w <= 5; ++w)
  {
    uint64_t ones = (uint64_t{1} << w) - 1;
    for (const std::string& t : all_texts(w))
    {
      SCOPED_TRACE(t);
      BitVectorDomain d(t);
      for (const auto& [min, max] : ranges(w, rng))
      {
        // The signed value comes first in each pair and so decides the sort, while the second
        // keeps the unsigned bits that enumerate() returns. At width 3 the members 0, 3, 4, 7 sort
        // as -4, -1, 0, 3, which gives 4, 7, 0, 3.
        std::vector<std::pair<int64_t, uint64_t>> by_signed;
        for (uint64_t v : text_members(t, 0, ones))
        {
          int64_t s = to_signed(v, w);
          if (to_signed(min, w) <= s && s <= to_signed(max, w))
            by_signed.emplace_back(s, v);
        }
        std::sort(by_signed.begin(), by_signed.end());
        std::vector<uint64_t> expected;
        for (const auto& [s, v] : by_signed) expected.push_back(v);
        BitVectorRange r(BitVector::from_ui(w, min),
                         BitVector::from_ui(w, max));
        BitVectorDomainSignedGenerator gen(d, r);
        ASSERT_EQ(enumerate(gen), expected) << r;
        // Back to unsigned order for check_random: 14, 15, 0, 1 becomes 0, 1, 14, 15.
        std::sort(expected.begin(), expected.end());
        BitVectorDomainSignedGenerator sampler(d, &rng, r);
        check_random(sampler, expected);
      }
      std::vector<uint64_t> all = text_members(t, 0, ones);
      BitVectorDomainSignedGenerator whole(d, &rng);
      check_random(whole, all);
    }
  }
}

/** Every range within one half of the values at width w, and the empty one. */
std::vector<BitVectorRange>
half_ranges(uint64_t w, bool upper)
{
  std::vector<BitVectorRange> res{BitVectorRange()};
  // The upper half starts at the value with only the top bit set. At width 3 both base and n are
  // 4, so the ends run from 4 to 7.
  uint64_t base = upper ? uint64_t{1} << (w - 1) : 0;
  uint64_t n = uint64_t{1} << (w - 1);
  // Pairs with a above b stay in, so the list has 1 + n * n entries, 17 at width 3, and some of
  // its ranges have no members.
  for (uint64_t a = 0; a < n; ++a)
    for (uint64_t b = 0; b < n; ++b)
      res.emplace_back(BitVector::from_ui(w, base + a),
                       BitVector::from_ui(w, base + b));
  return res;
}

TEST(DomainGeneratorTest, EveryDomainAndBounds)
{
  // Every pair of parts up to width 3, 200 random pairs at width 4, 100 at 5.
  RNG rng(13);
  for (uint64_t w = 1; w <= 5; ++w)
  {
    std::vector<BitVectorRange> los = half_ranges(w, false);
    std::vector<BitVectorRange> his = half_ranges(w, true);
    for (const std::string& t : all_texts(w))
    {
      SCOPED_TRACE(t);
      BitVectorDomain d(t);
      std::vector<std::pair<size_t, size_t>> pairs;
      // The conditions on w exclude each other, so just one of the two loops fills pairs: all 17 *
      // 17 = 289 at width 3, random ones from width 4 on.
      for (size_t i = 0; i < los.size(); ++i)
        for (size_t j = 0; j < his.size() && w <= 3; ++j)
          pairs.emplace_back(i, j);
      for (int k = 0; k < (w == 4 ? 200 : 100) && w > 3; ++k)
        pairs.emplace_back(rng.pick_uniform<size_t>(0, los.size() - 1),
                           rng.pick_uniform<size_t>(0, his.size() - 1));
      for (const auto& [i, j] : pairs)
      {
        const BitVectorRange& lo = los[i];
        const BitVectorRange& hi = his[j];
        std::vector<uint64_t> expected;
        // The lower part goes first. Its values are all below those of the upper part, so the
        // joined list is already ascending, as check_random needs.
        for (const BitVectorRange* r : {&lo, &hi})
        {
          if (r->empty()) continue;
          std::vector<uint64_t> part =
              text_members(t, r->min.to_uint64(), r->max.to_uint64());
          expected.insert(expected.end(), part.begin(), part.end());
        }
        BitVectorBounds b(lo, hi);
        BitVectorDomainDualGenerator gen(d, b, &rng);
        ASSERT_EQ(enumerate(gen), expected) << lo << hi;
        BitVectorDomainDualGenerator sampler(d, b, &rng);
        check_random(sampler, expected);
      }
    }
  }
}

TEST(DomainGeneratorTest, DrawsAreUniform)
{
  // Uniform over the members; the two parts of bounds are equally likely
  // whatever their sizes. 4000 draws: each count is far within 5 sigma.
  RNG rng(3);
  BitVectorDomainGenerator gen(BitVectorDomain("x1x0"), &rng);
  std::map<uint64_t, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[gen.random().to_uint64()];
  ASSERT_EQ(counts.size(), 4u);
  // Each of the four members expects 4000 / 4 = 1000 draws with a sigma of sqrt(4000 * 1/4 * 3/4),
  // about 27, so 150 is some 5.5 sigma.
  for (const auto& [v, n] : counts) EXPECT_NEAR(n, 1000, 150) << v;

  // The lower part holds one value and the upper part eight. Choosing the part first makes zero
  // come up in about half of the draws; a uniform choice among all nine values would give only
  // about 444 of 4000.
  BitVectorDomainDualGenerator dual(
      BitVectorDomain(4),
      BitVectorBounds(BitVectorRange(bv("0000"), bv("0000")),
                      BitVectorRange(bv("1000"), bv("1111"))),
      &rng);
  int zeros = 0;
  ASSERT_TRUE(dual.has_random());
  for (int i = 0; i < 4000; ++i) zeros += dual.random().is_zero();
  EXPECT_NEAR(zeros, 2000, 160);
}

TEST(DomainGeneratorTest, WideDomains)
{
  // A few free bits at wide widths: the members are counted exactly.
  RNG rng(5);
  // The widths lie at, just above and at twice 64 bits, so members no longer fit one 64-bit word
  // at the last two.
  for (uint64_t w : {64, 65, 128})
  {
    for (int round = 0; round < 20; ++round)
    {
      std::string text(w, '0');
      for (char& c : text) c = "01"[rng.flip_coin()];
      // The same position may be picked twice, so there are between one and six free bits; nfree
      // counts the ones really there.
      for (int i = 0; i < 6; ++i)
        text[rng.pick_uniform<uint64_t>(0, w - 1)] = 'x';
      SCOPED_TRACE(text);
      BitVectorDomain d(text);
      uint64_t nfree = std::count(text.begin(), text.end(), 'x');
      // Both lo and hi are members, so moving each end in by one drops exactly two: six free bits
      // leave 64 - 2 = 62. Neither step wraps, since with at least one x lo is not all ones and hi
      // is not zero.
      BitVectorRange inner(d.lo().bvinc(), d.hi().bvdec());
      BitVectorDomainGenerator gen(d, inner);
      uint64_t count = 0;
      BitVector prev;
      while (gen.has_next())
      {
        BitVector v = gen.next();
        ASSERT_TRUE(d.match_fixed_bits(v));
        // The null prev lets the first member pass. After that each must be strictly larger, which
        // rules out duplicates and makes the count below one of distinct members.
        ASSERT_TRUE(prev.is_null() || prev.compare(v) < 0);
        prev = v;
        ++count;
      }
      EXPECT_EQ(count, (uint64_t{1} << nfree) - 2);
      BitVectorDomainGenerator sampler(d, &rng, inner);
      for (int i = 0; i < 10; ++i)
      {
        BitVector v = sampler.random();
        EXPECT_TRUE(d.match_fixed_bits(v));
        EXPECT_GT(v.compare(d.lo()), 0);
        EXPECT_LT(v.compare(d.hi()), 0);
      }
      // No range is given here, so the draw need only agree with the fixed bits.
      BitVectorDomainSignedGenerator signed_gen(d, &rng);
      EXPECT_TRUE(d.match_fixed_bits(signed_gen.random()));
    }
  }
}

}  // namespace
}  // namespace vorx
