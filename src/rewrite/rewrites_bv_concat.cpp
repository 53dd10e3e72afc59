/*
 * Merges and splits concatenations and moves extractions towards the leaves of a term. Many rules
 * look through a negation with strip_not and put it back with invert_node_if, which is sound
 * because complementing acts on each bit alone and so commutes with joining and slicing.
 * Extraction indices are inclusive, with index(0) the upper and index(1) the lower bit. A rule
 * that does not match returns its node, whereas the internal helper distribute_concat signals this
 * with a null Node.
 */
#include "rewrite/rewrites_bv_concat.h"

#include <unordered_map>
#include <vector>

#include "node/node_manager.h"
#include "node/node_utils.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"
#include "rewrite/rewrites_bv_common.h"

namespace vorx {

using node::Kind;
using rewrite::bv::width;
using rewrite::utils::strip_not;

namespace {

// Used to restrict distribution over a conjunction to cases where at least one conjunct is this
// simple.
bool
is_leaf_like(const Node& node)
{
  return node.is_value() || node.kind() == Kind::CONSTANT;
}

/** Whether an extraction may move into this operand for free. */
bool
is_cheap_slice(const Node& node)
{
  return is_leaf_like(node) || node.kind() == Kind::BV_EXTRACT;
}

// The caller must keep lower <= upper < width(node); the result has upper - lower + 1 bits.
Node
extract(Rewriter& rw, const Node& node, uint64_t upper, uint64_t lower)
{
  return rw.mk_node(Kind::BV_EXTRACT, {node}, {upper, lower});
}

/** (concat (bvand a b) y) distributed, `and_first` telling the side of the
 * conjunction. */
Node
distribute_concat(Rewriter& rw, const Node& conj, const Node& y, bool and_first)
{
  bool neg;
  const Node& a = strip_not(conj, neg);
  if (a.kind() != Kind::BV_AND) return Node();
  if (!is_leaf_like(a[0]) && !is_leaf_like(a[1])) return Node();
  // A negated conjunction needs y inverted first: (concat (bvnot p) y) equals (bvnot (concat p
  // (bvnot y))). The copy of y in both conjuncts is harmless, as y & y = y.
  Node other = rw.invert_node_if(neg, y);
  Node c0 = and_first ? rw.mk_node(Kind::BV_CONCAT, {a[0], other})
                      : rw.mk_node(Kind::BV_CONCAT, {other, a[0]});
  Node c1 = and_first ? rw.mk_node(Kind::BV_CONCAT, {a[1], other})
                      : rw.mk_node(Kind::BV_CONCAT, {other, a[1]});
  Node res = rw.mk_node(Kind::BV_AND, {c0, c1});
  return rw.invert_node_if(neg, res);
}

}  // namespace

VORX_RULE(BV_CONCAT_CONST)
{
  const Node& a = node[0];
  const Node& b = node[1];
  // Regrouping brings the two values together without changing the bit order: (concat (concat x
  // 01) 10) becomes (concat x (concat 01 10)).
  if (a.kind() == Kind::BV_CONCAT && a[1].is_value() && b.is_value())
  {
    Node low = rw.mk_node(Kind::BV_CONCAT, {a[1], b});
    return rw.mk_node(Kind::BV_CONCAT, {a[0], low});
  }
  if (b.kind() == Kind::BV_CONCAT && a.is_value() && b[0].is_value())
  {
    Node high = rw.mk_node(Kind::BV_CONCAT, {a, b[0]});
    return rw.mk_node(Kind::BV_CONCAT, {high, b[1]});
  }
  return node;
}

VORX_RULE(BV_CONCAT_EXTRACT)
{
  bool neg0, neg1;
  const Node& a = strip_not(node[0], neg0);
  const Node& b = strip_not(node[1], neg1);
  // The slices must come from the same term, agree in negation and touch: [7:4] and [3:0] join to
  // [7:0] because 4 = 3 + 1.
  if (neg0 != neg1 || a.kind() != Kind::BV_EXTRACT
      || b.kind() != Kind::BV_EXTRACT || a[0] != b[0]
      || a.index(1) != b.index(0) + 1)
  {
    return node;
  }
  Node res = extract(rw, a[0], a.index(0), b.index(1));
  return rw.invert_node_if(neg0, res);
}

VORX_RULE(BV_CONCAT_AND)
{
  Node res = distribute_concat(rw, node[0], node[1], true);
  if (res.is_null()) res = distribute_concat(rw, node[1], node[0], false);
  return res.is_null() ? node : res;
}

VORX_RULE(BV_EXTRACT_FULL)
{
  const Node& a = node[0];
  return node.index(1) == 0 && node.index(0) + 1 == width(a) ? a : node;
}

VORX_RULE(BV_EXTRACT_EXTRACT)
{
  bool neg;
  const Node& inner = strip_not(node[0], neg);
  if (inner.kind() != Kind::BV_EXTRACT) return node;
  const uint64_t l2 = inner.index(1);
  Node x = rw.invert_node_if(neg, inner[0]);
  // Inner bit 0 is bit l2 of x, so both indices move up by l2: [3:1] of [7:4] reads [7:5] of x.
  return extract(rw, x, node.index(0) + l2, node.index(1) + l2);
}

VORX_RULE(BV_EXTRACT_CONCAT_FULL_LHS)
{
  bool neg;
  const Node& cat = strip_not(node[0], neg);
  if (cat.kind() != Kind::BV_CONCAT) return node;
  const uint64_t wb = width(cat[1]);
  // The high part fills the bits from wb to the top. With widths 4 and 8, only [11:8] matches.
  if (node.index(0) + 1 != width(cat) || node.index(1) != wb) return node;
  return rw.invert_node_if(neg, cat[0]);
}

VORX_RULE(BV_EXTRACT_CONCAT_FULL_RHS)
{
  bool neg;
  const Node& cat = strip_not(node[0], neg);
  if (cat.kind() != Kind::BV_CONCAT) return node;
  if (node.index(1) != 0 || node.index(0) + 1 != width(cat[1])) return node;
  return rw.invert_node_if(neg, cat[1]);
}

VORX_RULE(BV_EXTRACT_CONCAT_LHS_RHS)
{
  bool neg;
  const Node& cat = strip_not(node[0], neg);
  if (cat.kind() != Kind::BV_CONCAT) return node;
  const uint64_t u = node.index(0), l = node.index(1);
  const uint64_t wb = width(cat[1]);
  // The low part keeps its indices, while the high part's move down by wb. With wb = 8, [5:2]
  // reads [5:2] of b and [11:9] reads [3:1] of a. A slice that crosses the boundary is left alone.
  if (u < wb)
  {
    Node b = rw.invert_node_if(neg, cat[1]);
    return extract(rw, b, u, l);
  }
  if (l >= wb)
  {
    Node a = rw.invert_node_if(neg, cat[0]);
    return extract(rw, a, u - wb, l - wb);
  }
  return node;
}

VORX_RULE(BV_EXTRACT_CONCAT)
{
  bool neg;
  const Node& cat = strip_not(node[0], neg);
  if (cat.kind() != Kind::BV_CONCAT || node.index(1) != 0) return node;
  const uint64_t u = node.index(0);
  const uint64_t wb = width(cat[1]);
  // Keeps u - wb from wrapping below. With wb = 8 and u = 9, the result is [1:0] of a followed by
  // all of b.
  if (u < wb) return node;
  Node a = rw.invert_node_if(neg, cat[0]);
  Node high = extract(rw, a, u - wb, 0);
  Node b = rw.invert_node_if(neg, cat[1]);
  return rw.mk_node(Kind::BV_CONCAT, {high, b});
}

VORX_RULE(BV_EXTRACT_AND)
{
  bool neg;
  const Node& conj = strip_not(node[0], neg);
  if (conj.kind() != Kind::BV_AND) return node;
  // One cheap operand is required because the rule replaces one extraction with two.
  if (!is_cheap_slice(conj[0]) && !is_cheap_slice(conj[1])) return node;
  const uint64_t u = node.index(0), l = node.index(1);
  Node a = extract(rw, conj[0], u, l);
  Node b = extract(rw, conj[1], u, l);
  Node res = rw.mk_node(Kind::BV_AND, {a, b});
  return rw.invert_node_if(neg, res);
}

VORX_RULE(BV_EXTRACT_ITE)
{
  bool neg;
  const Node& ite = strip_not(node[0], neg);
  if (ite.kind() != Kind::ITE) return node;
  if (!is_cheap_slice(ite[1]) && !is_cheap_slice(ite[2])) return node;
  const uint64_t u = node.index(0), l = node.index(1);
  Node t = extract(rw, ite[1], u, l);
  Node e = extract(rw, ite[2], u, l);
  // The condition is not sliced; only the branches carry the extracted bits.
  Node res = rw.mk_node(Kind::ITE, {ite[0], t, e});
  return rw.invert_node_if(neg, res);
}

VORX_RULE(BV_EXTRACT_ADD_MUL)
{
  // Carries only move upwards, so the low u + 1 bits of a sum or product depend on those same bits
  // of the operands. For 250 + 10 at width 8 the low four bits are 0100, as they are for 1010 +
  // 1010. A slice starting higher would miss carries from below.
  if (node.index(1) != 0) return node;
  bool neg;
  const Node& t = strip_not(node[0], neg);
  if (t.kind() != Kind::BV_ADD && t.kind() != Kind::BV_MUL) return node;
  const uint64_t u = node.index(0);
  auto is_arith = [](const Node& n) {
    return n.kind() == Kind::BV_ADD || n.kind() == Kind::BV_MUL
           || n.kind() == Kind::BV_NOT;
  };
  // Maps each visited term to its narrowed form; a null entry means that it was reached but not
  // yet built.
  std::unordered_map<Node, Node> map;
  std::vector<Node> stack{node[0]};
  std::vector<Node> children;
  while (!stack.empty())
  {
    // Must be a copy, since pushing children can reallocate the stack.
    const Node n = stack.back();
    auto [it, inserted] = map.try_emplace(n);
    // The first visit leaves n on the stack below its children, so they are finished when n comes
    // up again. A leaf is simply seen twice.
    if (inserted)
    {
      if (is_arith(n))
      {
        for (const Node& child : n) stack.push_back(child);
      }
      continue;
    }
    stack.pop_back();
    // A shared term can be stacked more than once; later copies are dropped and its single result
    // reused.
    if (!it->second.is_null()) continue;
    if (is_arith(n))
    {
      children.clear();
      for (const Node& child : n) children.push_back(map.at(child));
      // The children now have u + 1 bits, so the same operator is rebuilt at that width.
      it->second = node::utils::rebuild_node(rw.nm(), n, children);
    }
    else
    {
      it->second = extract(rw, n, u, 0);
    }
  }
  // The walk starts at node[0] itself, so an outer negation has already been rebuilt and needs no
  // second inversion.
  return map.at(node[0]);
}

}  // namespace vorx
