// The character classes of SMT-LIB v2 text: one table of bit sets, indexed
// by the byte value of a character. Below the parser and the printer, which
// both classify symbol characters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorx::util {

class CharacterClasses
{
 public:
  enum : uint8_t
  {
    DIGIT_CHAR = 0x01,
    HEX_CHAR = 0x02,
    PRINTABLE_CHAR = 0x04,
    SYMBOL_CHAR = 0x08,
    QUOTED_SYMBOL_CHAR = 0x10,
    KEYWORD_CHAR = 0x20,
  };

  using Table = std::array<uint8_t, 256>;

  static constexpr const Table& get() { return s_table; }

  /** Always index with the unsigned byte value. */
  static constexpr bool is(unsigned char c, uint8_t classes)
  {
    return (s_table[c] & classes) != 0;
  }

 private:
  static constexpr Table make()
  {
    Table t{};
    auto add = [&t](unsigned char c, uint8_t bits) { t[c] |= bits; };
    for (unsigned c = 0x20; c < 0x7f; ++c)
    {
      add(c, PRINTABLE_CHAR | QUOTED_SYMBOL_CHAR);
    }
    for (unsigned char c : std::string_view("\t\n\r"))
    {
      add(c, PRINTABLE_CHAR | QUOTED_SYMBOL_CHAR);
    }
    t['|'] &= ~QUOTED_SYMBOL_CHAR;
    t['\\'] &= ~QUOTED_SYMBOL_CHAR;
    constexpr uint8_t sym = SYMBOL_CHAR | KEYWORD_CHAR;
    for (unsigned char c = '0'; c <= '9'; ++c)
      add(c, DIGIT_CHAR | HEX_CHAR | sym);
    for (unsigned char c = 'a'; c <= 'z'; ++c) add(c, sym);
    for (unsigned char c = 'A'; c <= 'Z'; ++c) add(c, sym);
    for (unsigned char c = 'a'; c <= 'f'; ++c) add(c, HEX_CHAR);
    for (unsigned char c = 'A'; c <= 'F'; ++c) add(c, HEX_CHAR);
    for (unsigned char c : std::string_view("~!@$%^&*_-+=<>.?/")) add(c, sym);
    return t;
  }

  static const Table s_table;
};

inline constexpr CharacterClasses::Table CharacterClasses::s_table =
    CharacterClasses::make();

}  // namespace vorx::util
