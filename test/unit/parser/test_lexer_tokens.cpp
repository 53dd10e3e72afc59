// Token streams of the lexer with texts and positions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lex_all.h"

namespace vorx::parser::smt2 {
namespace {

using test::lex_all;
using test::Lexed;
using test::s_buffer_sizes;
using T = Token;

// Compares the lexer's output for valid input with hand-written streams of kind, text and
// position. The table is run once per buffer size, so that refills fall at many places within
// tokens, and one more test does the same with tokens of thousands of characters. The remaining
// tests drive a Lexer directly: configure_buffer() comes first where it is used, then init() with
// a stream, then next_token(), with coo() and last_coo() read in between. They fix how the lexer
// restarts, how far it reads ahead and how it treats a missing stream.
struct Case
{
  // A std::string rather than a char pointer, because the last row holds a zero byte and passes
  // its length of 10 explicitly.
  std::string input;
  // Each entry gives kind, text, line and column, the last two counted from 1 at the token's first
  // character.
  std::vector<Lexed> tokens;
};

// Each case ends in ENDOFFILE (empty text) at the position after the input.
const Case s_cases[] = {
    {"(assert (= x #b0101))",
     {{T::LPAR, "(", 1, 1},
      {T::SYMBOL, "assert", 1, 2},
      {T::LPAR, "(", 1, 9},
      {T::SYMBOL, "=", 1, 10},
      {T::SYMBOL, "x", 1, 12},
      {T::BINARY_VALUE, "#b0101", 1, 14},
      {T::RPAR, ")", 1, 20},
      {T::RPAR, ")", 1, 21},
      {T::ENDOFFILE, "", 1, 22}}},
    {"", {{T::ENDOFFILE, "", 1, 1}}},
    {"x\n", {{T::SYMBOL, "x", 1, 1}, {T::ENDOFFILE, "", 2, 1}}},
    {"a\nb",
     {{T::SYMBOL, "a", 1, 1},
      {T::SYMBOL, "b", 2, 1},
      {T::ENDOFFILE, "", 2, 2}}},
    {"x\n\n  y",
     {{T::SYMBOL, "x", 1, 1},
      {T::SYMBOL, "y", 3, 3},
      {T::ENDOFFILE, "", 3, 4}}},
    {"\r\n\t x", {{T::SYMBOL, "x", 2, 3}, {T::ENDOFFILE, "", 2, 4}}},
    {"a(b)",
     {{T::SYMBOL, "a", 1, 1},
      {T::LPAR, "(", 1, 2},
      {T::SYMBOL, "b", 1, 3},
      {T::RPAR, ")", 1, 4},
      {T::ENDOFFILE, "", 1, 5}}},
    // Quoted symbols keep their bars and count the lines inside them.
    {"|a\nb| c",
     {{T::SYMBOL, "|a\nb|", 1, 1},
      {T::SYMBOL, "c", 2, 4},
      {T::ENDOFFILE, "", 2, 5}}},
    {"||", {{T::SYMBOL, "||", 1, 1}, {T::ENDOFFILE, "", 1, 3}}},
    {"|a\\b|", {{T::SYMBOL, "|a\\b|", 1, 1}, {T::ENDOFFILE, "", 1, 6}}},
    {"|a|b",
     {{T::SYMBOL, "|a|", 1, 1},
      {T::SYMBOL, "b", 1, 4},
      {T::ENDOFFILE, "", 1, 5}}},
    {"|\t\r|", {{T::SYMBOL, "|\t\r|", 1, 1}, {T::ENDOFFILE, "", 1, 5}}},
    {"|\xc3\xa9|", {{T::SYMBOL, "|\xc3\xa9|", 1, 1}, {T::ENDOFFILE, "", 1, 5}}},
    {"|\xff|", {{T::SYMBOL, "|\xff|", 1, 1}, {T::ENDOFFILE, "", 1, 4}}},
    {":named|x|",
     {{T::ATTRIBUTE, ":named", 1, 1},
      {T::SYMBOL, "|x|", 1, 7},
      {T::ENDOFFILE, "", 1, 10}}},
    // Strings keep their quotes, a doubled quote stays doubled.
    {"\"a\"\"b\"x",
     {{T::STRING_VALUE, "\"a\"\"b\"", 1, 1},
      {T::SYMBOL, "x", 1, 7},
      {T::ENDOFFILE, "", 1, 8}}},
    {"\"\"", {{T::STRING_VALUE, "\"\"", 1, 1}, {T::ENDOFFILE, "", 1, 3}}},
    {"\"\"\"\"",
     {{T::STRING_VALUE, "\"\"\"\"", 1, 1}, {T::ENDOFFILE, "", 1, 5}}},
    {"\"t\tn\nr\r|\\;\" 1",
     {{T::STRING_VALUE, "\"t\tn\nr\r|\\;\"", 1, 1},
      {T::DECIMAL_VALUE, "1", 2, 8},
      {T::ENDOFFILE, "", 2, 9}}},
    {"\"a\"b",
     {{T::STRING_VALUE, "\"a\"", 1, 1},
      {T::SYMBOL, "b", 1, 4},
      {T::ENDOFFILE, "", 1, 5}}},
    // Literals.
    {"#x1g",
     {{T::HEXADECIMAL_VALUE, "#x1", 1, 1},
      {T::SYMBOL, "g", 1, 4},
      {T::ENDOFFILE, "", 1, 5}}},
    {"#xAbC0 #b0101",
     {{T::HEXADECIMAL_VALUE, "#xAbC0", 1, 1},
      {T::BINARY_VALUE, "#b0101", 1, 8},
      {T::ENDOFFILE, "", 1, 14}}},
    {"#b012",
     {{T::BINARY_VALUE, "#b01", 1, 1},
      {T::DECIMAL_VALUE, "2", 1, 5},
      {T::ENDOFFILE, "", 1, 6}}},
    {"#b0(",
     {{T::BINARY_VALUE, "#b0", 1, 1},
      {T::LPAR, "(", 1, 4},
      {T::ENDOFFILE, "", 1, 5}}},
    {"007",
     {{T::DECIMAL_VALUE, "0", 1, 1},
      {T::DECIMAL_VALUE, "0", 1, 2},
      {T::DECIMAL_VALUE, "7", 1, 3},
      {T::ENDOFFILE, "", 1, 4}}},
    {"0.5 12.25 3",
     {{T::REAL_VALUE, "0.5", 1, 1},
      {T::REAL_VALUE, "12.25", 1, 5},
      {T::DECIMAL_VALUE, "3", 1, 11},
      {T::ENDOFFILE, "", 1, 12}}},
    {"0.007", {{T::REAL_VALUE, "0.007", 1, 1}, {T::ENDOFFILE, "", 1, 6}}},
    {"12.5.3",
     {{T::REAL_VALUE, "12.5", 1, 1},
      {T::SYMBOL, ".3", 1, 5},
      {T::ENDOFFILE, "", 1, 7}}},
    {"12a 0a",
     {{T::DECIMAL_VALUE, "12", 1, 1},
      {T::SYMBOL, "a", 1, 3},
      {T::DECIMAL_VALUE, "0", 1, 5},
      {T::SYMBOL, "a", 1, 6},
      {T::ENDOFFILE, "", 1, 7}}},
    {"1234567890123456789012345",
     {{T::DECIMAL_VALUE, "1234567890123456789012345", 1, 1},
      {T::ENDOFFILE, "", 1, 26}}},
    // Keywords and symbols.
    {":a:b",
     {{T::ATTRIBUTE, ":a", 1, 1},
      {T::ATTRIBUTE, ":b", 1, 3},
      {T::ENDOFFILE, "", 1, 5}}},
    {"a:b",
     {{T::SYMBOL, "a", 1, 1},
      {T::ATTRIBUTE, ":b", 1, 2},
      {T::ENDOFFILE, "", 1, 4}}},
    {":1x :-",
     {{T::ATTRIBUTE, ":1x", 1, 1},
      {T::ATTRIBUTE, ":-", 1, 5},
      {T::ENDOFFILE, "", 1, 7}}},
    {"-1 .5 +oo",
     {{T::SYMBOL, "-1", 1, 1},
      {T::SYMBOL, ".5", 1, 4},
      {T::SYMBOL, "+oo", 1, 7},
      {T::ENDOFFILE, "", 1, 10}}},
    {"_ __ _a (_ bv5 8)",
     {{T::UNDERSCORE, "_", 1, 1},
      {T::SYMBOL, "__", 1, 3},
      {T::SYMBOL, "_a", 1, 6},
      {T::LPAR, "(", 1, 9},
      {T::UNDERSCORE, "_", 1, 10},
      {T::SYMBOL, "bv5", 1, 12},
      {T::DECIMAL_VALUE, "8", 1, 16},
      {T::RPAR, ")", 1, 17},
      {T::ENDOFFILE, "", 1, 18}}},
    {"~!@$%^&*_-+=<>.?/az09AZ",
     {{T::SYMBOL, "~!@$%^&*_-+=<>.?/az09AZ", 1, 1}, {T::ENDOFFILE, "", 1, 24}}},
    // The lexer knows no reserved words: only "_" is special.
    {"assert :named !",
     {{T::SYMBOL, "assert", 1, 1},
      {T::ATTRIBUTE, ":named", 1, 8},
      {T::SYMBOL, "!", 1, 15},
      {T::ENDOFFILE, "", 1, 16}}},
    // Comments run to the line feed and may hold any byte.
    {"; comment\n(x)",
     {{T::LPAR, "(", 2, 1},
      {T::SYMBOL, "x", 2, 2},
      {T::RPAR, ")", 2, 3},
      {T::ENDOFFILE, "", 2, 4}}},
    {"a;c\nb",
     {{T::SYMBOL, "a", 1, 1},
      {T::SYMBOL, "b", 2, 1},
      {T::ENDOFFILE, "", 2, 2}}},
    {";\n;;\n\n x", {{T::SYMBOL, "x", 4, 2}, {T::ENDOFFILE, "", 4, 3}}},
    {std::string("; \xff\x01\0 |\"\n7", 10),
     {{T::DECIMAL_VALUE, "7", 2, 1}, {T::ENDOFFILE, "", 2, 2}}},
};

TEST(LexerTokens, Streams)
{
  for (const Case& c : s_cases)
  {
    for (uint64_t size : s_buffer_sizes)
    {
      test::LexResult res = lex_all(c.input, size);
      EXPECT_EQ(res.tokens, c.tokens)
          << "input '" << c.input << "' buffer " << size;
      // Checked apart from the tokens, so a message left behind by an otherwise correct stream is
      // noticed.
      EXPECT_EQ(res.error, "");
    }
  }
}

// Tokens longer than any buffer and than the token text's first capacity.
TEST(LexerTokens, LongTokens)
{
  const std::string sym(5000, 'a');
  const std::string quoted = "|" + std::string(3000, 'q') + "\n|";
  // Of the three quotes at the end two form a doubled quote and the third closes the string, which
  // makes 2004 characters.
  const std::string str = "\"" + std::string(2000, 's') + "\"\"\"";
  const std::string num(4000, '7');
  // No blank stands between the quoted symbol and the string, because the bar already ends the
  // symbol.
  const std::string input = sym + " " + quoted + str + " " + num + ".5";
  for (uint64_t size : s_buffer_sizes)
  {
    test::LexResult res = lex_all(input, size);
    const std::vector<Lexed> expected = {
        {T::SYMBOL, sym, 1, 1},
        {T::SYMBOL, quoted, 1, 5002},
        {T::STRING_VALUE, str, 2, 2},
        {T::REAL_VALUE, num + ".5", 2, 2 + str.size() + 1},
        {T::ENDOFFILE, "", 2, 2 + str.size() + 1 + num.size() + 2}};
    EXPECT_EQ(res.tokens, expected) << size;
  }
}

TEST(LexerTokens, LastCoordinateIsPreviousToken)
{
  std::istringstream in("(a\n  bb)");
  Lexer lexer;
  lexer.init(&in);
  // Start positions of '(', 'a', "bb", ')' and the end of the input, which is reported like a
  // token.
  const Lexer::Coordinate starts[] = {{1, 1}, {1, 2}, {2, 3}, {2, 5}, {2, 6}};
  // After the first token there is no earlier one, and last_coo() is then expected to give the
  // start of the input.
  Lexer::Coordinate prev{1, 1};
  for (const Lexer::Coordinate& start : starts)
  {
    lexer.next_token();
    EXPECT_EQ(lexer.coo(), start);
    EXPECT_EQ(lexer.last_coo(), prev);
    prev = start;
  }
}

// A second input starts again at line 1; the buffer size stays.
TEST(LexerTokens, InitRestarts)
{
  Lexer lexer;
  // Set only once, before the first init(), and still in force for the second input.
  lexer.configure_buffer(1);
  std::istringstream first("x\ny\nz");
  lexer.init(&first);
  lexer.next_token();
  lexer.next_token();
  // Two tokens of three have been read, so the first input is left with "z" pending when the
  // second one is set.
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{2, 1}));
  std::istringstream second("(abc");
  // Has to drop the rest of the first input and the old position, otherwise the next token would
  // not be '(' at 1, 1.
  lexer.init(&second);
  EXPECT_EQ(lexer.next_token(), Token::LPAR);
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{1, 1}));
  EXPECT_EQ(lexer.next_token(), Token::SYMBOL);
  EXPECT_STREQ(lexer.token_text(), "abc");
  EXPECT_EQ(lexer.next_token(), Token::ENDOFFILE);
  // "(abc" has four characters, so the end lies at column 5.
  EXPECT_EQ(lexer.coo(), (Lexer::Coordinate{1, 5}));
  EXPECT_FALSE(lexer.error());
}

// With a buffer of one character nothing is read beyond the current token,
// so an interactive input can answer before the next line arrives.
TEST(LexerTokens, OneCharacterBufferReadsNoAhead)
{
  std::istringstream in("(exit)rest");
  Lexer lexer;
  lexer.configure_buffer(1);
  lexer.init(&in);
  for (Token t : {Token::LPAR, Token::SYMBOL, Token::RPAR})
  {
    EXPECT_EQ(lexer.next_token(), t);
  }
  // The symbol "exit" ends only when the ')' after it has been seen, so one character of lookahead
  // is needed there. The ')' is complete by itself, so nothing after it is fetched: six characters
  // are consumed and "rest" is still in the stream.
  EXPECT_EQ(in.tellg(), 6);
}

// A read of no characters could never reach the end: size 0 reads one.
TEST(LexerTokens, EmptyBufferSizeReadsOne)
{
  std::istringstream in("(a)");
  Lexer lexer;
  lexer.configure_buffer(0);
  lexer.init(&in);
  // The loop includes the end of the input, since reaching it is what a size of 0 puts in
  // question.
  for (Token t : {Token::LPAR, Token::SYMBOL, Token::RPAR, Token::ENDOFFILE})
  {
    EXPECT_EQ(lexer.next_token(), t);
  }
}

TEST(LexerTokens, NextCharBytes)
{
  std::istringstream in(std::string("a\xff\x80\n", 4));
  Lexer lexer;
  lexer.init(&in);
  EXPECT_EQ(lexer.next_char(), 'a');
  // Bytes come back as 0 to 255. A signed char would turn 0xff into -1, and such a byte could then
  // be mistaken for an end marker.
  EXPECT_EQ(lexer.next_char(), 0xff);
  EXPECT_EQ(lexer.next_char(), 0x80);
  EXPECT_EQ(lexer.next_char(), '\n');
  // The end value comes only after the four bytes, none of which may be equal to it.
  EXPECT_EQ(lexer.next_char(), Lexer::s_eof);
}

TEST(LexerTokens, NoStreamIsEmptyInput)
{
  Lexer lexer;
  // A null stream is allowed and gives the end of the input at once, so callers need no dummy
  // stream.
  lexer.init(nullptr);
  EXPECT_EQ(lexer.next_token(), Token::ENDOFFILE);
}

}  // namespace
}  // namespace vorx::parser::smt2
