// Node lines: the operator table and how each operator's arguments and
// numbers are read, checked and made into a term.
#include <array>
#include <cstdint>
#include <optional>

#include "bv/bitvector.h"
#include "parser/btor2/parser.h"
#include "util/literal_check.h"

namespace vorx::parser::btor2 {

namespace {

using vorlanix::Kind;

/** How the arguments of an operator are read and checked. */
enum class OpClass : uint8_t
{
  // Must stay the default of OpInfo: table slots that make_op_table does not set, such as those of
  // numbers and symbols, keep this class and are refused by parse_operands.
  NONE,      // no operator of a node line
  CONSTANT,  // const, constd, consth
  SPECIAL,   // zero, one, ones
  INPUT,
  UNARY,        // one bit-vector argument
  BINARY,       // two bit-vector arguments of one sort
  CONCAT,       // two bit-vector arguments of any sorts
  BOOL_BINARY,  // two Boolean arguments
  EQUALITY,     // two arguments of one sort, width-1 vectors as Booleans
  ITE,
  EXTEND,  // sext, uext
  SLICE,
  READ,
  WRITE,
};

// One table entry. The kind matters where parse_operands passes it to mk_term; constants, special
// values and inputs ignore it, and parse_slice and parse_write name their kinds themselves, so
// changing those two entries alone has no effect.
struct OpInfo
{
  OpClass cls = OpClass::NONE;
  Kind kind = Kind::CONSTANT;
};

// Builds the table indexed by token value. Value initialization gives each slot the class NONE,
// and the calls below then fill in the operators of node lines. A new operator needs a line here,
// or it is refused as no operator.
constexpr std::array<OpInfo, s_num_tokens>
make_op_table()
{
  std::array<OpInfo, s_num_tokens> t{};
  auto set = [&t](Token token, OpClass cls, Kind kind = Kind::CONSTANT) {
    t[static_cast<uint32_t>(token)] = {cls, kind};
  };
  using C = OpClass;
  set(Token::CONST, C::CONSTANT);
  set(Token::CONSTD, C::CONSTANT);
  set(Token::CONSTH, C::CONSTANT);
  set(Token::ZERO, C::SPECIAL);
  set(Token::ONE, C::SPECIAL);
  set(Token::ONES, C::SPECIAL);
  set(Token::INPUT, C::INPUT);

  set(Token::DEC, C::UNARY, Kind::BV_DEC);
  set(Token::INC, C::UNARY, Kind::BV_INC);
  set(Token::NEG, C::UNARY, Kind::BV_NEG);
  set(Token::NEGO, C::UNARY, Kind::BV_NEGO);
  set(Token::NOT, C::UNARY, Kind::BV_NOT);
  set(Token::REDAND, C::UNARY, Kind::BV_REDAND);
  set(Token::REDOR, C::UNARY, Kind::BV_REDOR);
  set(Token::REDXOR, C::UNARY, Kind::BV_REDXOR);

  set(Token::ADD, C::BINARY, Kind::BV_ADD);
  set(Token::AND, C::BINARY, Kind::BV_AND);
  set(Token::NAND, C::BINARY, Kind::BV_NAND);
  set(Token::NOR, C::BINARY, Kind::BV_NOR);
  set(Token::OR, C::BINARY, Kind::BV_OR);
  set(Token::XOR, C::BINARY, Kind::BV_XOR);
  set(Token::XNOR, C::BINARY, Kind::BV_XNOR);
  set(Token::CONCAT, C::CONCAT, Kind::BV_CONCAT);
  set(Token::MUL, C::BINARY, Kind::BV_MUL);
  set(Token::SUB, C::BINARY, Kind::BV_SUB);
  set(Token::ROL, C::BINARY, Kind::BV_ROL);
  set(Token::ROR, C::BINARY, Kind::BV_ROR);
  set(Token::SDIV, C::BINARY, Kind::BV_SDIV);
  set(Token::SREM, C::BINARY, Kind::BV_SREM);
  set(Token::SMOD, C::BINARY, Kind::BV_SMOD);
  set(Token::SLT, C::BINARY, Kind::BV_SLT);
  set(Token::SLTE, C::BINARY, Kind::BV_SLE);
  set(Token::SGT, C::BINARY, Kind::BV_SGT);
  set(Token::SGTE, C::BINARY, Kind::BV_SGE);
  set(Token::SADDO, C::BINARY, Kind::BV_SADDO);
  set(Token::SSUBO, C::BINARY, Kind::BV_SSUBO);
  set(Token::SMULO, C::BINARY, Kind::BV_SMULO);
  set(Token::SDIVO, C::BINARY, Kind::BV_SDIVO);
  set(Token::UDIV, C::BINARY, Kind::BV_UDIV);
  set(Token::UREM, C::BINARY, Kind::BV_UREM);
  set(Token::ULT, C::BINARY, Kind::BV_ULT);
  set(Token::ULTE, C::BINARY, Kind::BV_ULE);
  set(Token::UGT, C::BINARY, Kind::BV_UGT);
  set(Token::UGTE, C::BINARY, Kind::BV_UGE);
  set(Token::UADDO, C::BINARY, Kind::BV_UADDO);
  set(Token::USUBO, C::BINARY, Kind::BV_USUBO);
  set(Token::UMULO, C::BINARY, Kind::BV_UMULO);
  set(Token::SLL, C::BINARY, Kind::BV_SHL);
  set(Token::SRL, C::BINARY, Kind::BV_SHR);
  set(Token::SRA, C::BINARY, Kind::BV_ASHR);

  set(Token::IFF, C::BOOL_BINARY, Kind::EQUAL);
  set(Token::IMPLIES, C::BOOL_BINARY, Kind::IMPLIES);
  set(Token::EQ, C::EQUALITY, Kind::EQUAL);
  set(Token::NEQ, C::EQUALITY, Kind::DISTINCT);
  set(Token::ITE, C::ITE, Kind::ITE);
  set(Token::SEXT, C::EXTEND, Kind::BV_SIGN_EXTEND);
  set(Token::UEXT, C::EXTEND, Kind::BV_ZERO_EXTEND);
  set(Token::SLICE, C::SLICE, Kind::BV_EXTRACT);
  set(Token::READ, C::READ, Kind::SELECT);
  set(Token::WRITE, C::WRITE, Kind::STORE);
  return t;
}

// Computed at compile time, which lets the static_assert below inspect it.
constexpr std::array<OpInfo, s_num_tokens> s_op_table = make_op_table();

/** 35 binary bit-vector operators, concat included. */
constexpr bool
has_binary_count()
{
  uint32_t n = 0;
  for (const OpInfo& info : s_op_table)
  {
    // The comparison adds 1 or 0 to the count.
    n += info.cls == OpClass::BINARY || info.cls == OpClass::CONCAT;
  }
  return n == 35;
}
// Stops the build if a binary operator is dropped from the table or filed under another class. It
// does not notice a wrong Kind.
static_assert(has_binary_count());

}  // namespace

// Handles a line that defines a term: sort id, operands, then an optional symbol. The term is
// stored only after its operands are read, so a line can't refer to itself: "5 and 1 5 5" fails on
// the unknown term 5 unless an earlier line defined it.
bool
Parser::parse_node(int64_t id, Token op)
{
  int64_t sort_id = 0;
  if (!parse_number(false, sort_id)) return false;
  auto it = d_sort_map.find(sort_id);
  if (it == d_sort_map.end())
  {
    return error("invalid sort id '" + std::to_string(sort_id) + "'");
  }
  const vorlanix::Sort sort = it->second;
  // Copied now because reading operands moves the lexer on; errors about the sort can then still
  // point at the sort id.
  const Lexer::Coordinate sort_coo = d_lexer->coo();
  vorlanix::Term term;
  if (!parse_operands(id, op, sort_id, sort, sort_coo, term)) return false;
  // Sorts and terms live in separate maps, so sort 1 and term 1 don't clash here. A repeated term
  // id keeps the earlier term and fails the line.
  if (!d_term_map.emplace(id, term).second)
  {
    return error("invalid term id '" + std::to_string(id)
                 + "', already defined");
  }
  // Consumes a trailing symbol, whose text is dropped. For an input, parse_operands has already
  // taken the symbol as the name, and this call normally finds just the end of the line.
  parse_opt_symbol();
  if (op == Token::INPUT)
  {
    d_inputs.emplace_back(id, term);
  }
  return true;
}

// Reads the operands according to the operator's class and builds the term. The order of the parse
// calls is the order of the arguments on the line and must not change. When it returns false,
// parse_node stores nothing.
bool
Parser::parse_operands(int64_t id, Token op, int64_t sort_id,
                       const vorlanix::Sort& sort,
                       const Lexer::Coordinate& sort_coo, vorlanix::Term& res)
{
  const OpInfo& info = s_op_table[static_cast<uint32_t>(op)];
  vorlanix::Term a, b, c;
  switch (info.cls)
  {
    case OpClass::NONE:
      return error("expected operator, got '"
                   + std::string(d_lexer->token_text()) + "'");
    case OpClass::CONSTANT: return parse_constant(op, sort, sort_coo, res);
    case OpClass::SPECIAL:
      if (!sort.is_bv()) return error("expected bit-vector sort", &sort_coo);
      res = op == Token::ZERO  ? d_tm.mk_bv_zero(sort)
            : op == Token::ONE ? d_tm.mk_bv_one(sort)
                               : d_tm.mk_bv_ones(sort);
      return true;
    case OpClass::INPUT: {
      // Read here and not in parse_node, because the name is needed when the constant is made. A
      // missing or empty symbol gives a constant without a name.
      const char* symbol = parse_opt_symbol();
      res = d_tm.mk_const(sort, symbol && *symbol
                                    ? std::optional<std::string>(symbol)
                                    : std::nullopt);
      return true;
    }
    case OpClass::UNARY:
      if (!parse_bv_term(a)) return false;
      res = d_tm.mk_term(info.kind, {a});
      return true;
    case OpClass::BINARY:
    case OpClass::CONCAT:
      // The || makes the first argument be read before the second and stops at the first failure,
      // so its error text is kept.
      if (!parse_bv_term(a) || !parse_bv_term(b)) return false;
      // Concatenation is exempt, as its arguments may differ in width: 8 and 4 bits make 12.
      if (info.cls == OpClass::BINARY && !check_same_sort(a, b)) return false;
      res = d_tm.mk_term(info.kind, {a, b});
      return true;
    case OpClass::BOOL_BINARY:
      if (!parse_bool_term(a) || !parse_bool_term(b)) return false;
      if (!check_same_sort(a, b)) return false;
      res = d_tm.mk_term(info.kind, {a, b});
      return true;
    case OpClass::EQUALITY:
      if (!parse_term(a)) return false;
      // Both sides are normalized before their sorts are compared, so a comparison result, which
      // is Boolean, can be equated with a width-1 input. Wider vectors and arrays stay as they
      // are.
      a = bv1_term_to_bool(a);
      if (!parse_term(b)) return false;
      b = bv1_term_to_bool(b);
      if (!check_same_sort(a, b)) return false;
      res = d_tm.mk_term(info.kind, {a, b});
      return true;
    case OpClass::ITE:
      // The condition comes first on the line, then the two branches. The branches are normalized
      // as for equality, so a choice between width-1 values gives a Boolean term.
      if (!parse_bool_term(c) || !parse_term(a)) return false;
      a = bv1_term_to_bool(a);
      if (!parse_term(b)) return false;
      b = bv1_term_to_bool(b);
      if (!check_same_sort(a, b)) return false;
      res = d_tm.mk_term(info.kind, {c, a, b});
      return true;
    case OpClass::EXTEND: {
      int64_t n = 0;
      if (!parse_bv_term(a) || !parse_number(false, n)) return false;
      const uint64_t width = sort.bv_size();
      // The number is how many bits to add, not the final width: extending 8 bits by 4 gives 12,
      // which must be the width of the declared sort.
      const uint64_t size = a.sort().bv_size() + static_cast<uint64_t>(n);
      if (size != width)
      {
        return error("expected bit-vector term of size " + std::to_string(width)
                     + ", got a bit-vector term of size "
                     + std::to_string(size));
      }
      res = d_tm.mk_term(info.kind, {a}, {static_cast<uint64_t>(n)});
      return true;
    }
    case OpClass::SLICE: return parse_slice(id, sort_id, sort, res);
    case OpClass::READ:
      if (!parse_term(a)) return false;
      if (!a.sort().is_array())
      {
        return error("expected array term, got term '"
                     + std::string(d_lexer->token_text()) + "'");
      }
      // A Boolean index is turned into a width-1 vector, so it can address an array with a width-1
      // index sort.
      if (!parse_bv_term(b)) return false;
      res = d_tm.mk_term(info.kind, {a, b});
      return true;
    case OpClass::WRITE: return parse_write(sort_id, sort, res);
  }
  return false;
}

// Makes a bit-vector value from the literal on the line. The operator alone fixes the base: the
// digits "10" mean two after const, ten after constd and sixteen after consth.
bool
Parser::parse_constant(Token op, const vorlanix::Sort& sort,
                       const Lexer::Coordinate& sort_coo, vorlanix::Term& res)
{
  const Token expected = op == Token::CONST    ? Token::NUMBER_BIN
                         : op == Token::CONSTD ? Token::NUMBER_DEC
                                               : Token::NUMBER_HEX;
  const uint8_t base = op == Token::CONST ? 2 : op == Token::CONSTD ? 10 : 16;
  // The lexer is told which kind of number to expect, since the digits alone don't show their
  // base.
  const Token token = d_lexer->next_token(expected);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  // Checked after the literal is read, so a missing or invalid literal is reported first. By then
  // the lexer has moved past the sort id, hence the saved coordinate.
  if (!sort.is_bv()) return error("expected bit-vector sort", &sort_coo);
  const std::string text = d_lexer->token_text();
  const uint64_t width = sort.bv_size();
  // A text that is no number (a decimal "1-2") has no size to compare:
  // the term manager refuses it below.
  if (util::is_valid_bv_str(text, base) && text != "-"
      && !BitVector::fits_in_size(width, text, base))
  {
    // For width 8, the decimal 256 needs nine bits and ends here, while 255 goes on to
    // mk_bv_value.
    return error("'" + text + "' of base " + std::to_string(base)
                 + " does not fit into bit-vector of size "
                 + std::to_string(width));
  }
  res = d_tm.mk_bv_value(sort, text, base);
  return true;
}

// Reads the vector, then the upper and the lower bit index, both inclusive. The id and sort id
// serve the error text only.
bool
Parser::parse_slice(int64_t id, int64_t sort_id, const vorlanix::Sort& sort,
                    vorlanix::Term& res)
{
  vorlanix::Term a;
  int64_t upper = 0, lower = 0;
  if (!parse_bv_term(a) || !parse_number(false, upper)
      || !parse_number(false, lower))
  {
    return false;
  }
  // Must come before the size is computed: with upper 3 and lower 5 the unsigned subtraction below
  // would wrap around to a huge number.
  if (upper < lower)
  {
    return error(
        "invalid indices for 'slice', expected first index to be >= second "
        "index");
  }
  const uint64_t width = sort.bv_size();
  // Indices 7 and 4 select 4 bits. Both are non-negative int64_t values, so even the largest
  // difference plus 1 is 2^63 and fits.
  const uint64_t size =
      static_cast<uint64_t>(upper) - static_cast<uint64_t>(lower) + 1;
  if (size != width)
  {
    return error("term with id " + std::to_string(id) + " has bit-vector size "
                 + std::to_string(size) + " but expected sort '"
                 + std::to_string(sort_id) + "' of size "
                 + std::to_string(width));
  }
  res = d_tm.mk_term(
      Kind::BV_EXTRACT, {a},
      {static_cast<uint64_t>(upper), static_cast<uint64_t>(lower)});
  return true;
}

// Reads array, index and element in that order and builds the updated array. The declared sort has
// to be the sort of the array argument itself.
bool
Parser::parse_write(int64_t sort_id, const vorlanix::Sort& sort,
                    vorlanix::Term& res)
{
  vorlanix::Term array, index, element;
  if (!parse_term(array)) return false;
  if (!array.sort().is_array())
  {
    return error("expected array term, got term '"
                 + std::string(d_lexer->token_text()) + "'");
  }
  // Once this holds, sort is known to be an array sort, which the array_index and array_element
  // calls below depend on.
  if (array.sort() != sort)
  {
    return error("expected array term of sort '" + std::to_string(sort_id)
                 + "'");
  }
  if (!parse_bv_term(index)) return false;
  // The index has been through parse_bv_term, so a Boolean argument is compared as a width-1
  // vector. The same goes for the element below, where an array-valued argument has already been
  // refused.
  if (index.sort() != sort.array_index())
  {
    return error("index term does not match index sort of array");
  }
  if (!parse_bv_term(element)) return false;
  if (element.sort() != sort.array_element())
  {
    return error("element term does not match element sort of array");
  }
  res = d_tm.mk_term(Kind::STORE, {array, index, element});
  return true;
}

}  // namespace vorx::parser::btor2
