// Token values, classes and printed names.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "parser/smt2/token.h"

namespace vorx::parser::smt2 {
namespace {

// ClassSizes pairs this list with its size table by index, so the order here matters.
// ClassNamesDistinct and ClassMembership also loop over it, and a class absent from the list would
// escape their checks.
constexpr TokenClass s_all_classes[] = {
    TokenClass::LITERAL, TokenClass::RESERVED, TokenClass::COMMAND,
    TokenClass::KEYWORD, TokenClass::CORE,     TokenClass::ARRAY,
    TokenClass::BV,      TokenClass::FP,       TokenClass::REAL,
};

// Turns a token into the plain number that the tests compare with literals or use as a loop bound.
uint32_t
value(Token t)
{
  return static_cast<uint32_t>(t);
}

// The sizes decide where each class ends. COMMAND has 26 tokens, so its values run from 0x400 to
// 0x419, where SET_OPTION sits, and 0x41a is already outside. A token added to a class changes its
// size here and its end in UnsupportedValues.
TEST(Tokens, ClassSizes)
{
  // Entry i belongs to s_all_classes[i]. The index is printed on failure to tell which class is
  // off.
  const uint32_t sizes[] = {5, 12, 26, 40, 11, 3, 52, 50, 1};
  for (size_t i = 0; i < std::size(s_all_classes); ++i)
  {
    EXPECT_EQ(token_class_size(s_all_classes[i]), sizes[i]) << i;
  }
}

// Fixes the numbers themselves, so that inserting or reordering tokens inside a class shows up as
// a failure. Both ways of printing a token must yield the same text.
TEST(Tokens, PinnedValuesAndNames)
{
  struct Case
  {
    Token token;
    // For a class token this is the class bit plus the position in the class: BV_CONCAT is 0x4000
    // + 6 = 0x4006. The values 0 to 13 have no class bit.
    uint32_t value;
    const char* name;
  };
  // The first and last token of each class are listed, so a shift anywhere between them is noticed
  // at the end of the class even if the moved token has no row. The order within a class is not
  // strictly alphabetical: AUTHORS (0x801) comes before ASSERTION_STACK_LEVELS (0x802).
  const Case cases[] = {
      {Token::INVALID, 0, "<invalid token>"},
      {Token::ENDOFFILE, 1, "<eof token>"},
      {Token::PARENT, 2, "<parent token>"},
      {Token::LPAR, 3, "("},
      {Token::RPAR, 4, ")"},
      {Token::SYMBOL, 5, "<symbol token>"},
      {Token::ATTRIBUTE, 6, "<attribute token>"},
      {Token::OPEN, 7, "<open item token>"},
      {Token::TERM, 8, "<term token>"},
      {Token::FUN_APP, 9, "<function application token>"},
      {Token::LETBIND, 10, "<letbind token>"},
      {Token::PARLETBIND, 11, "<parletbind token>"},
      {Token::SORTED_VAR, 12, "<sorted_var token>"},
      {Token::SORTED_VARS, 13, "<sorted_vars token>"},
      {Token::DECIMAL_VALUE, 0x100, "<decimal value token>"},
      {Token::HEXADECIMAL_VALUE, 0x101, "<hexadecimal value token>"},
      {Token::BINARY_VALUE, 0x102, "<binary value token>"},
      {Token::STRING_VALUE, 0x103, "<string value token>"},
      {Token::REAL_VALUE, 0x104, "<real value token>"},
      {Token::BANG, 0x200, "!"},
      {Token::UNDERSCORE, 0x201, "_"},
      {Token::EXISTS, 0x205, "exists"},
      {Token::STRING, 0x20b, "STRING"},
      {Token::ASSERT, 0x400, "assert"},
      {Token::ECHO, 0x408, "echo"},
      {Token::GET_UNSAT_ASSUMPTIONS, 0x410, "get-unsat-assumptions"},
      {Token::SET_OPTION, 0x419, "set-option"},
      {Token::ALL_STATISTICS, 0x800, ":all-statistics"},
      {Token::AUTHORS, 0x801, ":authors"},
      {Token::ASSERTION_STACK_LEVELS, 0x802, ":assertion-stack-levels"},
      {Token::NAMED, 0x811, ":named"},
      {Token::PRINT_SUCCESS, 0x814, ":print-success"},
      {Token::PRODUCE_MODELS, 0x816, ":produce-models"},
      {Token::REGULAR_OUTPUT_CHANNEL, 0x81c, ":regular-output-channel"},
      {Token::SMT_LIB_VERSION, 0x81f, ":smt-lib-version"},
      {Token::STATUS, 0x823, ":status"},
      {Token::VERSION, 0x827, ":version"},
      {Token::AND, 0x1000, "and"},
      {Token::EQUAL, 0x1003, "="},
      {Token::IMPLIES, 0x1005, "=>"},
      {Token::XOR, 0x100a, "xor"},
      {Token::ARRAY, 0x2000, "Array"},
      {Token::ARRAY_STORE, 0x2002, "store"},
      {Token::BV_BITVEC, 0x4000, "BitVec"},
      {Token::BV_VALUE, 0x4001, "<bvX token>"},
      {Token::BV_ADD, 0x4002, "bvadd"},
      {Token::BV_CONCAT, 0x4006, "concat"},
      {Token::BV_EXTRACT, 0x4007, "extract"},
      {Token::BV_LSHR, 0x4008, "bvlshr"},
      {Token::BV_REPEAT, 0x400f, "repeat"},
      {Token::BV_ROTATE_LEFT, 0x4012, "rotate_left"},
      {Token::BV_SIGN_EXTEND, 0x4018, "sign_extend"},
      {Token::BV_ZERO_EXTEND, 0x4026, "zero_extend"},
      {Token::BV_USUBO, 0x4033, "bvusubo"},
      {Token::FP_FLOATINGPOINT, 0x8000, "FloatingPoint"},
      {Token::FP_FLOAT16, 0x8001, "Float16"},
      {Token::FP_ROUNDINGMODE, 0x8005, "RoundingMode"},
      {Token::FP_RNA, 0x8006, "RNA"},
      {Token::FP_RNA_LONG, 0x8007, "roundNearestTiesToAway"},
      {Token::FP_RNE_LONG, 0x8009, "roundNearestTiesToEven"},
      {Token::FP_RTN_LONG, 0x800b, "roundTowardNegative"},
      {Token::FP_RTP_LONG, 0x800d, "roundTowardPositive"},
      {Token::FP_RTZ_LONG, 0x800f, "roundTowardZero"},
      {Token::FP_ABS, 0x8010, "fp.abs"},
      {Token::FP_EQ, 0x8013, "fp.eq"},
      {Token::FP_FP, 0x8015, "fp"},
      {Token::FP_IS_INFINITE, 0x8018, "fp.isInfinite"},
      {Token::FP_IS_NAN, 0x8019, "fp.isNaN"},
      {Token::FP_NOT_A_NUMBER, 0x8024, "NaN"},
      {Token::FP_NEG_INF, 0x8026, "-oo"},
      {Token::FP_NEG_ZERO, 0x8027, "-zero"},
      {Token::FP_POS_INF, 0x8028, "+oo"},
      {Token::FP_POS_ZERO, 0x8029, "+zero"},
      {Token::FP_ROUND_TO_INTEGRAL, 0x802b, "fp.roundToIntegral"},
      {Token::FP_TO_FP, 0x802e, "to_fp"},
      {Token::FP_TO_FP_UNSIGNED, 0x802f, "to_fp_unsigned"},
      {Token::FP_TO_SBV, 0x8030, "fp.to_sbv"},
      {Token::FP_TO_UBV, 0x8031, "fp.to_ubv"},
      {Token::REAL_DIV, 0x10000, "/"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(value(c.token), c.value) << c.name;
    EXPECT_EQ(to_string(c.token), c.name);
    // A new stream per case, so that out.str() holds the text of this token alone.
    std::ostringstream out;
    out << c.token;
    EXPECT_EQ(out.str(), c.name);
  }
}

TEST(Tokens, UnsupportedValues)
{
  // Most of these are the first value past the end of a class, such as 0x105 after the five
  // literals 0x100 to 0x104; 14 follows SORTED_VARS in the same way. Of the rest, 0xff lies just
  // below the first class, 0x300 has two class bits set at once, and 0x20000 and 0x80000000 have a
  // bit above the REAL class.
  const uint32_t values[] = {14,      0xff,   0x105,   0x20c,     0x41a,
                             0x828,   0x100b, 0x2003,  0x4034,    0x8032,
                             0x10001, 0x300,  0x20000, 0x80000000};
  for (uint32_t v : values)
  {
    EXPECT_EQ(to_string(static_cast<Token>(v)), "<unsupported token>") << v;
  }
}

// Every class token has a name of its own, and the names of the theory and
// command classes are the texts they stand for (no "<...>" placeholders but
// BV_VALUE's).
TEST(Tokens, ClassNamesDistinct)
{
  // Shared by all classes, so a name used in two different classes fails just like a repetition
  // within one.
  std::set<std::string> seen;
  for (TokenClass cls : s_all_classes)
  {
    for (uint32_t i = 0; i < token_class_size(cls); ++i)
    {
      // Positions start at 0 and end at the class size minus one, so the loop reaches every token
      // of the class without naming it.
      const Token t = class_token(cls, i);
      const std::string name = to_string(t);
      EXPECT_NE(name, "<unsupported token>");
      // insert() reports false in second when the name was already in the set.
      EXPECT_TRUE(seen.insert(name).second) << name;
      // The length check keeps a bare "<" from counting as a placeholder, since that would be an
      // operator's own text.
      const bool placeholder = name.front() == '<' && name.size() > 1;
      // Comparing two booleans checks both directions: a literal without a placeholder fails, and
      // so does a placeholder in another class, BV_VALUE excepted.
      EXPECT_EQ(placeholder, cls == TokenClass::LITERAL || t == Token::BV_VALUE)
          << name;
      // Again both directions: keywords must start with a colon and no other class token may.
      EXPECT_EQ(name.front() == ':', cls == TokenClass::KEYWORD) << name;
    }
  }
}

TEST(Tokens, ClassMembership)
{
  EXPECT_TRUE(is_token_class(Token::ASSERT, TokenClass::COMMAND));
  EXPECT_FALSE(is_token_class(Token::ASSERT, TokenClass::KEYWORD));
  EXPECT_FALSE(is_token_class(Token::REAL_DIV, TokenClass::FP));
  EXPECT_TRUE(is_token_class(Token::REAL_DIV, TokenClass::REAL));
  // Classes can be combined with |, and a token passes if it belongs to one of them. FP_ADD below
  // belongs to neither and is refused.
  EXPECT_TRUE(is_token_class(Token::BV_ADD, TokenClass::CORE | TokenClass::BV));
  EXPECT_FALSE(
      is_token_class(Token::FP_ADD, TokenClass::CORE | TokenClass::BV));
  // The special tokens from INVALID (0) to SORTED_VARS (13) lie below the first class bit, so no
  // class may claim them.
  for (uint32_t v = 0; v <= value(Token::SORTED_VARS); ++v)
  {
    for (TokenClass cls : s_all_classes)
    {
      EXPECT_FALSE(is_token_class(static_cast<Token>(v), cls)) << v;
    }
  }
  // Each class token is in its own class only.
  for (TokenClass cls : s_all_classes)
  {
    for (uint32_t i = 0; i < token_class_size(cls); ++i)
    {
      for (TokenClass other : s_all_classes)
      {
        EXPECT_EQ(is_token_class(class_token(cls, i), other), cls == other);
      }
    }
  }
}

}  // namespace
}  // namespace vorx::parser::smt2
