#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;

namespace {

/** The child of an inverted node, else the rewritten negation. */
Node
un_negate(Rewriter& rw, const Node& node)
{
  if (node.is_inverted()) return node[0];
  return rw.invert_node(node);
}

/** Shared by is_or and is_bv_or: (op a b), or (not (and' (not a) (not b))). */
bool
is_or_kind(Rewriter& rw, const Node& node, Kind or_kind, Kind and_kind, Node& a,
           Node& b)
{
  if (node.kind() == or_kind)
  {
    a = node[0];
    b = node[1];
    return true;
  }
  if (!node.is_inverted() || node[0].kind() != and_kind) return false;
  const Node& conj = node[0];
  Node x = un_negate(rw, conj[0]);
  Node y = un_negate(rw, conj[1]);
  a = std::move(x);
  b = std::move(y);
  return true;
}

/** Whether `conj` is (and p q) or (and q p) over exactly these operands. */
bool
is_and_of(const Node& conj, const Node& p, const Node& q)
{
  if (conj.kind() != Kind::AND) return false;
  return (conj[0] == p && conj[1] == q) || (conj[0] == q && conj[1] == p);
}

}  // namespace

const Node&
Rewriter::invert_node(const Node& node)
{
  return mk_node(node.type().is_bool() ? Kind::NOT : Kind::BV_NOT, {node});
}

Node
Rewriter::invert_node_if(bool cond, const Node& node)
{
  return cond ? invert_node(node) : node;
}

bool
Rewriter::is_or(const Node& node, Node& a, Node& b)
{
  return is_or_kind(*this, node, Kind::OR, Kind::AND, a, b);
}

bool
Rewriter::is_bv_or(const Node& node, Node& a, Node& b)
{
  return is_or_kind(*this, node, Kind::BV_OR, Kind::BV_AND, a, b);
}

// (or p q) and (not (and p q)) in either order. The inner conjunction must
// hold exactly p and q: (and p p) would make the pattern an equivalence.
bool
Rewriter::is_xor(const Node& node, Node& a, Node& b)
{
  if (node.kind() == Kind::XOR)
  {
    a = node[0];
    b = node[1];
    return true;
  }
  if (node.kind() != Kind::AND) return false;
  for (size_t i = 0; i < 2; ++i)
  {
    Node p, q;
    if (!is_or(node[i], p, q)) continue;
    const Node& other = node[1 - i];
    if (!other.is_inverted() || !is_and_of(other[0], p, q)) continue;
    a = std::move(p);
    b = std::move(q);
    return true;
  }
  return false;
}

bool
Rewriter::is_xnor(const Node& node, Node& a, Node& b)
{
  if (!node.is_inverted()) return false;
  return is_xor(node[0], a, b);
}

bool
Rewriter::is_bv_xnor(const Node& node, Node& a, Node& b)
{
  if (node.kind() == Kind::BV_XNOR)
  {
    a = node[0];
    b = node[1];
    return true;
  }
  if (!node.is_inverted() || node[0].kind() != Kind::BV_XOR) return false;
  a = node[0][0];
  b = node[0][1];
  return true;
}

// -y = ~y + 1, so x + 1 reads as the negation of ~x.
bool
Rewriter::is_bv_neg(const Node& node, Node& a)
{
  Node one = d_nm.mk_value(BitVector::mk_one(node.type().bv_size()));
  if (node.kind() == Kind::BV_NEG)
  {
    a = node[0];
    return true;
  }
  if (node.kind() != Kind::BV_ADD) return false;
  if (node[0] == one)
  {
    a = invert_node(node[1]);
    return true;
  }
  if (node[1] == one)
  {
    a = invert_node(node[0]);
    return true;
  }
  return false;
}

bool
Rewriter::is_bv_sub(const Node& node, Node& a, Node& b)
{
  if (node.kind() == Kind::BV_SUB)
  {
    a = node[0];
    b = node[1];
    return true;
  }
  if (node.kind() != Kind::BV_ADD) return false;
  Node y;
  if (is_bv_neg(node[0], y))
  {
    a = node[1];
    b = std::move(y);
    return true;
  }
  if (is_bv_neg(node[1], y))
  {
    a = node[0];
    b = std::move(y);
    return true;
  }
  return false;
}

}  // namespace vorx
