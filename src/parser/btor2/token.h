// BTOR2 tokens: the structural tokens, then one token per keyword in a fixed
// order, which message texts and the operator table rely on.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace vorx::parser::btor2 {

// X(enumerator, text) for every keyword, in token order.
#define VORX_BTOR2_KEYWORDS(X)                                                 \
  X(ADD, "add")                                                                \
  X(AND, "and") X(ARRAY, "array") X(BAD, "bad") X(BITVEC, "bitvec") X(         \
      CONCAT, "concat") X(CONST, "const") X(CONSTRAINT, "constraint")          \
      X(CONSTD, "constd") X(CONSTH, "consth") X(DEC, "dec") X(EQ, "eq") X(     \
          FAIR, "fair") X(IFF, "iff") X(IMPLIES, "implies") X(INC, "inc")      \
          X(INIT, "init") X(INPUT, "input") X(ITE, "ite") X(                   \
              JUSTICE, "justice") X(MUL, "mul") X(NAND, "nand") X(NEQ, "neq")  \
              X(NEG, "neg") X(NEGO, "nego") X(NEXT, "next") X(NOR, "nor")      \
                  X(NOT, "not") X(ONE, "one") X(ONES, "ones") X(OR, "or") X(   \
                      OUTPUT, "output") X(READ, "read") X(REDAND, "redand")    \
                      X(REDOR, "redor") X(REDXOR, "redxor") X(ROL, "rol") X(   \
                          ROR, "ror") X(SADDO, "saddo") X(SDIV, "sdiv")        \
                          X(SDIVO, "sdivo") X(SEXT, "sext") X(SGT, "sgt") X(   \
                              SGTE,                                            \
                              "sgte") X(SLICE, "slice") X(SLL, "sll")          \
                              X(SLT, "slt") X(SLTE, "slte") X(SORT, "sort") X( \
                                  SMOD, "smod") X(SMULO, "smulo")              \
                                  X(SRA, "sra") X(SREM, "srem") X(SRL, "srl")  \
                                      X(SSUBO, "ssubo") X(STATE, "state")      \
                                          X(SUB, "sub") X(UADDO, "uaddo") X(   \
                                              UDIV, "udiv") X(UEXT, "uext")    \
                                              X(UGT, "ugt") X(UGTE, "ugte") X( \
                                                  ULT, "ult") X(ULTE, "ulte")  \
                                                  X(UMULO, "umulo") X(UREM,    \
                                                                      "urem")  \
                                                      X(USUBO, "usubo") X(     \
                                                          WRITE, "write")      \
                                                          X(XNOR, "xnor") X(   \
                                                              XOR, "xor")      \
                                                              X(ZERO, "zero")

// Keeps the enumerator and drops the text. The text table in the source file does the reverse with
// the same list, which is why a keyword has to be added in one place only.
#define VORX_BTOR2_TOKEN_ENUMERATOR(name, text) name,

// The values run from 0 without gaps, because they are used directly as indices into the text
// table and the operator table. A new structural token has to go before the keywords and needs its
// text at the same position in the text table, whose leading entries are written by hand.
enum class Token : uint32_t
{
  INVALID,
  ENDOFFILE,
  NUMBER_DEC,
  NUMBER_BIN,
  NUMBER_HEX,
  SYMBOL,
  VORX_BTOR2_KEYWORDS(VORX_BTOR2_TOKEN_ENUMERATOR)
};

#undef VORX_BTOR2_TOKEN_ENUMERATOR

// Relies on ADD being the first entry of the keyword list. A keyword put in front of it would have
// to be named here instead.
inline constexpr uint32_t s_first_keyword = static_cast<uint32_t>(Token::ADD);
// Relies on ZERO being the last entry: its value 76 gives 77 tokens. A keyword appended after it
// would not be counted, and the tables sized by this constant would have no slot for it.
inline constexpr uint32_t s_num_tokens = static_cast<uint32_t>(Token::ZERO) + 1;

/** The printed text; "<unsupported token>" for a value of no token. */
std::string_view token_name(Token token);

// Returns a string of its own, which can be joined with other message parts by +, as the parser's
// error texts do.
std::string to_string(Token token);

// Writes the same text as token_name, so an out-of-range value prints a placeholder.
std::ostream& operator<<(std::ostream& out, Token token);

}  // namespace vorx::parser::btor2
