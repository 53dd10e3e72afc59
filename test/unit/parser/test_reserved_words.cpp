// The reserved words that the printer quotes, against the parser's own
// vocabulary of reserved words and commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/smt2/token_list.h"
#include "util/smt2_symbol.h"

namespace vorx::parser::smt2 {
namespace {

TEST(ReservedWords, CoverTheParsersReservedWordsAndCommands)
{
  std::vector<std::string> words;
#define VORX_FIRST(cls, name, text) words.push_back(text);
#define VORX_NEXT(name, text) words.push_back(text);
  VORX_SMT2_RESERVED_TOKENS(VORX_FIRST, VORX_NEXT)
  VORX_SMT2_COMMAND_TOKENS(VORX_FIRST, VORX_NEXT)
#undef VORX_FIRST
#undef VORX_NEXT
  ASSERT_FALSE(words.empty());
  for (const std::string& w : words)
  {
    EXPECT_TRUE(util::smt2::is_reserved_word(w)) << w;
  }
  // SMT-LIB reserves words that the parser does not implement.
  for (const char* w : {"match", "declare-datatypes", "define-fun-rec"})
  {
    EXPECT_TRUE(util::smt2::is_reserved_word(w)) << w;
  }
  // Theory symbols and keywords are no reserved words.
  for (const char* w : {"true", "bvadd", "select", ":named", "Bool", "x"})
  {
    EXPECT_FALSE(util::smt2::is_reserved_word(w)) << w;
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
