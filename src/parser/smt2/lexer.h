// The SMT-LIB v2 lexer: cuts text read from a stream into tokens with their
// line and column, and reports lexical errors as INVALID with a message.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "parser/buffered_reader.h"
#include "parser/smt2/token.h"

namespace vorx::parser::smt2 {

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
   * Sets how many characters one read requests from the stream (a size of
   * 0 is taken as 1). Called before init; the size stays for later inputs.
   */
  void configure_buffer(uint64_t size);

  /**
   * Reads the next token. After ENDOFFILE or INVALID the caller stops
   * reading until the next init.
   */
  Token next_token();

  /** Reads one byte (0 to 255), or s_eof at the end of input. */
  int next_char();

  /** The text of the current token, NUL-terminated. */
  const char* token_text() const { return d_token_text.data(); }
  std::string_view token_view() const
  {
    return {d_token_text.data(), d_token_size};
  }
  /** Start of the current token; after an error, the offending character. */
  const Coordinate& coo() const { return d_coo; }
  /** Start of the previous token. */
  const Coordinate& last_coo() const { return d_last_coo; }

  bool error() const { return !d_error_msg.empty(); }
  const std::string& error_msg() const { return d_error_msg; }

  /** "character '" + the character + "'". */
  static std::string err_char(int ch);

  /**
   * True when every character is a 7-bit letter, digit or one of
   * ~ ! @ $ % ^ & * _ - + = < > . ? /. The empty text is accepted and a
   * leading digit is not refused: callers that need a readable symbol test
   * those themselves.
   */
  static bool is_valid_symbol(const std::string& str);

  /**
   * True when the text has at least two characters, starts and ends with a
   * bar and holds neither a bar nor a backslash in between.
   */
  static bool is_valid_quoted_symbol(const std::string& str);

 private:
  static constexpr uint64_t s_token_capacity = 64;

  Token next_token_aux();
  /** Puts the character back, records the message there, gives INVALID. */
  Token error(int ch, std::string msg);
  Token error_non_printable(int ch, std::string_view where);

  /** Skips up to and including the next line feed; false on an error. */
  bool skip_comment();
  Token read_quoted_symbol();
  Token read_string();
  Token read_hash();
  Token read_keyword();
  Token read_number(int first);
  Token read_fraction();
  Token read_symbol(int first);
  Token read_illegal(int ch);

  /** Appends characters while they are of the classes. */
  void take_while(uint8_t classes);
  template <class InRun>
  void take_run(InRun in_run);
  void skip_white_space();

  void append(int ch)
  {
    if (d_token_size + 1 >= d_token_text.size()) [[unlikely]]
    {
      grow_token_text(1);
    }
    d_token_text[d_token_size++] = static_cast<char>(ch);
    d_token_text[d_token_size] = '\0';
  }
  void grow_token_text(uint64_t n);
  std::string token_string() const;
  void put_back(int ch) { d_in.put_back(ch); }

  BufferedReader d_in;
  Coordinate d_coo;
  Coordinate d_last_coo;
  /** The text and a NUL after it; grows, never shrinks. */
  std::vector<char> d_token_text;
  std::string d_error_msg;
  /** Length of the current token's text. */
  uint64_t d_token_size = 0;
};

inline int
Lexer::next_char()
{
  return d_in.next_char();
}

}  // namespace vorx::parser::smt2
