// Lexing allocates nothing per token once the token buffer has grown.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "parser/smt2/lexer.h"

namespace {
std::atomic<bool> s_counting{false};
std::atomic<uint64_t> s_allocations{0};
}  // namespace

// Replaced for this test binary only, so that allocations can be counted.
void*
operator new(std::size_t size)
{
  if (s_counting.load(std::memory_order_relaxed)) ++s_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void*
operator new[](std::size_t size)
{
  return operator new(size);
}

// std::stable_sort takes its buffer from these: they must pair with the
// replaced delete too.
void*
operator new(std::size_t size, const std::nothrow_t&) noexcept
{
  if (s_counting.load(std::memory_order_relaxed)) ++s_allocations;
  return std::malloc(size == 0 ? 1 : size);
}

void*
operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
  return operator new(size, tag);
}

// The replaced operator new allocates with malloc, so free is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void
operator delete(void* p) noexcept
{
  std::free(p);
}

void
operator delete[](void* p) noexcept
{
  std::free(p);
}

void
operator delete(void* p, std::size_t) noexcept
{
  std::free(p);
}

void
operator delete[](void* p, std::size_t) noexcept
{
  std::free(p);
}

void
operator delete(void* p, const std::nothrow_t&) noexcept
{
  std::free(p);
}

void
operator delete[](void* p, const std::nothrow_t&) noexcept
{
  std::free(p);
}

#pragma GCC diagnostic pop

namespace vorx::parser::smt2 {
namespace {

uint64_t
lex_counting(Lexer& lexer, std::istringstream& in)
{
  in.clear();
  in.seekg(0);
  lexer.init(&in);
  s_allocations = 0;
  s_counting = true;
  uint64_t tokens = 0;
  Token t;
  while ((t = lexer.next_token()) != Token::ENDOFFILE && t != Token::INVALID)
  {
    ++tokens;
  }
  s_counting = false;
  EXPECT_EQ(t, Token::ENDOFFILE);
  EXPECT_GT(tokens, 1000u);
  return s_allocations;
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
  s_counting = true;
  s_allocations = 0;
  ::operator delete(::operator new(16));
  s_counting = false;
  ASSERT_EQ(s_allocations, 1u);
  lex_counting(lexer, in);
  EXPECT_EQ(lex_counting(lexer, in), 0u);
}

}  // namespace
}  // namespace vorx::parser::smt2
