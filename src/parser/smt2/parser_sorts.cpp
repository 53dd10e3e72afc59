// The SMT-LIB v2 sort reader.
#include "parser/smt2/parser.h"

namespace vorx::parser::smt2 {

bool
Parser::parse_sort(vorlanix::Sort& sort, bool look_ahead, Token token)
{
  if (!look_ahead) token = next_token();
  switch (token)
  {
    case Token::ENDOFFILE: return error_eof();
    case Token::INVALID: return error_invalid();
    case Token::BOOL: sort = d_tm.mk_bool_sort(); return true;
    case Token::FP_FLOAT16: sort = d_tm.mk_fp_sort(5, 11); return true;
    case Token::FP_FLOAT32: sort = d_tm.mk_fp_sort(8, 24); return true;
    case Token::FP_FLOAT64: sort = d_tm.mk_fp_sort(11, 53); return true;
    case Token::FP_FLOAT128: sort = d_tm.mk_fp_sort(15, 113); return true;
    case Token::FP_ROUNDINGMODE: sort = d_tm.mk_rm_sort(); return true;
    case Token::SYMBOL:
      if (d_last_node->d_sort.is_null())
      {
        return error("invalid sort '" + d_last_node->d_symbol + "'");
      }
      sort = d_last_node->d_sort;
      return true;
    case Token::LPAR: break;
    default: return error("expected '(' or sort keyword");
  }
  token = next_token();
  switch (token)
  {
    case Token::ENDOFFILE: return error_eof();
    case Token::INVALID: return error_invalid();
    case Token::UNDERSCORE: return parse_sort_bv_fp(sort);
    case Token::ARRAY: return parse_sort_array(sort);
    default: break;
  }
  if (d_arrays_enabled) return error("expected '_' or 'Array'");
  if (d_lexer->token_view() == "Array")
  {
    return error("expected '_' (arrays not enabled)");
  }
  return error("expected '_'");
}

bool
Parser::parse_sort_bv_fp(vorlanix::Sort& sort)
{
  const Token token = next_token();
  if (token == Token::ENDOFFILE) return error_eof();
  if (token == Token::INVALID) return error_invalid();
  if (token == Token::BV_BITVEC)
  {
    uint64_t size = 0;
    if (!parse_uint64(size)) return false;
    if (size == 0) return error("invalid bit-vector size '0'");
    if (!parse_rpar()) return false;
    sort = d_tm.mk_bv_sort(size);
    return true;
  }
  if (token == Token::FP_FLOATINGPOINT)
  {
    uint64_t exp = 0;
    if (!parse_uint64(exp)) return false;
    if (exp < 2)
    {
      return error("invalid exponent size '" + std::to_string(exp)
                   + "', must be > 1");
    }
    uint64_t sig = 0;
    if (!parse_uint64(sig)) return false;
    if (sig < 2)
    {
      return error("invalid significand size '" + std::to_string(sig)
                   + "', must be > 1");
    }
    if (!parse_rpar()) return false;
    sort = d_tm.mk_fp_sort(exp, sig);
    return true;
  }
  return error("expected 'BitVec' or 'FloatingPoint'");
}

bool
Parser::parse_sort_array(vorlanix::Sort& sort)
{
  vorlanix::Sort index;
  vorlanix::Sort element;
  if (!parse_sort(index, false, Token::INVALID)) return false;
  if (!parse_sort(element, false, Token::INVALID)) return false;
  if (!parse_rpar()) return false;
  sort = d_tm.mk_array_sort(index, element);
  return true;
}

}  // namespace vorx::parser::smt2
