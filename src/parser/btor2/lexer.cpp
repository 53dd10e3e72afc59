#include "parser/btor2/lexer.h"

#include <string_view>
#include <unordered_map>

namespace vorx::parser::btor2 {

namespace {

// Function-local constants: no lexer may see them half built, whatever the
// order in which the library's static objects come to life.

/** The 94 visible ASCII characters, then space, tab, CR and newline. */
constexpr std::string_view
printable_ascii_chars()
{
  return "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
         "abcdefghijklmnopqrstuvwxyz{|}~ \t\r\n";
}

constexpr std::string_view
letter_chars()
{
  return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
}

constexpr std::string_view
number_chars()
{
  return "-0123456789";
}

/** Visible punctuation but ',' and ';'. */
constexpr std::string_view
extra_symbol_chars()
{
  return "!\"#$%&'()*+-./:<=>?@[\\]^_`{|}~";
}

static_assert(printable_ascii_chars().size() == 98);

const std::unordered_map<std::string_view, Token>&
keywords()
{
#define VORX_BTOR2_KEYWORD_ENTRY(name, text) {text, Token::name},
  static const std::unordered_map<std::string_view, Token> s_str2token = {
      VORX_BTOR2_KEYWORDS(VORX_BTOR2_KEYWORD_ENTRY)};
#undef VORX_BTOR2_KEYWORD_ENTRY
  return s_str2token;
}

bool
is_printable(int ch)
{
  return (ch >= 33 && ch <= 126) || ch == ' ' || ch == '\t' || ch == '\r'
         || ch == '\n';
}

bool
is_white_space(int ch)
{
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

bool
is_binary_digit(int ch)
{
  return ch == '0' || ch == '1';
}

bool
is_hex_digit(int ch)
{
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')
         || (ch >= 'A' && ch <= 'F');
}

constexpr uint64_t s_token_capacity = 64;

}  // namespace

Lexer::Lexer() : d_token_text(s_token_capacity, '\0')
{
  init_char_classes();
}

void
Lexer::init_char_classes()
{
  for (unsigned char c : number_chars())
  {
    d_char_classes[c] |= NUMBER_CHAR | SYMBOL_CHAR;
  }
  for (unsigned char c : letter_chars())
  {
    d_char_classes[c] |= SYMBOL_CHAR;
  }
  for (unsigned char c : extra_symbol_chars())
  {
    d_char_classes[c] |= SYMBOL_CHAR;
  }
}

void
Lexer::init(std::istream* istream)
{
  d_in.init(istream);
  d_coo = Coordinate{};
}

Token
Lexer::next_token(Token expected)
{
  d_token_size = 0;
  int ch = 0;
  skip_blanks(ch);
  if (ch == s_eof)
  {
    terminate_text();
    return Token::ENDOFFILE;
  }
  if (expected == Token::NUMBER_BIN || expected == Token::NUMBER_DEC
      || expected == Token::NUMBER_HEX)
  {
    return read_number(ch, expected);
  }
  return read_symbol(ch);
}

void
Lexer::skip_blanks(int& ch)
{
  for (;;)
  {
    d_coo = d_in.cur;
    ch = next_char();
    if (ch == ';')
    {
      skip_comment();
    }
    else if (!is_white_space(ch))
    {
      return;
    }
  }
}

void
Lexer::skip_comment()
{
  int ch;
  do
  {
    ch = next_char();
  } while (ch != '\n' && ch != s_eof);
  // The end of input ends a comment as a newline would: a last line that
  // is a comment is no error.
  if (ch == s_eof)
  {
    save_char(ch);
  }
}

Token
Lexer::read_number(int ch, Token expected)
{
  bool (*in_number)(int) = is_hex_digit;
  const char* msg = "expected hex number";
  if (expected == Token::NUMBER_BIN)
  {
    in_number = is_binary_digit;
    msg = "expected binary number";
  }
  else if (expected == Token::NUMBER_DEC)
  {
    in_number = nullptr;
    msg = "expected decimal number";
  }
  while (in_number ? in_number(ch) : is_number_char(ch))
  {
    append(ch);
    ch = next_char();
  }
  save_char(ch);
  terminate_text();
  if (d_token_size == 0)
  {
    return error(ch, msg);
  }
  return expected;
}

Token
Lexer::read_symbol(int ch)
{
  if (!is_symbol_char(ch))
  {
    terminate_text();
    if (!is_printable(ch))
    {
      return error(ch, "illegal (non-printable) character (code "
                           + std::to_string(ch) + ")");
    }
    return error(ch, "illegal " + err_char(ch));
  }
  while (is_symbol_char(ch))
  {
    append(ch);
    ch = next_char();
  }
  save_char(ch);
  terminate_text();
  const auto& table = keywords();
  auto it = table.find(std::string_view(d_token_text.data(), d_token_size));
  return it == table.end() ? Token::SYMBOL : it->second;
}

Token
Lexer::error(int ch, std::string msg)
{
  if (!d_in.put_back_pending)
  {
    save_char(ch);
  }
  d_coo = d_in.cur;
  d_error_msg = std::move(msg);
  return Token::INVALID;
}

std::string
Lexer::err_char(int ch)
{
  return std::string("character '") + static_cast<char>(ch) + "'";
}

}  // namespace vorx::parser::btor2
