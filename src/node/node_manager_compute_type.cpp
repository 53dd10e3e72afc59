// The result sort of every kind. Arguments are presumed well-typed.
#include <cassert>

#include "node/node_manager.h"

namespace vorx {

using node::Kind;

namespace {

/** The curried sort of a lambda: the variable's sort, then the body's
 * components when the body is itself a function. */
Type
lambda_type(NodeManager& nm, NodeManager::Children children)
{
  // With x of sort A and a body of sort C the result is (A, C). If the body is itself a function
  // (B, C), its entries are appended and the result is the flat list (A, B, C), so nested lambdas
  // are applied to all arguments at once.
  std::vector<Type> types{children[0].type()};
  const Type& body = children[1].type();
  if (body.is_fun())
  {
    types.insert(types.end(), body.fun_types().begin(), body.fun_types().end());
  }
  else
  {
    types.push_back(body);
  }
  return nm.mk_fun_type(types);
}

}  // namespace

Type
NodeManager::compute_type(Kind kind, Children children, Indices indices)
{
  auto width = [&](size_t i) { return children[i].type().bv_size(); };
  // This test must come first: the predicates, such as the comparisons, have no case below and
  // would run into the assertion.
  if (node::s_info[kind].is_predicate()) return mk_bool_type();
  switch (kind)
  {
    case Kind::NULL_NODE:
    case Kind::CONSTANT:
    case Kind::VALUE:
    case Kind::VARIABLE:
    case Kind::CONST_ARRAY: return Type();

    // The operands share one sort, or the first alone fixes it, as the array does for STORE.
    case Kind::BV_ADD:
    case Kind::BV_AND:
    case Kind::BV_ASHR:
    case Kind::BV_DEC:
    case Kind::BV_INC:
    case Kind::BV_MUL:
    case Kind::BV_NAND:
    case Kind::BV_NEG:
    case Kind::BV_NOR:
    case Kind::BV_NOT:
    case Kind::BV_OR:
    case Kind::BV_ROL:
    case Kind::BV_ROLI:
    case Kind::BV_ROR:
    case Kind::BV_RORI:
    case Kind::BV_SDIV:
    case Kind::BV_SHL:
    case Kind::BV_SHR:
    case Kind::BV_SMOD:
    case Kind::BV_SREM:
    case Kind::BV_SUB:
    case Kind::BV_UDIV:
    case Kind::BV_UREM:
    case Kind::BV_XNOR:
    case Kind::BV_XOR:
    case Kind::FP_ABS:
    case Kind::FP_MAX:
    case Kind::FP_MIN:
    case Kind::FP_NEG:
    case Kind::FP_REM:
    case Kind::STORE: return children[0].type();

    // Position 0 holds the condition or the rounding mode, so the sort comes from position 1.
    case Kind::ITE:
    case Kind::FP_ADD:
    case Kind::FP_DIV:
    case Kind::FP_FMA:
    case Kind::FP_MUL:
    case Kind::FP_RTI:
    case Kind::FP_SQRT:
    case Kind::FP_SUB: return children[1].type();

    case Kind::BV_COMP:
    case Kind::BV_REDAND:
    case Kind::BV_REDOR:
    case Kind::BV_REDXOR: return mk_bv_type(1);

    case Kind::BV_CONCAT: return mk_bv_type(width(0) + width(1));
    // Both ends are included: indices 7 and 4 give width 4.
    case Kind::BV_EXTRACT: return mk_bv_type(indices[0] - indices[1] + 1);
    case Kind::BV_REPEAT: return mk_bv_type(width(0) * indices[0]);
    // The index counts the added bits, not the final width: 8 extended by 4 gives 12.
    case Kind::BV_SIGN_EXTEND:
    case Kind::BV_ZERO_EXTEND: return mk_bv_type(width(0) + indices[0]);
    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV: return mk_bv_type(indices[0]);

    // The significand child lacks the hidden bit, which the sort counts: widths 8 and 23 give the
    // format (8, 24).
    case Kind::FP_FP: return mk_fp_type(width(1), width(2) + 1);
    case Kind::FP_TO_FP_FROM_BV:
    case Kind::FP_TO_FP_FROM_FP:
    case Kind::FP_TO_FP_FROM_SBV:
    case Kind::FP_TO_FP_FROM_UBV: return mk_fp_type(indices[0], indices[1]);

    case Kind::SELECT: return children[0].type().array_element();
    // The codomain is the last entry, which is right because check_apply demands all arguments.
    case Kind::APPLY: return children[0].type().fun_types().back();
    case Kind::LAMBDA: return lambda_type(*this, children);
    // The predicates are Boolean, above.
    default: break;
  }
  // With NDEBUG defined the assertion vanishes and the caller gets a null sort.
  assert(false && "unknown kind");
  return Type();
}

}  // namespace vorx
