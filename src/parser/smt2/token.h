// SMT-LIB v2 tokens: a class bit plus a position within the class, so that
// one bit test tells a command from a keyword or a theory symbol.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "parser/smt2/token_list.h"

namespace vorx::parser::smt2 {

namespace token_bits {
inline constexpr uint32_t NONE = 0;
inline constexpr uint32_t LITERAL = 0x100;
inline constexpr uint32_t RESERVED = 0x200;
inline constexpr uint32_t COMMAND = 0x400;
inline constexpr uint32_t KEYWORD = 0x800;
inline constexpr uint32_t CORE = 0x1000;
inline constexpr uint32_t ARRAY = 0x2000;
inline constexpr uint32_t BV = 0x4000;
inline constexpr uint32_t FP = 0x8000;
inline constexpr uint32_t REAL = 0x10000;
}  // namespace token_bits

/** Single bits; or-ed together they form a mask of classes. */
enum class TokenClass : uint32_t
{
  LITERAL = token_bits::LITERAL,
  RESERVED = token_bits::RESERVED,
  COMMAND = token_bits::COMMAND,
  KEYWORD = token_bits::KEYWORD,
  CORE = token_bits::CORE,
  ARRAY = token_bits::ARRAY,
  BV = token_bits::BV,
  FP = token_bits::FP,
  REAL = token_bits::REAL,
};

#define VORX_SMT2_TOKEN_FIRST(cls, name, text) name = token_bits::cls,
#define VORX_SMT2_TOKEN_NEXT(name, text) name,
#define VORX_SMT2_TOKEN_LIST(list) \
  list(VORX_SMT2_TOKEN_FIRST, VORX_SMT2_TOKEN_NEXT)

enum class Token : uint32_t
{
  VORX_SMT2_TOKEN_LISTS(VORX_SMT2_TOKEN_LIST)
};

#undef VORX_SMT2_TOKEN_LIST
#undef VORX_SMT2_TOKEN_NEXT
#undef VORX_SMT2_TOKEN_FIRST

constexpr TokenClass
operator|(TokenClass a, TokenClass b)
{
  return static_cast<TokenClass>(static_cast<uint32_t>(a)
                                 | static_cast<uint32_t>(b));
}

/**
 * True iff the token has a bit in common with the class, which may also be
 * a mask of several classes. Structural tokens belong to no class.
 */
constexpr bool
is_token_class(Token token, TokenClass cls)
{
  return (static_cast<uint32_t>(token) & static_cast<uint32_t>(cls)) != 0;
}

/** The number of tokens of a class. */
uint32_t token_class_size(TokenClass cls);

/** The token at a position within its class (counted from 0). */
constexpr Token
class_token(TokenClass cls, uint32_t index)
{
  return static_cast<Token>(static_cast<uint32_t>(cls) + index);
}

/** The printed name; "<unsupported token>" for a value of no token. */
std::string_view token_name(Token token);

std::string to_string(Token token);

std::ostream& operator<<(std::ostream& out, Token token);

}  // namespace vorx::parser::smt2
