/*
 * Runs tables of strings through the bit-vector and real literal checks, which judge only which
 * characters occur and where: a string with no digits, such as a lone minus, can pass.
 */
#include "util/literal_check.h"

#include <gtest/gtest.h>

namespace vorx::util {
namespace {

TEST(LiteralCheckTest, BvStr)
{
  struct Case
  {
    const char* str;
    bool base2, base10, base16;
  };
  // A minus sign counts only in base 10 and only in front, so -12 passes there and 1-2 nowhere.
  // Prefixes such as 0x are not accepted in any of the three bases.
  const Case cases[] = {
      {"", true, true, true},
      {"0101", true, true, true},
      {"-12", false, true, false},
      {"-", false, true, false},
      {"1-2", false, false, false},
      {"+1", false, false, false},
      {"19", false, true, true},
      {"2", false, true, true},
      {"DeadBeef", false, false, true},
      {"abcdefABCDEF0123456789", false, false, true},
      {"g", false, false, false},
      {"#b01", false, false, false},
      {"0x1", false, false, false},
      {" 1", false, false, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(is_valid_bv_str(c.str, 2), c.base2) << c.str;
    EXPECT_EQ(is_valid_bv_str(c.str, 10), c.base10) << c.str;
    EXPECT_EQ(is_valid_bv_str(c.str, 16), c.base16) << c.str;
  }
}

TEST(LiteralCheckTest, RealStr)
{
  struct Case
  {
    const char* str;
    bool valid;
  };
  // At most one leading minus and one point: 1.2.3 fails for its second point, --1 for its second
  // minus. Digits may be missing on either side of the point or altogether.
  const Case cases[] = {
      {"", true},       {"-", true},    {".", true},    {"-.", true},
      {"-1.5", true},   {"1.", true},   {".5", true},   {"0042", true},
      {"1.2.3", false}, {"1-2", false}, {"+1", false},  {"--1", false},
      {"1e5", false},   {" 1", false},  {"1/2", false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(is_valid_real_str(c.str), c.valid) << c.str;
  }
}

}  // namespace
}  // namespace vorx::util
