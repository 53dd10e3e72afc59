// The SMT-LIB v2 sort reader. Array sorts nest without bound in the input,
// so open arrays wait on an explicit stack instead of the call stack.
#include "parser/smt2/parser.h"

#include <string>

#include "bv/bitvector.h"

namespace vorx::parser::smt2 {

// Reads one complete sort and writes it to 'sort' only on success. With look_ahead set, the caller
// has already read the first token and passes it in; later rounds fetch their own.
bool
Parser::parse_sort(vorlanix::Sort& sort, bool look_ahead, Token token)
{
  // Each open array holds its index sort once that is read.
  std::vector<vorlanix::Sort> arrays;
  for (;;)
  {
    if (!look_ahead) token = next_token();
    look_ahead = false;
    bool opens_array = false;
    vorlanix::Sort done;
    if (!parse_sort_head(done, token, opens_array)) return false;
    if (opens_array)
    {
      // The null sort marks an array whose index is still to come.
      arrays.emplace_back();
      continue;
    }
    // A finished sort completes the index or the element of open arrays.
    while (!arrays.empty() && !arrays.back().is_null())
    {
      // A non-null top entry already has its index, so 'done' is its element and the array can be
      // closed. One sort may close several: in "(Array Bool (Array Bool Bool))" the last Bool
      // closes both. The loop stops at an array that still lacks its index.
      if (!parse_rpar()) return false;
      done = d_tm.mk_array_sort(arrays.back(), done);
      arrays.pop_back();
    }
    if (arrays.empty())
    {
      sort = done;
      return true;
    }
    // Here the innermost open array had no index yet, so the finished sort becomes it, and the
    // next round reads the element.
    arrays.back() = done;
  }
}

// Handles everything up to the point where nesting begins: either a whole sort is stored, or
// opens_array is set after "(Array" and 'sort' stays unset. The caller must look at opens_array
// first.
bool
Parser::parse_sort_head(vorlanix::Sort& sort, Token token, bool& opens_array)
{
  switch (token)
  {
    case Token::ENDOFFILE: return error_eof();
    case Token::INVALID: return error_invalid();
    case Token::BOOL: sort = d_tm.mk_bool_sort(); return true;
    // The arguments are exponent and significand size, the latter counting the hidden bit, so they
    // add up to the width: 5 + 11 = 16.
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
    case Token::ARRAY: opens_array = true; return true;
    default: break;
  }
  if (d_arrays_enabled) return error("expected '_' or 'Array'");
  // The word was not read as Token::ARRAY, so only its text can tell that arrays were meant; the
  // message then names the real cause.
  if (d_lexer->token_view() == "Array")
  {
    return error("expected '_' (arrays not enabled)");
  }
  return error("expected '_'");
}

// Continues after "(_" and reads through the matching ')'. Sizes are checked before any sort is
// made.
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
    if (size > BitVector::s_max_size)
    {
      return error("invalid bit-vector size '" + std::to_string(size)
                   + "', must be <= " + std::to_string(BitVector::s_max_size));
    }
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
    // Both sizes together are the width of the bit-vector a value takes.
    constexpr uint64_t max = BitVector::s_max_size;
    // The significand needs at least 2 bits, so the exponent may take no more than max - 2. This
    // also keeps max - exp below from wrapping.
    if (exp > max - 2)
    {
      return error("invalid exponent size '" + std::to_string(exp)
                   + "', must be <= " + std::to_string(max - 2));
    }
    uint64_t sig = 0;
    if (!parse_uint64(sig)) return false;
    if (sig < 2)
    {
      return error("invalid significand size '" + std::to_string(sig)
                   + "', must be > 1");
    }
    // Written as a subtraction because exp + sig could overflow 64 bits for a huge sig and slip
    // under the limit.
    if (sig > max - exp)
    {
      return error("invalid significand size '" + std::to_string(sig)
                   + "', must be <= " + std::to_string(max - exp));
    }
    if (!parse_rpar()) return false;
    sort = d_tm.mk_fp_sort(exp, sig);
    return true;
  }
  return error("expected 'BitVec' or 'FloatingPoint'");
}

}  // namespace vorx::parser::smt2
