/*
 * Rewrites terms rooted at AND, NOT, IMPLIES, OR and XOR; a rule whose pattern does not fit
 * returns the node it was given. Most AND rules hand over to matchers in rewrite::conj, going
 * through either_order where the two operands can swap roles. The comparison and NOT rules are
 * worked out here. The eliminations of IMPLIES, OR and XOR match unconditionally, and the dispatch
 * table runs them from level 0, while the other rules start at level 1.
 */
#include "rewrite/rewrites_bool.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_conj.h"

namespace vorx {

using node::Kind;
using rewrite::utils::either_order;
namespace rc = rewrite::conj;

namespace {

bool
is_lt(Kind kind)
{
  return kind == Kind::BV_ULT || kind == Kind::BV_SLT;
}

/** Whether x and y compare the same two operands, swapped, by one kind. */
bool
is_swapped_lt(const Node& x, const Node& y)
{
  // The kind test on x comes first, so operands are read only once both nodes are known to be
  // binary comparisons of one kind.
  return is_lt(x.kind()) && y.kind() == x.kind() && y[0] == x[1]
         && y[1] == x[0];
}

/** Whether the sort of `node` has exactly two values. */
bool
is_two_valued(const Node& node)
{
  const Type& type = node.type();
  return type.is_bool() || (type.is_bv() && type.bv_size() == 1);
}

}  // namespace

VORX_RULE(AND_SPECIAL_CONST)
{
  return rc::special_const(rw, node);
}

VORX_RULE(AND_CONST)
{
  return either_order<rc::match_const>(rw, node);
}

VORX_RULE(AND_IDEM1)
{
  return rc::idem1(rw, node);
}

VORX_RULE(AND_IDEM2)
{
  return either_order<rc::match_idem2>(rw, node);
}

VORX_RULE(AND_IDEM3)
{
  return either_order<rc::match_idem3>(rw, node);
}

VORX_RULE(AND_CONTRA1)
{
  return rc::match_contra1(rw, node, 0);
}

VORX_RULE(AND_CONTRA2)
{
  return rc::contra2(rw, node);
}

VORX_RULE(AND_CONTRA3)
{
  return either_order<rc::match_contra3>(rw, node);
}

VORX_RULE(AND_RESOL1)
{
  return either_order<rc::match_resol1>(rw, node);
}

VORX_RULE(AND_SUBSUM1)
{
  return either_order<rc::match_subsum1>(rw, node);
}

VORX_RULE(AND_SUBSUM2)
{
  return either_order<rc::match_subsum2>(rw, node);
}

VORX_RULE(AND_NOT_AND1)
{
  return either_order<rc::match_not_and1>(rw, node);
}

VORX_RULE(AND_NOT_AND2)
{
  return either_order<rc::match_not_and2>(rw, node);
}

// Only the same comparison with its operands swapped: a mix of kinds, or
// other operands, says nothing.
VORX_RULE(AND_BV_LT_FALSE)
{
  if (!is_swapped_lt(node[0], node[1])) return node;
  // A strict order cannot hold in both directions, so a < b and b < a contradict each other.
  return rw.nm().mk_value(false);
}

// The order is total: if neither a < b nor b < a holds, the operands are equal. This holds for
// signed and unsigned comparison alike.
VORX_RULE(AND_BV_LT)
{
  if (!node[0].is_inverted() || !node[1].is_inverted()) return node;
  const Node& lt = node[0][0];
  if (!is_swapped_lt(lt, node[1][0])) return node;
  return rw.mk_node(Kind::EQUAL, {lt[0], lt[1]});
}

VORX_RULE(NOT_NOT)
{
  if (node[0].kind() != Kind::NOT) return node;
  return node[0][0];
}

// is_xnor also accepts the negated AND form that XOR_ELIM builds, so this still fires after the
// XOR itself has been eliminated.
VORX_RULE(NOT_XOR)
{
  Node a, b;
  if (!rw.is_xnor(node, a, b)) return node;
  return rw.mk_node(Kind::EQUAL, {a, b});
}

// Negating the value operand flips the equality only where the sort has
// two values.
VORX_RULE(NOT_EQUAL_BV1_BOOL)
{
  const Node& eq = node[0];
  if (eq.kind() != Kind::EQUAL || !is_two_valued(eq[0])) return node;
  // Over one bit, (not (= 1 x)) becomes (= 0 x). Without a constant operand the node stays, as the
  // negation would only move inwards.
  if (eq[0].is_value())
  {
    Node c = rw.invert_node(eq[0]);
    return rw.mk_node(Kind::EQUAL, {c, eq[1]});
  }
  if (eq[1].is_value())
  {
    Node c = rw.invert_node(eq[1]);
    return rw.mk_node(Kind::EQUAL, {eq[0], c});
  }
  return node;
}

VORX_RULE(IMPLIES_ELIM)
{
  Node not_b = rw.invert_node(node[1]);
  Node conj = rw.mk_node(Kind::AND, {node[0], not_b});
  return rw.invert_node(conj);
}

VORX_RULE(OR_ELIM)
{
  Node not_a = rw.invert_node(node[0]);
  Node not_b = rw.invert_node(node[1]);
  Node conj = rw.mk_node(Kind::AND, {not_a, not_b});
  return rw.invert_node(conj);
}

// is_xor recognises this shape, a disjunction and a negated conjunction over the same operands, so
// the two must change together.
VORX_RULE(XOR_ELIM)
{
  Node disj = rw.mk_node(Kind::OR, {node[0], node[1]});
  Node conj = rw.mk_node(Kind::AND, {node[0], node[1]});
  Node not_conj = rw.invert_node(conj);
  return rw.mk_node(Kind::AND, {disj, not_conj});
}

}  // namespace vorx
