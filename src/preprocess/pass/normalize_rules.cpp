// The rules of the normalisation walk: equations of two sums or two
// products in canonical form, the common part of both sides of a comparison
// built once, products distributed over sums and shifts, and the zero test
// of a quotient times its divisor.
#include <algorithm>
#include <cassert>

#include "env/env.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "preprocess/pass/normalize.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

// The width is that of the count, not of key: 64 for exponents, the bit width of the sum for
// coefficients. An entry zeroed earlier goes back to 1.
void
add_one(PassNormalize::CoeffMap& map, const Node& key, uint64_t width)
{
  auto [it, inserted] = map.try_emplace(key, BitVector::mk_one(width));
  if (!inserted) it->second.ibvinc();
}

/** The right-nested product of the factors. */
Node
mk_product(NodeManager& nm, const std::vector<Node>& factors)
{
  // There must be at least one factor. The factors a, b, c give a * (b * c).
  Node res = factors.back();
  for (size_t i = factors.size() - 1; i-- > 0;)
  {
    res = nm.mk_node(Kind::BV_MUL, {factors[i], res});
  }
  return res;
}

/** The position of the operand through which the top is reached; -1 at
 * the top itself. */
int
top_position(const Node& node)
{
  switch (node.kind())
  {
    case Kind::BV_EXTRACT:
    case Kind::BV_NOT:
    case Kind::BV_SHL:
    case Kind::BV_SHR: return 0;
    case Kind::BV_CONCAT:
    case Kind::BV_AND:
      if (node[0].is_value()) return 1;
      if (node[1].is_value()) return 0;
      return -1;
    default: return -1;
  }
}

}  // namespace

// Fills two empty maps so that their sums or products are equal exactly when left and right are.
// Both sides must be of one kind, as left alone picks the branch. Zeroed entries stay in the maps.
void
PassNormalize::normalize_coefficients_eq(const Node& left, const Node& right,
                                         CoeffMap& lcoeffs, CoeffMap& rcoeffs)
{
  compute_coefficients(left, left.kind(), lcoeffs);
  compute_coefficients(right, right.kind(), rcoeffs);
  if (left.kind() == Kind::BV_ADD)
  {
    uint64_t width = left.type().bv_size();
    BitVector lv = normalize_add(left, lcoeffs, false, true);
    BitVector rv = normalize_add(right, rcoeffs, false, true);
    normalize_coefficients_eq_add(lcoeffs, rcoeffs, lv);
    normalize_coefficients_eq_add(rcoeffs, lcoeffs, rv);
    // Both constants are gathered on the left: x + 5 == y + 3 has lv = 5 and rv = 3 and becomes x
    // + 2 == y.
    lv.ibvsub(lv, rv);
    if (!lv.is_zero()) add_one(lcoeffs, d_env.nm().mk_value(lv), width);
    // With the returned map dropped, the common terms are cancelled: x + y == x + z keeps only y
    // and z.
    compute_common_coefficients(lcoeffs, rcoeffs);
    return;
  }
  BitVector lv = normalize_mul(left, lcoeffs, false);
  BitVector rv = normalize_mul(right, rcoeffs, false);
  if (!lv.is_one()) add_one(lcoeffs, d_env.nm().mk_value(lv), 64);
  if (!rv.is_one()) add_one(rcoeffs, d_env.nm().mk_value(rv), 64);
  // Common factors are shared, not cancelled: a product may be zero.
  CoeffMap common = compute_common_coefficients(lcoeffs, rcoeffs);
  Node g = mk_node(Kind::BV_MUL, common);
  if (g.is_null()) return;
  // Each side gets the shared product back as a single factor, so x * y * a == x * y * b has the
  // factors a and x * y on the left, b and x * y on the right.
  add_one(lcoeffs, g, 64);
  add_one(rcoeffs, g, 64);
}

PassNormalize::RuleResult
PassNormalize::normalize_eq_add_mul(const Node& left, const Node& right)
{
  NodeManager& nm = d_env.nm();
  CoeffMap lcoeffs, rcoeffs;
  if (left.kind() == Kind::BV_MUL)
  {
    compute_coefficients(left, Kind::BV_MUL, lcoeffs);
    compute_coefficients(right, Kind::BV_MUL, rcoeffs);
    if (!is_expandable(lcoeffs) || !is_expandable(rcoeffs))
    {
      return {nm.mk_node(Kind::EQUAL, {left, right}), false};
    }
    // normalize_coefficients_eq adds to the maps it is given; without the clearing, the exponents
    // would be counted twice.
    lcoeffs.clear();
    rcoeffs.clear();
  }
  normalize_coefficients_eq(left, right, lcoeffs, rcoeffs);
  auto [l, r] = left.kind() == Kind::BV_ADD
                    ? _normalize_eq_add(lcoeffs, rcoeffs, left.type().bv_size())
                    : _normalize_eq_mul(lcoeffs, rcoeffs);
  if (l == r) return {nm.mk_value(true), true};
  if (l == left && r == right)
    return {nm.mk_node(Kind::EQUAL, {left, right}), false};
  return {nm.mk_node(Kind::EQUAL, {l, r}), true};
}

std::pair<Node, Node>
PassNormalize::_normalize_eq_add(CoeffMap& lcoeffs, CoeffMap& rcoeffs,
                                 uint64_t width)
{
  NodeManager& nm = d_env.nm();
  BitVector constant = BitVector::mk_zero(width);
  std::vector<Node> lterms, rterms;
  for (const auto& [term, coeff] : lcoeffs)
  {
    if (coeff.is_zero()) continue;
    if (term.is_value())
    {
      // Only the left side can hold a constant, since normalize_coefficients_eq has folded those
      // of the right into it.
      constant.ibvadd(constant, term.value<BitVector>().bvmul(coeff));
      continue;
    }
    lterms.push_back(mk_coeff_term(nm, term, coeff));
  }
  for (const auto& [term, coeff] : rcoeffs)
  {
    if (!coeff.is_zero()) rterms.push_back(mk_coeff_term(nm, term, coeff));
  }
  if (!constant.is_zero()) lterms.push_back(nm.mk_value(constant));
  auto side = [&](std::vector<Node>& terms) {
    if (terms.empty()) return nm.mk_value(BitVector::mk_zero(width));
    std::sort(terms.begin(), terms.end());
    return node::utils::mk_nary(nm, Kind::BV_ADD, terms);
  };
  Node l = side(lterms);
  return {l, side(rterms)};
}

std::pair<Node, Node>
PassNormalize::_normalize_eq_mul(CoeffMap& lcoeffs, CoeffMap& rcoeffs)
{
  NodeManager& nm = d_env.nm();
  auto side = [&](const CoeffMap& map) {
    assert(!map.empty());
    std::vector<Node> factors;
    for (const auto& [term, exponent] : map)
    {
      d_budget.charge(exponent.to_uint64());
      for (uint64_t i = 0, n = exponent.to_uint64(); i < n; ++i)
      {
        factors.push_back(term);
      }
    }
    if (factors.empty())
    {
      // All exponents are zero here, but the entries are still in the map, and the first one gives
      // the width of the constant 1. Erasing zeros earlier would lose it.
      uint64_t width = map.begin()->first.type().bv_size();
      return nm.mk_value(BitVector::mk_one(width));
    }
    std::sort(factors.begin(), factors.end());
    return mk_product(nm, factors);
  };
  Node l = side(lcoeffs);
  return {l, side(rcoeffs)};
}

// Takes the common part out of both maps and puts it back as one term g, so that both results
// contain the same node. It is not cancelled, as an unsigned order would not survive that: over 8
// bits 1 < 2 holds, but 1 + 254 < 2 + 254 is 255 < 0.
std::pair<Node, Node>
PassNormalize::normalize_common(Kind kind, CoeffMap& lcoeffs, CoeffMap& rcoeffs)
{
  NodeManager& nm = d_env.nm();
  assert(!lcoeffs.empty() && !rcoeffs.empty());
  uint64_t wl = lcoeffs.begin()->first.type().bv_size();
  uint64_t wr = rcoeffs.begin()->first.type().bv_size();
  // The sides may differ in width, but the leaves of a sum have the width of the sum, so a shared
  // leaf means that wl equals wr and cw fits both maps.
  uint64_t cw = kind == Kind::BV_MUL ? 64 : wl;
  CoeffMap common = compute_common_coefficients(lcoeffs, rcoeffs);
  Node g = mk_node(kind, common);
  if (!g.is_null())
  {
    // If g is a plain leaf such as x, its entry was just lowered by 1 and gets that back.
    add_one(lcoeffs, g, cw);
    add_one(rcoeffs, g, cw);
  }
  remove_zero_coeffs(lcoeffs);
  remove_zero_coeffs(rcoeffs);
  // An empty sum is 0, an empty product 1.
  auto side = [&](const CoeffMap& map, uint64_t width) {
    if (!map.empty()) return mk_node(kind, map);
    return nm.mk_value(kind == Kind::BV_MUL ? BitVector::mk_one(width)
                                            : BitVector::mk_zero(width));
  };
  Node l = side(lcoeffs, wl);
  return {l, side(rcoeffs, wr)};
}

// Rebuilds the sums or products that get_top finds below a and b, and leaves kind and the
// operators on the way as they were. The flag tells whether either operand changed.
PassNormalize::RuleResult
PassNormalize::normalize_comm_assoc(Kind kind, const Node& a, const Node& b)
{
  NodeManager& nm = d_env.nm();
  Node ta = get_top(a), tb = get_top(b);
  Kind r;
  if (ta.kind() == Kind::BV_ADD || ta.kind() == Kind::BV_MUL)
  {
    // One top of kind r is enough, as the other then counts as a single leaf: for x * y + z
    // against x * y, r is BV_ADD and x * y is the common part.
    r = ta.kind();
  }
  else if (tb.kind() == Kind::BV_ADD || tb.kind() == Kind::BV_MUL)
  {
    r = tb.kind();
  }
  else
  {
    return {nm.mk_node(kind, {a, b}), false};
  }
  CoeffMap lcoeffs, rcoeffs;
  compute_coefficients(ta, r, lcoeffs);
  compute_coefficients(tb, r, rcoeffs);
  if (r == Kind::BV_MUL && (!is_expandable(lcoeffs) || !is_expandable(rcoeffs)))
  {
    return {nm.mk_node(kind, {a, b}), false};
  }
  auto fold = [&](const Node& top, CoeffMap& map) {
    if (top.kind() == Kind::BV_ADD && r == Kind::BV_ADD)
    {
      normalize_add(top, map, true, true);
    }
    else if (top.kind() == Kind::BV_MUL && r == Kind::BV_MUL)
    {
      normalize_mul(top, map, true);
    }
  };
  fold(ta, lcoeffs);
  fold(tb, rcoeffs);
  auto [l, rr] = normalize_common(r, lcoeffs, rcoeffs);
  Node a2 = rebuild_top(a, ta, l);
  Node b2 = rebuild_top(b, tb, rr);
  return {nm.mk_node(kind, {a2, b2}), a2 != a || b2 != b};
}

// Goes down while there is one operand to follow: for ~((x + y) & 15) the top is x + y. A
// concatenation or conjunction without a constant operand ends the walk.
Node
PassNormalize::get_top(const Node& node)
{
  Node cur = node;
  for (int pos = top_position(cur); pos >= 0; pos = top_position(cur))
  {
    cur = cur[pos];
  }
  return cur;
}

// Walks the path of get_top again, so top must be what get_top returned for node, then rebuilds
// from the inside out around replacement. If node is its own top, the result is replacement
// itself.
Node
PassNormalize::rebuild_top(const Node& node, const Node& top,
                           const Node& replacement)
{
  NodeManager& nm = d_env.nm();
  std::vector<Node> path;
  Node cur = node;
  for (int pos = top_position(cur); pos >= 0; pos = top_position(cur))
  {
    path.push_back(cur);
    cur = cur[pos];
  }
  assert(cur == top && "the top of the term expected");
  (void)top;
  Node res = replacement;
  std::vector<Node> children;
  for (auto it = path.rbegin(); it != path.rend(); ++it)
  {
    children.assign(it->begin(), it->end());
    // The other operands, such as constants and shift amounts, are kept from the old node.
    children[top_position(*it)] = res;
    res = node::utils::rebuild_node(nm, *it, children);
  }
  return res;
}

// A split sum makes two calls, so depth bounds the result to at most 2^depth products. (p + q) *
// (r + t) needs depth 2 to become four products; with depth 1, r + t stays whole. Nothing is
// distributed over a constant factor.
Node
PassNormalize::distribute_mul(NodeManager& nm, const Node& a, const Node& b,
                              uint64_t depth)
{
  if (depth == 0) return nm.mk_node(Kind::BV_MUL, {a, b});
  // (x << s) * b == (x * b) << s, (p + q) * b == p * b + q * b
  if (a.kind() == Kind::BV_SHL && !b.is_value())
  {
    return nm.mk_node(Kind::BV_SHL,
                      {distribute_mul(nm, a[0], b, depth - 1), a[1]});
  }
  if (b.kind() == Kind::BV_SHL && !a.is_value())
  {
    return nm.mk_node(Kind::BV_SHL,
                      {distribute_mul(nm, b[0], a, depth - 1), b[1]});
  }
  if (a.kind() == Kind::BV_ADD && !b.is_value())
  {
    return nm.mk_node(Kind::BV_ADD, {distribute_mul(nm, a[0], b, depth - 1),
                                     distribute_mul(nm, a[1], b, depth - 1)});
  }
  if (b.kind() == Kind::BV_ADD && !a.is_value())
  {
    return nm.mk_node(Kind::BV_ADD, {distribute_mul(nm, b[0], a, depth - 1),
                                     distribute_mul(nm, b[1], a, depth - 1)});
  }
  return nm.mk_node(Kind::BV_MUL, {a, b});
}

// Takes the equation with its sides and its factors in either order, and returns a null node if it
// does not have this form.
Node
PassNormalize::normalize_udiv_mul_zero(const Node& left, const Node& right)
{
  const Node* mul = nullptr;
  const Node* zero = nullptr;
  if (left.kind() == Kind::BV_MUL)
  {
    mul = &left;
    zero = &right;
  }
  else if (right.kind() == Kind::BV_MUL)
  {
    mul = &right;
    zero = &left;
  }
  if (mul == nullptr || !zero->is_value()
      || !zero->value<BitVector>().is_zero())
  {
    return Node();
  }
  for (size_t i = 0; i < 2; ++i)
  {
    const Node& q = (*mul)[i];
    const Node& d = (*mul)[1 - i];
    if (q.kind() != Kind::BV_UDIV || q[1] != d) continue;
    // (x / d) * d == 0 exactly when d == 0 (x / 0 is all ones) or d > x.
    NodeManager& nm = d_env.nm();
    // With 0 < d <= x the quotient is at least 1 and the product lies between d and x, so it
    // neither wraps nor is zero: x = 7 and d = 2 give 6. With d = 9 the quotient is 0.
    return nm.mk_node(Kind::OR, {nm.mk_node(Kind::EQUAL, {d, *zero}),
                                 nm.mk_node(Kind::BV_UGT, {d, q[0]})});
  }
  return Node();
}

}  // namespace vorx::preprocess::pass
