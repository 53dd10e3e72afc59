// The lexical facts of SMT-LIB v2 symbols that both the parser and the
// printer need: which texts are simple or quoted symbols, and which words are
// reserved.
#pragma once

#include <string_view>

namespace vorx::util::smt2 {

/**
 * True when every character is a 7-bit letter, digit or one of
 * ~ ! @ $ % ^ & * _ - + = < > . ? /. The empty text is accepted and a
 * leading digit is not refused: callers that need a readable symbol test
 * those themselves.
 */
bool is_valid_symbol(std::string_view str);

/**
 * True when the text has at least two characters, starts and ends with a
 * bar and holds neither a bar nor a backslash in between.
 */
bool is_valid_quoted_symbol(std::string_view str);

/** True for the reserved words of SMT-LIB v2.6, which a simple symbol must
 * not be. */
bool is_reserved_word(std::string_view str);

}  // namespace vorx::util::smt2
