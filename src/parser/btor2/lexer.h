// The BTOR2 lexer: cuts text read from a stream into tokens with their line
// and column. Newlines are whitespace here; the parser knows how many tokens
// a line has. Numbers are read only in the base the parser asks for.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "parser/btor2/token.h"
#include "parser/buffered_reader.h"

namespace vorx::parser::btor2 {

class Lexer
{
 public:
  /** A position in the input; line and column count from 1. */
  using Coordinate = parser::Coordinate;

  /** What next_char returns at the end of input; bytes are 0 to 255. */
  static constexpr int s_eof = BufferedReader::s_eof;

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

  /** The next byte or s_eof. */
  int next_char() { return d_in.next_char(); }
  /** Moves back over `ch`, the byte that next_char returned last. */
  void save_char(int ch) { d_in.put_back(ch); }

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

  BufferedReader d_in;
  std::array<uint8_t, 256> d_char_classes{};
  Coordinate d_coo;
  /** The text and a NUL after it; grows, never shrinks. */
  std::vector<char> d_token_text;
  uint64_t d_token_size = 0;
  std::string d_error_msg;
};

}  // namespace vorx::parser::btor2
