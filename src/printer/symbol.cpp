#include "printer/symbol.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "parser/smt2/lexer.h"
#include "printer/exception.h"

namespace vorx::printer {

namespace {

// Reserved words of SMT-LIB v2.6: the reserved tokens, "match" and every
// command name. Theory symbols are not among them: quoting cannot tell
// |true| from true.
constexpr std::string_view s_reserved[] = {
    "!",
    "_",
    "as",
    "BINARY",
    "DECIMAL",
    "exists",
    "HEXADECIMAL",
    "forall",
    "let",
    "match",
    "NUMERAL",
    "par",
    "STRING",
    "assert",
    "check-sat",
    "check-sat-assuming",
    "declare-const",
    "declare-datatype",
    "declare-datatypes",
    "declare-fun",
    "declare-sort",
    "define-fun",
    "define-fun-rec",
    "define-funs-rec",
    "define-sort",
    "echo",
    "exit",
    "get-assertions",
    "get-assignment",
    "get-info",
    "get-model",
    "get-option",
    "get-proof",
    "get-unsat-assumptions",
    "get-unsat-core",
    "get-value",
    "pop",
    "push",
    "reset",
    "reset-assertions",
    "set-info",
    "set-logic",
    "set-option",
};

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
  if (parser::smt2::Lexer::is_valid_quoted_symbol(symbol))
  {
    return symbol.substr(1, symbol.size() - 2);
  }
  return symbol;
}

bool
is_reserved_word(const std::string& symbol)
{
  return std::find(std::begin(s_reserved), std::end(s_reserved), symbol)
         != std::end(s_reserved);
}

void
write_symbol(std::ostream& out, const std::string& symbol)
{
  using parser::smt2::Lexer;
  if (symbol.empty())
  {
    out << "||";
    return;
  }
  const bool digit_first = symbol[0] >= '0' && symbol[0] <= '9';
  if (Lexer::is_valid_symbol(symbol) && !digit_first
      && !is_reserved_word(symbol))
  {
    out << symbol;
    return;
  }
  // A backslash never reads back inside bars, so it fails like a bar does.
  for (char c : symbol)
  {
    if (is_forbidden_char(static_cast<unsigned char>(c))) throw_invalid(symbol);
  }
  if (Lexer::is_valid_quoted_symbol(symbol))
  {
    out << symbol;
    return;
  }
  if (symbol.find('|') != std::string::npos) throw_invalid(symbol);
  out << '|' << symbol << '|';
}

}  // namespace vorx::printer
