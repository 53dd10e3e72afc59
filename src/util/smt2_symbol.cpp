/*
 * Classifies symbol texts by a character table, by their enclosing bars and by a word list. The
 * three tests are independent: "let" passes is_valid_symbol although is_reserved_word is true for
 * it, so a caller deciding whether a name can stand without bars needs both.
 */
#include "util/smt2_symbol.h"

#include <algorithm>
#include <iterator>

#include "util/character_classes.h"

namespace vorx::util::smt2 {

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

}  // namespace

bool
is_valid_symbol(std::string_view str)
{
  return std::all_of(str.begin(), str.end(), [](char c) {
    // Bytes from 0x80 up have no bits in the table, so non-ASCII text is refused.
    return CharacterClasses::is(static_cast<unsigned char>(c),
                                CharacterClasses::SYMBOL_CHAR);
  });
}

bool
is_valid_quoted_symbol(std::string_view str)
{
  // The size test comes first: front and back need a non-empty text, and a lone "|" would
  // otherwise count as both bars.
  if (str.size() < 2 || str.front() != '|' || str.back() != '|') return false;
  // "||" has an empty middle and passes; "|a|b|" does not.
  return str.substr(1, str.size() - 2).find_first_of("|\\")
         == std::string_view::npos;
}

bool
is_reserved_word(std::string_view str)
{
  // The match is exact and case-sensitive: "NUMERAL" is reserved, "numeral" is not.
  return std::find(std::begin(s_reserved), std::end(s_reserved), str)
         != std::end(s_reserved);
}

}  // namespace vorx::util::smt2
