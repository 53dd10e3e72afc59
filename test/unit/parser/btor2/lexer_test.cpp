// The BTOR2 lexer: tokens, texts, positions and errors of one input read
// in the modes the parser asks for, and every byte value in symbol and
// decimal mode.
#include "parser/btor2/lexer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vorx::parser::btor2 {
namespace {

constexpr Token SYM = Token::SYMBOL;
constexpr Token DEC = Token::NUMBER_DEC;
constexpr Token BIN = Token::NUMBER_BIN;
constexpr Token HEX = Token::NUMBER_HEX;

/** One call of next_token: the mode asked for and what must come back. */
struct Step
{
  Token mode;
  Token token;
  /** Compared unless null (the text after a number-mode error is void). */
  const char* text;
  uint64_t line;
  uint64_t col;
  const char* error = "";
};

struct Case
{
  const char* name;
  std::string input;
  std::vector<Step> steps;
};

const Case s_cases[] = {
    {"empty", "", {{SYM, Token::ENDOFFILE, "", 1, 1}}},
    {"empty in decimal mode", "", {{DEC, Token::ENDOFFILE, "", 1, 1}}},
    {"blanks and comments",
     "  \t\n ; note\n\r\n",
     {{SYM, Token::ENDOFFILE, "", 4, 1}}},
    // The end of input ends a comment: a last line may be one.
    {"comment up to the end of input",
     "; note",
     {{SYM, Token::ENDOFFILE, "", 1, 7}, {SYM, Token::ENDOFFILE, "", 1, 8}}},
    {"comment after a line",
     "1\n; c",
     {{DEC, DEC, "1", 1, 1}, {DEC, Token::ENDOFFILE, "", 2, 4}}},
    {"comment after a token at the end of input",
     "x;",
     {{SYM, SYM, "x", 1, 1}, {DEC, Token::ENDOFFILE, "", 1, 3}}},
    {"keywords",
     "output srem\nsort smod",
     {{SYM, Token::OUTPUT, "output", 1, 1},
      {SYM, Token::SREM, "srem", 1, 8},
      {SYM, Token::SORT, "sort", 2, 1},
      {SYM, Token::SMOD, "smod", 2, 6}}},
    {"keyword only as a whole run",
     "adder add( Add",
     {{SYM, SYM, "adder", 1, 1},
      {SYM, SYM, "add(", 1, 7},
      {SYM, SYM, "Add", 1, 12}}},
    {"digits are a symbol in symbol mode", "5", {{SYM, SYM, "5", 1, 1}}},
    {"decimal stops at a letter",
     "5x",
     {{DEC, DEC, "5", 1, 1},
      {SYM, SYM, "x", 1, 2},
      {SYM, Token::ENDOFFILE, "", 1, 3}}},
    {"minus anywhere in a decimal",
     "-12-3 -- - 0",
     {{DEC, DEC, "-12-3", 1, 1},
      {DEC, DEC, "--", 1, 7},
      {DEC, DEC, "-", 1, 10},
      {DEC, DEC, "0", 1, 12}}},
    {"binary stops at a 2",
     "102",
     {{BIN, BIN, "10", 1, 1},
      {BIN, Token::INVALID, nullptr, 1, 3, "expected binary number"},
      {DEC, DEC, "2", 1, 3}}},
    {"no binary digit",
     "2",
     {{BIN, Token::INVALID, nullptr, 1, 1, "expected binary number"}}},
    {"hexadecimal of both cases",
     "fF09g",
     {{HEX, HEX, "fF09", 1, 1}, {SYM, SYM, "g", 1, 5}}},
    {"no hexadecimal digit",
     " x",
     {{HEX, Token::INVALID, nullptr, 1, 2, "expected hex number"}}},
    {"tab is one column, newline starts at column 1",
     "\tab\ncd\t\tef",
     {{SYM, SYM, "ab", 1, 2}, {SYM, SYM, "cd", 2, 1}, {SYM, SYM, "ef", 2, 5}}},
    {"form feed in symbol mode",
     "\fx",
     {{SYM, Token::INVALID, "", 1, 1,
       "illegal (non-printable) character (code 12)"}}},
    {"form feed in decimal mode",
     "\f1",
     {{DEC, Token::INVALID, nullptr, 1, 1, "expected decimal number"}}},
    {"vertical tab is no blank",
     " \v",
     {{SYM, Token::INVALID, "", 1, 2,
       "illegal (non-printable) character (code 11)"}}},
    {"byte 200",
     "\xc8",
     {{SYM, Token::INVALID, "", 1, 1,
       "illegal (non-printable) character (code 200)"}}},
    {"byte 127 ends a symbol",
     "a\x7f",
     {{SYM, SYM, "a", 1, 1},
      {SYM, Token::INVALID, "", 1, 2,
       "illegal (non-printable) character (code 127)"}}},
    {"byte 0",
     std::string("\0", 1),
     {{SYM, Token::INVALID, "", 1, 1,
       "illegal (non-printable) character (code 0)"}}},
    {"comma ends a symbol and stays pending",
     "a,b",
     {{SYM, SYM, "a", 1, 1},
      {SYM, Token::INVALID, "", 1, 2, "illegal character ','"},
      {SYM, Token::INVALID, "", 1, 2, "illegal character ','"}}},
    {"semicolon starts a comment after a symbol",
     "abc;note\nx",
     {{SYM, SYM, "abc", 1, 1},
      {SYM, SYM, "x", 2, 1},
      {SYM, Token::ENDOFFILE, "", 2, 2}}},
    {"punctuation in symbols",
     "a.b[0]|\"$'",
     {{SYM, SYM, "a.b[0]|\"$'", 1, 1}}},
    {"carriage returns are blanks",
     "a\r\nb",
     {{SYM, SYM, "a", 1, 1}, {SYM, SYM, "b", 2, 1}}},
};

TEST(Btor2Lexer, EdgeCases)
{
  for (const Case& c : s_cases)
  {
    std::istringstream in(c.input);
    Lexer lexer;
    lexer.init(&in);
    for (size_t i = 0; i < c.steps.size(); ++i)
    {
      const Step& s = c.steps[i];
      SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(i));
      EXPECT_EQ(lexer.next_token(s.mode), s.token);
      if (s.text)
      {
        EXPECT_STREQ(lexer.token_text(), s.text);
      }
      EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{s.line, s.col}));
      if (s.token == Token::INVALID)
      {
        EXPECT_EQ(lexer.error_msg(), s.error);
      }
    }
  }
}

/** The symbol characters by their definition: visible ASCII but , and ;. */
bool
is_symbol_byte(int b)
{
  return b >= 33 && b <= 126 && b != ',' && b != ';';
}

bool
is_blank_byte(int b)
{
  return b == ' ' || b == '\t' || b == '\r' || b == '\n';
}

TEST(Btor2Lexer, EveryByteInSymbolMode)
{
  for (int b = 0; b < 256; ++b)
  {
    SCOPED_TRACE("byte " + std::to_string(b));
    std::istringstream in(std::string(1, static_cast<char>(b)) + "x");
    Lexer lexer;
    lexer.init(&in);
    Token t = lexer.next_token(Token::SYMBOL);
    if (is_symbol_byte(b))
    {
      EXPECT_EQ(t, Token::SYMBOL);
      EXPECT_EQ(lexer.token_text(), std::string(1, static_cast<char>(b)) + "x");
    }
    else if (is_blank_byte(b))
    {
      EXPECT_EQ(t, Token::SYMBOL);
      EXPECT_STREQ(lexer.token_text(), "x");
    }
    else if (b == ';')
    {
      EXPECT_EQ(t, Token::ENDOFFILE);
      EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{1, 3}));
    }
    else
    {
      EXPECT_EQ(t, Token::INVALID);
      EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{1, 1}));
      EXPECT_EQ(lexer.error_msg(),
                b == ',' ? std::string("illegal character ','")
                         : "illegal (non-printable) character (code "
                               + std::to_string(b) + ")");
    }
  }
}

TEST(Btor2Lexer, EveryByteInDecimalMode)
{
  for (int b = 0; b < 256; ++b)
  {
    SCOPED_TRACE("byte " + std::to_string(b));
    std::istringstream in(std::string(1, static_cast<char>(b)) + "7");
    Lexer lexer;
    lexer.init(&in);
    Token t = lexer.next_token(Token::NUMBER_DEC);
    if (b == '-' || (b >= '0' && b <= '9'))
    {
      EXPECT_EQ(t, Token::NUMBER_DEC);
      EXPECT_EQ(lexer.token_text(), std::string(1, static_cast<char>(b)) + "7");
    }
    else if (is_blank_byte(b))
    {
      EXPECT_EQ(t, Token::NUMBER_DEC);
      EXPECT_STREQ(lexer.token_text(), "7");
    }
    else if (b != ';')
    {
      EXPECT_EQ(t, Token::INVALID);
      EXPECT_EQ(lexer.error_msg(), "expected decimal number");
    }
  }
}

TEST(Btor2Lexer, KeywordsReadAsTheirTokens)
{
  for (uint32_t i = s_first_keyword; i < s_num_tokens; ++i)
  {
    const Token token = static_cast<Token>(i);
    std::istringstream in(to_string(token) + " " + to_string(token) + "s");
    Lexer lexer;
    lexer.init(&in);
    EXPECT_EQ(lexer.next_token(Token::SYMBOL), token) << token;
    EXPECT_EQ(
        lexer.next_token(Token::SYMBOL),
        // of the texts with an "s" appended only "ones" is a keyword
        i == static_cast<uint32_t>(Token::ONE) ? Token::ONES : Token::SYMBOL)
        << token;
  }
}

TEST(Btor2Lexer, PrintedNames)
{
  std::ostringstream out;
  out << Token::ENDOFFILE << "|" << Token::SRA << "|" << static_cast<Token>(77);
  EXPECT_EQ(out.str(), "<eof token>|sra|<unsupported token>");
  EXPECT_EQ(to_string(Token::INVALID), "<invalid token>");
  EXPECT_EQ(to_string(Token::NUMBER_DEC), "<decimal number token>");
  EXPECT_EQ(to_string(Token::NUMBER_BIN), "<binary number token>");
  EXPECT_EQ(to_string(Token::NUMBER_HEX), "<hex number token>");
  EXPECT_EQ(to_string(Token::SYMBOL), "<symbol token>");
  EXPECT_EQ(to_string(Token::ADD), "add");
  EXPECT_EQ(to_string(Token::ZERO), "zero");
  EXPECT_EQ(static_cast<uint32_t>(Token::ZERO), 76u);
}

TEST(Btor2Lexer, ErrorStaysAcrossInit)
{
  std::istringstream bad(",");
  Lexer lexer;
  lexer.init(&bad);
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::INVALID);
  std::istringstream good("\n\n  x");
  lexer.init(&good);
  EXPECT_TRUE(lexer.error());
  EXPECT_EQ(lexer.error_msg(), "illegal character ','");
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::SYMBOL);
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{3, 3}));
  // A pending character of the old input is dropped.
  std::istringstream next("y");
  lexer.init(&next);
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::SYMBOL);
  EXPECT_STREQ(lexer.token_text(), "y");
}

TEST(Btor2Lexer, LongTokensGrowTheText)
{
  const std::string digits(10000, '1');
  std::istringstream in(digits + " a");
  Lexer lexer;
  lexer.init(&in);
  EXPECT_EQ(lexer.next_token(Token::NUMBER_BIN), Token::NUMBER_BIN);
  EXPECT_EQ(lexer.token_text(), digits);
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::SYMBOL);
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{1, 10002}));
}

TEST(Btor2Lexer, PutBackOfANewline)
{
  std::istringstream in("ab\ncd");
  Lexer lexer;
  lexer.init(&in);
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::SYMBOL);
  const int ch = lexer.next_char();
  EXPECT_EQ(ch, '\n');
  lexer.save_char(ch);
  EXPECT_EQ(lexer.next_token(Token::SYMBOL), Token::SYMBOL);
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{2, 1}));
}

}  // namespace
}  // namespace vorx::parser::btor2
