#include "parser/smt2/lexer.h"

#include <array>
#include <string_view>

namespace vorx::parser::smt2 {

namespace {

constexpr std::array<bool, 256>
make_symbol_chars()
{
  std::array<bool, 256> table{};
  for (unsigned char c = '0'; c <= '9'; ++c) table[c] = true;
  for (unsigned char c = 'a'; c <= 'z'; ++c) table[c] = true;
  for (unsigned char c = 'A'; c <= 'Z'; ++c) table[c] = true;
  for (char c : std::string_view("~!@$%^&*_-+=<>.?/"))
  {
    table[static_cast<unsigned char>(c)] = true;
  }
  return table;
}

constexpr std::array<bool, 256> s_symbol_chars = make_symbol_chars();

}  // namespace

bool
Lexer::is_valid_symbol(const std::string& str)
{
  for (char c : str)
  {
    if (!s_symbol_chars[static_cast<unsigned char>(c)]) return false;
  }
  return true;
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
