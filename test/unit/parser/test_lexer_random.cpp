// Random token sequences: the generator knows which tokens it wrote and
// where, so the lexer's stream must give them back exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lex_all.h"

namespace vorx::parser::smt2 {
namespace {

using test::Lexed;

// Writes a random script and records, token by token, the kind, text and start position that the
// lexer has to report. generate() alternates separate() and make_token(), and everything goes
// through write(), which appends to the text and moves the line and column along with it. The
// round-trip test then lexes the finished text once per buffer size and compares the streams. The
// seed fixes the draws, so a failing seed can be run again.
class ScriptGenerator
{
 public:
  explicit ScriptGenerator(uint32_t seed) : d_rng(seed) {}

  /** Appends n tokens with separators; returns what the lexer must see. */
  std::vector<Lexed> generate(size_t n)
  {
    std::vector<Lexed> expected;
    for (size_t i = 0; i < n; ++i)
    {
      // Writes nothing before the first token, as the text is still empty, so that token starts at
      // 1, 1.
      separate();
      std::string text;
      Token token = make_token(text);
      // Must come before write(), which moves d_line and d_col past the token.
      expected.push_back({token, text, d_line, d_col});
      write(text);
    }
    // The end of the input is thus expected sometimes right after the last token and sometimes
    // after a separator.
    if (pick(2)) separate();
    expected.push_back({Token::ENDOFFILE, "", d_line, d_col});
    return expected;
  }

  const std::string& text() const { return d_text; }

 private:
  size_t pick(size_t n) { return d_rng() % n; }

  char pick_of(const std::string& chars) { return chars[pick(chars.size())]; }

  void write(const std::string& s)
  {
    // Columns count bytes, and only a line feed starts a new line: after "\r\n" the position is
    // column 1 of the next line.
    for (char c : s)
    {
      d_text += c;
      if (c == '\n')
      {
        ++d_line;
        d_col = 1;
      }
      else
      {
        ++d_col;
      }
    }
  }

  // Every token is followed by white space or a comment, so no two merge.
  void separate()
  {
    // The comment holds a bar, a quote and a '#' that must not open tokens. It needs its final
    // line feed, or it would swallow the next token.
    static const std::string seps[] = {" ",    "\n", "\t",
                                       "\r\n", "  ", " ; note (|\"#\xff\n"};
    if (!d_text.empty()) write(seps[pick(std::size(seps))]);
  }

  std::string digits(size_t max, const std::string& alphabet)
  {
    std::string s;
    // n is drawn once in the initializer, giving 1 to max characters and never an empty string.
    for (size_t i = 0, n = 1 + pick(max); i < n; ++i) s += pick_of(alphabet);
    return s;
  }

  Token make_token(std::string& text)
  {
    static const std::string dec = "0123456789";
    static const std::string sym = "abcxyzABZ~!@$%^&*_-+=<>.?/0123456789";
    switch (pick(11))
    {
      case 0: text = "("; return Token::LPAR;
      case 1: text = ")"; return Token::RPAR;
      case 2:
        // The first character is never a digit or '_', so the text cannot be read as a number or
        // as the lone underscore token.
        text = std::string(1, pick_of("abz~!@$%^&*-+=<>.?/")) + digits(8, sym);
        return Token::SYMBOL;
      case 3: text = "_"; return Token::UNDERSCORE;
      case 4: text = ":" + digits(8, sym); return Token::ATTRIBUTE;
      case 5:
        // No leading zeros, because the lexer splits "007" into three tokens.
        text = pick(4) == 0 ? "0" : pick_of("123456789") + digits(20, dec);
        return Token::DECIMAL_VALUE;
      case 6:
        text = (pick(2) ? "0" : pick_of("123456789") + digits(5, dec)) + "."
               + digits(6, dec);
        return Token::REAL_VALUE;
      case 7:
        text = "#x" + digits(16, "0123456789abcdefABCDEF");
        return Token::HEXADECIMAL_VALUE;
      case 8: text = "#b" + digits(32, "01"); return Token::BINARY_VALUE;
      case 9: {
        text = "|";
        for (size_t i = 0, n = pick(10); i < n; ++i)
        {
          // The bar is missing from the pool as it would close the symbol early.
          text += pick_of(" \t\n\r()\"#;:az\\\xc3\xa9\xff");
        }
        text += "|";
        return Token::SYMBOL;
      }
      default: {
        text = "\"";
        for (size_t i = 0, n = pick(10); i < n; ++i)
        {
          // A quote is added only as a pair, since a single one would end the string. Bytes from
          // 0x80 are absent because strings reject them.
          if (pick(5) == 0)
            text += "\"\"";
          else
            text += pick_of(" \t\n\r()|#;:az\\");
        }
        text += "\"";
        return Token::STRING_VALUE;
      }
    }
  }

  std::mt19937 d_rng;
  std::string d_text;
  uint64_t d_line = 1;
  uint64_t d_col = 1;
};

TEST(LexerRandom, RoundTrip)
{
  for (uint32_t seed = 1; seed <= 20; ++seed)
  {
    ScriptGenerator gen(seed);
    const std::vector<Lexed> expected = gen.generate(300);
    for (uint64_t size : test::s_buffer_sizes)
    {
      test::LexResult res = test::lex_all(gen.text(), size);
      ASSERT_EQ(res.tokens, expected) << "seed " << seed << " buffer " << size;
    }
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
