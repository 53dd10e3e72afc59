// The SMT-LIB v2 lexer. For now it holds only the two symbol tests that the
// printer uses to decide whether a symbol needs bars.
#pragma once

#include <string>

namespace vorx::parser::smt2 {

class Lexer
{
 public:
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
};

}  // namespace vorx::parser::smt2
