/*
 * Simplifies equalities by solving for an operand, cancelling common parts, splitting by bit
 * ranges or deciding the result outright. Most rules are thin wrappers that pass a matcher to
 * either_order, because equality is symmetric and a matcher looks at one orientation, with i
 * naming the child that holds the first part of its pattern. Getting the same node back means that
 * nothing matched. New terms go through the rewriter, so what comes back from mk_node need not
 * have the kind that was asked for.
 */
#include "rewrite/rewrites_equal.h"

#include <unordered_set>
#include <vector>

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_utils.h"
#include "rewrite/rewriter.h"

namespace vorx {

using node::Kind;
using rewrite::utils::either_order;
using rewrite::utils::is_always_disequal;

namespace {

uint64_t
width(const Node& node)
{
  return node.type().bv_size();
}

// The sort test matters because equality also ranges over Booleans and other sorts, and the
// callers go on to read the value as a bit-vector.
bool
is_bv_value(const Node& node)
{
  return node.is_value() && node.type().is_bv();
}

/** (and (and (and l0 l1) l2) ...): nested to the left, in list order. */
Node
mk_and_chain(Rewriter& rw, const std::vector<Node>& conjuncts)
{
  // The list must not be empty; a single conjunct is returned as it is, without an AND.
  Node res = conjuncts[0];
  for (size_t i = 1; i < conjuncts.size(); ++i)
  {
    res = rw.mk_node(Kind::AND, {res, conjuncts[i]});
  }
  return res;
}

/**
 * (= ones (bvand ...)) as the conjunction of (= leaf ones) over the distinct
 * leaves of the conjunction tree, child 1 first; `x` may be negated.
 */
Node
mk_eq_ones_conjunction(Rewriter& rw, const Node& x)
{
  Node ones = rw.nm().mk_value(BitVector::mk_ones(width(x)));
  // A complement equal to 0 says the same as its operand equal to ones, so the caller's zero case
  // only needs the negation taken off.
  std::vector<Node> visit{x.kind() == Kind::BV_NOT ? x[0] : x};
  std::unordered_set<Node> seen;
  std::vector<Node> eqs;
  while (!visit.empty())
  {
    // The node is taken out of the stack before its children are pushed, since a push may move the
    // stack's storage.
    Node cur = std::move(visit.back());
    visit.pop_back();
    // A subterm reached by several paths is handled once. This removes duplicate conjuncts and
    // keeps the walk linear in the number of distinct nodes, even where the tree view is
    // exponentially larger.
    if (!seen.insert(cur).second) continue;
    if (cur.kind() == Kind::BV_AND)
    {
      // The last node pushed is the first one popped, so child 1 is expanded before child 0.
      visit.push_back(cur[0]);
      visit.push_back(cur[1]);
      continue;
    }
    eqs.push_back(rw.mk_node(Kind::EQUAL, {cur, ones}));
  }
  // A tree over one leaf, e.g. (bvand a a) built unrewritten, gives one
  // equality.
  return mk_and_chain(rw, eqs);
}

// Handles an equality with an extreme constant: true and false for Booleans, 0 and ones for
// bit-vectors. The value is read as a bit-vector only after the other sorts have been ruled out,
// and an equality of two values is left alone.
Node
match_equal_special_const(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  const Node& x = node[1 - i];
  if (!c.is_value() || x.is_value()) return node;
  // (= true x) is x itself, and (= false x) is its negation.
  if (c.type().is_bool()) return c.value<bool>() ? x : rw.invert_node(x);
  if (!c.type().is_bv()) return node;
  const BitVector& v = c.value<BitVector>();
  if (v.is_zero())
  {
    // An XOR is 0 exactly when no bit differs between its operands.
    if (x.kind() == Kind::BV_XOR) return rw.mk_node(Kind::EQUAL, {x[0], x[1]});
    if (x.kind() == Kind::BV_NOT && x[0].kind() == Kind::BV_AND)
    {
      return mk_eq_ones_conjunction(rw, x);
    }
    return node;
  }
  if (!v.is_ones()) return node;
  if (x.kind() == Kind::BV_AND) return mk_eq_ones_conjunction(rw, x);
  Node a, b;
  // An XNOR has a 1 wherever its operands agree, so ones means that they agree everywhere.
  if (rw.is_bv_xnor(x, a, b)) return rw.mk_node(Kind::EQUAL, {a, b});
  return node;
}

// Each run of equal bits of c constrains the same bits of a and b alone.
Node
match_equal_const(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  const Node& x = node[1 - i];
  if (!is_bv_value(c)) return node;
  const BitVector& v = c.value<BitVector>();
  // These constants are one run over the whole width, so there is nothing to split. The equalities
  // built below have such constants, which keeps this rule from matching them again.
  if (v.is_zero() || v.is_ones()) return node;
  const bool is_and = x.kind() == Kind::BV_AND;
  Node a, b;
  if (is_and)
  {
    a = x[0];
    b = x[1];
  }
  else if (!rw.is_bv_or(x, a, b))
  {
    return node;
  }
  const uint64_t w = v.size();
  // k holds the bits of the constant still to be read: its top bit is bit w - 1 - s of v, and s
  // counts the bits already consumed.
  BitVector k = v;
  std::vector<Node> eqs;
  for (uint64_t s = 0; s < w;)
  {
    const bool ones_run = k.msb();
    const uint64_t r =
        ones_run ? k.count_leading_ones() : k.count_leading_zeros();
    // The run covers bits u down to l. For v = 1100 the first run has s = 0 and r = 2, giving bits
    // 3 to 2; the second has s = 2 and r = 2, giving bits 1 to 0.
    const uint64_t u = w - 1 - s;
    const uint64_t l = w - s - r;
    Node ea = rw.mk_node(Kind::BV_EXTRACT, {a}, {u, l});
    Node eb = rw.mk_node(Kind::BV_EXTRACT, {b}, {u, l});
    Node run = rw.nm().mk_value(ones_run ? BitVector::mk_ones(r)
                                         : BitVector::mk_zero(r));
    if (ones_run == is_and)
    {
      // ones of a conjunction, zeros of a disjunction: both operands
      eqs.push_back(rw.mk_node(Kind::EQUAL, {run, ea}));
      eqs.push_back(rw.mk_node(Kind::EQUAL, {run, eb}));
    }
    else
    {
      // Here one operand alone can decide a bit, as a 0 in a conjunction does, so the slices must
      // stay joined. With v = 1100 and a conjunction, both high slices equal 11, while the low
      // slices only have to give 00 together.
      Node op = rw.mk_node(is_and ? Kind::BV_AND : Kind::BV_OR, {ea, eb});
      eqs.push_back(rw.mk_node(Kind::EQUAL, {run, op}));
    }
    // After the last run no bits remain and a slice of width 0 cannot be taken; s then reaches w
    // and the loop ends.
    if (r < k.size()) k = k.bvextract(k.size() - 1 - r, 0);
    s += r;
  }
  return mk_and_chain(rw, eqs);
}

// At width 1 a term that differs from c must be its complement, so the truth of (= c x) fixes x
// completely. With c = #b0, (= (= #b0 x) b) becomes x = (ite b #b0 #b1). A wider vector would have
// several values other than c, hence the width test.
Node
match_equal_equal_const_bv1(Rewriter& rw, const Node& node, size_t i)
{
  const Node& eq = node[i];
  const Node& b = node[1 - i];
  if (eq.kind() != Kind::EQUAL || !eq[0].type().is_bv() || width(eq[0]) != 1)
  {
    return node;
  }
  const size_t j = eq[0].is_value() ? 0 : 1;
  if (!eq[j].is_value()) return node;
  const Node& c = eq[j];
  Node other = rw.nm().mk_value(c.value<BitVector>().bvnot());
  Node ite = rw.mk_node(Kind::ITE, {b, c, other});
  return rw.mk_node(Kind::EQUAL, {eq[1 - j], ite});
}

/** `node` without one negation; `negated` tells whether it had one. */
const Node&
strip_not(const Node& node, bool& negated)
{
  // The result refers to the node or to its child, so it stays valid only as long as the node
  // passed in.
  negated = node.is_inverted();
  return negated ? node[0] : node;
}

// Compares two ITEs over the same condition branch by branch. A negation around either one is
// moved into its branches first, which leaves the value unchanged because only one branch is ever
// selected.
Node
match_equal_ite(Rewriter& rw, const Node& node, size_t i)
{
  bool np, nq;
  const Node& p = strip_not(node[i], np);
  const Node& q = strip_not(node[1 - i], nq);
  if (p.kind() != Kind::ITE || q.kind() != Kind::ITE || p[0] != q[0])
  {
    return node;
  }
  // One pair of branches must coincide. Its equality is then plainly true, or plainly false if
  // just one side was negated, and a single real comparison remains; otherwise one equality would
  // turn into two.
  if (p[1] != q[1] && p[2] != q[2]) return node;
  Node t1 = rw.invert_node_if(np, p[1]);
  Node t2 = rw.invert_node_if(nq, q[1]);
  Node eq_then = rw.mk_node(Kind::EQUAL, {t1, t2});
  Node e1 = rw.invert_node_if(np, p[2]);
  Node e2 = rw.invert_node_if(nq, q[2]);
  Node eq_else = rw.mk_node(Kind::EQUAL, {e1, e2});
  return rw.mk_node(Kind::ITE, {p[0], eq_then, eq_else});
}

/** The child of the value operand k that the sum or product `op` holds. */
size_t
value_child(const Node& op, bool odd)
{
  // Returns 2 when no child qualifies, so callers must test for that before indexing. With odd
  // set, the value must also have its lowest bit set.
  for (size_t j = 0; j < 2; ++j)
  {
    if (op[j].is_value() && (!odd || op[j].value<BitVector>().lsb())) return j;
  }
  return 2;
}

Node
match_equal_const_bv_add(Rewriter& rw, const Node& node, size_t i)
{
  const Node& add = node[i];
  const Node& c = node[1 - i];
  if (add.kind() != Kind::BV_ADD || !c.is_value()) return node;
  const size_t j = value_child(add, false);
  if (j == 2) return node;
  // Subtraction wraps modulo 2^w: at width 4, x + 3 = 1 gives x = 1 - 3 = 14, and 14 + 3 is 17,
  // which is 1 again.
  Node v =
      rw.nm().mk_value(c.value<BitVector>().bvsub(add[j].value<BitVector>()));
  return rw.mk_node(Kind::EQUAL, {add[1 - j], v});
}

// An odd factor has an inverse modulo 2^w, so the product is solvable.
Node
match_equal_const_bv_mul(Rewriter& rw, const Node& node, size_t i)
{
  const Node& mul = node[i];
  const Node& c = node[1 - i];
  if (mul.kind() != Kind::BV_MUL || !c.is_value()) return node;
  // An even factor would lose solutions: at width 4, 2 * x = 4 holds for both 2 and 10.
  const size_t j = value_child(mul, true);
  if (j == 2) return node;
  // At width 4, 3 * x = 5 uses the inverse 11, as 3 * 11 = 33 is 1; then x = 5 * 11 = 55, which is
  // 7, and 3 * 7 = 21 is 5.
  Node v = rw.nm().mk_value(
      c.value<BitVector>().bvmul(mul[j].value<BitVector>().bvmodinv()));
  return rw.mk_node(Kind::EQUAL, {mul[1 - j], v});
}

Node
match_equal_const_bv_not(Rewriter& rw, const Node& node, size_t i)
{
  const Node& c = node[i];
  const Node& x = node[1 - i];
  if (!c.is_value() || x.kind() != Kind::BV_NOT) return node;
  // Complement is its own inverse, so it can move from the term onto the constant.
  Node not_c = rw.invert_node(c);
  return rw.mk_node(Kind::EQUAL, {not_c, x[0]});
}

Node
match_equal_bv_add(Rewriter& rw, const Node& node, size_t i)
{
  const Node& add = node[i];
  const Node& y = node[1 - i];
  if (add.kind() != Kind::BV_ADD) return node;
  for (size_t j = 0; j < 2; ++j)
  {
    if (add[j] != y) continue;
    // Addition can be cancelled modulo 2^w, so y + t = y holds only for t = 0, whatever y is.
    Node zero = rw.nm().mk_value(BitVector::mk_zero(width(add)));
    return rw.mk_node(Kind::EQUAL, {add[1 - j], zero});
  }
  return node;
}

Node
match_equal_bv_add_add(Rewriter& rw, const Node& node, size_t i)
{
  const Node& a = node[i];
  const Node& b = node[1 - i];
  if (a.kind() != Kind::BV_ADD || b.kind() != Kind::BV_ADD) return node;
  for (size_t j = 0; j < 2; ++j)
    for (size_t k = 0; k < 2; ++k)
    {
      // A summand common to both sides cancels, even if the sums overflow. The loops try the four
      // pairings because it may be either child of each sum.
      if (a[j] == b[k]) return rw.mk_node(Kind::EQUAL, {a[1 - j], b[1 - k]});
    }
  return node;
}

Node
match_equal_bv_concat(Rewriter& rw, const Node& node, size_t i)
{
  const Node& z = node[i];
  const Node& y = node[1 - i];
  if (z.kind() != Kind::BV_CONCAT) return node;
  const uint64_t w = width(y);
  // wl is the width of the low part and so the split point: with width 8 and a high part of 3
  // bits, wl is 5 and the slices are 7 to 5 and 4 to 0.
  const uint64_t wl = w - width(z[0]);
  Node e1 = rw.mk_node(Kind::BV_EXTRACT, {y}, {w - 1, wl});
  Node e2 = rw.mk_node(Kind::BV_EXTRACT, {y}, {wl - 1, 0});
  // The split is made only if the rewriter reduced at least one slice of y to something other than
  // an extraction. Without this test an equality with an arbitrary y would be broken in two for no
  // gain.
  if (e1.kind() == Kind::BV_EXTRACT && e2.kind() == Kind::BV_EXTRACT)
  {
    return node;
  }
  Node z1 = rw.mk_node(Kind::BV_EXTRACT, {z}, {w - 1, wl});
  Node eq1 = rw.mk_node(Kind::EQUAL, {z1, e1});
  Node z2 = rw.mk_node(Kind::BV_EXTRACT, {z}, {wl - 1, 0});
  Node eq2 = rw.mk_node(Kind::EQUAL, {z2, e2});
  return rw.mk_node(Kind::AND, {eq1, eq2});
}

Node
match_equal_bv_sub(Rewriter& rw, const Node& node, size_t i)
{
  Node a, b;
  if (!rw.is_bv_sub(node[i], a, b)) return node;
  // Adding b to both sides is reversible modulo 2^w, so a - b = y and a = b + y have the same
  // solutions.
  Node sum = rw.mk_node(Kind::BV_ADD, {b, node[1 - i]});
  return rw.mk_node(Kind::EQUAL, {a, sum});
}

Node
match_equal_ite_same(Rewriter& rw, const Node& node, size_t i)
{
  const Node& ite = node[i];
  const Node& y = node[1 - i];
  if (ite.kind() != Kind::ITE) return node;
  if (ite[1] == y)
  {
    // If the condition holds, both sides are y and the equality is true; if not, the other branch
    // has to equal y.
    Node eq = rw.mk_node(Kind::EQUAL, {y, ite[2]});
    return rw.mk_node(Kind::OR, {ite[0], eq});
  }
  if (ite[2] == y)
  {
    // The mirrored case: y is selected when the condition is false, so only a true condition
    // leaves something to compare.
    Node not_c = rw.invert_node(ite[0]);
    Node eq = rw.mk_node(Kind::EQUAL, {y, ite[1]});
    return rw.mk_node(Kind::OR, {not_c, eq});
  }
  return node;
}

Node
match_equal_ite_inverted(Rewriter& rw, const Node& node, size_t i)
{
  const Node& x = node[i];
  const Node& y = node[1 - i];
  if (!x.is_inverted() || x[0].kind() != Kind::ITE) return node;
  const Node& ite = x[0];
  if (ite[1] == y)
  {
    // Under a true condition the equality would say that y equals its own complement, which no
    // value does. The condition must therefore be false, and y must be the complement of the other
    // branch.
    Node not_c = rw.invert_node(ite[0]);
    Node not_e = rw.invert_node(ite[2]);
    Node eq = rw.mk_node(Kind::EQUAL, {y, not_e});
    return rw.mk_node(Kind::AND, {not_c, eq});
  }
  if (ite[2] == y)
  {
    // With y in the else branch it is the false condition that is impossible, so the condition
    // itself becomes a conjunct.
    Node not_t = rw.invert_node(ite[1]);
    Node eq = rw.mk_node(Kind::EQUAL, {y, not_t});
    return rw.mk_node(Kind::AND, {ite[0], eq});
  }
  return node;
}

Node
match_equal_ite_dis_bv1(Rewriter& rw, const Node& node, size_t i)
{
  const Node& ite = node[i];
  const Node& y = node[1 - i];
  if (ite.kind() != Kind::ITE || !ite.type().is_bool()) return node;
  // A branch that can never equal y rules out its side of the condition, and what remains is the
  // opposite side together with the equality for the other branch.
  if (is_always_disequal(rw.nm(), ite[1], y))
  {
    Node not_c = rw.invert_node(ite[0]);
    Node eq = rw.mk_node(Kind::EQUAL, {ite[2], y});
    return rw.mk_node(Kind::AND, {not_c, eq});
  }
  if (is_always_disequal(rw.nm(), ite[2], y))
  {
    Node eq = rw.mk_node(Kind::EQUAL, {ite[1], y});
    return rw.mk_node(Kind::AND, {ite[0], eq});
  }
  return node;
}

}  // namespace

VORX_RULE(EQUAL_SPECIAL_CONST)
{
  return either_order<match_equal_special_const>(rw, node);
}

VORX_RULE(EQUAL_CONST)
{
  return either_order<match_equal_const>(rw, node);
}

VORX_RULE(EQUAL_EQUAL_CONST_BV1)
{
  return either_order<match_equal_equal_const_bv1>(rw, node);
}

VORX_RULE(EQUAL_TRUE)
{
  // The test compares nodes, not meanings: two different nodes may still be equal in value, so a
  // mismatch leaves the equality undecided.
  if (node[0] != node[1]) return node;
  return rw.nm().mk_value(true);
}

VORX_RULE(EQUAL_ITE)
{
  return either_order<match_equal_ite>(rw, node);
}

VORX_RULE(EQUAL_FALSE)
{
  // A negative answer from the helper proves nothing, so the equality is kept in that case.
  if (!is_always_disequal(rw.nm(), node[0], node[1])) return node;
  return rw.nm().mk_value(false);
}

// Negations of both sides: Boolean and bitwise complement, two's complement
// and the floating-point sign flip are each one-to-one.
VORX_RULE(EQUAL_INV)
{
  const Node& a = node[0];
  const Node& b = node[1];
  // Both sides need the same sort of negation. Mixing them would be wrong: a complement equal to a
  // negation, ~a = -b, means b = a + 1 and not a = b.
  const bool both = (a.is_inverted() && b.is_inverted())
                    || (a.kind() == Kind::BV_NEG && b.kind() == Kind::BV_NEG)
                    || (a.kind() == Kind::FP_NEG && b.kind() == Kind::FP_NEG);
  if (!both) return node;
  return rw.mk_node(Kind::EQUAL, {a[0], b[0]});
}

VORX_RULE(EQUAL_CONST_BV_ADD)
{
  return either_order<match_equal_const_bv_add>(rw, node);
}

VORX_RULE(EQUAL_CONST_BV_MUL)
{
  return either_order<match_equal_const_bv_mul>(rw, node);
}

VORX_RULE(EQUAL_CONST_BV_NOT)
{
  return either_order<match_equal_const_bv_not>(rw, node);
}

VORX_RULE(EQUAL_BV_ADD)
{
  return either_order<match_equal_bv_add>(rw, node);
}

VORX_RULE(EQUAL_BV_ADD_ADD)
{
  return either_order<match_equal_bv_add_add>(rw, node);
}

VORX_RULE(EQUAL_BV_CONCAT)
{
  return either_order<match_equal_bv_concat>(rw, node);
}

VORX_RULE(EQUAL_BV_SUB)
{
  return either_order<match_equal_bv_sub>(rw, node);
}

VORX_RULE(EQUAL_ITE_SAME)
{
  return either_order<match_equal_ite_same>(rw, node);
}

VORX_RULE(EQUAL_ITE_INVERTED)
{
  return either_order<match_equal_ite_inverted>(rw, node);
}

VORX_RULE(EQUAL_ITE_DIS_BV1)
{
  return either_order<match_equal_ite_dis_bv1>(rw, node);
}

// Distinct branch values make the condition readable from the value; with
// equal ones, (= k (ite c k k)) is true whatever c is.
VORX_RULE(EQUAL_ITE_LIFT_COND)
{
  for (size_t i = 0; i < 2; ++i)
  {
    const Node& k = node[i];
    const Node& ite = node[1 - i];
    if (!k.is_value() || ite.kind() != Kind::ITE) continue;
    if (!ite[1].is_value() || !ite[2].is_value() || ite[1] == ite[2]) continue;
    // With k = #b1, (= #b1 (ite c #b1 #b0)) is c, and with k = #b0 it is the negation of c. A k
    // that equals neither branch is not decided here.
    if (k == ite[1]) return ite[0];
    if (k == ite[2]) return rw.invert_node(ite[0]);
  }
  return node;
}

// ones / a is ones for a = 0 and at least 1 otherwise.
VORX_RULE(EQUAL_BV_UDIV1)
{
  for (size_t i = 0; i < 2; ++i)
  {
    const Node& z = node[i];
    const Node& d = node[1 - i];
    if (!is_bv_value(z) || !z.value<BitVector>().is_zero()) continue;
    if (d.kind() != Kind::BV_UDIV || !d[0].is_value()) continue;
    // The quotient thus never reaches 0 whatever the divisor is, and the equality is false without
    // knowing it.
    if (d[0].value<BitVector>().is_ones()) return rw.nm().mk_value(false);
  }
  return node;
}

}  // namespace vorx
