// Runs the lexer over a whole text and collects what it reports.
#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "parser/smt2/lexer.h"

namespace vorx::parser::smt2::test {

struct Lexed
{
  Token token;
  std::string text;
  uint64_t line;
  uint64_t col;
  bool operator==(const Lexed&) const = default;
};

inline std::ostream&
operator<<(std::ostream& out, const Lexed& l)
{
  return out << l.token << " '" << l.text << "' " << l.line << ":" << l.col;
}

struct LexResult
{
  std::vector<Lexed> tokens;  // up to and including ENDOFFILE or INVALID
  std::string error;
};

/** Lexes the text through a buffer of the given size. */
inline LexResult
lex_all(std::string_view input, uint64_t buf_size = 1024)
{
  std::istringstream in{std::string(input)};
  Lexer lexer;
  lexer.configure_buffer(buf_size);
  lexer.init(&in);
  LexResult res;
  for (;;)
  {
    Token t = lexer.next_token();
    res.tokens.push_back(
        {t, lexer.token_text(), lexer.coo().line, lexer.coo().col});
    if (t == Token::ENDOFFILE) break;
    if (t == Token::INVALID)
    {
      res.error = lexer.error_msg();
      break;
    }
  }
  return res;
}

/** Buffer sizes that put every token boundary at a refill somewhere. */
inline constexpr uint64_t s_buffer_sizes[] = {1, 2, 3, 7, 1024};

}  // namespace vorx::parser::smt2::test
