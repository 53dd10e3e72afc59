// Ranges and bounds: validity in unsigned or signed order, the halves of
// bounds, membership and the text forms.
#include <gtest/gtest.h>

#include <sstream>

#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"

namespace vorx {
namespace {

// The width is the length of the text, so leading zeros count.
BitVector
bv(const std::string& bits)
{
  return BitVector(bits.size(), bits, 2);
}

// Takes the ends in any order; some cases below need min above max.
BitVectorRange
range(const char* min, const char* max)
{
  return BitVectorRange(bv(min), bv(max));
}

TEST(BoundsTest, RangeValidity)
{
  // One order is enough for validity: 1111 to 0001 is 15 to 1 unsigned but -1 to 1 signed. 0110 to
  // 0101 falls in both orders and fails. Two null ends make the valid empty range, while a single
  // null end is invalid.
  struct Case
  {
    BitVectorRange r;
    bool valid;
  } cases[] = {
      {range("1111", "0001"), true},  // signed -1 <= 1
      {range("0111", "1000"), true},  // unsigned 7 <= 8
      {range("0110", "0101"), false},
      {range("0101", "0101"), true},
      {BitVectorRange(), true},
      {BitVectorRange(BitVector(), bv("0001")), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.r.valid(), c.valid) << c.r;
  EXPECT_TRUE(BitVectorRange().empty());
  BitVectorRange r = range("0001", "0110");
  EXPECT_FALSE(r.empty());
  EXPECT_EQ(r.size(), 4u);
  EXPECT_EQ(r.str(), "[0001, 0110]");
  std::stringstream out;
  out << r;
  EXPECT_EQ(out.str(), "[0001, 0110]");
  r.set_empty();
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(r, BitVectorRange());
  // The range runs from the domain's lo to its hi, that is, with x read as 0 and then as 1.
  EXPECT_EQ(BitVectorRange(BitVectorDomain("x01x")), range("0010", "1011"));
}

TEST(BoundsTest, BoundsValidityAndMembers)
{
  BitVectorBounds b(range("0001", "0110"), range("1001", "1110"));
  EXPECT_TRUE(b.valid());
  EXPECT_TRUE(b.contains(bv("0110")));
  EXPECT_TRUE(b.contains(bv("1001")));
  EXPECT_FALSE(b.contains(bv("0111")));
  EXPECT_FALSE(b.contains(bv("1111")));
  EXPECT_TRUE(b.lo_contains(bv("0001")));
  EXPECT_FALSE(b.hi_contains(bv("0001")));
  EXPECT_TRUE(b.hi_contains(bv("1110")));

  // At width 4 the lower part must stay within 0000 to 0111 and the upper one within 1000 to 1111.
  // Here the lower part reaches 1000, and in the next check the upper part starts at 0111.
  EXPECT_FALSE(
      BitVectorBounds(range("0001", "1000"), BitVectorRange()).valid());
  EXPECT_FALSE(
      BitVectorBounds(BitVectorRange(), range("0111", "1110")).valid());
  EXPECT_FALSE(
      BitVectorBounds(range("0110", "0001"), BitVectorRange()).valid());

  BitVectorBounds none;
  EXPECT_TRUE(none.valid());
  EXPECT_TRUE(none.empty());
  for (uint64_t v = 0; v < 16; ++v)
    EXPECT_FALSE(none.contains(BitVector::from_ui(4, v)));

  // Emptying one part must leave the other usable, so 1001 is still a member.
  b.set_lo_empty();
  EXPECT_FALSE(b.has_lo());
  EXPECT_TRUE(b.has_hi());
  EXPECT_FALSE(b.contains(bv("0110")));
  EXPECT_TRUE(b.contains(bv("1001")));
  b.set_hi_empty();
  EXPECT_TRUE(b.empty());
}

}  // namespace
}  // namespace vorx
