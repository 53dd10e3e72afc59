// Construction, text, hashing, predicates, comparison and counting.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "bv/bitvector.h"
#include "util/error.h"

namespace vorx {
namespace {

// Values of up to 64 bits and wider ones are stored differently, so each property is checked on
// both sides of that border. The decimal texts are 2^64 - 1 and 2^65 - 1.
TEST(BitVectorValues, WordAndGmpMeetAt64)
{
  EXPECT_EQ(BitVector::mk_ones(64).str(), std::string(64, '1'));
  EXPECT_EQ(BitVector::mk_ones(65).str(), std::string(65, '1'));
  EXPECT_EQ(BitVector::mk_ones(64).str(10), "18446744073709551615");
  EXPECT_EQ(BitVector::mk_ones(65).str(10), "36893488147419103231");
  EXPECT_EQ(BitVector::mk_ones(64).to_uint64(), ~uint64_t{0});
  // A wider value is cut to its low 64 bits here, not refused.
  EXPECT_EQ(BitVector::mk_ones(130).to_uint64(), ~uint64_t{0});
  EXPECT_EQ(BitVector(130).to_uint64(), 0u);
}

TEST(BitVectorValues, SpecialValues)
{
  for (uint64_t w : {1ull, 2ull, 8ull, 63ull, 64ull, 65ull, 128ull, 129ull})
  {
    SCOPED_TRACE(w);
    BitVector ones = BitVector::mk_ones(w);
    BitVector min = BitVector::mk_min_signed(w);
    BitVector max = BitVector::mk_max_signed(w);
    EXPECT_TRUE(BitVector::mk_zero(w).is_zero());
    EXPECT_TRUE(BitVector::mk_one(w).is_one());
    EXPECT_TRUE(ones.is_ones());
    EXPECT_TRUE(min.is_min_signed());
    EXPECT_TRUE(max.is_max_signed());
    EXPECT_EQ(ones.str(), std::string(w, '1'));
    // At width 1 nothing is appended, so the minimum is "1" and the maximum "0".
    EXPECT_EQ(min.str(), std::string("1").append(w - 1, '0'));
    EXPECT_EQ(max.str(), std::string("0").append(w - 1, '1'));
    EXPECT_TRUE(min.is_power_of_two());
    // -1 is 2^w - 1 modulo 2^w, so the integer and the text in each base must all give the
    // all-ones value.
    EXPECT_EQ(BitVector::from_si(w, -1), ones);
    EXPECT_EQ(BitVector(w, "-1", 10), ones);
    EXPECT_EQ(BitVector(w, "-1", 16), ones);
    EXPECT_EQ(BitVector(w, "-1", 2), ones);
    EXPECT_EQ(ones.count_leading_ones(), w);
    EXPECT_EQ(ones.count_trailing_ones(), w);
    EXPECT_EQ(BitVector(w).count_leading_zeros(), w);
    EXPECT_EQ(BitVector(w).count_trailing_zeros(), w);
    EXPECT_EQ(min.count_trailing_zeros(), w - 1);
    EXPECT_EQ(min.count_leading_ones(), 1u);
    EXPECT_EQ(max.count_leading_zeros(), 1u);
    EXPECT_EQ(max.count_trailing_ones(), w - 1);
    EXPECT_FALSE(ones.is_zero());
    // At width 1 the single set bit is at once one, all ones, the signed minimum and true, so
    // these negative checks hold only for wider values.
    if (w > 1)
    {
      EXPECT_FALSE(ones.is_one());
      EXPECT_FALSE(ones.is_power_of_two());
      EXPECT_FALSE(max.is_min_signed());
      EXPECT_FALSE(min.is_max_signed());
      EXPECT_FALSE(ones.is_true());
    }
  }
  // One signed bit ranges from -1 to 0, which makes 0 the maximum and 1 the minimum.
  EXPECT_TRUE(BitVector(1).is_max_signed());
  EXPECT_TRUE(BitVector::mk_one(1).is_min_signed());
  EXPECT_TRUE(BitVector::mk_true().is_true());
  EXPECT_TRUE(BitVector::mk_false().is_false());
  EXPECT_FALSE(BitVector::mk_true().is_false());
  // Zero has no set bit and so must not pass as a power of two.
  EXPECT_FALSE(BitVector::mk_zero(8).is_power_of_two());
}

/** Counts bit by bit, as the reference for every width and value shape. */
TEST(BitVectorValues, CountsMatchBitScan)
{
  for (uint64_t w : {1ull, 5ull, 64ull, 65ull, 127ull, 128ull, 129ull, 200ull})
  {
    // Widths 1 and 5 try every run of set bits. Larger widths step by 7 and 5 to keep the number
    // of cases down while still moving the run across word borders.
    for (uint64_t hi = 0; hi < w; hi += (w > 10 ? 7 : 1))
    {
      for (uint64_t lo = 0; lo <= hi; lo += (w > 10 ? 5 : 1))
      {
        // Bits lo..hi set, and their complement.
        BitVector ones =
            BitVector::mk_ones(hi - lo + 1).bvzext(w - (hi - lo + 1)).bvshl(lo);
        // At width 5 with hi 2 and lo 1 the pair is 00110 and 11001. When the run fills the width,
        // the complement is zero and its zero counts must equal the width.
        for (const BitVector& v : {ones, ones.bvnot()})
        {
          // Each scan stops at w, which keeps the index valid and makes a uniform value count its
          // full width.
          uint64_t tz = 0, to = 0, lz = 0, lo1 = 0;
          while (tz < w && !v.bit(tz)) ++tz;
          while (to < w && v.bit(to)) ++to;
          while (lz < w && !v.bit(w - 1 - lz)) ++lz;
          while (lo1 < w && v.bit(w - 1 - lo1)) ++lo1;
          EXPECT_EQ(v.count_trailing_zeros(), tz) << v;
          EXPECT_EQ(v.count_trailing_ones(), to) << v;
          EXPECT_EQ(v.count_leading_zeros(), lz) << v;
          EXPECT_EQ(v.count_leading_ones(), lo1) << v;
        }
      }
    }
  }
}

// Text is reduced modulo 2^w instead of being refused when it is too large for the width: 300 at
// width 8 becomes 300 - 256 = 44, and -1 becomes 255.
TEST(BitVectorValues, FromText)
{
  EXPECT_EQ(BitVector(8, "-1", 10).to_uint64(), 255u);
  EXPECT_EQ(BitVector(8, "300", 10).to_uint64(), 44u);
  EXPECT_EQ(BitVector(12, "abc", 16).to_uint64(), 2748u);
  EXPECT_EQ(BitVector(12, "ABC", 16).to_uint64(), 2748u);
  EXPECT_EQ(BitVector(5, "00011", 2).to_uint64(), 3u);
  // The magnitude is the largest that 64 bits hold, and negating it modulo 2^64 leaves 1.
  EXPECT_EQ(BitVector(64, "-18446744073709551615", 10).to_uint64(), 1u);
  EXPECT_EQ(BitVector(70, "18446744073709551616", 10).str(16),
            "10000000000000000");
  EXPECT_EQ(BitVector(70, "-18446744073709551616", 10),
            BitVector::mk_one(70).bvshl(64).bvneg());
  EXPECT_EQ(BitVector(65, "1" + std::string(64, '0') + "1", 2),
            BitVector::mk_one(65));  // 2^65 + 1 reduced
  // Reduction has a limit at narrow widths: a magnitude of 2^64 is out of range at width 8,
  // although the same text is accepted at width 70 above.
  EXPECT_THROW(BitVector(8, "18446744073709551616", 10), std::out_of_range);
  try
  {
    BitVector(8, "18446744073709551616", 10);
  }
  catch (const std::out_of_range& e)
  {
    // The message is the bare function name, as libstdc++ words it for std::stoull. EXPECT_THROW
    // would check the type alone, hence the explicit try block.
    EXPECT_STREQ(e.what(), "stoull");
  }
}

/** A text without a digit fails alike at every width and in fits_in_size. */
TEST(BitVectorValues, TextWithoutDigitIsRefused)
{
  for (const char* text : {"", "-"})
  {
    // Widths on both sides of 64 are needed because wide values are read by GMP, yet they must
    // raise the same exception with the same message as narrow ones.
    for (uint64_t w : {1ull, 8ull, 64ull, 65ull, 200ull})
    {
      for (uint32_t base : {2u, 10u, 16u})
      {
        try
        {
          BitVector(w, text, base);
          // Reached only if the constructor returns. Without it a missing exception would go
          // unnoticed.
          ADD_FAILURE() << "no error for '" << text << "' at width " << w;
        }
        catch (const std::invalid_argument& e)
        {
          EXPECT_STREQ(e.what(), "stoull");
        }
        EXPECT_THROW(BitVector::fits_in_size(w, text, base),
                     std::invalid_argument);
      }
    }
  }
  // Text that GMP cannot read is refused as well, never left unspecified.
  EXPECT_THROW(BitVector(100, "12x", 10), std::invalid_argument);
  // The digit 2 does not exist in base 2. Malformed text raises an error and is not reported as
  // merely not fitting.
  EXPECT_THROW(BitVector::fits_in_size(8, "2", 2), std::invalid_argument);
}

// A text fits if either its signed or its unsigned reading does, so width w accepts -2^(w-1) to
// 2^w - 1. For width 8 that is -128 to 255, and for width 1 it is -1 to 1.
TEST(BitVectorValues, FitsInSize)
{
  struct Case
  {
    uint64_t size;
    const char* text;
    uint32_t base;
    bool fits;
  };
  const Case cases[] = {
      {8, "-128", 10, true},
      {8, "255", 10, true},
      {8, "-129", 10, false},
      {8, "256", 10, false},
      {8, "-0", 10, true},
      {1, "-1", 10, true},
      {1, "1", 10, true},
      {1, "2", 10, false},
      {1, "-2", 10, false},
      {8, "ff", 16, true},
      {8, "100", 16, false},
      {8, "-80", 16, true},
      {8, "-81", 16, false},
      {4, "1111", 2, true},
      {4, "10000", 2, false},
      {65, "36893488147419103231", 10, true},
      {65, "36893488147419103232", 10, false},
      {65, "-18446744073709551616", 10, true},
      {65, "-18446744073709551617", 10, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(BitVector::fits_in_size(c.size, c.text, c.base), c.fits)
        << c.text << " at " << c.size;
  }
  EXPECT_TRUE(BitVector::fits_in_size(4, 15, true));
  // The last argument says whether the 64 bits are read as signed. With true this is -8, the
  // lowest value of 4 bits; positive values still reach 15, as the line above shows.
  EXPECT_TRUE(BitVector::fits_in_size(4, static_cast<uint64_t>(-8), true));
  EXPECT_FALSE(BitVector::fits_in_size(4, static_cast<uint64_t>(-9), true));
  EXPECT_FALSE(BitVector::fits_in_size(4, 16, true));
  EXPECT_FALSE(BitVector::fits_in_size(4, 16, false));
  EXPECT_TRUE(BitVector::fits_in_size(4, 15, false));
  EXPECT_TRUE(BitVector::fits_in_size(1, 0, false));
  EXPECT_TRUE(BitVector::fits_in_size(64, ~uint64_t{0}, false));
  EXPECT_FALSE(BitVector::fits_in_size(63, ~uint64_t{0}, false));
  EXPECT_TRUE(BitVector::fits_in_size(64, 1ull << 63, true));
  // Read as signed, this pattern is -2^63, while 63 bits reach down only to -2^62.
  EXPECT_FALSE(BitVector::fits_in_size(63, 1ull << 63, true));
  EXPECT_TRUE(
      BitVector::fits_in_size(64, static_cast<uint64_t>(INT64_MIN), true));
  // The 64-bit form agrees with the text form on decimal text.
  for (int64_t v : {-9, -8, -1, 0, 7, 8, 15, 16})
  {
    // The widths bracket the turning points of the listed values: -8 and 15 first fit at width 4,
    // -9 and 16 at width 5.
    for (uint64_t w = 1; w <= 6; ++w)
    {
      EXPECT_EQ(BitVector::fits_in_size(w, static_cast<uint64_t>(v), true),
                BitVector::fits_in_size(w, std::to_string(v), 10));
    }
  }
}

// Binary text is padded with zeros to the full width, whereas decimal and hexadecimal text drop
// leading zeros and print zero as a single digit.
TEST(BitVectorValues, ToText)
{
  EXPECT_EQ(BitVector(8).str(10), "0");
  EXPECT_EQ(BitVector(8).str(16), "0");
  EXPECT_EQ(BitVector(100).str(10), "0");
  EXPECT_EQ(BitVector(100).str(16), "0");
  EXPECT_EQ(BitVector(100).str(2), std::string(100, '0'));
  EXPECT_EQ(BitVector::from_ui(5, 3).str(2), "00011");
  EXPECT_EQ(BitVector::from_ui(12, 2748).str(16), "abc");
  EXPECT_EQ(BitVector::from_ui(12, 2748).str(10), "2748");
  // Base 8 yields the padded binary text, not octal digits.
  EXPECT_EQ(BitVector::from_ui(12, 5).str(8), "000000000101");
  EXPECT_EQ(BitVector::from_ui(100, 2748).str(16), "abc");
  EXPECT_EQ(BitVector::from_ui(100, 5).str(2), std::string(97, '0') + "101");
  // A null bit-vector has text in every base, so it can be printed without a check first.
  EXPECT_EQ(BitVector().str(2), "(nil)");
  EXPECT_EQ(BitVector().str(10), "(nil)");
  EXPECT_EQ(BitVector().str(16), "(nil)");
  std::stringstream ss;
  ss << BitVector::from_ui(4, 5);
  EXPECT_EQ(ss.str(), "0101");
  // Texts read back to the same value in every base.
  for (uint64_t w : {3ull, 64ull, 65ull, 129ull})
  {
    // A third of all ones has alternating bits, 7 / 3 = 2 or 010 at width 3, so a digit lost or
    // moved on the way through the text would show.
    BitVector v = BitVector::mk_ones(w).bvudiv(BitVector::from_ui(w, 3));
    for (uint32_t base : {2u, 10u, 16u})
      EXPECT_EQ(BitVector(w, v.str(base), base), v);
  }
}

TEST(BitVectorValues, Hash)
{
  // These exact numbers pin the hash function, so any change to how it mixes words or width has to
  // update them. Zero at widths 8 and 65 hashes differently.
  EXPECT_EQ(BitVector(8).hash(), 4995674761641043391ull);
  EXPECT_EQ(BitVector::mk_one(65).hash(), 1169062880231695838ull);
  EXPECT_EQ(BitVector(65).hash(), 21673896985ull);
  EXPECT_EQ(std::hash<BitVector>()(BitVector(8)), 4995674761641043391ull);
  std::unordered_set<BitVector> set;
  for (uint64_t w : {8ull, 65ull, 200ull})
  {
    for (uint64_t v = 0; v < 50; ++v) set.insert(BitVector::from_ui(w, v));
  }
  // Its low 64 bits are all zero, as in the 200-bit zero already in the set, so equality must look
  // at the upper words to keep the two apart.
  set.insert(BitVector::from_ui(200, 7).bvshl(100));
  // Three widths times 50 values, plus the shifted one, make 151. Equal numbers of different width
  // therefore count as different members.
  EXPECT_EQ(set.size(), 151u);
  EXPECT_EQ(set.count(BitVector::from_ui(200, 7).bvshl(100)), 1u);
  EXPECT_EQ(set.count(BitVector::from_ui(200, 7).bvshl(99)), 0u);
}

TEST(BitVectorValues, Compare)
{
  // Operands of different width compare as -1 whichever comes first. The result then means only
  // "not equal" and must not be used for sorting.
  EXPECT_EQ(BitVector::from_ui(8, 1).compare(BitVector::from_ui(16, 0)), -1);
  EXPECT_EQ(BitVector::from_ui(16, 0).compare(BitVector::from_ui(8, 1)), -1);
  EXPECT_EQ(BitVector::from_ui(16, 0).signed_compare(BitVector::from_ui(8, 1)),
            -1);
  // Null is equal to null but not to a zero of any real width.
  EXPECT_FALSE(BitVector() == BitVector(1));
  EXPECT_TRUE(BitVector() == BitVector());
  EXPECT_TRUE(BitVector() != BitVector(1));
  EXPECT_FALSE(BitVector(8) == BitVector(9));
  for (uint64_t w : {8ull, 64ull, 65ull, 128ull})
  {
    BitVector zero(w), one = BitVector::mk_one(w), ones = BitVector::mk_ones(w);
    BitVector min = BitVector::mk_min_signed(w),
              max = BitVector::mk_max_signed(w);
    EXPECT_EQ(zero.compare(one), -1);
    EXPECT_EQ(one.compare(zero), 1);
    EXPECT_EQ(ones.compare(ones), 0);
    EXPECT_EQ(ones.signed_compare(zero), -1);
    EXPECT_EQ(zero.signed_compare(ones), 1);
    // The signed minimum lies below all ones, which reads as -1. Unsigned, the last check below
    // puts the maximum, 2^(w-1) - 1, just under the minimum, 2^(w-1).
    EXPECT_EQ(min.signed_compare(ones), -1);
    EXPECT_EQ(max.signed_compare(one), 1);
    EXPECT_EQ(max.compare(min), -1);
  }
}

TEST(BitVectorValues, BitAccess)
{
  for (uint64_t w : {8ull, 64ull, 65ull, 130ull})
  {
    BitVector v(w);
    v.set_bit(w - 1, true);
    v.set_bit(3, true);
    EXPECT_TRUE(v.msb());
    EXPECT_FALSE(v.lsb());
    EXPECT_TRUE(v.bit(3));
    // At width 8 the value goes from 10001000 to 10001001, then 10000001, and clearing the top bit
    // leaves 1. Flipping thus has to work in both directions.
    v.flip_bit(0);
    v.flip_bit(3);
    v.set_bit(w - 1, false);
    EXPECT_EQ(v, BitVector::mk_one(w));
    v.iset(BitVector::mk_ones(w));
    EXPECT_TRUE(v.is_ones());
    // The value was all ones, so assigning a small number must also clear every bit above the low
    // word.
    v.iset(6);
    EXPECT_EQ(v, BitVector::from_ui(w, 6));
    EXPECT_EQ(v.size(), w);
  }
  BitVector v(4);
  // An assigned number is cut to the width: 0x1f keeps its low four bits, 0xf.
  v.iset(0x1f);
  EXPECT_EQ(v.to_uint64(), 0xfu);
  EXPECT_EQ(BitVector::from_ui(4, 0x1f, true).to_uint64(), 0xfu);
  // The sign has to be extended beyond the 64 bits of the argument. At 100 bits that makes 25
  // hexadecimal digits, 24 of them f.
  EXPECT_EQ(BitVector::from_si(100, -2).str(16), std::string(24, 'f') + "e");
}

TEST(BitVectorValues, CopyMoveAssign)
{
  // Width 0 stands for a null bit-vector. The nine pairs cover assignment within and between the
  // null, narrow and wide forms, where storage must be set up or released.
  for (uint64_t w1 : {0ull, 8ull, 100ull})
  {
    for (uint64_t w2 : {0ull, 8ull, 100ull})
    {
      BitVector a = w1 ? BitVector::mk_ones(w1) : BitVector();
      BitVector b = w2 ? BitVector::from_ui(w2, 5) : BitVector();
      BitVector c = a;
      c = b;
      EXPECT_EQ(c, b);
      // Self-assignment must not release the storage it is about to copy from.
      c = c;
      EXPECT_EQ(c, b);
      BitVector d = std::move(c);
      EXPECT_EQ(d, b);
      // A moved-from bit-vector is null by contract, not merely unspecified, so testing it after
      // the move is valid.
      EXPECT_TRUE(c.is_null());
      // The target already holds a value of width w2, which has to give way to one of width w1, or
      // to null when w1 is 0.
      d = std::move(a);
      EXPECT_EQ(d.size(), w1);
      EXPECT_TRUE(a.is_null());
      BitVector e(std::move(d));
      EXPECT_EQ(e.size(), w1);
    }
  }
}

/** Widths that GMP could not allocate are refused before it is asked. */
TEST(BitVectorValues, TooWideIsRefused)
{
  EXPECT_NO_THROW(BitVector(BitVector::s_max_size));
  EXPECT_THROW(BitVector(BitVector::s_max_size + 1), Error);
  EXPECT_THROW(BitVector::mk_ones(uint64_t{1} << 40), Error);
  EXPECT_THROW(BitVector(uint64_t{1} << 33, "1", 10), Error);
  // Three bits remain below the limit, so extending by 4 is the smallest step that must fail.
  BitVector big(BitVector::s_max_size - 3);
  EXPECT_THROW(big.bvzext(4), Error);
  // Adding 2^64 - 1 wraps around to one less than the current size, which would look acceptable.
  // The check must therefore not depend on the wrapped sum.
  EXPECT_THROW(big.bvzext(~uint64_t{0}), Error);
  EXPECT_THROW(big.bvsext(5), Error);
  EXPECT_THROW(big.bvconcat(BitVector(8)), Error);
  // 8 * 2^61 is 2^64, which wraps to 0 in 64 bits. The next case, 2^32, fits in 64 bits and is
  // simply over the limit.
  EXPECT_THROW(BitVector(8).bvrepeat(uint64_t{1} << 61), Error);
  EXPECT_THROW(BitVector(1 << 20).bvrepeat(1 << 12), Error);
  try
  {
    BitVector(BitVector::s_max_size + 1);
  }
  catch (const Error& e)
  {
    // The message names the requested width first, here 2^31, and then the limit, 2^31 - 1.
    EXPECT_EQ(
        e.msg(),
        "bit-vector width 2147483648 exceeds the maximum width 2147483647");
  }
}

}  // namespace
}  // namespace vorx
