// Bounds of the nodes: narrowing, intersection and the split into halves
// against the value sets they stand for, and the inverse values of the
// nodes that read bounds, which must lie within them.
#include <gtest/gtest.h>

#include <functional>

#include "ls/bitvector_nodes.h"
#include "ls/domain_texts.h"
#include "util/rng.h"

namespace vorx::test {
namespace {

// Width 4 is small enough to compare bounds with plain integers over all 16 values. The first two
// tests run every pair of ranges through tighten_bounds and normalize_bounds and check membership
// value by value; the third pins single results, including exclusive ends and how a node's own
// bounds combine with an inequality. The last draws random operands, gives x bounds that its
// current value satisfies, and holds is_invertible and inverse_value to a search over the members
// of x's domain text.
constexpr uint64_t W = 4;

BitVector
bv(uint64_t v)
{
  return BitVector::from_ui(W, v);
}

/** Every range at width 4 (ends in either order) and the empty one. */
std::vector<BitVectorRange>
all_ranges()
{
  // The default range is the empty one, and the loops add 256 more. Pairs with min above max stay
  // in on purpose: (14, 2) holds nothing unsigned but is -2 to 2 when read as signed.
  std::vector<BitVectorRange> res{BitVectorRange()};
  for (uint64_t a = 0; a < 16; ++a)
    for (uint64_t b = 0; b < 16; ++b) res.emplace_back(bv(a), bv(b));
  return res;
}

/** Membership in a range; an empty range, when it means no bound, holds
 *  everything. */
bool
in(const BitVectorRange& r, uint64_t v, bool is_signed, bool empty_is_all)
{
  if (r.empty()) return empty_is_all;
  // Both ends and the value are widened to int64_t under the same reading, so one comparison
  // serves both orders. At width 4, 14 becomes 14 - 16 = -2 when signed. A range whose min exceeds
  // its max under that reading admits no value.
  int64_t x = is_signed ? to_signed(v, W) : static_cast<int64_t>(v);
  int64_t lo = is_signed ? to_signed(r.min.to_uint64(), W)
                         : static_cast<int64_t>(r.min.to_uint64());
  int64_t hi = is_signed ? to_signed(r.max.to_uint64(), W)
                         : static_cast<int64_t>(r.max.to_uint64());
  return lo <= x && x <= hi;
}

TEST(NodeBoundsTest, TightenIsIntersection)
{
  std::vector<BitVectorRange> ranges = all_ranges();
  for (bool is_signed : {false, true})
  {
    for (const BitVectorRange& cur : ranges)
    {
      for (const BitVectorRange& next : ranges)
      {
        // Arguments come as current unsigned, current signed, next unsigned, next signed. Just one
        // signedness is filled per call, so the other half of the result has to stay empty, as
        // checked below.
        ls::MinMaxBounds r =
            is_signed ? ls::BitVectorNode::tighten_bounds(
                BitVectorRange(), cur, BitVectorRange(), next)
                      : ls::BitVectorNode::tighten_bounds(
                          cur, BitVectorRange(), next, BitVectorRange());
        const BitVectorRange& got = is_signed ? r.s : r.u;
        ASSERT_TRUE((is_signed ? r.u : r.s).empty());
        for (uint64_t v = 0; v < 16; ++v)
        {
          // The two empties differ: an empty current range is no bound yet, so the result is next,
          // while an empty next range holds nothing and empties the result.
          bool expected =
              in(next, v, is_signed, false) && in(cur, v, is_signed, true);
          ASSERT_EQ(in(got, v, is_signed, false), expected)
              << cur << " " << next << " " << got << " at " << v;
        }
      }
    }
  }
}

TEST(NodeBoundsTest, NormalizeIsIntersectionSplitInHalves)
{
  RNG rng(1);
  ls::BitVectorNode x(&rng, W);
  std::vector<BitVectorRange> ranges = all_ranges();
  for (const BitVectorRange& ru : ranges)
  {
    for (const BitVectorRange& rs : ranges)
    {
      BitVectorBounds b = x.normalize_bounds(ru, rs);
      // The result must be well formed even when the two ranges contradict each other and no value
      // is left.
      ASSERT_TRUE(b.valid()) << ru << rs;
      for (uint64_t v = 0; v < 16; ++v)
      {
        // Two empty ranges normalise to bounds that contain nothing, not to the full range; a
        // single empty range puts no restriction on the other.
        bool expected = !(ru.empty() && rs.empty()) && in(ru, v, false, true)
                        && in(rs, v, true, true);
        ASSERT_EQ(b.contains(bv(v)), expected) << ru << rs << " at " << v;
      }
    }
  }
}

TEST(NodeBoundsTest, EdgeCases)
{
  RNG rng(1);
  ls::BitVectorNode x(&rng, 8);
  auto b8 = [](uint64_t v) { return BitVector::from_ui(8, v); };
  // The flags are, in order, exclusive min, exclusive max and signed. The exclusive 5 is stored as
  // the inclusive 4.
  x.update_bounds(b8(0), b8(5), false, true, false);
  EXPECT_EQ(x.bounds_u(), BitVectorRange(b8(0), b8(4)));
  EXPECT_TRUE(x.bounds_s().empty());
  x.reset_bounds();
  x.update_bounds(b8(0), b8(5), false, false, false);
  // Were the exclusive end applied here, the maximum would drop to 4.
  x.update_bounds(b8(0), b8(5), false, true, false);  // an equal end stays
  EXPECT_EQ(x.bounds_u(), BitVectorRange(b8(0), b8(5)));
  // As signed, 250 is -6, so the exclusive minimum becomes -5, which is 251. The unsigned range
  // must not change.
  x.update_bounds(b8(250), b8(3), true, false, true);
  EXPECT_EQ(x.bounds_s(), BitVectorRange(b8(251), b8(3)));
  EXPECT_EQ(x.bounds_u(), BitVectorRange(b8(0), b8(5)));

  BitVectorRange r29(b8(2), b8(9));
  EXPECT_TRUE(ls::BitVectorNode::tighten_bounds(r29, {}, {}, {}).u.empty());
  EXPECT_EQ(ls::BitVectorNode::tighten_bounds(r29, {}, {b8(5), b8(12)}, {}).u,
            BitVectorRange(b8(5), b8(9)));
  EXPECT_TRUE(
      ls::BitVectorNode::tighten_bounds({b8(2), b8(4)}, {}, {b8(5), b8(12)}, {})
          .u.empty());

  ls::BitVectorNode y(&rng, W);
  // The halves part between 7 and 8, where the sign bit changes; within each half unsigned and
  // signed order agree.
  BitVectorBounds b = y.normalize_bounds({bv(3), bv(12)}, {});
  EXPECT_EQ(b.lo, BitVectorRange(bv(3), bv(7)));
  EXPECT_EQ(b.hi, BitVectorRange(bv(8), bv(12)));
  // Signed 14 to 5 means -2 to 5. It cuts the lower half 3..7 to 3..5, and 8..12, being -8 to -4,
  // falls out entirely.
  b = y.normalize_bounds({bv(3), bv(12)}, {bv(14), bv(5)});
  EXPECT_EQ(b.lo, BitVectorRange(bv(3), bv(5)));
  EXPECT_TRUE(b.hi.empty());
  b = y.normalize_bounds({}, {bv(13), bv(2)});
  EXPECT_EQ(b.lo, BitVectorRange(bv(0), bv(2)));
  EXPECT_EQ(b.hi, BitVectorRange(bv(13), bv(15)));

  // Only an unsigned constraint: the operand's own signed bounds apply, and
  // the reverse.
  ls::BitVectorNode a(&rng, bv(1), BitVectorDomain(W));
  ls::BitVectorNode s(&rng, bv(9), BitVectorDomain(W));
  ls::BitVectorUlt ult(&rng, 1, &a, &s);
  a.update_bounds(bv(14), bv(2), false, false, true);
  // a < 9 gives 0..8 and a's signed bounds are -2 to 2, so 0..2 remains; 8 reads as -8 and is
  // excluded.
  b = ult.compute_normalized_bounds(BitVector::mk_true(), 0);
  EXPECT_EQ(b.lo, BitVectorRange(bv(0), bv(2)));
  EXPECT_TRUE(b.hi.empty());
  ls::BitVectorSlt slt(&rng, 1, &a, &s);
  // Without the reset the signed range -2 to 2 would still narrow the next result.
  a.reset_bounds();
  a.update_bounds(bv(4), bv(15), false, false, false);
  b = slt.compute_normalized_bounds(BitVector::mk_false(), 0);  // a >=s -7
  // Signed a >= -7 admits 0..7 and 9..15; the unsigned range 4..15 then trims the lower half to
  // 4..7.
  EXPECT_EQ(b.lo, BitVectorRange(bv(4), bv(7)));
  EXPECT_EQ(b.hi, BitVectorRange(bv(9), bv(15)));
}

using Make = std::function<std::unique_ptr<ls::BitVectorNode>(
    RNG*, ls::BitVectorNode*, ls::BitVectorNode*)>;

TEST(NodeBoundsTest, InverseValuesLieInTheBounds)
{
  struct Case
  {
    const char* name;
    // Width of the node's result, and so of the target t: 1 for the inequalities.
    uint64_t wt;
    Make make;
    // Computes the operator directly on values, in the same operand order as make, so results are
    // checked without the node.
    std::function<BitVector(const BitVector&, const BitVector&)> eval;
  } cases[] = {
      {"bvand", W,
       [](RNG* r, ls::BitVectorNode* a, ls::BitVectorNode* b) {
         return std::make_unique<ls::BitVectorAnd>(r, W, a, b);
       },
       [](const BitVector& a, const BitVector& b) { return a.bvand(b); }},
      {"bvmul", W,
       [](RNG* r, ls::BitVectorNode* a, ls::BitVectorNode* b) {
         return std::make_unique<ls::BitVectorMul>(r, W, a, b);
       },
       [](const BitVector& a, const BitVector& b) { return a.bvmul(b); }},
      {"bvult", 1,
       [](RNG* r, ls::BitVectorNode* a, ls::BitVectorNode* b) {
         return std::make_unique<ls::BitVectorUlt>(r, 1, a, b);
       },
       [](const BitVector& a, const BitVector& b) { return a.bvult(b); }},
      {"bvslt", 1,
       [](RNG* r, ls::BitVectorNode* a, ls::BitVectorNode* b) {
         return std::make_unique<ls::BitVectorSlt>(r, 1, a, b);
       },
       [](const BitVector& a, const BitVector& b) { return a.bvslt(b); }},
  };
  RNG rng(3);
  std::vector<std::string> texts = all_texts(W);
  for (const Case& c : cases)
  {
    uint64_t found = 0;
    for (int round = 0; round < 3000; ++round)
    {
      SCOPED_TRACE(c.name);
      const std::string& text =
          texts[rng.pick_uniform<size_t>(0, texts.size() - 1)];
      BitVectorDomain d(text);
      // The current value has to agree with the domain's fixed bits, since x starts from it.
      BitVector xv = d.get_copy_with_fixed_bits(BitVector(W, rng));
      BitVector sv(W, rng);
      // t is drawn freely, not computed from xv, so rounds without a solution occur too.
      BitVector t(c.wt, rng);
      uint64_t pos = rng.pick_uniform<uint64_t>(0, 1);
      ls::BitVectorNode x(&rng, xv, d);
      ls::BitVectorNode s(&rng, sv, BitVectorDomain(W));
      std::unique_ptr<ls::BitVectorNode> node =
          pos == 0 ? c.make(&rng, &x, &s) : c.make(&rng, &s, &x);
      // Bounds from satisfied inequalities x < y or not (x < y), as the
      // engine derives them for the inequality roots above x.
      for (int k = rng.pick_uniform<int>(1, 3); k > 0; --k)
      {
        bool is_signed = rng.flip_coin();
        BitVector y(W, rng);
        BitVector min = is_signed ? BitVector::mk_min_signed(W) : BitVector(W);
        BitVector max =
            is_signed ? BitVector::mk_max_signed(W) : BitVector::mk_ones(W);
        bool x_first = rng.flip_coin();
        // The inequality is evaluated on xv first and the bound follows from its truth, so xv lies
        // within every bound added. With xv = 5 and y = 9 unsigned, x < y holds and gives 0..8. A
        // strict bound cannot wrap: if x < y holds, y is above the minimum.
        bool holds = x_first
                         ? (is_signed ? xv.bvslt(y) : xv.bvult(y)).is_true()
                         : (is_signed ? y.bvslt(xv) : y.bvult(xv)).is_true();
        if (x_first && holds) x.update_bounds(min, y, false, true, is_signed);
        if (x_first && !holds) x.update_bounds(y, max, false, false, is_signed);
        if (!x_first && holds) x.update_bounds(y, max, true, false, is_signed);
        if (!x_first && !holds)
          x.update_bounds(min, y, false, false, is_signed);
      }
      auto value_of = [&](uint64_t v) {
        return pos == 0 ? c.eval(bv(v), sv) : c.eval(sv, bv(v));
      };
      auto in_bounds = [&](uint64_t v) {
        return in(x.bounds_u(), v, false, true)
               && in(x.bounds_s(), v, true, true);
      };
      // Exhaustive search for a value that fits the domain, the bounds and t together; a negative
      // is_invertible must mean there is none.
      bool exists = false;
      for (uint64_t v : text_members(text, 0, 15))
        exists |= in_bounds(v) && value_of(v) == t;
      if (!node->is_invertible(t, pos, false))
      {
        ASSERT_FALSE(exists) << text << " " << x.bounds_u() << x.bounds_s();
        continue;
      }
      ++found;
      uint64_t v = node->inverse_value(t, pos).to_uint64();
      ASSERT_TRUE(text_admits(text, v));
      ASSERT_EQ(value_of(v), t);
      ASSERT_TRUE(in_bounds(v)) << v << " " << x.bounds_u() << x.bounds_s();
      // The chosen value must also lie in the bounds the node itself derives for this t and
      // operand.
      ASSERT_TRUE(node->compute_normalized_bounds(t, pos).contains(bv(v)));
    }
    // Keeps the test from passing with hardly any inverse value checked.
    EXPECT_GT(found, 100u) << c.name;
  }
}

}  // namespace
}  // namespace vorx::test
