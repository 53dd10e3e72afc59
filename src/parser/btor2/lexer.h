// The BTOR2 lexer: cuts text read from a stream into tokens with their line
// and column. Newlines are whitespace here; the parser knows how many tokens
// a line has. Numbers are read only in the base the parser asks for.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "parser/btor2/token.h"

namespace vorx::parser::btor2 {

class Lexer
{
 public:
  /** A position in the input; line and column count from 1. */
  struct Coordinate
  {
    uint64_t line = 1;
    uint64_t col = 1;
    bool operator==(const Coordinate&) const = default;
  };

  /** What next_char returns at the end of input; bytes are 0 to 255. */
  static constexpr int s_eof = -1;

  Lexer();

  /** Starts reading a new input from the stream (not owned). */
  void init(std::istream* istream);

  /**
   * Reads the next token. NUMBER_BIN, NUMBER_DEC and NUMBER_HEX read a
   * number of that kind; any other value reads a symbol or a keyword.
   */
  Token next_token(Token expected);

  /** The text of the current token, NUL-terminated. */
  const char* token_text() const { return d_token_text.data(); }
  /** Start of the current token; after an error, the offending character. */
  const Coordinate& coo() const { return d_coo; }

  bool error() const { return !d_error_msg.empty(); }
  const std::string& error_msg() const { return d_error_msg; }

  /** The pending character if any, else the next byte or s_eof. */
  int next_char();
  /** Makes the character pending and moves the read position back. */
  void save_char(int ch);

  /** "character '" + the character + "'". */
  static std::string err_char(int ch);

 private:
  enum : uint8_t
  {
    NUMBER_CHAR = 1,
    SYMBOL_CHAR = 8,
  };

  void init_char_classes();
  bool is_number_char(int ch) const
  {
    return ch >= 0
           && (d_char_classes[static_cast<unsigned char>(ch)] & NUMBER_CHAR);
  }
  bool is_symbol_char(int ch) const
  {
    return ch >= 0
           && (d_char_classes[static_cast<unsigned char>(ch)] & SYMBOL_CHAR);
  }
  /** Skips whitespace and comments; `ch` becomes the next other character. */
  void skip_blanks(int& ch);
  /** Skips up to the end of the line; the end of input stays unread. */
  void skip_comment();
  Token read_number(int ch, Token expected);
  Token read_symbol(int ch);
  /** Puts the character back unless one is pending and records the error. */
  Token error(int ch, std::string msg);

  void append(int ch)
  {
    if (d_token_size + 1 >= d_token_text.size()) [[unlikely]]
    {
      d_token_text.resize(2 * d_token_text.size());
    }
    d_token_text[d_token_size++] = static_cast<char>(ch);
  }
  void terminate_text() { d_token_text[d_token_size] = '\0'; }

  /** The stream's buffer: characters are read without a stream call each. */
  std::streambuf* d_buf = nullptr;
  std::array<uint8_t, 256> d_char_classes{};
  Coordinate d_coo;
  Coordinate d_cur;
  /** The column at which the last newline was read, to put it back. */
  uint64_t d_last_col = 1;
  /** The text and a NUL after it; grows, never shrinks. */
  std::vector<char> d_token_text;
  uint64_t d_token_size = 0;
  bool d_put_back = false;
  int d_put_back_char = 0;
  std::string d_error_msg;
};

inline int
Lexer::next_char()
{
  int ch;
  if (d_put_back)
  {
    d_put_back = false;
    ch = d_put_back_char;
  }
  else
  {
    ch = d_buf->sbumpc();
    if (ch == std::streambuf::traits_type::eof()) ch = s_eof;
  }
  if (ch == '\n')
  {
    d_last_col = d_cur.col;
    ++d_cur.line;
    d_cur.col = 1;
  }
  else
  {
    ++d_cur.col;
  }
  return ch;
}

inline void
Lexer::save_char(int ch)
{
  d_put_back = true;
  d_put_back_char = ch;
  if (ch == '\n')
  {
    --d_cur.line;
    d_cur.col = d_last_col;
  }
  else
  {
    --d_cur.col;
  }
}

}  // namespace vorx::parser::btor2
