/*
 * Simplifies a binary conjunction, Boolean or bitwise, by comparing its operands and their direct
 * children. The helpers at the top hide the sort, so that one body serves both kinds, and new
 * conjunctions reuse the kind of the node given. A bitwise conjunction is a Boolean one at each
 * bit position, which is why the same laws hold for both. A function returns its argument itself
 * when nothing matches.
 */
#include "rewrite/rewrites_conj.h"

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"

namespace vorx::rewrite::conj {

using node::Kind;
using utils::is_inverted_of;

namespace {

bool
is_bool(const Node& node)
{
  return node.type().is_bool();
}

/** false, or 0 of the node's width. */
Node
zero(Rewriter& rw, const Node& node)
{
  if (is_bool(node)) return rw.nm().mk_value(false);
  return rw.nm().mk_value(BitVector::mk_zero(node.type().bv_size()));
}

// The argument must be a value, since its content is read without a check.
bool
is_zero(const Node& value)
{
  if (is_bool(value)) return !value.value<bool>();
  return value.value<BitVector>().is_zero();
}

bool
is_ones(const Node& value)
{
  if (is_bool(value)) return value.value<bool>();
  return value.value<BitVector>().is_ones();
}

// The operands are meant for use only after a true result. The rewriter does the recognising, so
// callers do not test for a particular kind.
bool
is_or(Rewriter& rw, const Node& node, Node& a, Node& b)
{
  return is_bool(node) ? rw.is_or(node, a, b) : rw.is_bv_or(node, a, b);
}

/** Whether `node` is the negation of a conjunction of `kind`. */
bool
is_not_conj(const Node& node, Kind kind)
{
  return node.is_inverted() && node[0].kind() == kind;
}

}  // namespace

Node
special_const(Rewriter& rw, const Node& node)
{
  for (size_t i = 0; i < 2; ++i)
  {
    const Node& c = node[i];
    const Node& x = node[1 - i];
    // Two values are left alone here; this rule handles a constant beside a term that is not one.
    if (!c.is_value() || x.is_value()) continue;
    if (is_zero(c)) return zero(rw, node);
    if (is_ones(c)) return x;
  }
  return node;
}

// Merges the constants of two nested conjunctions: at width 4, 1100 and (1010 and x) becomes 1000
// and x. If both inner operands are values, the first is merged and the second stays as the
// remaining operand.
Node
match_const(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c1 = node[i];
  const Node& inner = node[1 - i];
  if (!c1.is_value() || inner.kind() != node.kind()) return node;
  size_t j = inner[0].is_value() ? 0 : 1;
  if (!inner[j].is_value()) return node;
  const Node& c2 = inner[j];
  Node v = is_bool(node)
               ? rw.nm().mk_value(c1.value<bool>() && c2.value<bool>())
               : rw.nm().mk_value(
                   c1.value<BitVector>().bvand(c2.value<BitVector>()));
  return rw.mk_node(node.kind(), {v, inner[1 - j]});
}

Node
idem1(Rewriter&, const Node& node)
{
  return node[0] == node[1] ? node[0] : node;
}

// Of two conjunctions with an operand in common, the second contributes only its other operand: (x
// & y) & (y & z) becomes (x & y) & z.
Node
match_idem2(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& b = node[1 - i];
  if (a.kind() != node.kind() || b.kind() != node.kind()) return node;
  if (b[0] == a[0] || b[0] == a[1]) return rw.mk_node(node.kind(), {a, b[1]});
  if (b[1] == a[0] || b[1] == a[1]) return rw.mk_node(node.kind(), {a, b[0]});
  return node;
}

// The conjunction already contains y, so adding y again changes nothing and the existing node is
// reused.
Node
match_idem3(Rewriter&, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& y = node[1 - i];
  if (a.kind() != node.kind()) return node;
  return y == a[0] || y == a[1] ? a : node;
}

// An operand and its complement are never both 1 at a bit, so the result is 0, or false for
// Booleans.
Node
match_contra1(Rewriter& rw, const Node& node, size_t i)
{
  return is_inverted_of(node[i], node[1 - i]) ? zero(rw, node) : node;
}

// Tries the four pairs made of one operand from each side; a single complementary pair forces
// every bit of the whole conjunction to 0.
Node
contra2(Rewriter& rw, const Node& node)
{
  const Node& a = node[0];
  const Node& b = node[1];
  if (a.kind() != node.kind() || b.kind() != node.kind()) return node;
  for (size_t i = 0; i < 2; ++i)
    for (size_t j = 0; j < 2; ++j)
    {
      if (is_inverted_of(a[i], b[j])) return zero(rw, node);
    }
  return node;
}

// Here only one side is a conjunction, and the other operand is matched whole against its two
// children.
Node
match_contra3(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& y = node[1 - i];
  if (a.kind() != node.kind()) return node;
  if (is_inverted_of(a[0], y) || is_inverted_of(a[1], y)) return zero(rw, node);
  return node;
}

// not(a0 & a1) & not(a0 & ~a1) is not(a0): the two cover every value of a1.
Node
match_resol1(Rewriter& rw, const Node& node, size_t i)
{
  if (!is_not_conj(node[i], node.kind())
      || !is_not_conj(node[1 - i], node.kind()))
  {
    return node;
  }
  const Node& a = node[i][0];
  const Node& b = node[1 - i][0];
  if ((a[0] == b[0] && is_inverted_of(a[1], b[1]))
      || (a[0] == b[1] && is_inverted_of(a[1], b[0])))
  {
    return rw.invert_node(a[0]);
  }
  // The same test with a[1] as the shared operand. Together the two tests cover the four ways the
  // common operand can be placed, since child order is not fixed.
  if ((a[1] == b[0] && is_inverted_of(a[0], b[1]))
      || (a[1] == b[1] && is_inverted_of(a[0], b[0])))
  {
    return rw.invert_node(a[1]);
  }
  return node;
}

// Where the conjunction is 1, both of its operands are 1, so a disjunction that has one of them is
// 1 as well and can be dropped.
Node
match_subsum1(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  if (a.kind() != node.kind()) return node;
  Node p, q;
  if (!is_or(rw, node[1 - i], p, q)) return node;
  if (a[0] == p || a[0] == q || a[1] == p || a[1] == q) return a;
  return node;
}

// Absorption: x & (x | q) is x, because q matters only where x is 0 and the result is 0 there
// anyway.
Node
match_subsum2(Rewriter& rw, const Node& node, size_t i)
{
  const Node& x = node[i];
  Node p, q;
  if (!is_or(rw, node[1 - i], p, q)) return node;
  return x == p || x == q ? x : node;
}

Node
match_not_and1(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  if (a.kind() != node.kind() || !is_not_conj(node[1 - i], node.kind()))
  {
    return node;
  }
  // Where a is 1 the shared operand is 1, so the negated conjunction depends on its other operand
  // alone; where a is 0 the result is 0 either way. Thus (x & y) & ~(x & z) becomes (x & y) & ~z.
  const Node& b = node[1 - i][0];
  if (b[0] == a[0] || b[0] == a[1])
  {
    Node not_b1 = rw.invert_node(b[1]);
    return rw.mk_node(node.kind(), {a, not_b1});
  }
  if (b[1] == a[0] || b[1] == a[1])
  {
    Node not_b0 = rw.invert_node(b[0]);
    return rw.mk_node(node.kind(), {a, not_b0});
  }
  return node;
}

Node
match_not_and2(Rewriter& rw, const Node& node, size_t i)
{
  const Node& x = node[i];
  if (!is_not_conj(node[1 - i], node.kind())) return node;
  // For x & ~(x & z), a bit with x = 1 gives ~z and a bit with x = 0 gives 0, which is x & ~z.
  const Node& b = node[1 - i][0];
  if (x == b[0])
  {
    Node not_b1 = rw.invert_node(b[1]);
    return rw.mk_node(node.kind(), {x, not_b1});
  }
  if (x == b[1])
  {
    Node not_b0 = rw.invert_node(b[0]);
    return rw.mk_node(node.kind(), {x, not_b0});
  }
  return node;
}

}  // namespace vorx::rewrite::conj
