// Operator applications: the argument checks that give positioned parse
// errors, then the term built through the term manager.
#include "parser/smt2/parser.h"

#include <cassert>
#include <limits>
#include <string>

#include "bv/bitvector.h"
#include "vorlanix/kind.h"
#include "vorlanix/term_manager.h"

namespace vorx::parser::smt2 {

using vorlanix::Kind;

namespace {

/** How the arguments of an operator are checked. */
enum class ArgRule : uint8_t
{
  BOOL,     // every argument Boolean
  SAME,     // every argument of the sort of the one before
  ITE,      // Boolean, then two of one sort
  SELECT,   // array, index
  STORE,    // array, index, element
  BV,       // bit-vectors of one sort
  // Needed for concat, whose operands may differ in width: an 8-bit and a 4-bit term are accepted
  // together.
  BV_ANY,   // bit-vectors of any sort
  FP,       // floating-point of one sort
  RM_FP,    // rounding mode, then floating-point of one sort
  FP_FP,    // the three bit-vectors of `fp`
  TO_FP,    // the forms of to_fp and to_fp_unsigned
  FUN_APP,  // function, then its domain
  QUANT,    // variables, then a Boolean body
};

/** One operator: 0 arguments stands for "at least 2". */
struct OpInfo
{
  Token token;
  // Not read for to_fp and to_fp_unsigned: close_term_to_fp picks their kind from the number and
  // sorts of the arguments.
  Kind kind;
  // Counts the terms after the operator, without indices but with a rounding mode or an applied
  // function. FP_ADD therefore has 3: the rounding mode and two operands.
  uint32_t num_args;
  uint32_t num_indices;
  ArgRule rule;
};

constexpr OpInfo s_ops[] = {
    {Token::AND, Kind::AND, 0, 0, ArgRule::BOOL},
    {Token::OR, Kind::OR, 0, 0, ArgRule::BOOL},
    {Token::XOR, Kind::XOR, 0, 0, ArgRule::BOOL},
    {Token::IMPLIES, Kind::IMPLIES, 0, 0, ArgRule::BOOL},
    {Token::NOT, Kind::NOT, 1, 0, ArgRule::BOOL},
    {Token::EQUAL, Kind::EQUAL, 0, 0, ArgRule::SAME},
    {Token::DISTINCT, Kind::DISTINCT, 0, 0, ArgRule::SAME},
    {Token::ITE, Kind::ITE, 3, 0, ArgRule::ITE},
    {Token::ARRAY_SELECT, Kind::SELECT, 2, 0, ArgRule::SELECT},
    {Token::ARRAY_STORE, Kind::STORE, 3, 0, ArgRule::STORE},
    {Token::BV_ADD, Kind::BV_ADD, 0, 0, ArgRule::BV},
    {Token::BV_AND, Kind::BV_AND, 0, 0, ArgRule::BV},
    {Token::BV_MUL, Kind::BV_MUL, 0, 0, ArgRule::BV},
    {Token::BV_OR, Kind::BV_OR, 0, 0, ArgRule::BV},
    {Token::BV_SUB, Kind::BV_SUB, 0, 0, ArgRule::BV},
    {Token::BV_XOR, Kind::BV_XOR, 0, 0, ArgRule::BV},
    {Token::BV_CONCAT, Kind::BV_CONCAT, 0, 0, ArgRule::BV_ANY},
    {Token::BV_ASHR, Kind::BV_ASHR, 2, 0, ArgRule::BV},
    {Token::BV_COMP, Kind::BV_COMP, 2, 0, ArgRule::BV},
    {Token::BV_LSHR, Kind::BV_SHR, 2, 0, ArgRule::BV},
    {Token::BV_NAND, Kind::BV_NAND, 2, 0, ArgRule::BV},
    {Token::BV_NOR, Kind::BV_NOR, 2, 0, ArgRule::BV},
    {Token::BV_ROL, Kind::BV_ROL, 2, 0, ArgRule::BV},
    {Token::BV_ROR, Kind::BV_ROR, 2, 0, ArgRule::BV},
    {Token::BV_SDIV, Kind::BV_SDIV, 2, 0, ArgRule::BV},
    {Token::BV_SMOD, Kind::BV_SMOD, 2, 0, ArgRule::BV},
    {Token::BV_SREM, Kind::BV_SREM, 2, 0, ArgRule::BV},
    {Token::BV_SHL, Kind::BV_SHL, 2, 0, ArgRule::BV},
    {Token::BV_UDIV, Kind::BV_UDIV, 2, 0, ArgRule::BV},
    {Token::BV_UREM, Kind::BV_UREM, 2, 0, ArgRule::BV},
    {Token::BV_XNOR, Kind::BV_XNOR, 2, 0, ArgRule::BV},
    {Token::BV_SGE, Kind::BV_SGE, 2, 0, ArgRule::BV},
    {Token::BV_SGT, Kind::BV_SGT, 2, 0, ArgRule::BV},
    {Token::BV_SLE, Kind::BV_SLE, 2, 0, ArgRule::BV},
    {Token::BV_SLT, Kind::BV_SLT, 2, 0, ArgRule::BV},
    {Token::BV_UGE, Kind::BV_UGE, 2, 0, ArgRule::BV},
    {Token::BV_UGT, Kind::BV_UGT, 2, 0, ArgRule::BV},
    {Token::BV_ULE, Kind::BV_ULE, 2, 0, ArgRule::BV},
    {Token::BV_ULT, Kind::BV_ULT, 2, 0, ArgRule::BV},
    {Token::BV_SADDO, Kind::BV_SADDO, 2, 0, ArgRule::BV},
    {Token::BV_UADDO, Kind::BV_UADDO, 2, 0, ArgRule::BV},
    {Token::BV_SDIVO, Kind::BV_SDIVO, 2, 0, ArgRule::BV},
    {Token::BV_SMULO, Kind::BV_SMULO, 2, 0, ArgRule::BV},
    {Token::BV_UMULO, Kind::BV_UMULO, 2, 0, ArgRule::BV},
    {Token::BV_SSUBO, Kind::BV_SSUBO, 2, 0, ArgRule::BV},
    {Token::BV_USUBO, Kind::BV_USUBO, 2, 0, ArgRule::BV},
    {Token::BV_NEG, Kind::BV_NEG, 1, 0, ArgRule::BV},
    {Token::BV_NOT, Kind::BV_NOT, 1, 0, ArgRule::BV},
    {Token::BV_DEC, Kind::BV_DEC, 1, 0, ArgRule::BV},
    {Token::BV_INC, Kind::BV_INC, 1, 0, ArgRule::BV},
    {Token::BV_NEGO, Kind::BV_NEGO, 1, 0, ArgRule::BV},
    {Token::BV_REDAND, Kind::BV_REDAND, 1, 0, ArgRule::BV},
    {Token::BV_REDOR, Kind::BV_REDOR, 1, 0, ArgRule::BV},
    {Token::BV_REDXOR, Kind::BV_REDXOR, 1, 0, ArgRule::BV},
    {Token::BV_ROTATE_LEFT, Kind::BV_ROLI, 1, 1, ArgRule::BV},
    {Token::BV_ROTATE_RIGHT, Kind::BV_RORI, 1, 1, ArgRule::BV},
    {Token::BV_REPEAT, Kind::BV_REPEAT, 1, 1, ArgRule::BV},
    {Token::BV_SIGN_EXTEND, Kind::BV_SIGN_EXTEND, 1, 1, ArgRule::BV},
    {Token::BV_ZERO_EXTEND, Kind::BV_ZERO_EXTEND, 1, 1, ArgRule::BV},
    {Token::BV_EXTRACT, Kind::BV_EXTRACT, 1, 2, ArgRule::BV},
    {Token::FP_ABS, Kind::FP_ABS, 1, 0, ArgRule::FP},
    {Token::FP_NEG, Kind::FP_NEG, 1, 0, ArgRule::FP},
    {Token::FP_IS_INFINITE, Kind::FP_IS_INF, 1, 0, ArgRule::FP},
    {Token::FP_IS_NAN, Kind::FP_IS_NAN, 1, 0, ArgRule::FP},
    {Token::FP_IS_NEGATIVE, Kind::FP_IS_NEG, 1, 0, ArgRule::FP},
    {Token::FP_IS_NORMAL, Kind::FP_IS_NORMAL, 1, 0, ArgRule::FP},
    {Token::FP_IS_POSITIVE, Kind::FP_IS_POS, 1, 0, ArgRule::FP},
    {Token::FP_IS_SUBNORMAL, Kind::FP_IS_SUBNORMAL, 1, 0, ArgRule::FP},
    {Token::FP_IS_ZERO, Kind::FP_IS_ZERO, 1, 0, ArgRule::FP},
    {Token::FP_EQ, Kind::FP_EQUAL, 0, 0, ArgRule::FP},
    {Token::FP_LEQ, Kind::FP_LEQ, 0, 0, ArgRule::FP},
    {Token::FP_LT, Kind::FP_LT, 0, 0, ArgRule::FP},
    {Token::FP_GEQ, Kind::FP_GEQ, 0, 0, ArgRule::FP},
    {Token::FP_GT, Kind::FP_GT, 0, 0, ArgRule::FP},
    {Token::FP_MIN, Kind::FP_MIN, 2, 0, ArgRule::FP},
    {Token::FP_MAX, Kind::FP_MAX, 2, 0, ArgRule::FP},
    {Token::FP_REM, Kind::FP_REM, 2, 0, ArgRule::FP},
    {Token::FP_SQRT, Kind::FP_SQRT, 2, 0, ArgRule::RM_FP},
    {Token::FP_ROUND_TO_INTEGRAL, Kind::FP_RTI, 2, 0, ArgRule::RM_FP},
    {Token::FP_ADD, Kind::FP_ADD, 3, 0, ArgRule::RM_FP},
    {Token::FP_SUB, Kind::FP_SUB, 3, 0, ArgRule::RM_FP},
    {Token::FP_MUL, Kind::FP_MUL, 3, 0, ArgRule::RM_FP},
    {Token::FP_DIV, Kind::FP_DIV, 3, 0, ArgRule::RM_FP},
    {Token::FP_FMA, Kind::FP_FMA, 4, 0, ArgRule::RM_FP},
    {Token::FP_FP, Kind::FP_FP, 3, 0, ArgRule::FP_FP},
    {Token::FP_TO_SBV, Kind::FP_TO_SBV, 2, 1, ArgRule::RM_FP},
    {Token::FP_TO_UBV, Kind::FP_TO_UBV, 2, 1, ArgRule::RM_FP},
    {Token::FP_TO_FP, Kind::FP_TO_FP_FROM_BV, 0, 2, ArgRule::TO_FP},
    {Token::FP_TO_FP_UNSIGNED, Kind::FP_TO_FP_FROM_UBV, 2, 2, ArgRule::TO_FP},
    {Token::FP_NOT_A_NUMBER, Kind::VALUE, 2, 0, ArgRule::FP},
    {Token::FP_NEG_INF, Kind::VALUE, 0, 0, ArgRule::FP},
    {Token::FP_NEG_ZERO, Kind::VALUE, 0, 0, ArgRule::FP},
    {Token::FP_POS_INF, Kind::VALUE, 0, 0, ArgRule::FP},
    {Token::FP_POS_ZERO, Kind::VALUE, 0, 0, ArgRule::FP},
    {Token::FUN_APP, Kind::APPLY, 0, 0, ArgRule::FUN_APP},
    {Token::FORALL, Kind::FORALL, 0, 0, ArgRule::QUANT},
    {Token::EXISTS, Kind::EXISTS, 0, 0, ArgRule::QUANT},
};

// Finds the row by a linear scan and returns the first match. A token that reaches the checks
// below needs a row in s_ops: without one the assertion fails, or, with assertions disabled, the
// token is handled as AND.
const OpInfo&
op_info(Token token)
{
  for (const OpInfo& info : s_ops)
  {
    if (info.token == token) return info;
  }
  assert(false);
  return s_ops[0];
}

std::string
name(Token token)
{
  return std::string("'").append(to_string(token)).append("'");
}

// The index is zero-based, so a bad second operand is reported as index 1.
std::string
as_argument_to(size_t i, Token token)
{
  return " at index " + std::to_string(i) + " as argument to " + name(token);
}

}  // namespace

// Compares n, the number of items above the operator on d_work, with the table. The forms of to_fp
// are handled first, because their literals are kept in d_strs of the operator and are not part of
// n.
bool
Parser::check_arg_count(const ParsedItem& op, size_t n)
{
  const OpInfo& info = op_info(op.d_token);
  std::string t = name(op.d_token);
  std::string got = ", got " + std::to_string(n);
  if (op.d_token == Token::FP_TO_FP)
  {
    if (op.d_strs.empty())
    {
      // Without literals, one argument is a bit-vector to reinterpret, and two are a rounding mode
      // and a term to convert.
      if (n == 1 || n == 2) return true;
      return error("expected 1 or 2 arguments to 'to_fp'" + got, op.d_coo);
    }
    // A rational takes two strings, numerator and denominator, and a plain literal one. In both
    // forms the rounding mode is the single term on the stack, hence n == 1.
    size_t nums = op.d_is_rational ? 2 : 1;
    if (n == 1 && op.d_strs.size() == nums) return true;
    // A rational counts as one argument in the message although it fills two strings: with n = 2
    // and two strings, m = 2 + 2 - 1 = 3.
    size_t m = n + op.d_strs.size() - (op.d_is_rational ? 1 : 0);
    return error("expected 2 arguments to 'to_fp', got " + std::to_string(m),
                 op.d_coo);
  }
  if (info.num_args == 0)
  {
    // For a function application this means the function and at least one argument, for a
    // quantifier at least one variable and the body.
    if (n >= 2) return true;
    return error("expected at least 2 arguments to " + t + got, op.d_coo);
  }
  if (n == info.num_args) return true;
  std::string c = std::to_string(info.num_args);
  return error("expected " + c
                   + (info.num_args == 1 ? " argument" : " arguments") + " to "
                   + t + got,
               op.d_coo);
}

bool
Parser::check_index_count(const ParsedItem& op)
{
  const OpInfo& info = op_info(op.d_token);
  size_t k = op.d_uints.size();
  if (k >= info.num_indices) return true;
  // The table asks for 0, 1 or 2 indices, and 0 has passed above, so two wordings are enough.
  std::string what =
      info.num_indices == 1 ? "expected 1 index" : "expected 2 indices";
  return error(what + " as argument to " + name(op.d_token) + ", got "
                   + std::to_string(k),
               op.d_coo);
}

// Validates the items above op_idx and moves their terms into args, in source order. On success
// the operator item itself stays on d_work, since the callers still need its token, indices and
// literals before close_with_term overwrites it. On failure the stack is left as it was, with the
// error already reported.
bool
Parser::pop_args(uint64_t op_idx, std::vector<vorlanix::Term>& args)
{
  const ParsedItem& op = d_work[op_idx];
  size_t n = d_work.size() - op_idx - 1;
  if (!check_arg_count(op, n)) return false;
  if (!check_index_count(op)) return false;
  for (size_t i = 0; i < n; ++i)
  {
    const ParsedItem& arg = d_work[op_idx + 1 + i];
    // Checked for all items before the loop below calls std::get, which would throw if the item
    // held something other than a term.
    if (arg.d_token != Token::TERM) return error("expected term", arg.d_coo);
  }
  args.clear();
  for (size_t i = 0; i < n; ++i)
  {
    args.push_back(std::get<vorlanix::Term>(d_work[op_idx + 1 + i].d_item));
  }
  // Sorts come before indices: check_indices calls bv_size on the first argument, which relies on
  // that argument being known as a bit-vector.
  if (!check_arg_sorts(op_idx, args)) return false;
  if (!check_indices(op_idx, args)) return false;
  // Erased after the checks, because they look up the positions of the arguments on the stack
  // through arg_coo.
  d_work.erase(d_work.begin() + static_cast<std::ptrdiff_t>(op_idx + 1),
               d_work.end());
  return true;
}

// Applies the rule from the operator's row and reports the first argument that breaks it, at that
// argument's own position. The argument count has been checked before, so fixed accesses such as
// args[2] for ITE are in range. Rules with more structure are passed to the helpers below.
bool
Parser::check_arg_sorts(uint64_t op_idx,
                        const std::vector<vorlanix::Term>& args)
{
  Token token = d_work[op_idx].d_token;
  // Argument i lies at op_idx + 1 + i, as the operator itself takes the first slot.
  auto at = [&](size_t i) { return arg_coo(op_idx + 1 + i); };
  // Compares an argument with its left neighbour. Called for each i in turn, this makes all sorts
  // equal, and the error points at the first argument that differs.
  auto same = [&](size_t i) {
    if (i == 0 || args[i].sort() == args[i - 1].sort()) return true;
    return error("expected terms of same sort at indices "
                     + std::to_string(i - 1) + " and " + std::to_string(i)
                     + " as argument to " + name(token),
                 at(i));
  };
  switch (op_info(token).rule)
  {
    case ArgRule::BOOL:
      for (size_t i = 0; i < args.size(); ++i)
      {
        if (!args[i].sort().is_bool())
        {
          return error("expected Boolean term" + as_argument_to(i, token),
                       at(i));
        }
      }
      return true;
    case ArgRule::SAME:
      for (size_t i = 1; i < args.size(); ++i)
      {
        if (!same(i)) return false;
      }
      return true;
    case ArgRule::ITE:
      if (!args[0].sort().is_bool())
      {
        return error("expected Boolean term" + as_argument_to(0, token), at(0));
      }
      if (args[1].sort() != args[2].sort())
      {
        return error(
            "expected terms of same sort at indices 1 and 2 as argument to "
                + name(token),
            at(2));
      }
      return true;
    case ArgRule::SELECT:
    case ArgRule::STORE: return check_array_args(op_idx, args);
    case ArgRule::BV:
    case ArgRule::BV_ANY:
      for (size_t i = 0; i < args.size(); ++i)
      {
        if (!args[i].sort().is_bv())
        {
          return error("expected bit-vector term" + as_argument_to(i, token),
                       at(i));
        }
        // The sort test above comes first, so a Boolean among bit-vectors is reported as not being
        // a bit-vector instead of as a sort mismatch.
        if (op_info(token).rule == ArgRule::BV && !same(i)) return false;
      }
      return true;
    case ArgRule::FP:
    case ArgRule::RM_FP: {
      size_t first = 0;
      if (op_info(token).rule == ArgRule::RM_FP)
      {
        if (!args[0].sort().is_rm())
        {
          return error("expected rounding-mode term" + as_argument_to(0, token),
                       at(0));
        }
        // Skips the rounding mode. For FP_ADD the loop checks arguments 1 and 2 and compares 2
        // with 1; comparing 1 with 0 would set a floating-point sort against the rounding-mode
        // sort and fail.
        first = 1;
      }
      for (size_t i = first; i < args.size(); ++i)
      {
        if (!args[i].sort().is_fp())
        {
          return error(
              "expected floating-point term" + as_argument_to(i, token), at(i));
        }
        if (i > first && !same(i)) return false;
      }
      return true;
    }
    case ArgRule::FP_FP: return check_fp_fp_args(op_idx, args);
    case ArgRule::TO_FP: return check_to_fp_args(op_idx, args);
    case ArgRule::FUN_APP: return check_fun_app_args(op_idx, args);
    case ArgRule::QUANT: return check_quant_args(op_idx, args);
  }
  return true;
}

// Serves select and store alike: the index must have the array's index sort, and a store must also
// supply a value of the element sort. The array test has to come first, because array_index and
// array_element are asked of that sort.
bool
Parser::check_array_args(uint64_t op_idx,
                         const std::vector<vorlanix::Term>& args)
{
  Token token = d_work[op_idx].d_token;
  vorlanix::Sort array = args[0].sort();
  if (!array.is_array())
  {
    return error("expected array as first argument to " + name(token),
                 arg_coo(op_idx + 1));
  }
  if (args[1].sort() != array.array_index())
  {
    return error("index sort of array and sort of index do not match",
                 arg_coo(op_idx + 2));
  }
  // The token test guards args[2], which a select with its two arguments does not have.
  if (token == Token::ARRAY_STORE && args[2].sort() != array.array_element())
  {
    return error("element sort of array and sort of element do not match",
                 arg_coo(op_idx + 3));
  }
  return true;
}

// Checks sign, exponent and significand separately, since their widths normally differ and the
// same-sort rule cannot apply. Widths 1, 5 and 10 pass, for example, and form a 16-bit number.
bool
Parser::check_fp_fp_args(uint64_t op_idx,
                         const std::vector<vorlanix::Term>& args)
{
  vorlanix::Sort s0 = args[0].sort();
  if (!s0.is_bv() || s0.bv_size() != 1)
  {
    return error(
        "expected bit-vector term of size 1 at index 0 as argument to 'fp'",
        arg_coo(op_idx + 1));
  }
  vorlanix::Sort s1 = args[1].sort();
  if (!s1.is_bv() || s1.bv_size() < 2)
  {
    return error(
        "expected bit-vector term of size > 1 at index 1 as argument to 'fp'",
        arg_coo(op_idx + 2));
  }
  if (!args[2].sort().is_bv())
  {
    return error("expected bit-vector term at index 2 as argument to 'fp'",
                 arg_coo(op_idx + 3));
  }
  return true;
}

// Tells the forms apart by argument count and literals. A single bit-vector is reinterpreted and
// needs no rounding mode; the other forms start with one.
bool
Parser::check_to_fp_args(uint64_t op_idx,
                         const std::vector<vorlanix::Term>& args)
{
  const ParsedItem& op = d_work[op_idx];
  Token token = op.d_token;
  if (token == Token::FP_TO_FP && args.size() == 1 && op.d_strs.empty())
  {
    if (!args[0].sort().is_bv())
    {
      return error("expected bit-vector term at index 0 as argument to 'to_fp'",
                   arg_coo(op_idx + 1));
    }
    return true;
  }
  if (!args[0].sort().is_rm())
  {
    return error("expected rounding-mode term" + as_argument_to(0, token),
                 arg_coo(op_idx + 1));
  }
  // With a literal, args holds just the rounding mode, so there is no second term to test.
  if (args.size() == 2 && !args[1].sort().is_bv() && !args[1].sort().is_fp())
  {
    return error(
        "expected bit-vector or floating-point term" + as_argument_to(1, token),
        arg_coo(op_idx + 2));
  }
  return true;
}

// Here args[0] is the applied function and the real arguments start at args[1]. The count is
// compared with the arity before the loop, which keeps domain[j - 1] in range.
bool
Parser::check_fun_app_args(uint64_t op_idx,
                           const std::vector<vorlanix::Term>& args)
{
  vorlanix::Sort fun = args[0].sort();
  if (!fun.is_fun())
  {
    return error("unexpected function application, '" + args[0].str(2)
                     + "' is not a function",
                 arg_coo(op_idx + 1));
  }
  size_t arity = fun.fun_arity();
  if (args.size() - 1 != arity)
  {
    return error("expected " + std::to_string(arity) + " arguments to "
                     + name(Token::FUN_APP) + ", got "
                     + std::to_string(args.size() - 1),
                 d_work[op_idx].d_coo);
  }
  std::vector<vorlanix::Sort> domain = fun.fun_domain();
  for (size_t j = 1; j < args.size(); ++j)
  {
    // The domain has no entry for the function, hence the shift by one: args[1] is matched with
    // domain[0]. On the stack, args[j] lies at op_idx + 1 + j.
    if (args[j].sort() != domain[j - 1])
    {
      return error("expected term of sort '" + domain[j - 1].str() + "', got "
                       + args[j].sort().str(),
                   arg_coo(op_idx + 1 + j));
    }
  }
  return true;
}

// Checks the variables and ends their scope, as the body has been parsed by the time the
// quantifier is closed. With two variables and a body, args.size() is 3: the loop starts from 2,
// visits 1 and then 0, and stops, leaving the body at index 2 for the final check.
bool
Parser::check_quant_args(uint64_t op_idx,
                         const std::vector<vorlanix::Term>& args)
{
  Token token = d_work[op_idx].d_token;
  // The last variable is innermost in the symbol table: remove from there.
  for (size_t i = args.size() - 1; i-- > 0;)
  {
    if (!args[i].is_variable())
    {
      return error("expected variable" + as_argument_to(i, token),
                   arg_coo(op_idx + 1 + i));
    }
    if (args[i].sort().is_fun())
    {
      return error("variable of function sort not supported",
                   arg_coo(op_idx + 1 + i));
    }
    remove_bound_var(args[i]);
  }
  if (!args.back().sort().is_bool())
  {
    // The body is args[args.size() - 1], which puts it at op_idx + args.size() on the stack.
    return error("expected Boolean term as body to " + name(token),
                 arg_coo(op_idx + args.size()));
  }
  return true;
}

// Looks the variable up by its symbol and drops the entry found, so that the name no longer refers
// to the bound variable. A variable without a symbol is skipped.
void
Parser::remove_bound_var(const vorlanix::Term& var)
{
  auto symbol = var.symbol();
  if (!symbol) return;
  Node* node = d_table.find(symbol->get());
  // Comparing the terms keeps an entry that has the same name but stands for something else.
  if (node && node->d_term == var) d_table.remove(node);
}

// Checks index values against the argument sorts, for the operators where a bad value would give
// an impossible or oversized result. It runs after check_index_count, so the accesses to d_uints
// are in range.
bool
Parser::check_indices(uint64_t op_idx, const std::vector<vorlanix::Term>& args)
{
  const ParsedItem& op = d_work[op_idx];
  constexpr uint64_t max = BitVector::s_max_size;
  switch (op.d_token)
  {
    case Token::BV_EXTRACT: {
      uint64_t w = args[0].sort().bv_size();
      // Bits are numbered from 0, so a vector of size 8 allows an upper index of at most 7.
      // Together with the next test this also bounds the lower index, which needs no check of its
      // own.
      if (op.d_uints[0] >= w)
      {
        return error("upper index '" + std::to_string(op.d_uints[0])
                         + "' too high for bit-vector of size "
                         + std::to_string(w) + " as argument to 'extract'",
                     op.d_uints_coo[0]);
      }
      if (op.d_uints[0] < op.d_uints[1])
      {
        return error(
            "upper index must be >= lower index as argument to 'extract'",
            op.d_uints_coo[0]);
      }
      return true;
    }
    case Token::BV_REPEAT:
    case Token::BV_SIGN_EXTEND:
    case Token::BV_ZERO_EXTEND: {
      uint64_t w = args[0].sort().bv_size();
      uint64_t i = op.d_uints[0];
      // Both limits are rearranged so that the size is never computed and cannot overflow: w * i
      // <= max becomes w <= max / i, and w + i <= max becomes i <= max - w. If max were 100 and w
      // 30, repeating 3 times would pass (100 / 3 = 33), while 4 would fail (100 / 4 = 25). The
      // test for 0 avoids a division by zero.
      bool too_large = op.d_token == Token::BV_REPEAT ? (i != 0 && w > max / i)
                                                      : i > max - w;
      if (!too_large) return true;
      return error("index '" + std::to_string(i) + "' as argument to "
                       + name(op.d_token)
                       + " too large, resulting bit-vector size exceeds "
                         "maximum bit-vector size of "
                       + std::to_string(max),
                   op.d_uints_coo[0]);
    }
    case Token::FP_TO_FP: {
      // Reinterpreting a bit-vector needs an exact fit: indices 5 and 11 require 16 bits. The
      // other forms convert a value and may change its width.
      if (args.size() != 1 || !op.d_strs.empty()) return true;
      uint64_t w = args[0].sort().bv_size();
      if (w == op.d_uints[0] + op.d_uints[1]) return true;
      return error("size of bit-vector term '" + std::to_string(w)
                   + " does not match floating-point format '"
                   + std::to_string(op.d_uints[0]) + " "
                   + std::to_string(op.d_uints[1]) + "'");
    }
    default: return true;
  }
}

// Turns the operator item into a finished term in place, so that an enclosing operator finds it as
// an ordinary TERM argument. The token is overwritten, so whatever depends on it must be read
// before.
void
Parser::close_with_term(uint64_t op_idx, const vorlanix::Term& term)
{
  ParsedItem& op = d_work[op_idx];
  op.d_token = Token::TERM;
  op.d_item = term;
}

// The common path for operators that map directly to one kind: check and collect the arguments,
// build the term, and put it where the operator was.
bool
Parser::close_term_kind(uint64_t op_idx, bool with_indices)
{
  std::vector<vorlanix::Term> args;
  if (!pop_args(op_idx, args)) return false;
  const ParsedItem& op = d_work[op_idx];
  std::vector<uint64_t> indices;
  // If with_indices is false, the term manager gets an empty list.
  if (with_indices) indices = op.d_uints;
  close_with_term(op_idx,
                  d_tm.mk_term(op_info(op.d_token).kind, args, indices));
  return true;
}

bool
Parser::close_term_core()
{
  return close_term_kind(d_work_control.back(), false);
}

bool
Parser::close_term_array()
{
  return close_term_kind(d_work_control.back(), false);
}

// Passes the indices on, as kinds such as BV_EXTRACT and BV_ROLI need them to build the term.
bool
Parser::close_term_bv()
{
  return close_term_kind(d_work_control.back(), true);
}

bool
Parser::close_term_fun_app()
{
  return close_term_kind(d_work_control.back(), false);
}

// Sends the division inside a to_fp literal and the conversions to their own methods and builds
// the remaining floating-point operators from the table.
bool
Parser::close_term_fp()
{
  uint64_t op_idx = d_work_control.back();
  Token token = d_work[op_idx].d_token;
  // Must come before pop_args: REAL_DIV has no row in s_ops, and its operands are strings in
  // d_strs, not terms on the stack.
  if (token == Token::REAL_DIV) return close_term_real_div(op_idx);
  if (token == Token::FP_TO_FP || token == Token::FP_TO_FP_UNSIGNED)
  {
    return close_term_to_fp(op_idx);
  }
  std::vector<vorlanix::Term> args;
  if (!pop_args(op_idx, args)) return false;
  // Three constant parts are turned into a floating-point value directly; if any of them is not a
  // value, an FP_FP term is built below.
  if (token == Token::FP_FP && args[0].is_value() && args[1].is_value()
      && args[2].is_value())
  {
    close_with_term(op_idx, d_tm.mk_fp_value(args[0], args[1], args[2]));
    return true;
  }
  close_with_term(
      op_idx, d_tm.mk_term(op_info(token).kind, args, d_work[op_idx].d_uints));
  return true;
}

// Builds no term. The two literals of the '/' are handed to the enclosing operator, and the '/'
// item disappears from the stack, so check_arg_count later sees the rounding mode as the single
// term.
bool
Parser::close_term_real_div(uint64_t op_idx)
{
  ParsedItem& op = d_work[op_idx];
  size_t n = d_work.size() - op_idx - 1;
  if (op.d_strs.size() != 2 || n != 0)
  {
    return error("expected 2 arguments to '/', got " + std::to_string(n),
                 op.d_coo);
  }
  // The last control entry belongs to the '/' itself, and the one before it to the operator around
  // it.
  ParsedItem& to_fp = d_work[d_work_control[d_work_control.size() - 2]];
  to_fp.d_strs.push_back(op.d_strs[0]);
  to_fp.d_strs.push_back(op.d_strs[1]);
  to_fp.d_strs_coo.push_back(op.d_strs_coo[0]);
  to_fp.d_strs_coo.push_back(op.d_strs_coo[1]);
  // Tells check_arg_count and close_term_to_fp to read the two strings as numerator and
  // denominator.
  to_fp.d_is_rational = true;
  // Comes last, because op refers to the item removed here and its strings have to be copied
  // first.
  d_work.pop_back();
  return true;
}

// Builds a value if a literal was given and a conversion term otherwise. Since pop_args leaves the
// operator item in place, its literals and indices can still be read here.
bool
Parser::close_term_to_fp(uint64_t op_idx)
{
  std::vector<vorlanix::Term> args;
  if (!pop_args(op_idx, args)) return false;
  const ParsedItem& op = d_work[op_idx];
  if (!op.d_strs.empty())
  {
    vorlanix::Sort sort = d_tm.mk_fp_sort(op.d_uints[0], op.d_uints[1]);
    // The count check has left the rounding mode as the sole argument, so args[0] is the mode used
    // to round the literal to the sort.
    vorlanix::Term value =
        op.d_is_rational
            ? d_tm.mk_fp_value(sort, args[0], op.d_strs[0], op.d_strs[1])
            : d_tm.mk_fp_value(sort, args[0], op.d_strs[0]);
    close_with_term(op_idx, value);
    return true;
  }
  // Stands for the form with one argument, where the bits are reinterpreted without rounding.
  Kind kind = Kind::FP_TO_FP_FROM_BV;
  if (args.size() == 2)
  {
    if (args[1].sort().is_fp())
    {
      kind = Kind::FP_TO_FP_FROM_FP;
    }
    else
    {
      // A bit-vector is read as a signed integer by to_fp and as an unsigned one by
      // to_fp_unsigned: the 4-bit vector 1111 converts to -1 or to 15.
      kind = op.d_token == Token::FP_TO_FP ? Kind::FP_TO_FP_FROM_SBV
                                           : Kind::FP_TO_FP_FROM_UBV;
    }
  }
  close_with_term(op_idx, d_tm.mk_term(kind, args, op.d_uints));
  return true;
}

}  // namespace vorx::parser::smt2
