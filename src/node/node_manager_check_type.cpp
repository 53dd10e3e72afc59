// The typing rules of every kind, with the messages the public interface
// reports. Tests run in order and stop at the first failure.
#include <sstream>

#include "node/node_manager.h"

namespace vorx {

using node::Kind;
using node::s_info;

namespace {

using Result = std::pair<bool, std::string>;

Result
ok()
{
  return {true, ""};
}

// The texts passed here start with ": ", because the printed kind comes first and the two together
// form the message.
Result
fail(Kind kind, const std::string& text)
{
  std::ostringstream out;
  out << kind << text;
  return {false, out.str()};
}

// The text must end in "at position " with its trailing blank, since the number is appended
// directly: position 2 gives "... at position 2".
Result
fail_at(Kind kind, const char* text, size_t pos)
{
  return fail(kind, text + std::to_string(pos));
}

// Guards the rules in check_kind, which index children and indices without testing their number.
// Kinds of fixed arity need the exact number from s_info, n-ary kinds only a lower bound.
Result
check_counts(Kind kind, size_t num_children, size_t num_indices)
{
  const node::KindInfo& info = s_info[kind];
  // The n-ary kinds still need the children their rules read.
  size_t min_nary = kind == Kind::DISTINCT ? 2 : kind == Kind::APPLY ? 1 : 0;
  // DISTINCT over one child fails with "at least 2, got 1". The minimum of 1 for APPLY also keeps
  // the unsigned c.size() - 1 in check_apply from wrapping. For the other n-ary kinds the minimum
  // is 0, so this test cannot fail.
  if (info.is_nary() && num_children < min_nary)
  {
    return fail(kind, ": Invalid number of children. Expected at least "
                          + std::to_string(min_nary) + ", got "
                          + std::to_string(num_children));
  }
  if (!info.is_nary() && num_children != info.num_children)
  {
    return fail(kind, ": Invalid number of children. Expected "
                          + std::to_string(info.num_children) + ", got "
                          + std::to_string(num_children));
  }
  // The number of indices is exact for n-ary kinds too; the rules below read idx[0] and idx[1] on
  // the strength of this test.
  if (num_indices != info.num_indices)
  {
    return fail(kind, ": Invalid number of indices. Expected "
                          + std::to_string(info.num_indices) + ", got "
                          + std::to_string(num_indices));
  }
  return ok();
}

// Only the first child is tested for being a bit-vector, because the comparison of sorts then
// covers the second. The width is part of the sort, so widths 8 and 16 fail the second test, and
// so does a Boolean at position 1.
Result
check_bv_binary(Kind kind, NodeManager::Children c)
{
  if (!c[0].type().is_bv())
  {
    return fail(kind, ": Expected bit-vector term at position 0");
  }
  if (c[0].type() != c[1].type())
  {
    return fail(kind, ": Expected terms of the same bit-vector type.");
  }
  return ok();
}

Result
check_bv_unary(Kind kind, NodeManager::Children c)
{
  if (!c[0].type().is_bv())
  {
    return fail(kind, ": Expected bit-vector term at position 0");
  }
  return ok();
}

// Same scheme as check_bv_binary: the exponent and significand sizes belong to the sort, so two
// different formats never mix.
Result
check_fp_binary(Kind kind, NodeManager::Children c)
{
  if (!c[0].type().is_fp())
  {
    return fail(kind, ": Expected floating-point term at position 0");
  }
  if (c[0].type() != c[1].type())
  {
    return fail(kind, ": Expected terms of the same floating-point type.");
  }
  return ok();
}

/** A rounding mode first, then a floating-point term; with same_sort, all
 * children after the rounding mode share one sort. */
Result
check_rm_fp(Kind kind, NodeManager::Children c, bool same_sort)
{
  if (!c[0].type().is_rm())
  {
    return fail(kind, ": Expected rounding mode term at position 0");
  }
  if (!c[1].type().is_fp())
  {
    return fail(kind, ": Expected floating-point term at position 1");
  }
  // Kinds that pass false have a result format or width that does not depend on further operands,
  // so the first two children are all there is to test.
  if (!same_sort) return ok();
  // Position 1 is the reference, so the comparison starts at 2. For FP_ADD that is the second
  // operand, for FP_FMA the second and the third.
  for (size_t i = 2; i < c.size(); ++i)
  {
    if (c[i].type() != c[1].type())
    {
      return fail(kind, ": Expected terms of the same floating-point type.");
    }
  }
  return ok();
}

// The function's sort lists the domain sorts and then the codomain, so the arity is one less than
// its length. For a function from A and B to C the list has 3 entries, the arity is 2, and the
// children must be the function and exactly 2 arguments. Partial application is refused.
Result
check_apply(Kind kind, NodeManager::Children c)
{
  if (!c[0].type().is_fun())
  {
    return fail(kind, ": Expected function term at position 0");
  }
  const std::vector<Type>& types = c[0].type().fun_types();
  const size_t arity = types.size() - 1;
  if (c.size() - 1 != arity)
  {
    return fail(kind, ": Number of arguments does not match function domain: "
                          + std::to_string(c.size() - 1)
                          + " != " + std::to_string(arity));
  }
  // Child 0 is the function, so argument i is held against domain entry i - 1. The codomain, the
  // last entry, is not compared.
  for (size_t i = 1; i < c.size(); ++i)
  {
    if (c[i].type() != types[i - 1])
    {
      return fail(kind, ": Term at position " + std::to_string(i)
                            + " does not match function domain type");
    }
  }
  return ok();
}

// Requires that check_counts has passed for the same arguments. The switch has no default label,
// so a compiler that warns about unhandled enumerators can point out a new kind without a rule.
Result
check_kind(Kind kind, NodeManager::Children c, NodeManager::Indices idx)
{
  switch (kind)
  {
    // These kinds have makers of their own and no rule here. For CONST_ARRAY the array sort would
    // be needed to judge the element, and check_type is not given one.
    case Kind::NULL_NODE:
    case Kind::CONSTANT:
    case Kind::VALUE:
    case Kind::VARIABLE:
    case Kind::CONST_ARRAY: return ok();

    // Comparing with the first child is enough, because equality of sorts is transitive. The sort
    // itself is free: arrays and functions pass as well.
    case Kind::DISTINCT:
    case Kind::EQUAL:
      for (size_t i = 1; i < c.size(); ++i)
      {
        if (c[i].type() != c[0].type())
        {
          return fail(kind, ": Expected terms with same type.");
        }
      }
      return ok();

    // The branches may have any sort as long as they share it; compute_type relies on this when it
    // takes the sort of child 1 as the result.
    case Kind::ITE:
      if (!c[0].type().is_bool())
      {
        return fail(kind, ": Expected Boolean term at position 0");
      }
      if (c[1].type() != c[2].type())
      {
        return fail(kind, ": Expected terms of the type at position 1 and 2.");
      }
      return ok();

    // One loop serves the unary and the wider connectives; the message names the first child that
    // is not Boolean.
    case Kind::AND:
    case Kind::IMPLIES:
    case Kind::NOT:
    case Kind::OR:
    case Kind::XOR:
      for (size_t i = 0; i < c.size(); ++i)
      {
        if (!c[i].type().is_bool())
        {
          return fail_at(kind, ": Expected Boolean term at position ", i);
        }
      }
      return ok();

    // Comparisons and overflow tests share this rule with the arithmetic, since only their result
    // sort differs. Shift and rotate amounts given as terms must be as wide as the value they
    // move.
    case Kind::BV_ADD:
    case Kind::BV_AND:
    case Kind::BV_ASHR:
    case Kind::BV_COMP:
    case Kind::BV_MUL:
    case Kind::BV_NAND:
    case Kind::BV_NOR:
    case Kind::BV_OR:
    case Kind::BV_ROL:
    case Kind::BV_ROR:
    case Kind::BV_SADDO:
    case Kind::BV_SDIV:
    case Kind::BV_SDIVO:
    case Kind::BV_SGE:
    case Kind::BV_SGT:
    case Kind::BV_SHL:
    case Kind::BV_SHR:
    case Kind::BV_SLE:
    case Kind::BV_SLT:
    case Kind::BV_SMOD:
    case Kind::BV_SMULO:
    case Kind::BV_SREM:
    case Kind::BV_SSUBO:
    case Kind::BV_SUB:
    case Kind::BV_UADDO:
    case Kind::BV_UDIV:
    case Kind::BV_UGE:
    case Kind::BV_UGT:
    case Kind::BV_ULE:
    case Kind::BV_ULT:
    case Kind::BV_UMULO:
    case Kind::BV_UREM:
    case Kind::BV_USUBO:
    case Kind::BV_XNOR:
    case Kind::BV_XOR: return check_bv_binary(kind, c);

    // The widths may differ, which is why check_bv_binary does not fit: widths 8 and 4 are a valid
    // pair.
    case Kind::BV_CONCAT:
      if (!c[0].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 0");
      }
      if (!c[1].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 1");
      }
      return ok();

    // Only the child's sort matters here. A rotate index at or above the width passes.
    case Kind::BV_DEC:
    case Kind::BV_INC:
    case Kind::BV_NEG:
    case Kind::BV_NEGO:
    case Kind::BV_NOT:
    case Kind::BV_REDAND:
    case Kind::BV_REDOR:
    case Kind::BV_REDXOR:
    case Kind::BV_ROLI:
    case Kind::BV_RORI:
    case Kind::BV_SIGN_EXTEND:
    case Kind::BV_ZERO_EXTEND: return check_bv_unary(kind, c);

    // The upper index comes first. Testing it against the width and then against the lower index
    // bounds the lower one too. At width 8, indices 7 and 0 pass, 8 and 0 fail the first test, 3
    // and 5 the second. The second test also keeps the unsigned subtraction in compute_type from
    // wrapping.
    case Kind::BV_EXTRACT:
      if (!c[0].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 0");
      }
      if (idx[0] >= c[0].type().bv_size())
      {
        return fail(kind, ": Upper index must be less than the bit-width");
      }
      if (idx[0] < idx[1])
      {
        return fail(kind, ": Upper index must be greater equal lower index");
      }
      return ok();

    case Kind::BV_REPEAT:
      if (!c[0].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 0");
      }
      // Zero copies would give a bit-vector of width 0.
      if (idx[0] == 0) return fail(kind, ": Index must be greater than 0");
      return ok();

    case Kind::FP_ABS:
    case Kind::FP_IS_INF:
    case Kind::FP_IS_NAN:
    case Kind::FP_IS_NEG:
    case Kind::FP_IS_NORMAL:
    case Kind::FP_IS_POS:
    case Kind::FP_IS_SUBNORMAL:
    case Kind::FP_IS_ZERO:
    case Kind::FP_NEG:
      if (!c[0].type().is_fp())
      {
        return fail(kind, ": Expected floating point term at position 0");
      }
      return ok();

    // None of these takes a rounding mode, so the operands begin at position 0.
    case Kind::FP_EQUAL:
    case Kind::FP_GEQ:
    case Kind::FP_GT:
    case Kind::FP_LEQ:
    case Kind::FP_LT:
    case Kind::FP_MAX:
    case Kind::FP_MIN:
    case Kind::FP_REM: return check_fp_binary(kind, c);

    case Kind::FP_ADD:
    case Kind::FP_DIV:
    case Kind::FP_MUL:
    case Kind::FP_SUB:
    case Kind::FP_FMA: return check_rm_fp(kind, c, true);

    // The format of FP_TO_FP_FROM_FP's operand is left free, as the target format comes from the
    // indices.
    case Kind::FP_RTI:
    case Kind::FP_SQRT:
    case Kind::FP_TO_FP_FROM_FP:
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: return check_rm_fp(kind, c, false);

    // Sign, exponent and significand, in this order. The last two may have any width, because they
    // define the format of the result. The width of child 0 is read only once it is known to be a
    // bit-vector.
    case Kind::FP_FP:
      if (!c[0].type().is_bv() || c[0].type().bv_size() != 1)
      {
        return fail(kind, ": Expected bit-vector term of size 1 at position 0");
      }
      if (!c[1].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 1");
      }
      if (!c[2].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 2");
      }
      return ok();

    // The bits are reinterpreted, not rounded, so there is no rounding mode and the width must
    // equal the exponent size plus the significand size: 8 + 24 needs 32 bits.
    case Kind::FP_TO_FP_FROM_BV:
      if (!c[0].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 0");
      }
      if (c[0].type().bv_size() != idx[0] + idx[1])
      {
        return fail(kind,
                    ": Floating-point format does not match size of "
                    "bit-vector term at position 0");
      }
      return ok();

    // Here the integer value is converted, so a rounding mode is needed and the width need not
    // match the target format.
    case Kind::FP_TO_FP_FROM_SBV:
    case Kind::FP_TO_FP_FROM_UBV:
      if (!c[0].type().is_rm())
      {
        return fail(kind, ": Expected rounding mode term at position 0");
      }
      if (!c[1].type().is_bv())
      {
        return fail(kind, ": Expected bit-vector term at position 1");
      }
      return ok();

    case Kind::SELECT:
      if (!c[0].type().is_array())
      {
        return fail(kind, ": Expected array term at position 0");
      }
      if (c[1].type() != c[0].type().array_index())
      {
        return fail(kind, ": Index term does not match array index type");
      }
      return ok();

    // The array's own sort dictates the other two, so the result can keep that sort unchanged.
    case Kind::STORE:
      if (!c[0].type().is_array())
      {
        return fail(kind, ": Expected array term at position 0");
      }
      if (c[1].type() != c[0].type().array_index())
      {
        return fail(kind, ": Index term does not match index type of array");
      }
      if (c[2].type() != c[0].type().array_element())
      {
        return fail(kind,
                    ": Element term does not match element type of array");
      }
      return ok();

    // The test at position 0 is on the kind of node, not its sort: a constant of the right sort is
    // refused. Each binder binds one variable; mk_binder nests several.
    case Kind::EXISTS:
    case Kind::FORALL:
      if (!c[0].is_variable())
      {
        return fail(kind, ": Expected variable at position 0");
      }
      if (c[0].type().is_fun())
      {
        return fail(kind, ": Function type not supported for variables");
      }
      if (!c[1].type().is_bool())
      {
        return fail(kind, ": Expected Boolean term at position 1");
      }
      return ok();

    // Unlike the quantifiers, a lambda may have a body of any sort, a function included, which
    // lambda_type then flattens.
    case Kind::LAMBDA:
      if (!c[0].is_variable())
      {
        return fail(kind, ": Expected variable at position 0");
      }
      return ok();

    case Kind::APPLY: return check_apply(kind, c);
  }
  return ok();
}

}  // namespace

std::pair<bool, std::string>
NodeManager::check_type(Kind kind, Children children, Indices indices) const
{
  Result counts = check_counts(kind, children.size(), indices.size());
  // Returning early is what keeps check_kind within the bounds of both spans.
  if (!counts.first) return counts;
  return check_kind(kind, children, indices);
}

}  // namespace vorx
