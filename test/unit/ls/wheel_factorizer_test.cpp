// The factoriser against trial division on machine integers, and get_factor
// checked by its results: each divides x, matches the domain, lies in the
// bounds.
#include <gtest/gtest.h>

#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"
#include "ls/wheel_factorizer.h"
#include "util/rng.h"

namespace vorx {
namespace {

// Calls next() until it returns null and copies each value out at once. A limit of 0 lets the
// search run to its end.
std::vector<uint64_t>
factors(uint64_t w, uint64_t x, uint64_t limit)
{
  WheelFactorizer f(BitVector::from_ui(w, x), limit);
  std::vector<uint64_t> res;
  while (const BitVector* p = f.next()) res.push_back(p->to_uint64());
  return res;
}

bool
is_prime(uint64_t v)
{
  if (v < 2) return false;
  // Divisors up to the square root suffice, since a composite v has one with d * d <= v: 49 is
  // caught at d = 7.
  for (uint64_t d = 2; d * d <= v; ++d)
    if (v % d == 0) return false;
  return true;
}

TEST(WheelFactorizerTest, EdgeCases)
{
  // The width matters for trivial inputs: 1 and 0 come back as their own single factor at width 8
  // but give an empty list at widths 1 and 2. 1022 = 2 * 7 * 73 shows the limit at work: 3 ends
  // the search after the 2, while 4 is enough for all three.
  struct Case
  {
    uint64_t width, x, limit;
    std::vector<uint64_t> factors;
  } cases[] = {
      {8, 12, 0, {2, 2, 3}},
      {8, 97, 0, {97}},
      {8, 49, 0, {7, 7}},
      {2, 3, 0, {3}},
      {2, 2, 0, {2}},
      {2, 1, 0, {}},
      {2, 0, 0, {}},
      {1, 1, 0, {}},
      {1, 0, 0, {}},
      {8, 1, 0, {1}},
      {8, 0, 0, {0}},
      {16, 1022, 3, {2}},
      {16, 1022, 4, {2, 7, 73}},
      {16, 1022, 0, {2, 7, 73}},
      // 41 * 43: the wheel reaches 41 after its first round.
      {16, 1763, 0, {41, 43}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(factors(c.width, c.x, c.limit), c.factors)
        << c.x << " at width " << c.width << " limit " << c.limit;
}

TEST(WheelFactorizerTest, EveryValueFactorsIntoPrimes)
{
  for (uint64_t w = 2; w <= 12; ++w)
  {
    // Starts at 2 because 0 and 1 have no prime factorisation; an empty list leaves the product at
    // 1 and so fails for every x here.
    for (uint64_t x = 2; x < (uint64_t{1} << w); ++x)
    {
      std::vector<uint64_t> fs = factors(w, x, 0);
      uint64_t product = 1;
      for (size_t i = 0; i < fs.size(); ++i)
      {
        ASSERT_TRUE(is_prime(fs[i])) << fs[i] << " of " << x;
        // Equal neighbours are allowed, as in 2, 2, 3. The test for i == 0 comes first and keeps
        // fs[i - 1] in range.
        ASSERT_TRUE(i == 0 || fs[i - 1] <= fs[i]) << x;
        product *= fs[i];
      }
      ASSERT_EQ(product, x) << "at width " << w;
    }
  }
}

TEST(WheelFactorizerTest, WidePrimes)
{
  // 2^61 - 1 is prime: with a limit the search gives up, without one it would
  // take 2^30 divisions. 65537^2 at width 70 is found in full.
  BitVector m61 = BitVector::mk_ones(61).bvzext(9);
  WheelFactorizer limited(m61, 100);
  // Null here means that the limit ran out, not that the value was fully factored, so callers
  // can't tell the two apart by the pointer alone.
  EXPECT_EQ(limited.next(), nullptr);
  BitVector m31 = BitVector::from_ui(70, 65537);
  // 65537 squared is 4295098369, which needs 33 bits, so the product does not wrap at width 70.
  WheelFactorizer square(m31.bvmul(m31), 0);
  for (int i = 0; i < 2; ++i)
  {
    const BitVector* f = square.next();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(*f, m31);
  }
  EXPECT_EQ(square.next(), nullptr);
}

BitVectorBounds
all_values(uint64_t w)
{
  // Bounds are a pair of ranges split at the sign bit. At width 8 these are 0 to 127 and 128 to
  // 255, which together cover every value.
  return BitVectorBounds(
      BitVectorRange(BitVector::mk_zero(w), BitVector::mk_max_signed(w)),
      BitVectorRange(BitVector::mk_min_signed(w), BitVector::mk_ones(w)));
}

TEST(GetFactorTest, WithoutRngOnlyTheFirstFactor)
{
  BitVector twelve = BitVector::from_ui(8, 12);
  BitVectorDomain free(8);
  EXPECT_EQ(free.get_factor(nullptr, twelve, all_values(8), 100),
            BitVector::from_ui(8, 2));
  // 3 and 6 fit these, 2 does not: nothing is found.
  BitVectorDomain odd("xxxxxxx1");
  EXPECT_TRUE(odd.get_factor(nullptr, twelve, all_values(8), 100).is_null());
  // The default-constructed second range is empty, so no value with the sign bit set is admitted.
  BitVectorBounds above_two(
      BitVectorRange(BitVector::from_ui(8, 3), BitVector::from_ui(8, 6)),
      BitVectorRange());
  EXPECT_TRUE(free.get_factor(nullptr, twelve, above_two, 100).is_null());
}

TEST(GetFactorTest, WithRngProductsOfFactors)
{
  RNG rng(2);
  BitVector twelve = BitVector::from_ui(8, 12);
  // 6 is not prime, so it can only be reached by multiplying the factors 2 and 3.
  BitVectorBounds only_six(
      BitVectorRange(BitVector::from_ui(8, 6), BitVector::from_ui(8, 6)),
      BitVectorRange());
  EXPECT_EQ(BitVectorDomain(8).get_factor(&rng, twelve, only_six, 100),
            BitVector::from_ui(8, 6));

  // Nothing fits: null after the attempts, which draw.
  RNG before = rng;
  EXPECT_TRUE(BitVectorDomain(8)
                  .get_factor(&rng, twelve, BitVectorBounds(), 100)
                  .is_null());
  // The next outputs of the two generators stand in for their states. Reading them advances both,
  // which is why the copy is taken anew before the second check.
  EXPECT_NE(before.engine()(), rng.engine()());
  // No factor at all: null at once, without a draw.
  before = rng;
  EXPECT_TRUE(
      BitVectorDomain(2)
          .get_factor(&rng, BitVector::from_ui(2, 1), all_values(2), 100)
          .is_null());
  EXPECT_EQ(before.engine()(), rng.engine()());
}

TEST(GetFactorTest, ResultsDivideAndFit)
{
  RNG rng(9);
  uint64_t found = 0;
  for (uint64_t w : {6, 8, 16, 64, 65, 100})
  {
    for (int round = 0; round < 60; ++round)
    {
      BitVector x(w, rng);
      BitVector lo(w, rng), hi(w, rng);
      // The AND is bitwise below the OR, so the domain is valid for any draw, and bits on which lo
      // and hi agree become fixed: 1100 and 1010 give 1xx0.
      BitVectorDomain d(lo.bvand(hi), lo.bvor(hi));
      BitVector a(w, rng), b(w, rng);
      if (a.compare(b) > 0) std::swap(a, b);
      // Bounds of the ranges in either half that [a, b] covers.
      BitVectorRange low, high;
      // At width 8, a = 100 and b = 200 give 100 to 127 and 128 to 200. If both ends lie in one
      // half, the other range stays empty.
      BitVector top = BitVector::mk_max_signed(w);
      if (!a.msb()) low = BitVectorRange(a, b.msb() ? top : b);
      if (b.msb()) high = BitVectorRange(a.msb() ? a : top.bvinc(), b);
      BitVectorBounds bounds(low, high);
      // The cast gives both list elements the type RNG*, without which the loop's list type could
      // not be deduced.
      for (RNG* r : {static_cast<RNG*>(nullptr), &rng})
      {
        BitVector f = d.get_factor(r, x, bounds, 1000);
        // Null is a legitimate answer, as many random x have no fitting factor; the count of
        // results at the end keeps the test from passing on nulls alone.
        if (f.is_null()) continue;
        ++found;
        ASSERT_TRUE(x.bvurem(f).is_zero()) << f << " of " << x;
        ASSERT_TRUE(d.match_fixed_bits(f)) << d << " " << f;
        ASSERT_TRUE(bounds.contains(f)) << f;
      }
    }
  }
  EXPECT_GT(found, 10u);
}

}  // namespace
}  // namespace vorx
