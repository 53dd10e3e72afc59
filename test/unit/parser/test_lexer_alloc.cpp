// Lexing allocates nothing per token once the token buffer has grown.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>

#include "common/failing_allocator.h"
#include "parser/smt2/lexer.h"

namespace vorx::parser::smt2 {
namespace {

// Lexes one script twice with the same lexer and expects the second pass to allocate nothing,
// since the first has already grown what the lexer keeps.
uint64_t
lex_counting(Lexer& lexer, std::istringstream& in)
{
  // The previous pass ran into the end of the input, and seekg does nothing while the fail bit is
  // set, so the state is cleared first.
  in.clear();
  in.seekg(0);
  lexer.init(&in);
  test::FailingAllocator::arm(0);
  uint64_t tokens = 0;
  Token t;
  while ((t = lexer.next_token()) != Token::ENDOFFILE && t != Token::INVALID)
  {
    ++tokens;
  }
  uint64_t allocations = test::FailingAllocator::disarm();
  EXPECT_EQ(t, Token::ENDOFFILE);
  // Each of the 200 rounds writes 31 tokens, 6200 in all, so a pass that stopped early is noticed.
  EXPECT_GT(tokens, 1000u);
  return allocations;
}

TEST(LexerAlloc, NoAllocationPerToken)
{
  std::string script;
  for (int i = 0; i < 200; ++i)
  {
    script += "(declare-const |x " + std::to_string(i) + "| (_ BitVec 32))\n";
    script += "(assert (= (bvadd x #x0000ffff #b0101) 12.5 \"s\"\"t\")) ; c\n";
    script += "(set-info :status sat) (a_symbol_longer_than_small_strings)\n";
  }
  std::istringstream in(script);
  Lexer lexer;
  // The counter works at all.
  test::FailingAllocator::arm(0);
  ::operator delete(::operator new(16));
  ASSERT_EQ(test::FailingAllocator::disarm(), 1u);
  lex_counting(lexer, in);
  EXPECT_EQ(lex_counting(lexer, in), 0u);
}

}  // namespace
}  // namespace vorx::parser::smt2
