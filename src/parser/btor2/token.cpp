/*
 * Turns tokens into printable text by indexing a table that is built from the same keyword list as
 * the enum, so the two stay in step.
 */
#include "parser/btor2/token.h"

#include <array>

namespace vorx::parser::btor2 {

namespace {

#define VORX_BTOR2_TOKEN_TEXT(name, text) text,

// The six leading texts must follow the order of the structural enumerators in Token.
constexpr std::array<std::string_view, s_num_tokens> s_names = {
    "<invalid token>",
    "<eof token>",
    "<decimal number token>",
    "<binary number token>",
    "<hex number token>",
    "<symbol token>",
    VORX_BTOR2_KEYWORDS(VORX_BTOR2_TOKEN_TEXT)};

#undef VORX_BTOR2_TOKEN_TEXT

// Pins token positions: adding, removing or moving a keyword can break these checks and calls for
// new numbers.
static_assert(s_first_keyword == 6 && s_num_tokens == 77);
static_assert(static_cast<uint32_t>(Token::OUTPUT) == 37);
static_assert(static_cast<uint32_t>(Token::SORT) == 54);
static_assert(static_cast<uint32_t>(Token::SREM) == 58);

}  // namespace

std::string_view
token_name(Token token)
{
  const auto i = static_cast<uint32_t>(token);
  // The bound check covers integers cast to Token that lie outside the table.
  return i < s_num_tokens ? s_names[i] : "<unsupported token>";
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

}  // namespace vorx::parser::btor2
