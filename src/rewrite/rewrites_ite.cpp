/*
 * Simplifies if-then-else terms by merging nested conditionals, turning Boolean ones into clauses
 * and moving structure shared by both branches outside. A rule looks through a negation on a
 * nested branch with strip_not, matches the term beneath, and puts the negation back on the parts
 * it keeps. When the pattern is absent it returns the node unchanged.
 */
#include "rewrite/rewrites_ite.h"

#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;
using rewrite::utils::is_inverted_of;
using rewrite::utils::strip_not;

namespace {

/** A negated branch reads through its negation: a branch is only ever
 * matched in one of its two forms. */
bool
same_or_inverse(bool negated, const Node& a, const Node& b)
{
  return negated ? is_inverted_of(a, b) : a == b;
}

}  // namespace

VORX_RULE(ITE_SAME)
{
  // With equal branches the condition no longer matters and is dropped.
  return node[1] == node[2] ? node[1] : node;
}

VORX_RULE(ITE_THEN_ITE1)
{
  bool neg;
  const Node& t = strip_not(node[1], neg);
  // Within the then-branch the condition is known to be true, so an inner conditional on the same
  // condition can only select its own then-branch.
  if (t.kind() != Kind::ITE || t[0] != node[0]) return node;
  Node then = rw.invert_node_if(neg, t[1]);
  return rw.mk_node(Kind::ITE, {node[0], then, node[2]});
}

VORX_RULE(ITE_THEN_ITE2)
{
  bool neg;
  const Node& t = strip_not(node[1], neg);
  const Node& e = node[2];
  // When a negation was stripped, the real inner branch is the negation of t[1], so e must be the
  // inverse of t[1] rather than equal to it.
  if (t.kind() != Kind::ITE || !same_or_inverse(neg, t[1], e)) return node;
  Node not_c2 = rw.invert_node(t[0]);
  // (ite c (ite d a b) a) yields b only when c holds and d does not; every other case yields a.
  Node cond = rw.mk_node(Kind::AND, {node[0], not_c2});
  Node then = rw.invert_node_if(neg, t[2]);
  return rw.mk_node(Kind::ITE, {cond, then, e});
}

VORX_RULE(ITE_THEN_ITE3)
{
  bool neg;
  const Node& t = strip_not(node[1], neg);
  const Node& e = node[2];
  if (t.kind() != Kind::ITE || !same_or_inverse(neg, t[2], e)) return node;
  // (ite c (ite d a b) b) yields a only when both conditions hold, so neither needs inverting.
  Node cond = rw.mk_node(Kind::AND, {node[0], t[0]});
  Node then = rw.invert_node_if(neg, t[1]);
  return rw.mk_node(Kind::ITE, {cond, then, e});
}

VORX_RULE(ITE_ELSE_ITE1)
{
  bool neg;
  const Node& e = strip_not(node[2], neg);
  if (e.kind() != Kind::ITE || e[0] != node[0]) return node;
  // In the else-branch the condition is false, so the inner conditional can only select its
  // else-branch.
  Node other = rw.invert_node_if(neg, e[2]);
  return rw.mk_node(Kind::ITE, {node[0], node[1], other});
}

VORX_RULE(ITE_ELSE_ITE2)
{
  bool neg;
  const Node& e = strip_not(node[2], neg);
  const Node& t = node[1];
  if (e.kind() != Kind::ITE || !same_or_inverse(neg, e[1], t)) return node;
  Node not_c = rw.invert_node(node[0]);
  Node not_c2 = rw.invert_node(e[0]);
  // (ite c a (ite d a b)) reaches b only when both conditions fail, so the merged conditional
  // tests for that and a moves to the else side.
  Node cond = rw.mk_node(Kind::AND, {not_c, not_c2});
  Node then = rw.invert_node_if(neg, e[2]);
  return rw.mk_node(Kind::ITE, {cond, then, t});
}

VORX_RULE(ITE_ELSE_ITE3)
{
  bool neg;
  const Node& e = strip_not(node[2], neg);
  const Node& t = node[1];
  if (e.kind() != Kind::ITE || !same_or_inverse(neg, e[2], t)) return node;
  Node not_c = rw.invert_node(node[0]);
  // (ite c a (ite d b a)) reaches b only when c fails and d holds.
  Node cond = rw.mk_node(Kind::AND, {not_c, e[0]});
  Node then = rw.invert_node_if(neg, e[1]);
  return rw.mk_node(Kind::ITE, {cond, then, t});
}

VORX_RULE(ITE_BOOL)
{
  if (!node[1].type().is_bool()) return node;
  Node not_c = rw.invert_node(node[0]);
  // Each clause is satisfied by the condition value that does not concern it: with c true the
  // second clause holds and the first reduces to the then-branch.
  Node then = rw.mk_node(Kind::OR, {not_c, node[1]});
  Node other = rw.mk_node(Kind::OR, {node[0], node[2]});
  return rw.mk_node(Kind::AND, {then, other});
}

// Two concatenations that share a part (or one part's negation) are split at
// the same bit, so the conditional moves into both parts.
VORX_RULE(ITE_BV_CONCAT)
{
  bool nt, ne;
  const Node& t = strip_not(node[1], nt);
  const Node& e = strip_not(node[2], ne);
  if (t.kind() != Kind::BV_CONCAT || e.kind() != Kind::BV_CONCAT) return node;
  // Two negations cancel, since inverses are equal exactly when their operands are. Only a single
  // negation requires the parts to be inverses of each other.
  const bool one_negated = nt != ne;
  if (!same_or_inverse(one_negated, t[0], e[0])
      && !same_or_inverse(one_negated, t[1], e[1]))
  {
    return node;
  }
  const Node& c = node[0];
  // Bitwise negation distributes over concatenation, so a stripped negation is restored on each
  // part separately.
  Node t0 = rw.invert_node_if(nt, t[0]);
  Node e0 = rw.invert_node_if(ne, e[0]);
  Node high = rw.mk_node(Kind::ITE, {c, t0, e0});
  Node t1 = rw.invert_node_if(nt, t[1]);
  Node e1 = rw.invert_node_if(ne, e[1]);
  Node low = rw.mk_node(Kind::ITE, {c, t1, e1});
  return rw.mk_node(Kind::BV_CONCAT, {high, low});
}

// A shared operand moves out of the conditional; on the commutative kinds
// it may stand on either side.
VORX_RULE(ITE_BV_OP)
{
  const Node& t = node[1];
  const Node& e = node[2];
  const Kind kind = t.kind();
  if (kind != e.kind()) return node;
  if (kind != Kind::BV_ADD && kind != Kind::BV_AND && kind != Kind::BV_MUL
      && kind != Kind::BV_UDIV && kind != Kind::BV_UREM)
  {
    return node;
  }
  const Node& c = node[0];
  if (t[0] == e[0])
  {
    // (ite c (bvadd x a) (bvadd x b)) becomes (bvadd x (ite c a b)), leaving one operation instead
    // of two.
    Node ite = rw.mk_node(Kind::ITE, {c, t[1], e[1]});
    return rw.mk_node(kind, {t[0], ite});
  }
  if (t[1] == e[1])
  {
    Node ite = rw.mk_node(Kind::ITE, {c, t[0], e[0]});
    return rw.mk_node(kind, {ite, t[1]});
  }
  // The remaining matches find the shared operand on opposite sides. Division and remainder are
  // not commutative, so a dividend in one branch cannot be merged with a divisor in the other.
  if (kind == Kind::BV_UDIV || kind == Kind::BV_UREM) return node;
  if (t[0] == e[1])
  {
    Node ite = rw.mk_node(Kind::ITE, {c, t[1], e[0]});
    return rw.mk_node(kind, {t[0], ite});
  }
  if (t[1] == e[0])
  {
    Node ite = rw.mk_node(Kind::ITE, {c, t[0], e[1]});
    return rw.mk_node(kind, {ite, t[1]});
  }
  return node;
}

}  // namespace vorx
