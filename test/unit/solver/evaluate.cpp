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
    case Kind::BV_COMP: return c[0].bveq(c[1]);
    case Kind::BV_CONCAT: return c[0].bvconcat(c[1]);
    case Kind::BV_EXTRACT: return c[0].bvextract(t.index(0), t.index(1));
    case Kind::BV_SLT: return c[0].bvslt(c[1]);
    case Kind::BV_ULT: return c[0].bvult(c[1]);
    case Kind::BV_UDIV: return c[0].bvudiv(c[1]);
    case Kind::BV_UREM: return c[0].bvurem(c[1]);
    default: throw std::logic_error("evaluate: unexpected kind");
  }
}

}  // namespace

BitVector
evaluate(const Node& term, const Assignment& assignment)
{
  auto it = assignment.find(term);
  if (it != assignment.end())
  {
    return it->second;
  }
  if (term.is_const())
  {
    throw std::logic_error("evaluate: unassigned constant");
  }
  std::vector<BitVector> children;
  for (const Node& child : term)
  {
    children.push_back(evaluate(child, assignment));
  }
  return apply_kind(term, children);
}

}  // namespace vorx::test
