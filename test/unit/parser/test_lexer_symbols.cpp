// The lexer's static symbol tests, which the printer relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "parser/smt2/lexer.h"

namespace vorx::parser::smt2 {
namespace {

// Independent statement of the simple-symbol character class.
bool
is_symbol_char(int c)
{
  if (c >= '0' && c <= '9') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= 'A' && c <= 'Z') return true;
  // strchr would match its own terminator for 0, hence the separate test.
  return c != 0 && std::strchr("~!@$%^&*_-+=<>.?/", c) != nullptr;
}

TEST(LexerSymbols, ExamplesTable)
{
  struct Case
  {
    std::string text;
    bool simple;
    bool quoted;
  };
  // The two checks judge a whole text, not how it would be lexed: "1x" passes as simple although
  // the lexer reads a number and a symbol. The empty text passes as simple too, while "||" is its
  // quoted form.
  const Case cases[] = {
      {"", true, false},          {"x1", true, false},
      {"1x", true, false},        {"a.b", true, false},
      {"a b", false, false},      {"|a|", false, true},
      {"||", false, true},        {"|a b|", false, true},
      {"|", false, false},        {"|a|b|", false, false},
      {"|a\\b|", false, false},   {"|a", false, false},
      {"a|", false, false},       {"+oo", true, false},
      {"|\n\t|", false, true},    {"|\xc3\xa9|", false, true},
      {"\xc3\xa9", false, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(Lexer::is_valid_symbol(c.text), c.simple) << c.text;
    EXPECT_EQ(Lexer::is_valid_quoted_symbol(c.text), c.quoted) << c.text;
  }
}

TEST(LexerSymbols, EverySingleByte)
{
  for (int b = 0; b < 256; ++b)
  {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Lexer::is_valid_symbol(one), is_symbol_char(b)) << b;
    // Puts the byte between two valid characters, so a check of only the first or last one would
    // fail here.
    EXPECT_EQ(Lexer::is_valid_symbol("a" + one + "z"), is_symbol_char(b)) << b;
    EXPECT_FALSE(Lexer::is_valid_quoted_symbol(one)) << b;
    // Differs from the lexer both ways: a backslash is refused here but lexed between bars, and
    // control bytes are accepted here but are lexical errors there.
    const bool inner_ok = b != '|' && b != '\\';
    EXPECT_EQ(Lexer::is_valid_quoted_symbol("|" + one + "|"), inner_ok) << b;
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
