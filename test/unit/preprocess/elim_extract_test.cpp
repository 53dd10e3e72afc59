/*
 * Tests the pass that cuts a bit-vector constant into segments at the borders of its extracts and
 * appends an equality defining the constant as their concatenation. The cutting,
 * compute_non_overlapping(), is checked alone on fixed and random ranges. The later tests run
 * apply() on windows and look at what was appended.
 */
#include "preprocess/pass/elim_extract.h"
#include "pass_fixture.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassElimExtract;
using Ranges = std::vector<PassElimExtract::Range>;

class ElimExtractTest : public PassTest
{
 protected:
  // Both bounds are inclusive, upper first: extract(x, 2, 1) is two bits wide.
  Node extract(const Node& x, uint64_t upper, uint64_t lower)
  {
    return mk(Kind::BV_EXTRACT, {x}, {upper, lower});
  }
  /** The widths of the segments of an appended x = concat(...). */
  static std::vector<uint64_t> segment_widths(const Node& equality)
  {
    std::vector<uint64_t> res;
    Node cur = equality[1];
    // The concatenation nests to the left, so the loop meets the lowest segment first. The
    // reversed copy returned lists the highest segment first.
    for (; cur.kind() == Kind::BV_CONCAT; cur = cur[0])
    {
      res.push_back(cur[1].type().bv_size());
    }
    res.push_back(cur.type().bv_size());
    return std::vector<uint64_t>(res.rbegin(), res.rend());
  }
};

TEST_F(ElimExtractTest, SegmentsPartitionTheBits)
{
  struct Case
  {
    uint64_t width;
    Ranges extracts;
    // The expected return value: false if the full range is the only segment left.
    bool split;
    Ranges segments;
  } cases[] = {
      {8, {{5, 2}}, true, {{7, 6}, {5, 2}, {1, 0}}},
      {8, {{7, 4}, {3, 0}}, true, {{7, 4}, {3, 0}}},
      {8, {{7, 2}, {5, 0}}, true, {{7, 6}, {5, 2}, {1, 0}}},
      {6, {{5, 3}, {3, 0}}, true, {{5, 4}, {3, 3}, {2, 0}}},
      {8, {{7, 0}}, false, {{7, 0}}},
      {1, {{0, 0}}, false, {{0, 0}}},
      {8,
       {{7, 7}, {6, 1}, {3, 3}, {0, 0}},
       true,
       {{7, 7}, {6, 4}, {3, 3}, {2, 1}, {0, 0}}},
  };
  for (const Case& c : cases)
  {
    PassElimExtract::RangeSet set(c.extracts.begin(), c.extracts.end());
    // Without the full range, bits that no extract touches would be missing. With width 8 and the
    // extract 5..2, it is what gives the segments 7..6 and 1..0.
    set.emplace(c.width - 1, 0);
    EXPECT_EQ(PassElimExtract::compute_non_overlapping(set), c.split);
    Ranges got(set.begin(), set.end());
    std::sort(got.begin(), got.end(), std::greater<>());
    EXPECT_EQ(got, c.segments);
  }
}

TEST_F(ElimExtractTest, RandomRangesGiveMaximalSegments)
{
  // Against the definition: cut after every bit where some range starts
  // or ends.
  std::mt19937 rng(7);
  // The generator has a fixed seed, so each run tests the same 500 sets.
  for (int n = 0; n < 500; ++n)
  {
    uint64_t width = 1 + rng() % 12;
    PassElimExtract::RangeSet set{{width - 1, 0}};
    // cut[i] marks a border just below bit i, which takes width + 1 entries for both outer ends.
    std::vector<bool> cut(width + 1, false);
    cut[0] = cut[width] = true;
    for (uint64_t k = 0, m = rng() % 5; k < m; ++k)
    {
      uint64_t a = rng() % width, b = rng() % width;
      auto [lo, hi] = std::minmax(a, b);
      set.emplace(hi, lo);
      // A range begins at lo and the next segment begins above hi. As hi is at most width - 1, the
      // index hi + 1 stays in bounds.
      cut[lo] = cut[hi + 1] = true;
    }
    PassElimExtract::compute_non_overlapping(set);
    Ranges expected;
    // Goes from the top bit down to the nearest cut each time; cut[0] ends the inner loop. Width 6
    // with the range 4..2 has cuts at 0, 2, 5 and 6 and gives 5..5, 4..2 and 1..0.
    for (uint64_t hi = width; hi > 0;)
    {
      uint64_t lo = hi - 1;
      while (!cut[lo]) --lo;
      expected.emplace_back(hi - 1, lo);
      hi = lo;
    }
    Ranges got(set.begin(), set.end());
    std::sort(got.begin(), got.end(), std::greater<>());
    ASSERT_EQ(got, expected);
  }
}

TEST_F(ElimExtractTest, AppendsTheDefinitionOfSplitConstants)
{
  Node x = bv(4), y = bv(2), z = bv(2);
  Node e1 = mk(Kind::EQUAL, {extract(x, 2, 1), y});
  // Not collected: extracts of values and of compound terms; the walk goes
  // on below the compound term.
  Node inner = extract(mk(Kind::BV_CONCAT, {y, z}), 3, 0);
  Node e2 = mk(Kind::EQUAL, {extract(mk(Kind::BV_ADD, {x, inner}), 1, 0),
                             extract(val(4, 7), 1, 0)});
  // This extract covers all of y, so y is not split and gets no definition.
  Node e3 = mk(Kind::EQUAL, {extract(y, 1, 0), z});
  assert_all({e1, e2, e3});
  PassElimExtract ee(env(), &d_mgr);
  AssertionVector w = window();
  ee.apply(w);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[3][0], x);
  // The extract 2..1 of the four bits of x leaves bit 3 above it and bit 0 below it.
  EXPECT_EQ(segment_widths(w[3]), (std::vector<uint64_t>{1, 2, 1}));
  // Searched once per call: nothing appended again.
  ee.apply(w);
  EXPECT_EQ(w.size(), 4u);
  expect_equisatisfiable({e1, e2, e3}, contents(w));
}

TEST_F(ElimExtractTest, KeepsTheWindowEquisatisfiable)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) { PassElimExtract(env(), &d_mgr).apply(w); },
      true, 3, 200);
  EXPECT_GT(changed, 20u);
}

TEST_F(ElimExtractTest, InactiveWithUnsatCores)
{
  // Set before the pass is built. The extract 5..2 of eight bits would otherwise split x, so the
  // unchanged window shows that the option holds the pass back.
  d_options.set(Option::PRODUCE_UNSAT_CORES, true);
  Node x = bv(8);
  Node e = mk(Kind::EQUAL, {extract(x, 5, 2), val(4, 3)});
  assert_all({e});
  PassElimExtract ee(env(), &d_mgr);
  AssertionVector w = window();
  ee.apply(w);
  EXPECT_EQ(contents(w), std::vector<Node>{e});
}

}  // namespace
}  // namespace vorx::preprocess::test
