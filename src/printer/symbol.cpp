/*
 * Prints a symbol bare, between bars or not at all, with every check made before the first output,
 * and strips bars so that both spellings of a symbol compare equal.
 */
#include "printer/symbol.h"

#include "printer/exception.h"
#include "util/smt2_symbol.h"

namespace vorx::printer {

namespace {

// Takes an unsigned byte because a negative char would count as below 32; bytes from 128 up pass.
bool
is_forbidden_char(unsigned char c)
{
  if (c == '\t' || c == '\n' || c == '\r') return false;
  return c < 32 || c == 127 || c == '\\';
}

[[noreturn]] void
throw_invalid(const std::string& symbol)
{
  throw Exception("invalid symbol '" + symbol
                  + "', symbol is not SMT-LIB compliant");
}

}  // namespace

std::string
symbol_identity(const std::string& symbol)
{
  if (util::smt2::is_valid_quoted_symbol(symbol))
  {
    return symbol.substr(1, symbol.size() - 2);
  }
  return symbol;
}

void
write_symbol(std::ostream& out, const std::string& symbol)
{
  using namespace util::smt2;
  if (symbol.empty())
  {
    out << "||";
    return;
  }
  // A leading digit forces bars: 3x is written as |3x|.
  const bool digit_first = symbol[0] >= '0' && symbol[0] <= '9';
  if (is_valid_symbol(symbol) && !digit_first && !is_reserved_word(symbol))
  {
    out << symbol;
    return;
  }
  // A backslash never reads back inside bars, so it fails like a bar does.
  for (char c : symbol)
  {
    if (is_forbidden_char(static_cast<unsigned char>(c))) throw_invalid(symbol);
  }
  if (is_valid_quoted_symbol(symbol))
  {
    out << symbol;
    return;
  }
  // An inner bar would end the quoting early: a|b would come out as |a|b|.
  if (symbol.find('|') != std::string::npos) throw_invalid(symbol);
  out << '|' << symbol << '|';
}

}  // namespace vorx::printer
