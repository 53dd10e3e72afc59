#include "parser/smt2/lexer.h"

#include <algorithm>

#include "parser/smt2/character_classes.h"

namespace vorx::parser::smt2 {

namespace {

using CC = CharacterClasses;

bool
is_class(int ch, uint8_t classes)
{
  return ch != Lexer::s_eof && CC::is(static_cast<unsigned char>(ch), classes);
}

}  // namespace

Lexer::Lexer() : d_buffer(d_buf_size + 1, 0) {}

void
Lexer::init(std::istream* istream)
{
  d_istream = istream;
  d_buf_idx = d_buf_len = 0;
  d_end_idx             = s_no_end;
  d_put_back            = false;
  d_coo = d_cur = d_last_coo = Coordinate();
  d_last_col                 = 1;
}

void
Lexer::configure_buffer(uint64_t size)
{
  // A read of no characters could never reach the end of the input.
  d_buf_size = std::max<uint64_t>(size, 1);
  d_buffer.assign(d_buf_size + 1, 0);
  d_buf_idx = d_buf_len = 0;
  d_end_idx             = s_no_end;
}

void
Lexer::fill_buffer()
{
  uint64_t n = 0;
  if (d_istream != nullptr)
  {
    d_istream->read(reinterpret_cast<char*>(d_buffer.data()),
                    static_cast<std::streamsize>(d_buf_size));
    n = static_cast<uint64_t>(d_istream->gcount());
  }
  d_buf_idx = 0;
  d_buf_len = n;
  d_end_idx = s_no_end;
  // A short read means the stream is done (or failed): mark the end.
  if (n < d_buf_size)
  {
    d_buffer[n] = s_end_mark;
    d_end_idx   = n;
    d_buf_len   = n + 1;
  }
}

void
Lexer::put_back(int ch)
{
  --d_buf_idx;
  d_put_back = true;
  if (ch == '\n')
  {
    --d_cur.line;
    d_cur.col = d_last_col;
    return;
  }
  --d_cur.col;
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
  if (!d_put_back) put_back(ch);
  d_coo       = d_cur;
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

void
Lexer::take_while(uint8_t classes)
{
  int ch;
  while (is_class(ch = next_char(), classes))
  {
    append(ch);
  }
  put_back(ch);
}

Token
Lexer::next_token_aux()
{
  d_token_text.clear();
  for (;;)
  {
    d_coo  = d_cur;
    int ch = next_char();
    switch (ch)
    {
      case ' ':
      case '\t':
      case '\n':
      case '\r': continue;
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
    int ch = next_char();
    if (ch == '\n') return true;
    if (ch == s_eof)
    {
      error(ch, "unexpected end of file in comment");
      return false;
    }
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
    while ((ch = next_char()) == '0' || ch == '1')
    {
      append(ch);
    }
    put_back(ch);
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
  int ch = next_char();
  // A numeral has no leading zeros: "007" is three numerals.
  if (first != '0')
  {
    while (is_class(ch, CC::DIGIT_CHAR))
    {
      append(ch);
      ch = next_char();
    }
  }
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
    return error(ch, "unexpected end of file after '" + d_token_text + "'");
  }
  if (!is_class(ch, CC::DIGIT_CHAR))
  {
    return error(ch, "expected decimal digit after '" + d_token_text + "'");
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
  if (d_token_text.size() == 1 && first == '_') return Token::UNDERSCORE;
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
  return std::all_of(str.begin(), str.end(), [](char c) {
    return CC::is(static_cast<unsigned char>(c), CC::SYMBOL_CHAR);
  });
}

bool
Lexer::is_valid_quoted_symbol(const std::string& str)
{
  if (str.size() < 2 || str.front() != '|' || str.back() != '|') return false;
  for (size_t i = 1, n = str.size() - 1; i < n; ++i)
  {
    if (str[i] == '|' || str[i] == '\\') return false;
  }
  return true;
}

}  // namespace vorx::parser::smt2
