// The term parser: one explicit work stack instead of recursion, so that the
// nesting depth of a term is bounded by memory only.
#include "parser/smt2/parser.h"

#include <cassert>
#include <sstream>
#include <string>

#include "vorlanix/rounding_mode.h"
#include "vorlanix/term_manager.h"

namespace vorx::parser::smt2 {

namespace {

std::string
quoted(Token token)
{
  return std::string("'").append(to_string(token)).append("'");
}

}  // namespace

void
Parser::push_item(Token token, const Lexer::Coordinate& coo, Node* node)
{
  push_item(token, coo);
  d_work.back().d_item = node;
}

void
Parser::push_item(Token token, const Lexer::Coordinate& coo,
                  const vorlanix::Term& term)
{
  push_item(token, coo);
  d_work.back().d_item = term;
}

// The top item must hold a term; for any other content std::get throws. The term is copied out
// before its item is removed.
vorlanix::Term
Parser::pop_term_arg()
{
  assert(!d_work.empty());
  vorlanix::Term term = std::get<vorlanix::Term>(d_work.back().d_item);
  d_work.pop_back();
  return term;
}

// Pushes the '(' and a placeholder behind it, and records the placeholder's index in
// d_work_control. The first item read inside the parentheses takes that slot, so
// d_work[d_work_control.back()] is the operator of the innermost scope. If the slot is still OPEN
// at the ')', the parentheses were empty.
void
Parser::open_term_scope()
{
  push_item(Token::LPAR, d_lexer->coo());
  d_work_control.push_back(d_work.size());
  d_work.emplace_back(Token::OPEN, d_lexer->coo());
}

// Ends a scope that yields no term. Everything above the '(' must be gone already, since one item
// is removed here.
void
Parser::close_term_scope()
{
  d_work.pop_back();
  d_work_control.pop_back();
}

// Ends a scope by turning its '(' into the finished term, which thereby becomes an argument of the
// enclosing scope. The '(' must be on top when this is called.
void
Parser::close_term_scope(const vorlanix::Term& term)
{
  ParsedItem& item = d_work.back();
  item.d_token = Token::TERM;
  item.d_item = term;
  d_work_control.pop_back();
}

// Feeds tokens to the stack until just the base entry of d_work_control is left. A lone symbol
// opens no scope and ends after one token; "(not x)" opens one and ends at its ')'. The result
// stays on top of d_work, and callers test it with top_is_term() before taking it.
bool
Parser::parse_term(bool look_ahead, Token token)
{
  for (;;)
  {
    if (!look_ahead) token = next_token(false);
    look_ahead = false;
    if (token == Token::ENDOFFILE) return error_eof();
    if (token == Token::INVALID) return error_invalid();
    bool ok = token == Token::RPAR ? close_term() : parse_open_term(token);
    if (!ok) return false;
    if (d_work_control.size() == 1) return true;
  }
}

bool
Parser::parse_term(const std::string& input, vorlanix::Term& result)
{
  std::stringstream text(input);
  init_string_input(text);
  bool ok = false;
  try
  {
    ok = fail_on_exception([&] { return parse_term(false, Token::INVALID); });
  }
  catch (...)
  {
    // Half-read scopes would otherwise stay on both stacks and be taken for part of the next term.
    // The same cleanup serves the ordinary failure below.
    rollback_term_scopes();
    throw;
  }
  if (ok && !top_is_term()) ok = error_arg("expected term");
  if (!ok)
  {
    rollback_term_scopes();
    return false;
  }
  result = pop_term_arg();
  return true;
}

// Reads terms up to and including the ')' that ends the list; an empty list is valid. If texts is
// given, it gains the source text of each term in the same order.
bool
Parser::parse_term_list(std::vector<vorlanix::Term>& terms,
                        std::vector<std::string>* texts)
{
  terms.clear();
  for (;;)
  {
    // Recording starts before the first token is fetched, since that token is part of the term's
    // text.
    d_record_expr = true;
    d_expr.clear();
    Token token = next_token(false);
    if (token == Token::ENDOFFILE) return error_eof();
    if (token == Token::INVALID) return error_invalid();
    if (token == Token::RPAR)
    {
      d_record_expr = false;
      return true;
    }
    bool ok = parse_term(true, token);
    d_record_expr = false;
    if (!ok) return false;
    if (!top_is_term()) return error("missing '('");
    if (texts) texts->push_back(d_expr);
    terms.push_back(pop_term_arg());
  }
}

bool
Parser::top_is_term(size_t min_size) const
{
  return d_work.size() > min_size && d_work.back().d_token == Token::TERM;
}

bool
Parser::parse_open_term(Token token)
{
  // Any token other than a ')' begins the missing body, so close_term() no longer has to complain
  // about it.
  d_expect_body = false;
  if (token == Token::LPAR)
  {
    open_term_scope();
    // After '(' the two expectation flags decide what the new scope is; without '(' they make the
    // token an error below.
    if (d_expect_var_binding) return parse_open_term_letbind();
    if (d_expect_sorted_var) return parse_open_term_sorted_var();
    return true;
  }
  if (d_expect_var_binding) return error("expected variable binding");
  if (d_expect_sorted_var) return error("expected sorted variable");
  if (token == Token::NAMED) return parse_open_term_named();
  // Inside '!' an attribute is an annotation. Elsewhere it goes on as an ordinary item and is
  // refused by parse_open_term_symbol().
  if (token == Token::ATTRIBUTE && scope_token() == Token::BANG)
  {
    return parse_open_term_attribute();
  }
  if (token == Token::SYMBOL || token == Token::ATTRIBUTE)
  {
    push_item(token, d_lexer->coo(), d_last_node);
    return parse_open_term_symbol();
  }
  if (is_token_class(token, static_cast<TokenClass>(d_token_class_mask)))
  {
    push_item(token, d_lexer->coo());
    return parse_open_term_symbol();
  }
  switch (token)
  {
    case Token::BINARY_VALUE: return push_bv_literal(2, 1);
    case Token::HEXADECIMAL_VALUE: return push_bv_literal(16, 4);
    case Token::DECIMAL_VALUE:
    case Token::REAL_VALUE: return push_numeral();
    default: return error("unexpected token");
  }
}

// The width comes from the number of digits, leading zeros included: "#b0101" has 4 bits and
// "#x1F" has 2 * 4 = 8. The two-character prefix is cut off first.
bool
Parser::push_bv_literal(uint8_t base, uint64_t bits_per_digit)
{
  std::string digits(d_lexer->token_view().substr(2));
  vorlanix::Sort sort = d_tm.mk_bv_sort(digits.size() * bits_per_digit);
  push_item(Token::TERM, d_lexer->coo(), d_tm.mk_bv_value(sort, digits, base));
  return true;
}

// Numerals never become stack items. Their text is added to the operator of the current scope, so
// for "(/ 1 3)" the '/' item ends up holding "1" and "3".
bool
Parser::push_numeral()
{
  std::string text(d_lexer->token_view());
  // A literal that stands alone is no term of ours.
  if (d_work_control.size() == 1) return error("expected term");
  ParsedItem& item = d_work[d_work_control.back()];
  // The slot is still free, so the numeral stands where the operator belongs, as in "(1 x)".
  if (item.d_token == Token::OPEN)
  {
    return error("missing identifier, invalid term");
  }
  if (item.d_token != Token::FP_TO_FP && item.d_token != Token::REAL_DIV)
  {
    return error("unexpected numeral '" + text + "' as argument to "
                 + quoted(item.d_token));
  }
  item.d_strs.push_back(text);
  item.d_strs_coo.push_back(d_lexer->coo());
  return true;
}

// The index can lie just past the stack when nothing has been pushed in the scope yet; INVALID
// then matches no operator.
Token
Parser::scope_token() const
{
  size_t idx = d_work_control.back();
  return idx < d_work.size() ? d_work[idx].d_token : Token::INVALID;
}

// Examines the item just pushed. Constants are turned into terms in place, misplaced words are
// refused, and an operator simply stays in its slot to collect arguments until close_term()
// reaches its ')'.
bool
Parser::parse_open_term_symbol()
{
  Token token = d_work.back().d_token;
  if (is_token_class(token, TokenClass::COMMAND))
  {
    return error("unexpected command " + quoted(token));
  }
  if (is_token_class(token, TokenClass::KEYWORD))
  {
    return error("unexpected keyword " + quoted(token));
  }
  if (is_token_class(token, TokenClass::RESERVED))
  {
    return parse_open_term_reserved(token);
  }
  if (token == Token::SYMBOL) return parse_open_term_user_symbol();
  if (token == Token::TRUE || token == Token::FALSE)
  {
    d_work.back().d_token = Token::TERM;
    d_work.back().d_item =
        token == Token::TRUE ? d_tm.mk_true() : d_tm.mk_false();
    return true;
  }
  if (token == Token::ATTRIBUTE)
  {
    return error("unexpected attribute '" + std::string(d_lexer->token_view())
                 + "'");
  }
  if (token == Token::BOOL || token == Token::ARRAY
      || token == Token::BV_BITVEC)
  {
    return error("unexpected " + quoted(token));
  }
  if (is_token_class(token, TokenClass::FP)
      || is_token_class(token, TokenClass::REAL))
  {
    return parse_open_term_fp(token);
  }
  return true;
}

bool
Parser::parse_open_term_reserved(Token token)
{
  // '!' and '_' have a meaning only as the first word in parentheses, where the item directly
  // below them is the '('.
  bool after_lpar =
      d_work.size() > 1 && d_work[d_work.size() - 2].d_token == Token::LPAR;
  switch (token)
  {
    case Token::BANG:
      return after_lpar ? true : error("missing '(' before '!'");
    case Token::UNDERSCORE:
      return after_lpar ? parse_open_term_indexed()
                        : error("missing '(' before '_'");
    case Token::AS: return parse_open_term_as();
    case Token::EXISTS:
    case Token::FORALL: return parse_open_term_quant();
    case Token::LET:
      // The '(' read here opens the binding list, which gets a scope of its own inside that of the
      // let. PARLETBIND becomes the operator of this scope, and the flag demands a '(' for the
      // first binding.
      if (!parse_lpar()) return false;
      open_term_scope();
      push_item(Token::PARLETBIND, d_lexer->coo());
      d_expect_var_binding = true;
      return true;
    default: return error("unsupported reserved word " + quoted(token));
  }
}

bool
Parser::parse_open_term_user_symbol()
{
  Node* node = std::get<Node*>(d_work.back().d_item);
  d_work.pop_back();
  // As an attribute value the symbol is only a name, so it is kept as it is and needs no
  // definition.
  if (d_expect_attribute_value && scope_token() == Token::BANG)
  {
    push_item(Token::SYMBOL, d_lexer->coo(), node);
    return true;
  }
  if (node->d_term.is_null())
  {
    return error("undefined symbol '" + node->d_symbol + "'");
  }
  // With the symbol removed again, this equality means it stood in the operator slot. FUN_APP
  // takes the slot and the function's term follows as first argument: "(f x)" becomes '(',
  // FUN_APP, f, x.
  if (d_work.size() == d_work_control.back())
  {
    push_item(Token::FUN_APP, d_lexer->coo());
  }
  push_item(Token::TERM, d_lexer->coo(), node->d_term);
  return true;
}

bool
Parser::parse_open_term_fp(Token token)
{
  using vorlanix::RoundingMode;
  if (token == Token::REAL_DIV)
  {
    size_t n = d_work_control.size();
    if (n > 1)
    {
      // The last entry of d_work_control belongs to '/' itself, so the one before it leads to the
      // enclosing operator, which must be 'to_fp'.
      uint64_t outer = d_work_control[n - 2];
      if (outer < d_work.size() && d_work[outer].d_token == Token::FP_TO_FP)
      {
        return true;
      }
    }
    return error(
        "invalid term, '/' only allowed to represent rational values under "
        "'to_fp'");
  }
  RoundingMode rm;
  switch (token)
  {
    case Token::FP_FLOATINGPOINT:
    case Token::FP_FLOAT16:
    case Token::FP_FLOAT32:
    case Token::FP_FLOAT64:
    case Token::FP_FLOAT128: return error("unexpected " + quoted(token));
    case Token::FP_RNA:
    case Token::FP_RNA_LONG: rm = RoundingMode::RNA; break;
    case Token::FP_RNE:
    case Token::FP_RNE_LONG: rm = RoundingMode::RNE; break;
    case Token::FP_RTN:
    case Token::FP_RTN_LONG: rm = RoundingMode::RTN; break;
    case Token::FP_RTP:
    case Token::FP_RTP_LONG: rm = RoundingMode::RTP; break;
    case Token::FP_RTZ:
    case Token::FP_RTZ_LONG: rm = RoundingMode::RTZ; break;
    // The remaining tokens are operators and wait in their slot for arguments; only rounding modes
    // become terms at once.
    default: return true;
  }
  d_work.back().d_token = Token::TERM;
  d_work.back().d_item = d_tm.mk_rm_value(rm);
  return true;
}

namespace {

/** Identifiers that may follow `(_`, with their index count and minimum. */
struct IndexedIdentifier
{
  Token token;
  // Exactly this many indices must follow, and min_index applies to each of them.
  uint32_t num_indices;
  uint64_t min_index;
};

constexpr IndexedIdentifier s_indexed[] = {
    {Token::BV_EXTRACT, 2, 0},        {Token::BV_REPEAT, 1, 0},
    {Token::BV_ROTATE_LEFT, 1, 0},    {Token::BV_ROTATE_RIGHT, 1, 0},
    {Token::BV_SIGN_EXTEND, 1, 0},    {Token::BV_ZERO_EXTEND, 1, 0},
    {Token::FP_NOT_A_NUMBER, 2, 2},   {Token::FP_NEG_INF, 2, 2},
    {Token::FP_NEG_ZERO, 2, 2},       {Token::FP_POS_INF, 2, 2},
    {Token::FP_POS_ZERO, 2, 2},       {Token::FP_TO_FP, 2, 2},
    {Token::FP_TO_FP_UNSIGNED, 2, 2}, {Token::FP_TO_SBV, 1, 1},
    {Token::FP_TO_UBV, 1, 1},
};

const IndexedIdentifier*
find_indexed(Token token)
{
  for (const IndexedIdentifier& id : s_indexed)
  {
    if (id.token == token) return &id;
  }
  return nullptr;
}

// Tells the words that are a complete value once their indices are read from those that still need
// arguments.
bool
is_fp_value_word(Token token)
{
  return token == Token::FP_NOT_A_NUMBER || token == Token::FP_NEG_INF
         || token == Token::FP_NEG_ZERO || token == Token::FP_POS_INF
         || token == Token::FP_POS_ZERO;
}

}  // namespace

// Reads everything from the word after "(_" through the ')', so close_term() never sees that
// parenthesis. The result is either a finished value, such as "(_ bv5 8)", or an operator handed
// on to the scope around it.
bool
Parser::parse_open_term_indexed()
{
  // Has to be saved before next_token() moves the lexer on; an indexed operator is later reported
  // at this position.
  Lexer::Coordinate lpar_coo = d_lexer->last_coo();
  Token token = next_token(false);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  // These defaults serve the bit-vector values, whose single index is the width and must be at
  // least 1.
  IndexedIdentifier id{token, 1, 1};
  if (token == Token::SYMBOL)
  {
    if (!parse_bv_value_identifier()) return false;
  }
  else if (const IndexedIdentifier* found = find_indexed(token))
  {
    id = *found;
  }
  else
  {
    return error("expected identifier, got '"
                 + std::string(d_lexer->token_view()) + "'");
  }
  if (!parse_indices(id.num_indices, id.min_index)) return false;
  if (!parse_rpar()) return false;
  if (token == Token::SYMBOL || is_fp_value_word(token))
  {
    // The value is built from the strings and indices on the top item, so the item may be removed
    // only afterwards. That leaves the '(' on top, as close_term_scope() requires.
    vorlanix::Term value = mk_indexed_value(token);
    d_work.pop_back();
    close_term_scope(value);
    return true;
  }
  return open_indexed_operator(token, lpar_coo);
}

// Keeps the digits after "bv" as text, so the value is not limited to 64 bits: "bv5" stores "5".
// The item in the '_' slot becomes BV_VALUE.
bool
Parser::parse_bv_value_identifier()
{
  std::string text(d_lexer->token_view());
  if (text.size() < 2 || text.compare(0, 2, "bv") != 0)
  {
    return error("invalid indexed term '" + text + "'");
  }
  if (text.find_first_not_of("0123456789", 2) != std::string::npos)
  {
    return error("invalid bit-vector value '" + text + "'");
  }
  ParsedItem& item = d_work.back();
  item.d_strs.push_back(text.substr(2));
  item.d_strs_coo.push_back(d_lexer->coo());
  item.d_token = Token::BV_VALUE;
  return true;
}

bool
Parser::parse_indices(uint32_t count, uint64_t min_index)
{
  ParsedItem& item = d_work.back();
  for (uint32_t i = 0; i < count; ++i)
  {
    uint64_t index = 0;
    if (!parse_uint64(index)) return false;
    if (index < min_index)
    {
      // The second message can only concern index 1 where the minimum is 2, as in "(_ NaN 1 11)".
      return error(index == 0 ? std::string("expected non-zero index")
                              : "expected index > 1, got '"
                                    + std::to_string(index) + "'");
    }
    item.d_uints.push_back(index);
    item.d_uints_coo.push_back(d_lexer->coo());
  }
  return true;
}

vorlanix::Term
Parser::mk_indexed_value(Token token)
{
  const ParsedItem& item = d_work.back();
  if (token == Token::SYMBOL)
  {
    // "bv" without digits is refused by the term manager.
    return d_tm.mk_bv_value(d_tm.mk_bv_sort(item.d_uints[0]),
                            item.d_strs.back(), 10);
  }
  vorlanix::Sort sort = d_tm.mk_fp_sort(item.d_uints[0], item.d_uints[1]);
  switch (token)
  {
    case Token::FP_NOT_A_NUMBER: return d_tm.mk_fp_nan(sort);
    case Token::FP_NEG_INF: return d_tm.mk_fp_neg_inf(sort);
    case Token::FP_NEG_ZERO: return d_tm.mk_fp_neg_zero(sort);
    case Token::FP_POS_INF: return d_tm.mk_fp_pos_inf(sort);
    // The caller passes only a symbol or one of the five words of is_fp_value_word(), so what
    // remains here is positive zero.
    default: return d_tm.mk_fp_pos_zero(sort);
  }
}

// Makes an indexed operator the operator of the scope around it. For "((_ extract 7 0) x)" the
// stack is '(', '(', '_' with m = 2. The '_' item becomes the extract with its indices, erasing
// the inner '(' at 1 moves it to index 1, and dropping the inner scope leaves d_work_control
// pointing there.
bool
Parser::open_indexed_operator(Token token, const Lexer::Coordinate& lpar_coo)
{
  uint64_t m = d_work_control.back();
  // The item before the inner '(' must be another '(', or the operator would not stand first in
  // its own parentheses.
  if (m <= 1 || d_work[m - 2].d_token != Token::LPAR)
  {
    return error("missing '(' before '(_'", d_work[m - 1].d_coo);
  }
  ParsedItem& item = d_work[m];
  item.d_token = token;
  item.d_item = d_last_node;
  item.d_coo = lpar_coo;
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(m - 1));
  d_work_control.pop_back();
  return true;
}

// Handles a ')': rejects scopes without a usable operator, lets the operator's handler replace the
// arguments by a result, and then removes the scope. The token is copied at the start because the
// handler changes d_work.
bool
Parser::close_term()
{
  if (d_work_control.size() == 1) return error("expected expression");
  uint64_t idx = d_work_control.back();
  ParsedItem& op = d_work[idx];
  Token token = op.d_token;
  if (token == Token::OPEN) return error("unexpected '()'", op.d_coo);
  // A finished term sits in the operator slot, as in "(#b1 x)".
  if (token == Token::TERM)
  {
    return error("missing identifier, invalid term", op.d_coo);
  }
  if (d_expect_body) return error("missing body to " + quoted(token));
  if (!close_term_dispatch(token)) return false;
  uint64_t d = d_work_control.back();
  if (d == 0 || d_work[d - 1].d_token != Token::LPAR)
  {
    return error("missing '(' before " + quoted(token), d_work[idx].d_coo);
  }
  return close_term_finish(token, d);
}

bool
Parser::close_term_dispatch(Token token)
{
  switch (token)
  {
    case Token::FUN_APP: return close_term_fun_app();
    case Token::LETBIND: return close_term_letbind();
    case Token::PARLETBIND: return close_term_parletbind();
    case Token::SORTED_VAR: return close_term_sorted_var();
    case Token::SORTED_VARS: return close_term_sorted_vars();
    case Token::BANG: return close_term_bang();
    case Token::AS: return close_term_as();
    case Token::EXISTS:
    case Token::FORALL: return close_term_quant();
    case Token::LET: return close_term_let();
    case Token::AND:
    case Token::DISTINCT:
    case Token::EQUAL:
    case Token::IMPLIES:
    case Token::ITE:
    case Token::NOT:
    case Token::OR:
    case Token::XOR: return close_term_core();
    case Token::ARRAY_SELECT:
    case Token::ARRAY_STORE: return close_term_array();
    default: break;
  }
  // The two range tests rely on the order of the Token enumeration: a bit-vector or floating-point
  // operator reaches its handler only if it is declared between these bounds. '/' is named
  // separately.
  auto value = static_cast<uint32_t>(token);
  if (value >= static_cast<uint32_t>(Token::BV_VALUE)
      && value <= static_cast<uint32_t>(Token::BV_USUBO))
  {
    return close_term_bv();
  }
  if ((value >= static_cast<uint32_t>(Token::FP_ABS)
       && value <= static_cast<uint32_t>(Token::FP_TO_UBV))
      || token == Token::REAL_DIV)
  {
    return close_term_fp();
  }
  return error("unsupported term kind " + quoted(token));
}

// Removes what the scope has left on the stack, where d is the operator's index and d - 1 that of
// its '('. Each kind leaves something different for the scope outside.
bool
Parser::close_term_finish(Token token, uint64_t d)
{
  switch (token)
  {
    case Token::SORTED_VARS:
      // Just the '(' goes; the items above it move down and remain for the quantifier.
      d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(d - 1));
      d_work_control.pop_back();
      return true;
    case Token::LETBIND: {
      Node* node = pop_node_arg();
      d_work.pop_back();
      d_work_control.pop_back();
      // The slot of the binding's '(' is reused for the bound symbol, so each binding shrinks to
      // one item in the list.
      d_work.back().d_token = Token::SYMBOL;
      d_work.back().d_item = node;
      return true;
    }
    case Token::PARLETBIND:
      // The bindings after the list's '(' stay for the let.
      d_table.insert_pending_symbols();
      // The end of the range is exclusive, so exactly two items go: the '(' and the PARLETBIND
      // marker. The names were entered just before, after the last binding, so no binding can see
      // another of the same let.
      d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(d - 1),
                   d_work.begin() + static_cast<std::ptrdiff_t>(d + 1));
      d_work_control.pop_back();
      return true;
    // A fraction is no term of its own, so its '(' is dropped without a replacement.
    case Token::REAL_DIV: close_term_scope(); return true;
    default: break;
  }
  // If the handler left a term, it replaces the '('; otherwise the '(' is simply removed.
  if (d_work.back().d_token == Token::TERM)
  {
    vorlanix::Term term = pop_term_arg();
    close_term_scope(term);
  }
  else
  {
    close_term_scope();
  }
  return true;
}

}  // namespace vorx::parser::smt2
