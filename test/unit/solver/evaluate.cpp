/*
 * Computes the value of a term by plain recursion. evaluate() first looks the term up in the
 * assignment, otherwise evaluates its children in order and hands their values to apply_kind(),
 * which picks the BitVector operation for the kind. Value nodes are the leaves that need no
 * assignment; to_bv() converts them. Since Booleans are one-bit vectors throughout, logical and
 * bitwise kinds can share an operation.
 */
#include "evaluate.h"

#include <stdexcept>
#include <vector>

#include "node/kind.h"

namespace vorx::test {

using node::Kind;

BitVector
to_bv(const Node& value)
{
  if (value.type().is_bool())
  {
    return value.value<bool>() ? BitVector::mk_true() : BitVector::mk_false();
  }
  return value.value<BitVector>();
}

namespace {

// Applies the operator of t to c, the values of its children in the same order. From t itself come
// only the kind, the indices and, for a value node, its content.
BitVector
apply_kind(const Node& t, const std::vector<BitVector>& c)
{
  switch (t.kind())
  {
    case Kind::VALUE: return to_bv(t);
    case Kind::EQUAL: return c[0].bveq(c[1]);
    case Kind::ITE: return BitVector::bvite(c[0], c[1], c[2]);
    case Kind::AND:
    case Kind::BV_AND: return c[0].bvand(c[1]);
    case Kind::OR: return c[0].bvor(c[1]);
    case Kind::NOT:
    case Kind::BV_NOT: return c[0].bvnot();
    case Kind::BV_XOR: return c[0].bvxor(c[1]);
    case Kind::BV_ADD: return c[0].bvadd(c[1]);
    case Kind::BV_MUL: return c[0].bvmul(c[1]);
    case Kind::BV_ASHR: return c[0].bvashr(c[1]);
    case Kind::BV_SHL: return c[0].bvshl(c[1]);
    case Kind::BV_SHR: return c[0].bvshr(c[1]);
    // Same operation as EQUAL: the two kinds differ in result type, Boolean against one-bit
    // vector, and that difference vanishes here.
    case Kind::BV_COMP: return c[0].bveq(c[1]);
    case Kind::BV_CONCAT: return c[0].bvconcat(c[1]);
    case Kind::BV_EXTRACT: return c[0].bvextract(t.index(0), t.index(1));
    case Kind::BV_SLT: return c[0].bvslt(c[1]);
    case Kind::BV_ULT: return c[0].bvult(c[1]);
    case Kind::BV_UDIV: return c[0].bvudiv(c[1]);
    case Kind::BV_UREM: return c[0].bvurem(c[1]);
    // Kinds the rewriter eliminates before bit-blasting.
    case Kind::DISTINCT: return c[0].bvne(c[1]);
    case Kind::IMPLIES: return c[0].bvimplies(c[1]);
    case Kind::XOR: return c[0].bvxor(c[1]);
    case Kind::BV_SUB: return c[0].bvsub(c[1]);
    case Kind::BV_NEG: return c[0].bvneg();
    case Kind::BV_INC: return c[0].bvinc();
    case Kind::BV_DEC: return c[0].bvdec();
    case Kind::BV_NEGO: return c[0].bvnego();
    case Kind::BV_OR: return c[0].bvor(c[1]);
    case Kind::BV_NAND: return c[0].bvnand(c[1]);
    case Kind::BV_NOR: return c[0].bvnor(c[1]);
    case Kind::BV_XNOR: return c[0].bvxnor(c[1]);
    case Kind::BV_REDAND: return c[0].bvredand();
    case Kind::BV_REDOR: return c[0].bvredor();
    case Kind::BV_REDXOR: return c[0].bvredxor();
    case Kind::BV_REPEAT: return c[0].bvrepeat(t.index(0));
    case Kind::BV_ROL: return c[0].bvrol(c[1]);
    case Kind::BV_ROR: return c[0].bvror(c[1]);
    // The rotation amount is an index of the node here, while BV_ROL and BV_ROR take it from their
    // second child.
    case Kind::BV_ROLI: return c[0].bvroli(t.index(0));
    case Kind::BV_RORI: return c[0].bvrori(t.index(0));
    case Kind::BV_SIGN_EXTEND: return c[0].bvsext(t.index(0));
    case Kind::BV_ZERO_EXTEND: return c[0].bvzext(t.index(0));
    case Kind::BV_SDIV: return c[0].bvsdiv(c[1]);
    case Kind::BV_SREM: return c[0].bvsrem(c[1]);
    case Kind::BV_SMOD: return c[0].bvsmod(c[1]);
    case Kind::BV_ULE: return c[0].bvule(c[1]);
    case Kind::BV_UGT: return c[0].bvugt(c[1]);
    case Kind::BV_UGE: return c[0].bvuge(c[1]);
    case Kind::BV_SLE: return c[0].bvsle(c[1]);
    case Kind::BV_SGT: return c[0].bvsgt(c[1]);
    case Kind::BV_SGE: return c[0].bvsge(c[1]);
    case Kind::BV_UADDO: return c[0].bvuaddo(c[1]);
    case Kind::BV_USUBO: return c[0].bvusubo(c[1]);
    case Kind::BV_UMULO: return c[0].bvumulo(c[1]);
    case Kind::BV_SADDO: return c[0].bvsaddo(c[1]);
    case Kind::BV_SSUBO: return c[0].bvssubo(c[1]);
    case Kind::BV_SMULO: return c[0].bvsmulo(c[1]);
    case Kind::BV_SDIVO: return c[0].bvsdivo(c[1]);
    default: throw std::logic_error("evaluate: unexpected kind");
  }
}

}  // namespace

BitVector
evaluate(const Node& term, const Assignment& assignment)
{
  // Comes before any look at the kind, so an assignment may fix the value of a compound term as
  // well, and its children are then not visited.
  auto it = assignment.find(term);
  if (it != assignment.end())
  {
    return it->second;
  }
  // A constant has no children to compute it from; stopping here names the cause, where
  // apply_kind() would only report an unexpected kind.
  if (term.is_const())
  {
    throw std::logic_error("evaluate: unassigned constant");
  }
  std::vector<BitVector> children;
  for (const Node& child : term)
  {
    // Nothing is cached, so a shared subterm is evaluated once per occurrence: with t = x + x, the
    // term t + t looks x up four times. Both branches of an ITE are evaluated, whichever is
    // chosen.
    children.push_back(evaluate(child, assignment));
  }
  return apply_kind(term, children);
}

}  // namespace vorx::test
