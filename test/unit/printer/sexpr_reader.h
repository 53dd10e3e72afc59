// An independent reader of SMT-LIB v2.6 text for the printer tests: a
// tokenizer that enforces the lexical rules and a reader of S-expressions.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorx::test {

struct SExpr
{
  enum class Type
  {
    LIST,
    SYMBOL,  // simple or quoted; `text` holds the symbol without bars
    NUMERAL,
    BINARY,  // #b...
    HEX,     // #x...
    KEYWORD,
    STRING,
  };
  Type type = Type::LIST;
  std::string text;
  /** Whether a symbol was written between bars. */
  bool quoted = false;
  std::vector<SExpr> children;

  bool is_symbol(const std::string& s) const
  {
    return type == Type::SYMBOL && text == s;
  }
};

/**
 * Reads all S-expressions of the text. Fails (returns false and sets the
 * message) on any lexical error of SMT-LIB v2.6 and on unbalanced
 * parentheses. Reserved words are read as symbols; where they may stand is
 * for the caller to check.
 */
bool read_sexprs(const std::string& text, std::vector<SExpr>& result,
                 std::string& error);

/** The reserved words of SMT-LIB v2.6 (the reserved tokens and commands). */
bool is_smtlib_reserved(const std::string& word);

}  // namespace vorx::test
