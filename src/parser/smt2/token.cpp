/*
 * Expands the token lists into one array of printed names per class and answers name and size
 * queries from them. A token value splits into a class bit, which selects the array, and a
 * position, which indexes it. A value that fits no array gets a fallback text, and an unknown
 * class has size 0.
 */
#include "parser/smt2/token.h"

#include <array>

namespace vorx::parser::smt2 {

namespace {

#define VORX_NAME_FIRST(cls, name, text) text,
#define VORX_NAME_NEXT(name, text) text,
#define VORX_NAMES(list)                          \
  constexpr std::string_view s_names_##list[] = { \
      list(VORX_NAME_FIRST, VORX_NAME_NEXT)};
VORX_SMT2_TOKEN_LISTS(VORX_NAMES)
#undef VORX_NAMES
#undef VORX_NAME_NEXT
#undef VORX_NAME_FIRST

struct ClassNames
{
  uint32_t base;
  const std::string_view* names;
  uint32_t count;
};

// The NEXT macro expands to nothing, so of a whole list only the class bit of its first entry is
// left as the base.
#define VORX_BASE_FIRST(cls, name, text) token_bits::cls
#define VORX_BASE_NEXT(name, text)
#define VORX_CLASS(list)                                            \
  ClassNames{list(VORX_BASE_FIRST, VORX_BASE_NEXT), s_names_##list, \
             static_cast<uint32_t>(std::size(s_names_##list))},
constexpr ClassNames s_classes[] = {VORX_SMT2_TOKEN_LISTS(VORX_CLASS)};
#undef VORX_CLASS
#undef VORX_BASE_NEXT
#undef VORX_BASE_FIRST

// Positions within a class stay below this, so the rest is the class bit.
constexpr uint32_t s_index_mask = 0xff;

// The base must match exactly: 0 finds the structural tokens, but a mask of several classes finds
// nothing.
const ClassNames*
find_class(uint32_t base)
{
  for (const ClassNames& c : s_classes)
  {
    if (c.base == base) return &c;
  }
  return nullptr;
}

// Values that other code compares against.
static_assert(static_cast<uint32_t>(Token::SORTED_VARS) == 13);
// Each of these assertions pins the last token of its list. An entry added or lost before it stops
// the build; a swap of earlier entries or one appended after it does not.
static_assert(static_cast<uint32_t>(Token::REAL_VALUE) == 0x104);
static_assert(static_cast<uint32_t>(Token::STRING) == 0x20b);
static_assert(static_cast<uint32_t>(Token::SET_OPTION) == 0x419);
static_assert(static_cast<uint32_t>(Token::VERSION) == 0x827);
static_assert(static_cast<uint32_t>(Token::XOR) == 0x100a);
static_assert(static_cast<uint32_t>(Token::ARRAY_STORE) == 0x2002);
static_assert(static_cast<uint32_t>(Token::BV_USUBO) == 0x4033);
static_assert(static_cast<uint32_t>(Token::FP_TO_UBV) == 0x8031);
static_assert(static_cast<uint32_t>(Token::REAL_DIV) == 0x10000);

}  // namespace

uint32_t
token_class_size(TokenClass cls)
{
  const ClassNames* c = find_class(static_cast<uint32_t>(cls));
  return c == nullptr ? 0 : c->count;
}

std::string_view
token_name(Token token)
{
  const uint32_t value = static_cast<uint32_t>(token);
  // SET_OPTION, 0x419, splits into 0x400 and position 25, the last of 26 command names. 0x41a
  // would give position 26 and so the fallback text.
  const ClassNames* c = find_class(value & ~s_index_mask);
  const uint32_t index = value & s_index_mask;
  if (c == nullptr || index >= c->count) return "<unsupported token>";
  return c->names[index];
}

std::string
to_string(Token token)
{
  return std::string(token_name(token));
}

std::ostream&
operator<<(std::ostream& out, Token token)
{
  return out << token_name(token);
}

}  // namespace vorx::parser::smt2
