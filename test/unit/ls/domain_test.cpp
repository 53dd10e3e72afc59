// Domains against their texts: every combination of lo and hi at small
// widths, and derived domains against the same operation on the characters.
#include <gtest/gtest.h>

#include <sstream>

#include "ls/bitvector_domain.h"
#include "ls/domain_texts.h"

namespace vorx {
namespace {

using test::all_texts;
using test::text_admits;

// The first character is the highest bit, here and in the domain texts.
BitVector
bv(const std::string& bits)
{
  return BitVector(bits.size(), bits, 2);
}

TEST(DomainTest, EdgeCases)
{
  // Reading each x as 0 gives lo, and as 1 gives hi. Bit 0 is the rightmost character, so the
  // fixed bits are 2 and 1.
  BitVectorDomain d("x01x");
  EXPECT_EQ(d.size(), 4u);
  EXPECT_EQ(d.lo(), bv("0010"));
  EXPECT_EQ(d.hi(), bv("1011"));
  EXPECT_TRUE(d.has_fixed_bits());
  EXPECT_FALSE(d.is_fixed_bit(3));
  EXPECT_TRUE(d.is_fixed_bit_true(1));
  EXPECT_TRUE(d.is_fixed_bit_false(2));
  EXPECT_EQ(d.str(), "x01x");
  for (const char* v : {"0010", "0011", "1010", "1011"})
    EXPECT_TRUE(d.match_fixed_bits(bv(v))) << v;
  EXPECT_FALSE(d.match_fixed_bits(bv("0000")));
  // Fixed bits win over the value: bits 2 and 1 of 1101 are forced to 0 and 1, and the others are
  // kept.
  EXPECT_EQ(d.get_copy_with_fixed_bits(bv("1101")), bv("1011"));

  EXPECT_FALSE(BitVectorDomain("xxxx").has_fixed_bits());
  EXPECT_EQ(BitVectorDomain(4), BitVectorDomain("xxxx"));

  // Bit 1 is set in lo but clear in hi, which no value can satisfy; the text shows such a bit as
  // i.
  BitVectorDomain invalid(bv("0011"), bv("0001"));
  EXPECT_FALSE(invalid.is_valid());
  EXPECT_EQ(invalid.str(), "00i1");

  EXPECT_EQ(BitVectorDomain("1x0x").bvshl(bv("0001")).str(), "x0x0");
  // An arithmetic shift copies the top character even if it is x: x10x moved by two is xx followed
  // by x1.
  EXPECT_EQ(BitVectorDomain("x10x").bvashr(bv("0010")).str(), "xxx1");
  EXPECT_EQ(BitVectorDomain("010x").bvashr(bv("0001")).str(), "0010");
  EXPECT_EQ(BitVectorDomain("1x0x").bvnot().str(), "0x1x");

  // Free bits do not count against the "only" queries; a single fixed bit of the other value does.
  EXPECT_TRUE(BitVectorDomain("1xx1").has_fixed_bits_true_only());
  EXPECT_FALSE(BitVectorDomain("10x1").has_fixed_bits_true_only());
  EXPECT_TRUE(BitVectorDomain("0xx0").has_fixed_bits_false_only());
  EXPECT_FALSE(BitVectorDomain("01x0").has_fixed_bits_false_only());

  BitVectorDomain null;
  BitVectorDomain copy(null);
  EXPECT_TRUE(copy.is_null());
  EXPECT_FALSE(copy.has_fixed_bits());
  EXPECT_EQ(copy.str(), "(nil)");
  EXPECT_EQ(copy, null);
  std::stringstream out;
  out << d << ' ' << null;
  EXPECT_EQ(out.str(), "x01x (nil)");
}

/** The character of bit i from lo and hi: the text form's definition. (A
 *  table: GCC 12.2 at -O2 miscompiles the same choice written as branches
 *  on two bools taken from shifted words, in this loop.) */
char
bit_char(uint64_t lo, uint64_t hi, uint64_t i)
{
  // The index is lo + 2 * hi for the bit: 0 is fixed to 0, 1 is the invalid case of lo set and hi
  // clear, 2 is free, 3 is fixed to 1.
  return "0ix1"[((lo >> i) & 1) + 2 * ((hi >> i) & 1)];
}

TEST(DomainTest, QueriesOfEveryLoHiPair)
{
  for (uint64_t w = 1; w <= 4; ++w)
  {
    uint64_t ones = (uint64_t{1} << w) - 1;
    for (uint64_t lo = 0; lo <= ones; ++lo)
    {
      for (uint64_t hi = 0; hi <= ones; ++hi)
      {
        BitVectorDomain d(BitVector::from_ui(w, lo), BitVector::from_ui(w, hi));
        std::string text;
        // Runs from the top bit down to bit 0. The test comes before the decrement, so the
        // unsigned index is never used after it wraps.
        for (uint64_t i = w; i-- > 0;) text += bit_char(lo, hi, i);
        SCOPED_TRACE(text);
        ASSERT_EQ(d.str(), text);
        bool has0 = text.find('0') != std::string::npos;
        bool has1 = text.find('1') != std::string::npos;
        bool hasx = text.find('x') != std::string::npos;
        bool valid = text.find('i') == std::string::npos;
        EXPECT_EQ(d.is_valid(), valid);
        EXPECT_EQ(d.is_fixed(), lo == hi);
        // Only lo all zeros with hi all ones counts as having nothing fixed, so an invalid pair
        // such as lo 0001 and hi 1110 reports fixed bits.
        EXPECT_EQ(d.has_fixed_bits(), !(lo == 0 && hi == ones));
        // The queries below know just 0, 1 and x, so pairs with an i stop here.
        if (!valid) continue;
        EXPECT_EQ(d.has_fixed_bits_true(), has1);
        EXPECT_EQ(d.has_fixed_bits_false(), has0);
        EXPECT_EQ(d.has_fixed_bits_true_only(), has1 && !has0);
        EXPECT_EQ(d.has_fixed_bits_false_only(), has0 && !has1);
        EXPECT_EQ(d.is_fixed(), !hasx);
        for (uint64_t i = 0; i < w; ++i)
        {
          // The text starts with the top bit, so bit i is character w - 1 - i: at width 4, bit 0
          // is text[3].
          char c = text[w - 1 - i];
          EXPECT_EQ(d.is_fixed_bit(i), c != 'x');
          EXPECT_EQ(d.is_fixed_bit_true(i), c == '1');
          EXPECT_EQ(d.is_fixed_bit_false(i), c == '0');
        }
        BitVectorDomain from_text(text);
        EXPECT_EQ(from_text.lo(), d.lo());
        EXPECT_EQ(from_text.hi(), d.hi());
        EXPECT_EQ(from_text.has_fixed_bits(), d.has_fixed_bits());
        for (uint64_t v = 0; v <= ones; ++v)
        {
          BitVector value = BitVector::from_ui(w, v);
          EXPECT_EQ(d.match_fixed_bits(value), text_admits(text, v));
          uint64_t forced = 0;
          for (uint64_t i = 0; i < w; ++i)
          {
            char c = text[w - 1 - i];
            // An x keeps the bit of v and a fixed character imposes its own: x1x0 with v = 0011
            // gives 0110.
            bool b = c == 'x' ? ((v >> i) & 1) : c == '1';
            forced |= uint64_t{b} << i;
          }
          EXPECT_EQ(d.get_copy_with_fixed_bits(value).to_uint64(), forced);
        }
      }
    }
  }
}

TEST(DomainTest, FixingSetsTheFlag)
{
  BitVectorDomain d(4);
  d.fix_bit(2, true);
  EXPECT_TRUE(d.has_fixed_bits());
  EXPECT_EQ(d.str(), "x1xx");
  d.fix_bit(0, false);
  EXPECT_EQ(d.str(), "x1x0");
  // Taken before fix(), so that the checks below can show the copy does not follow later changes
  // to d.
  BitVectorDomain copy = d;
  EXPECT_TRUE(copy.has_fixed_bits());
  // Replaces bits that were already fixed: bit 2 goes from 1 to 0 and bit 0 from 0 to 1.
  d.fix(bv("1001"));
  EXPECT_TRUE(d.is_fixed());
  EXPECT_EQ(d.str(), "1001");
  EXPECT_EQ(copy.str(), "x1x0");
  copy = d;
  EXPECT_EQ(copy, d);
  EXPECT_EQ(BitVectorDomain(4, 9), d);
  EXPECT_EQ(BitVectorDomain(bv("1001")), d);
  EXPECT_TRUE(BitVectorDomain(bv("1001")).has_fixed_bits());
}

/** The operation applied to the characters of the text. */
std::string
shift_text(const std::string& t, uint64_t s, char kind)
{
  uint64_t n = t.size();
  // Shifting by more than the width acts like shifting by the width. Without this cap, substr(s)
  // would throw and n - s would wrap.
  if (s > n) s = n;
  switch (kind)
  {
    case 'l': return t.substr(s) + std::string(s, '0');
    case 'r': return std::string(s, '0') + t.substr(0, n - s);
    // The fill is the top character itself, so a free top bit shifts in more x.
    default: return std::string(s, t[0]) + t.substr(0, n - s);
  }
}

std::string
not_text(std::string t)
{
  // The inverse of a free bit is still free, so x stays.
  for (char& c : t)
    if (c != 'x') c = c == '0' ? '1' : '0';
  return t;
}

TEST(DomainTest, DerivedDomainsFollowTheCharacters)
{
  for (uint64_t w = 1; w <= 4; ++w)
  {
    for (const std::string& t : all_texts(w))
    {
      SCOPED_TRACE(t);
      BitVectorDomain d(t);
      EXPECT_EQ(d.bvnot().str(), not_text(t));
      // The amounts go past the width on purpose: at width 4 those from 4 to 15 shift every
      // character out.
      for (uint64_t s = 0; s < (uint64_t{1} << w); ++s)
      {
        BitVector amount = BitVector::from_ui(w, s);
        EXPECT_EQ(d.bvshl(amount).str(), shift_text(t, s, 'l')) << s;
        EXPECT_EQ(d.bvshr(amount).str(), shift_text(t, s, 'r')) << s;
        EXPECT_EQ(d.bvashr(amount).str(), shift_text(t, s, 'a')) << s;
      }
      // Bits u down to l start at character w - 1 - u: at width 4, bits 2 to 1 are substr(1, 2).
      for (uint64_t u = 0; u < w; ++u)
        for (uint64_t l = 0; l <= u; ++l)
          EXPECT_EQ(d.bvextract(u, l).str(), t.substr(w - 1 - u, u - l + 1));
      for (uint64_t v = 1; v <= 2; ++v)
      {
        for (const std::string& low : all_texts(v))
          EXPECT_EQ(d.bvconcat(BitVectorDomain(low)).str(), t + low);
        // This overload takes a plain value, so the low texts have no x.
        for (const std::string& low : all_texts(v, "01"))
          EXPECT_EQ(d.bvconcat(bv(low)).str(), t + low);
      }
      // A derived domain has bits fixed exactly when its text shows some.
      BitVectorDomain sliced = d.bvextract(0, 0);
      EXPECT_EQ(sliced.has_fixed_bits(), t.back() != 'x');
    }
  }
}

TEST(DomainTest, WideDomains)
{
  // 1 + 70 + 1 + 57 = 129 characters, which puts the 1 at bit 128 and the 0 at bit 57.
  std::string text =
      std::string("1").append(70, 'x').append("0").append(57, 'x');
  BitVectorDomain d(text);
  EXPECT_EQ(d.size(), 129u);
  EXPECT_EQ(d.str(), text);
  EXPECT_TRUE(d.is_fixed_bit_true(128));
  EXPECT_TRUE(d.is_fixed_bit_false(57));
  // Both ends are included, so the slice has 128 - 57 + 1 = 72 bits and is itself wider than 64.
  EXPECT_EQ(d.bvextract(128, 57).str(), text.substr(0, 72));
  EXPECT_EQ(d.bvnot().str(), not_text(text));
  BitVector v = BitVector::mk_ones(129);
  // All ones breaks just the 0 at bit 57; once that bit is forced, the value matches.
  EXPECT_FALSE(d.match_fixed_bits(v));
  EXPECT_TRUE(d.match_fixed_bits(d.get_copy_with_fixed_bits(v)));
}

}  // namespace
}  // namespace vorx
