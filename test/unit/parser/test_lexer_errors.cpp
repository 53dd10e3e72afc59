// Lexical errors: exact messages, the position of the offending character
// and the text read up to it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lex_all.h"

namespace vorx::parser::smt2 {
namespace {

using test::lex_all;
using test::s_buffer_sizes;

// Checks what the lexer reports for input it rejects, and that a comment cut off by the end of the
// input is no error. A table of inputs is lexed once per buffer size through lex_all, and the last
// token of each result must carry the expected position and text. Further tests try bytes one at a
// time and compare the outcome with lexical rules restated here in small helpers. Those helpers
// share no code with the lexer, so a mistake in one does not hide in the other.
struct Case
{
  std::string input;
  std::string message;
  uint64_t line;
  // Counted from 1 and taken at the offending character, not at the token's start: "(1 12. )"
  // fails at column 7, the blank after the dot, while the token began at column 4.
  uint64_t col;
  std::string text;  // the token text when the error was found
};

std::string
bytes(const char* s, size_t n)
{
  // The explicit length keeps zero bytes, where a conversion from const char* would stop at the
  // first one. n leaves out the literal's own terminator, so a quote, a zero byte and a quote make
  // 3.
  return std::string(s, n);
}

// Failures inside a token expect the text read so far without the offending byte. Where the byte
// would have started a token of its own the text is empty: in "a{" the symbol a has already been
// returned, so the error stands at column 2 with no text.
const Case s_cases[] = {
    {"|ab", "unexpected end of file in quoted symbol", 1, 4, "|ab"},
    {"|a\nb", "unexpected end of file in quoted symbol", 2, 2, "|a\nb"},
    {"|a\n", "unexpected end of file in quoted symbol", 2, 1, "|a\n"},
    {"\"ab", "unexpected end of file in string", 1, 4, "\"ab"},
    {"\"a\"\"", "unexpected end of file in string", 1, 5, "\"a\"\""},
    {"\"a\fb\"", "illegal (non-printable) character (code 12) in string", 1, 3,
     "\"a"},
    {"\"\xe9\"", "illegal (non-printable) character (code 233) in string", 1, 2,
     "\""},
    {"\"\xff\"", "illegal (non-printable) character (code 255) in string", 1, 2,
     "\""},
    {bytes("\"\0\"", 3), "illegal (non-printable) character (code 0) in string",
     1, 2, "\""},
    {"#", "unexpected end of file after '#'", 1, 2, "#"},
    {"#b", "unexpected end of file after '#b'", 1, 3, "#b"},
    {"#b2", "expected '0' or '1' after '#b'", 1, 3, "#b"},
    {"#b\n", "expected '0' or '1' after '#b'", 1, 3, "#b"},
    {"#x", "unexpected end of file after '#x'", 1, 3, "#x"},
    {"#xg", "expected hexa-decimal digit after '#x'", 1, 3, "#x"},
    {"#o7", "expected 'x' or 'b' after '#'", 1, 2, "#"},
    {"#X1", "expected 'x' or 'b' after '#'", 1, 2, "#"},
    {"# ", "expected 'x' or 'b' after '#'", 1, 2, "#"},
    {"#\xff", "expected 'x' or 'b' after '#'", 1, 2, "#"},
    {":", "unexpected end of file after ':'", 1, 2, ":"},
    {": x", "unexpected character ' ' after ':'", 1, 2, ":"},
    {":(", "unexpected character '(' after ':'", 1, 2, ":"},
    {":\n", "unexpected character '\n' after ':'", 1, 2, ":"},
    {"0.", "unexpected end of file after '0.'", 1, 3, "0."},
    {"0.x", "expected decimal digit after '0.'", 1, 3, "0."},
    {"12.", "unexpected end of file after '12.'", 1, 4, "12."},
    {"12.x", "expected decimal digit after '12.'", 1, 4, "12."},
    {"(1 12. )", "expected decimal digit after '12.'", 1, 7, "12."},
    {"{", "illegal character '{'", 1, 1, ""},
    {"a{", "illegal character '{'", 1, 2, ""},
    {"x\n  }", "illegal character '}'", 2, 3, ""},
    {"\f", "illegal (non-printable) character (code 12)", 1, 1, ""},
    {"\v", "illegal (non-printable) character (code 11)", 1, 1, ""},
    {"\x7f", "illegal (non-printable) character (code 127)", 1, 1, ""},
    {bytes("\0", 1), "illegal (non-printable) character (code 0)", 1, 1, ""},
    {"\xe9", "illegal (non-printable) character (code 233)", 1, 1, ""},
    {"ab\xe9", "illegal (non-printable) character (code 233)", 1, 3, ""},
    // A byte 0xff is a byte of the input, not its end.
    {"\xff", "illegal (non-printable) character (code 255)", 1, 1, ""},
    {"x\xffy", "illegal (non-printable) character (code 255)", 1, 2, ""},
    {"(x)\n\xff(", "illegal (non-printable) character (code 255)", 2, 1, ""},
    // Control bytes cannot hide inside a quoted symbol.
    {bytes("|a\0b|", 5),
     "illegal (non-printable) character (code 0) in quoted symbol", 1, 3, "|a"},
    {"|\x01|", "illegal (non-printable) character (code 1) in quoted symbol", 1,
     2, "|"},
    {"|a\fb|", "illegal (non-printable) character (code 12) in quoted symbol",
     1, 3, "|a"},
    {"|\x7f|", "illegal (non-printable) character (code 127) in quoted symbol",
     1, 2, "|"},
};

TEST(LexerErrors, Messages)
{
  for (const Case& c : s_cases)
  {
    // Small buffers put a refill in the middle of tokens, and neither message nor position may
    // depend on where that happens.
    for (uint64_t size : s_buffer_sizes)
    {
      test::LexResult res = lex_all(c.input, size);
      // Valid tokens may come before the error, as the x in "x\n  }", so the last token is the one
      // to look at.
      const test::Lexed& last = res.tokens.back();
      EXPECT_EQ(last.token, Token::INVALID) << c.input;
      EXPECT_EQ(res.error, c.message) << c.input;
      EXPECT_EQ(last.line, c.line) << c.input;
      EXPECT_EQ(last.col, c.col) << c.input;
      EXPECT_EQ(last.text, c.text) << c.input;
    }
  }
}

TEST(LexerErrors, EndOfInputEndsAComment)
{
  struct Ending
  {
    const char* input;
    std::vector<Token> tokens;
  };
  const Ending cases[] = {
      {"; c", {Token::ENDOFFILE}},
      {";", {Token::ENDOFFILE}},
      {"x\n;", {Token::SYMBOL, Token::ENDOFFILE}},
      {"(exit) ; done",
       {Token::LPAR, Token::SYMBOL, Token::RPAR, Token::ENDOFFILE}},
      {"; a\n; b", {Token::ENDOFFILE}},
  };
  for (const Ending& c : cases)
  {
    // Also with a buffer smaller than the comment, so that it is refilled.
    for (uint64_t buf_size : {uint64_t{2}, uint64_t{1024}})
    {
      test::LexResult res = lex_all(c.input, buf_size);
      EXPECT_EQ(res.error, "") << c.input;
      // This has to be an ASSERT, because the loop below indexes res.tokens by the expected count
      // and would run past the end of a shorter result.
      ASSERT_EQ(res.tokens.size(), c.tokens.size()) << c.input;
      for (size_t i = 0; i < c.tokens.size(); ++i)
      {
        if (c.tokens[i] == Token::SYMBOL) continue;  // "exit" is a command
        EXPECT_EQ(res.tokens[i].token, c.tokens[i]) << c.input << " " << i;
      }
    }
  }
}

TEST(LexerErrors, IllegalPrintableCharacters)
{
  // These eight are the printable characters that can neither start a token nor a comment. The "x
  // " in front puts each one at column 3 and shows that a valid token before it does not change
  // the message.
  for (char c : std::string("',\\`[]{}"))
  {
    test::LexResult res = lex_all(std::string("x ") + c);
    EXPECT_EQ(res.tokens.back().token, Token::INVALID);
    EXPECT_EQ(res.error, std::string("illegal character '") + c + "'");
    EXPECT_EQ(res.tokens.back().col, 3u);
  }
}

TEST(LexerErrors, ErrCharAndFlag)
{
  EXPECT_EQ(Lexer::err_char('x'), "character 'x'");
  Lexer lexer;
  // The flag is clear before any input is set, so the later true can only come from the failed
  // token.
  EXPECT_FALSE(lexer.error());
  std::istringstream in("#q");
  lexer.init(&in);
  EXPECT_EQ(lexer.next_token(), Token::INVALID);
  EXPECT_TRUE(lexer.error());
}

// The outcome of every byte alone, as a token start, inside a quoted symbol
// and inside a string, against a direct reading of the lexical rules.
bool
printable(int b)
{
  // Takes the byte as 0 to 255, not as a char that may be negative. Tab, line feed and carriage
  // return count as printable, but vertical tab (11) and form feed (12) do not.
  return b == '\t' || b == '\n' || b == '\r' || (b >= 0x20 && b <= 0x7e);
}

bool
simple_symbol_char(int b)
{
  // strchr also finds the terminating zero of its string, so byte 0 would pass as a symbol
  // character without the test for it. Digits are left out because here the byte starts a token,
  // and a digit starts a number.
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')
         || (b != 0 && std::strchr("~!@$%^&*_-+=<>.?/", b));
}

std::string
non_printable(int b, const char* where)
{
  // where brings its own leading blank, so an empty string gives the exact message for a byte at
  // the start of a token.
  return "illegal (non-printable) character (code " + std::to_string(b) + ")"
         + where;
}

TEST(LexerErrors, EverySingleByte)
{
  for (int b = 0; b < 256; ++b)
  {
    // The count and character constructor yields a string of length 1 for byte 0 as well.
    const std::string one(1, static_cast<char>(b));
    test::LexResult res = lex_all(one);
    Token token = res.tokens.front().token;
    // Stays empty for the bytes that are accepted, so the comparison after the chain also proves
    // that those raise no error.
    std::string error;
    // The order of the branches matters. '_' is also a simple symbol character and must be caught
    // before that test, and printable() holds for nearly all the bytes above it, so it comes last.
    // A lone ';' starts a comment that the end of the input closes.
    if (b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == ';')
      EXPECT_EQ(token, Token::ENDOFFILE) << b;
    else if (b == '(')
      EXPECT_EQ(token, Token::LPAR);
    else if (b == ')')
      EXPECT_EQ(token, Token::RPAR);
    else if (b >= '0' && b <= '9')
      EXPECT_EQ(token, Token::DECIMAL_VALUE) << b;
    else if (b == '_')
      EXPECT_EQ(token, Token::UNDERSCORE);
    else if (simple_symbol_char(b))
      EXPECT_EQ(token, Token::SYMBOL) << b;
    else if (b == '|')
      error = "unexpected end of file in quoted symbol";
    else if (b == '"')
      error = "unexpected end of file in string";
    else if (b == '#')
      error = "unexpected end of file after '#'";
    else if (b == ':')
      error = "unexpected end of file after ':'";
    else if (printable(b))
      error = "illegal character '" + one + "'";
    else
      error = non_printable(b, "");
    EXPECT_EQ(res.error, error) << b;
    // The end of the input has no text to compare, and a blank or ';' alone gives nothing else.
    if (error.empty() && token != Token::ENDOFFILE)
    {
      EXPECT_EQ(res.tokens.front().text, one) << b;
    }

    // Bytes from 0x80 are accepted between bars although they are illegal as a token start. For
    // '|' the input is three bars: the first two form the empty quoted symbol, which is the front
    // token, and the third opens one that never ends.
    test::LexResult quoted = lex_all("|" + one + "|");
    if (b == '|')
      EXPECT_EQ(quoted.tokens.front().text, "||");
    else if (printable(b) || b >= 0x80)
      EXPECT_EQ(quoted.tokens.front().text, "|" + one + "|") << b;
    else
      EXPECT_EQ(quoted.error, non_printable(b, " in quoted symbol")) << b;

    // Strings are stricter than quoted symbols and reject bytes from 0x80. For '"' the input is
    // three quotes: one opens the string, the other two are a doubled quote inside it, so the
    // closing quote is missing.
    test::LexResult string = lex_all("\"" + one + "\"");
    if (b == '"')
      EXPECT_EQ(string.error, "unexpected end of file in string");
    else if (printable(b))
      EXPECT_EQ(string.tokens.front().text, "\"" + one + "\"") << b;
    else
      EXPECT_EQ(string.error, non_printable(b, " in string")) << b;
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
