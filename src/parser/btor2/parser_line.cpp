// One BTOR2 line: its id, its operator or sort, argument ids and numbers,
// the optional closing symbol, and the located error texts.
#include <cstdint>
#include <limits>

#include "parser/btor2/parser.h"
#include "vorlanix/solver.h"

namespace vorx::parser::btor2 {

namespace {

// Upper bound for line ids. Since parse_line_aux refuses a larger id, no larger key gets into the
// sort or term map, and parse_term uses the same bound to skip hopeless lookups.
constexpr int64_t s_max_id = std::numeric_limits<int32_t>::max();

// These keywords have tokens of their own, so they are told apart from misspelt operators and get
// an error text that says why they are refused.
bool
is_unsupported(Token op)
{
  return op == Token::STATE || op == Token::INIT || op == Token::NEXT
         || op == Token::FAIR || op == Token::JUSTICE || op == Token::OUTPUT;
}

}  // namespace

// Reads one line and hands the rest of it to parse_sort, parse_property or parse_node, depending
// on the operator token. End of input where an id would start is a success: it sets d_done and
// leaves kind and id_out untouched. End of input after the id is an error.
bool
Parser::parse_line_aux(ParsedKind* kind, int64_t* id_out)
{
  Token token = d_lexer->next_token(Token::NUMBER_DEC);
  if (token == Token::ENDOFFILE)
  {
    d_done = true;
    return true;
  }
  if (token == Token::INVALID) return error_invalid();
  int64_t id = 0;
  // The token was already fetched to detect the end of input, so it is passed in as look-ahead
  // instead of reading another one.
  if (!parse_number(false, id, true, token)) return false;
  if (id > s_max_id)
  {
    return error("line id '" + std::to_string(id) + "' exceeds INT32_MAX");
  }
  // Stored as soon as the id is known, so the caller has it even if the rest of the line fails.
  if (id_out) *id_out = id;

  token = d_lexer->next_token(Token::SYMBOL);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token == Token::SORT)
  {
    if (kind) *kind = ParsedKind::SORT;
    return parse_sort(id);
  }
  if (kind) *kind = ParsedKind::TERM;
  if (token == Token::SYMBOL || token == Token::ARRAY || token == Token::BITVEC)
  {
    return error("expected operator, got '" + std::string(d_lexer->token_text())
                 + "'");
  }
  if (is_unsupported(token))
  {
    return error("unsupported operator '" + to_string(token)
                 + "', model checking extensions not supported");
  }
  // A constraint is asserted at once, while a bad property is only collected for later. Neither
  // enters d_term_map, so a later line can't use the id of such a line as an argument.
  if (token == Token::CONSTRAINT || token == Token::BAD)
  {
    vorlanix::Term prop;
    if (!parse_property(prop)) return false;
    if (token == Token::CONSTRAINT)
    {
      d_solver->assert_formula(prop);
    }
    const char* symbol = parse_opt_symbol();
    if (kind) *kind = ParsedKind::NONE;
    if (token == Token::BAD)
    {
      d_bad_properties.push_back(
          {prop, id, symbol ? symbol : "", d_lexer->coo()});
    }
    return true;
  }
  return parse_node(id, token);
}

bool
Parser::parse_sort(int64_t id)
{
  Token token = d_lexer->next_token(Token::SYMBOL);
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  vorlanix::Sort sort;
  if (token == Token::BITVEC)
  {
    int64_t width = 0;
    if (!parse_number(false, width)) return false;
    sort = d_tm.mk_bv_sort(static_cast<uint64_t>(width));
  }
  else if (token == Token::ARRAY)
  {
    // Index sort first, then element sort. Both must have been defined by earlier lines, because
    // this line's own id is added to the map only at the end; "3 sort array 1 2" needs sorts 1 and
    // 2.
    vorlanix::Sort sorts[2];
    for (vorlanix::Sort& s : sorts)
    {
      int64_t sort_id = 0;
      if (!parse_number(false, sort_id)) return false;
      auto it = d_sort_map.find(sort_id);
      if (it == d_sort_map.end())
      {
        return error("invalid sort id '" + std::to_string(sort_id) + "'");
      }
      s = it->second;
    }
    sort = d_tm.mk_array_sort(sorts[0], sorts[1]);
  }
  else
  {
    return error("unexpected token '" + std::string(d_lexer->token_text())
                 + "'");
  }
  // emplace keeps an existing entry, so a repeated id leaves the first sort in place and fails the
  // line.
  if (!d_sort_map.emplace(id, sort).second)
  {
    return error("invalid sort id '" + std::to_string(id)
                 + "', already defined");
  }
  return true;
}

bool
Parser::parse_property(vorlanix::Term& res)
{
  // Checked here rather than when the property is asserted: a property
  // that is no Boolean fails its own line, not a check after others ran.
  return parse_bool_term(res);
}

// Reads an argument id and looks up its term; a negative id stands for the inverted term. For
// example, -5 finds term 5 and wraps it in NOT if it is Boolean, or in BV_NOT if it is a
// bit-vector. Arrays can't be inverted and are refused.
bool
Parser::parse_term(vorlanix::Term& res)
{
  int64_t id = 0;
  if (!parse_number(true, id)) return false;
  // The magnitude as unsigned: -INT64_MIN has no signed value.
  const uint64_t magnitude = id < 0 ? uint64_t{0} - static_cast<uint64_t>(id)
                                    : static_cast<uint64_t>(id);
  // A magnitude above the id limit counts as not found without a lookup. This also keeps 2^63, the
  // magnitude of INT64_MIN, out of the cast back to int64_t.
  auto it = magnitude > static_cast<uint64_t>(s_max_id)
                ? d_term_map.end()
                : d_term_map.find(static_cast<int64_t>(magnitude));
  if (it == d_term_map.end())
  {
    return error("invalid term id '" + std::to_string(magnitude) + "'");
  }
  if (id >= 0)
  {
    res = it->second;
    return true;
  }
  const vorlanix::Sort sort = it->second.sort();
  if (sort.is_bool())
  {
    res = d_tm.mk_term(vorlanix::Kind::NOT, {it->second});
  }
  else if (sort.is_bv())
  {
    res = d_tm.mk_term(vorlanix::Kind::BV_NOT, {it->second});
  }
  else
  {
    return error("invalid negative id '-" + std::to_string(magnitude)
                 + "' for term that is neither bit-vector nor boolean");
  }
  return true;
}

// Accepts Booleans too, by turning them into width-1 vectors first, so the result of a comparison
// can feed an arithmetic operator. What is left to refuse is a term such as an array.
bool
Parser::parse_bv_term(vorlanix::Term& res)
{
  if (!parse_term(res)) return false;
  res = bool_term_to_bv1(res);
  if (!res.sort().is_bv())
  {
    return error("expected bit-vector term, got term '"
                 + std::string(d_lexer->token_text()) + "'");
  }
  return true;
}

// The counterpart of parse_bv_term: a width-1 vector becomes a Boolean, while wider vectors pass
// through the conversion unchanged and fail the sort check.
bool
Parser::parse_bool_term(vorlanix::Term& res)
{
  if (!parse_term(res)) return false;
  res = bv1_term_to_bool(res);
  if (!res.sort().is_bool())
  {
    return error("expected bit-vector term of size 1, got term '"
                 + std::string(d_lexer->token_text()) + "'");
  }
  return true;
}

bool
Parser::check_same_sort(const vorlanix::Term& first, const vorlanix::Term& term)
{
  if (first.sort() != term.sort())
  {
    return error("terms with mismatching sort");
  }
  return true;
}

// Parses a decimal integer into res, which is left untouched on failure. With look_ahead set,
// token must be the one the lexer has just read, since the text is taken from the lexer either
// way.
bool
Parser::parse_number(bool sign, int64_t& res, bool look_ahead, Token token)
{
  if (!look_ahead)
  {
    token = d_lexer->next_token(Token::NUMBER_DEC);
    if (token == Token::ENDOFFILE) return error_eof();
    if (token == Token::INVALID) return error_invalid();
  }
  const char* text = d_lexer->token_text();
  if (token != Token::NUMBER_DEC)
  {
    return error("expected integer, got '" + std::string(text) + "'");
  }
  // An optional '-' and digits; whatever follows them is ignored.
  const char* p = text;
  const bool neg = *p == '-';
  if (neg) ++p;
  if (*p < '0' || *p > '9')
  {
    return error("invalid 64 bit integer '" + std::string(text) + "'");
  }
  // Accumulated as a negative number, whose range holds every magnitude.
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
  {
    const int digit = *p - '0';
    // Tests for overflow before it happens; the division truncates toward zero. With value
    // -922337203685477580, digit 8 gives exactly that limit and passes, ending at INT64_MIN, while
    // digit 9 gives a limit of -922337203685477579 and is refused.
    if (value < (min + digit) / 10)
    {
      return error("invalid 64 bit integer '" + std::string(text) + "'");
    }
    value = value * 10 - digit;
  }
  if (!neg)
  {
    // INT64_MIN is valid only with a minus sign: 9223372036854775808 has no positive int64_t
    // value, and negating it would overflow.
    if (value == min)
    {
      return error("invalid 64 bit integer '" + std::string(text) + "'");
    }
    value = -value;
  }
  if (!sign && value < 0)
  {
    return error("expected non-negative integer, got '" + std::string(text)
                 + "'");
  }
  res = value;
  return true;
}

// Returns the symbol at the end of a line, or nullptr if a line end, a comment or the end of input
// comes first. It looks at single characters because asking for a token could run on into the next
// line.
const char*
Parser::parse_opt_symbol()
{
  int ch;
  do
  {
    ch = d_lexer->next_char();
  } while (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f');
  // The character is given back in both cases: it is either the first one of the symbol or the
  // terminator that the next read has to see.
  d_lexer->save_char(ch);
  if (ch == '\n' || ch == ';' || ch == Lexer::s_eof)
  {
    return nullptr;
  }
  d_lexer->next_token(Token::SYMBOL);
  return d_lexer->token_text();
}

// Yields 1 for true and 0 for false through an if-then-else. A term of another sort comes back
// unchanged, so callers that need a vector check the sort afterwards.
vorlanix::Term
Parser::bool_term_to_bv1(const vorlanix::Term& term)
{
  if (!term.sort().is_bool()) return term;
  return d_tm.mk_term(vorlanix::Kind::ITE, {term, d_bv1_one, d_bv1_zero});
}

// True exactly when the vector equals 1. The is_bv test comes first because the size is asked of
// bit-vectors only; other terms come back unchanged.
vorlanix::Term
Parser::bv1_term_to_bool(const vorlanix::Term& term)
{
  const vorlanix::Sort sort = term.sort();
  if (!sort.is_bv() || sort.bv_size() != 1) return term;
  return d_tm.mk_term(vorlanix::Kind::EQUAL, {term, d_bv1_one});
}

// Stores the message with file, line and column and returns false, so that callers can write
// "return error(...)". Without a coordinate it uses the lexer's current one; a later error
// replaces an earlier one.
bool
Parser::error(const std::string& msg, const Lexer::Coordinate* coo)
{
  const Lexer::Coordinate& at = coo ? *coo : d_lexer->coo();
  d_error = d_infile_name + ":" + std::to_string(at.line) + ":"
            + std::to_string(at.col) + ": " + msg;
  return false;
}

bool
Parser::error_eof()
{
  return error("unexpected end of file");
}

bool
Parser::error_invalid()
{
  return error(d_lexer->error_msg());
}

}  // namespace vorx::parser::btor2
