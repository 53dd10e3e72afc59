// The character class table against a byte-by-byte statement of the classes.
#include <gtest/gtest.h>

#include <cstring>

#include "parser/smt2/character_classes.h"

namespace vorx::parser::smt2 {
namespace {

using CC = CharacterClasses;

// Works out the classes of a byte from plain character ranges, as a second source against which
// the lexer's table is compared for all 256 values. A second test pins some entries as numbers, so
// a change of the flag values is noticed even when table and function still agree.
uint8_t
expected_classes(int b)
{
  const bool digit = b >= '0' && b <= '9';
  const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
  const bool hex = digit || (b >= 'a' && b <= 'f') || (b >= 'A' && b <= 'F');
  const bool printable =
      b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b <= 0x7e);
  // The test for 0 is needed because strchr also matches the terminating null, which would make
  // byte 0 a symbol character.
  const bool symbol =
      digit || letter || (b != 0 && std::strchr("~!@$%^&*_-+=<>.?/", b));
  uint8_t res = 0;
  if (digit) res |= CC::DIGIT_CHAR;
  if (hex) res |= CC::HEX_CHAR;
  if (printable) res |= CC::PRINTABLE_CHAR;
  if (symbol) res |= CC::SYMBOL_CHAR | CC::KEYWORD_CHAR;
  if (printable && b != '|' && b != '\\') res |= CC::QUOTED_SYMBOL_CHAR;
  return res;
}

TEST(CharacterClasses, EveryByte)
{
  int printable = 0;
  for (int b = 0; b < 256; ++b)
  {
    EXPECT_EQ(CC::get()[b], expected_classes(b)) << b;
    if (CC::get()[b] & CC::PRINTABLE_CHAR) ++printable;
  }
  // 95 characters from 0x20 to 0x7e plus tab, newline and carriage return.
  EXPECT_EQ(printable, 98);
}

TEST(CharacterClasses, TableValues)
{
  EXPECT_EQ(CC::get()['7'], 0x3f);
  EXPECT_EQ(CC::get()['F'], 0x3e);
  EXPECT_EQ(CC::get()['g'], 0x3c);
  EXPECT_EQ(CC::get()['?'], 0x3c);
  EXPECT_EQ(CC::get()['#'], 0x14);
  EXPECT_EQ(CC::get()['`'], 0x14);
  EXPECT_EQ(CC::get()['|'], 0x04);
  EXPECT_EQ(CC::get()['\\'], 0x04);
  EXPECT_EQ(CC::get()[0x0b], 0);
  EXPECT_EQ(CC::get()[0x7f], 0);
  EXPECT_EQ(CC::get()[0xff], 0);
}

}  // namespace
}  // namespace vorx::parser::smt2
