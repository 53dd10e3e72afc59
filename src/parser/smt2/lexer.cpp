#include "parser/smt2/lexer.h"

#include <algorithm>
#include <cstring>

#include "parser/smt2/character_classes.h"
#include "util/smt2_symbol.h"

namespace vorx::parser::smt2 {

namespace {

using CC = CharacterClasses;

bool
is_class(int ch, uint8_t classes)
{
  return ch != Lexer::s_eof && CC::is(static_cast<unsigned char>(ch), classes);
}

}  // namespace

Lexer::Lexer() : d_token_text(s_token_capacity, '\0')
{
}

void
Lexer::grow_token_text(uint64_t n)
{
  d_token_text.resize(std::max(2 * d_token_text.size(), d_token_size + n + 1));
}

std::string
Lexer::token_string() const
{
  return std::string(token_view());
}

void
Lexer::init(std::istream* istream)
{
  d_in.init(istream);
  d_coo = d_last_coo = Coordinate();
}

void
Lexer::configure_buffer(uint64_t size)
{
  d_in.configure(size);
}

Token
Lexer::next_token()
{
  d_last_coo = d_coo;
  return next_token_aux();
}

Token
Lexer::error(int ch, std::string msg)
{
  if (!d_in.put_back_pending) put_back(ch);
  d_coo = d_in.cur;
  d_error_msg = std::move(msg);
  return Token::INVALID;
}

Token
Lexer::error_non_printable(int ch, std::string_view where)
{
  std::string msg = "illegal (non-printable) character (code ";
  msg += std::to_string(ch);
  msg += ')';
  msg += where;
  return error(ch, std::move(msg));
}

std::string
Lexer::err_char(int ch)
{
  std::string res = "character '";
  res += static_cast<char>(ch);
  res += '\'';
  return res;
}

template <class InRun>
void
Lexer::take_run(InRun in_run)
{
  // Scans within the buffer and copies the run as it goes. The character
  // after the run is left unread, which is what reading and putting it back
  // would leave. No run holds a line feed or the end mark (0xff is of no
  // class), so the scan stops at the end of the input.
  for (;;)
  {
    const unsigned char* buf = d_in.buffer.data();
    const uint64_t start = d_in.idx;
    const uint64_t len = d_in.len;
    // Room for the rest of the buffer: no test per character.
    if (d_token_size + (len - start) >= d_token_text.size())
    {
      grow_token_text(len - start);
    }
    char* dst = d_token_text.data() + d_token_size;
    uint64_t i = start;
    for (; i < len && in_run(buf[i]); ++i)
    {
      *dst++ = static_cast<char>(buf[i]);
    }
    *dst = '\0';
    d_token_size += i - start;
    d_in.cur.col += i - start;
    d_in.idx = i;
    if (i < len) return;
    d_in.fill();
  }
}

void
Lexer::take_while(uint8_t classes)
{
  take_run([classes](unsigned char c) { return CC::is(c, classes); });
}

void
Lexer::skip_white_space()
{
  for (;;)
  {
    const unsigned char* buf = d_in.buffer.data();
    const uint64_t len = d_in.len;
    uint64_t i = d_in.idx;
    uint64_t line = d_in.cur.line, col = d_in.cur.col;
    for (; i < len; ++i)
    {
      const unsigned char c = buf[i];
      // Most often the first byte already starts the token.
      if (c > ' ') break;
      if (c == ' ' || c == '\t' || c == '\r')
      {
        ++col;
        continue;
      }
      if (c != '\n') break;
      d_in.last_col = col;
      ++line;
      col = 1;
    }
    // The next token starts here. Both coordinates are written from the
    // registers: copying d_in.cur right after these stores would stall.
    d_in.cur.line = d_coo.line = line;
    d_in.cur.col = d_coo.col = col;
    d_in.idx = i;
    if (i < len) return;
    d_in.fill();
  }
}

Token
Lexer::next_token_aux()
{
  d_token_size = 0;
  d_token_text[0] = '\0';
  for (;;)
  {
    skip_white_space();
    int ch = next_char();
    switch (ch)
    {
      case ';':
        if (!skip_comment()) return Token::INVALID;
        continue;
      case s_eof: return Token::ENDOFFILE;
      case '(': append(ch); return Token::LPAR;
      case ')': append(ch); return Token::RPAR;
      case '|': return read_quoted_symbol();
      case '"': return read_string();
      case '#': return read_hash();
      case ':': return read_keyword();
      default:
        if (is_class(ch, CC::DIGIT_CHAR)) return read_number(ch);
        if (is_class(ch, CC::SYMBOL_CHAR)) return read_symbol(ch);
        return read_illegal(ch);
    }
  }
}

bool
Lexer::skip_comment()
{
  for (;;)
  {
    // Up to the end mark, if it is in the buffer: a 0xff byte before it
    // belongs to the comment.
    const uint64_t limit =
        d_in.end_idx == BufferedReader::s_no_end ? d_in.len : d_in.end_idx;
    const unsigned char* begin = d_in.buffer.data() + d_in.idx;
    const void* nl = std::memchr(begin, '\n', limit - d_in.idx);
    const uint64_t n = nl == nullptr
                           ? limit - d_in.idx
                           : static_cast<uint64_t>(
                               static_cast<const unsigned char*>(nl) - begin);
    d_in.cur.col += n;
    d_in.idx += n;
    if (nl != nullptr)
    {
      next_char();
      return true;
    }
    // The end of the input ends a comment as a newline would.
    if (d_in.end_idx != BufferedReader::s_no_end) return true;
    d_in.fill();
  }
}

Token
Lexer::read_quoted_symbol()
{
  append('|');
  for (;;)
  {
    int ch = next_char();
    if (ch == s_eof)
    {
      return error(ch, "unexpected end of file in quoted symbol");
    }
    // Control bytes would let two symbols collapse into one at a NUL and
    // cannot be printed back; bytes from 0x80 are kept for UTF-8.
    if (ch < 0x80 && !is_class(ch, CC::PRINTABLE_CHAR))
    {
      return error_non_printable(ch, " in quoted symbol");
    }
    append(ch);
    if (ch == '|') return Token::SYMBOL;
  }
}

Token
Lexer::read_string()
{
  append('"');
  for (;;)
  {
    int ch = next_char();
    if (ch == s_eof) return error(ch, "unexpected end of file in string");
    if (ch == '"')
    {
      append(ch);
      ch = next_char();
      // A doubled quote stands for one quote; both stay in the text.
      if (ch == '"')
      {
        append(ch);
        continue;
      }
      put_back(ch);
      return Token::STRING_VALUE;
    }
    if (!is_class(ch, CC::PRINTABLE_CHAR))
    {
      return error_non_printable(ch, " in string");
    }
    append(ch);
  }
}

Token
Lexer::read_hash()
{
  append('#');
  int ch = next_char();
  if (ch == s_eof) return error(ch, "unexpected end of file after '#'");
  if (ch == 'b')
  {
    append(ch);
    ch = next_char();
    if (ch == s_eof) return error(ch, "unexpected end of file after '#b'");
    if (ch != '0' && ch != '1')
    {
      return error(ch, "expected '0' or '1' after '#b'");
    }
    append(ch);
    take_run([](unsigned char c) { return c == '0' || c == '1'; });
    return Token::BINARY_VALUE;
  }
  if (ch == 'x')
  {
    append(ch);
    ch = next_char();
    if (ch == s_eof) return error(ch, "unexpected end of file after '#x'");
    if (!is_class(ch, CC::HEX_CHAR))
    {
      return error(ch, "expected hexa-decimal digit after '#x'");
    }
    append(ch);
    take_while(CC::HEX_CHAR);
    return Token::HEXADECIMAL_VALUE;
  }
  return error(ch, "expected 'x' or 'b' after '#'");
}

Token
Lexer::read_keyword()
{
  append(':');
  int ch = next_char();
  if (ch == s_eof) return error(ch, "unexpected end of file after ':'");
  if (!is_class(ch, CC::KEYWORD_CHAR))
  {
    return error(ch, "unexpected " + err_char(ch) + " after ':'");
  }
  append(ch);
  take_while(CC::KEYWORD_CHAR);
  return Token::ATTRIBUTE;
}

Token
Lexer::read_number(int first)
{
  append(first);
  // A numeral has no leading zeros: "007" is three numerals.
  if (first != '0') take_while(CC::DIGIT_CHAR);
  int ch = next_char();
  if (ch == '.')
  {
    append(ch);
    return read_fraction();
  }
  put_back(ch);
  return Token::DECIMAL_VALUE;
}

Token
Lexer::read_fraction()
{
  int ch = next_char();
  if (ch == s_eof)
  {
    return error(ch, "unexpected end of file after '" + token_string() + "'");
  }
  if (!is_class(ch, CC::DIGIT_CHAR))
  {
    return error(ch, "expected decimal digit after '" + token_string() + "'");
  }
  append(ch);
  take_while(CC::DIGIT_CHAR);
  return Token::REAL_VALUE;
}

Token
Lexer::read_symbol(int first)
{
  append(first);
  take_while(CC::SYMBOL_CHAR);
  if (d_token_size == 1 && first == '_') return Token::UNDERSCORE;
  return Token::SYMBOL;
}

Token
Lexer::read_illegal(int ch)
{
  if (is_class(ch, CC::PRINTABLE_CHAR))
  {
    return error(ch, "illegal " + err_char(ch));
  }
  return error_non_printable(ch, "");
}

bool
Lexer::is_valid_symbol(const std::string& str)
{
  return util::smt2::is_valid_symbol(str);
}

bool
Lexer::is_valid_quoted_symbol(const std::string& str)
{
  return util::smt2::is_valid_quoted_symbol(str);
}

}  // namespace vorx::parser::smt2
