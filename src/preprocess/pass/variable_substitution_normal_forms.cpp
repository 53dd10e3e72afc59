// Assertions whose form is not x = t but from which a definition follows:
// derived assertions appended to the window, and linear equations solved
// for a constant with an odd coefficient.
#include <unordered_set>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/pass/variable_substitution.h"
#include "rewrite/rewriter.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

// Number of terms extract_linear_term may look at for one side of an equation. Shared subterms are
// revisited for every path to them, so an unbounded search could grow exponentially.
constexpr uint64_t s_linear_budget = 100;

uint64_t
width(const Node& term)
{
  return term.type().bv_size();
}

bool
is_bv_equal(const Node& node)
{
  return node.kind() == Kind::EQUAL && node[0].type().is_bv();
}

/** The equality of a concatenation side split into the equalities of its
 * parts, when every part is a constant's extract or no extract; else e. */
Node
split_concat_eq(Rewriter& rw, const Node& e, size_t side)
{
  const Node& concat = e[side];
  if (concat.kind() != Kind::BV_CONCAT) return e;
  const Node& other = e[1 - side];
  uint64_t w = width(other);
  // Width of the low part. For an 8-bit equality whose concatenation has a 3-bit high part this is
  // 5, giving the slices 7..5 and 4..0.
  uint64_t wl = w - width(concat[0]);
  Node ho = rw.mk_node(Kind::BV_EXTRACT, {other}, {w - 1, wl});
  Node lo = rw.mk_node(Kind::BV_EXTRACT, {other}, {wl - 1, 0});
  Node hc = rw.mk_node(Kind::BV_EXTRACT, {concat}, {w - 1, wl});
  Node lc = rw.mk_node(Kind::BV_EXTRACT, {concat}, {wl - 1, 0});
  // The rewriter usually resolves an extract to something simpler. One left over a compound term
  // would only make the assertion larger, so the equality is then returned unsplit.
  for (const Node* part : {&ho, &lo, &hc, &lc})
  {
    if (part->kind() == Kind::BV_EXTRACT && !(*part)[0].is_const()) return e;
  }
  Node high = rw.mk_node(Kind::EQUAL, {hc, ho});
  Node low = rw.mk_node(Kind::EQUAL, {lc, lo});
  return rw.mk_node(Kind::AND, {high, low});
}

Node
split_concat_eq_sides(Rewriter& rw, const Node& node)
{
  Node res = node;
  // Repeats until nothing changes, because a split may rewrite to another equality that splits
  // again. A conjunction ends the loop; its parts are split by the caller's own walk.
  for (;;)
  {
    Node before = res;
    if (res.kind() == Kind::EQUAL)
    {
      res = split_concat_eq(rw, res, 0);
      if (res == before) res = split_concat_eq(rw, res, 1);
    }
    if (res == before) return res;
  }
}

/** The split form of a bit-vector (dis)equality; null when nothing splits. */
Node
normalize_concat_eq(Rewriter& rw, const Node& node)
{
  if (is_bv_equal(node))
  {
    Node res = split_concat_eq_sides(rw, node);
    return res == node ? Node() : res;
  }
  if (node.kind() == Kind::NOT && is_bv_equal(node[0]))
  {
    Node res = split_concat_eq_sides(rw, node[0]);
    return res == node[0] ? Node() : Node(rw.mk_node(Kind::NOT, {res}));
  }
  return Node();
}

bool
is_const_or_negated_const(const Node& node)
{
  return node.is_const() || (node.kind() == Kind::NOT && node[0].is_const());
}

}  // namespace

// Swaps sides, it does not negate: 5 < x becomes x > 5, so strictness is preserved.
Kind
get_subst_inv_ineq_kind(Kind kind)
{
  switch (kind)
  {
    case Kind::BV_SGT: return Kind::BV_SLT;
    case Kind::BV_SGE: return Kind::BV_SLE;
    case Kind::BV_SLT: return Kind::BV_SGT;
    case Kind::BV_SLE: return Kind::BV_SGE;
    case Kind::BV_UGT: return Kind::BV_ULT;
    case Kind::BV_UGE: return Kind::BV_ULE;
    case Kind::BV_ULT: return Kind::BV_UGT;
    case Kind::BV_ULE: return Kind::BV_UGE;
    default: return Kind::BV_SLE;
  }
}

// The results are implied by the assertion, which the caller keeps beside them. The forms are
// tried in order, and the first that yields something is returned.
std::vector<Node>
PassVariableSubstitution::normalize_for_substitution(const Node& assertion)
{
  NodeManager& nm = d_env.nm();
  const option::Options& opts = d_env.options();
  if (opts.pp_variable_subst_norm_diseq() && assertion.is_inverted()
      && assertion[0].kind() == Kind::EQUAL)
  {
    const Node& eq = assertion[0];
    const Type& type = eq[0].type();
    // With only two values, x != t is the same as x = not t. Wider bit-vectors have more than one
    // value that differs from t, so nothing can be solved for there.
    if (type.is_bool() || (type.is_bv() && type.bv_size() == 1))
    {
      if (eq[0].is_const())
      {
        return {nm.mk_node(Kind::EQUAL, {eq[0], nm.invert_node(eq[1])})};
      }
      if (eq[1].is_const())
      {
        return {nm.mk_node(Kind::EQUAL, {eq[1], nm.invert_node(eq[0])})};
      }
      return normalize_substitution_eq_bv_concat(assertion);
    }
  }
  if (opts.pp_variable_subst_norm_bv_ineq())
  {
    const Node& ineq = assertion.is_inverted() ? assertion[0] : assertion;
    if (ineq.kind() == Kind::BV_ULT || ineq.kind() == Kind::BV_SLT)
    {
      auto [var, term] = normalize_substitution_bv_ineq(assertion);
      if (!var.is_null()) return {nm.mk_node(Kind::EQUAL, {var, term})};
    }
  }
  return normalize_substitution_eq_bv_concat(assertion);
}

// Turns a bound on a constant into a definition that fixes its leading bits: x = prefix
// concatenated with a fresh constant. The inequality itself still has to hold; the definition
// covers only the bits that values within the bound have in common.
std::pair<Node, Node>
PassVariableSubstitution::normalize_substitution_bv_ineq(const Node& assertion)
{
  NodeManager& nm = d_env.nm();
  bool negated = assertion.is_inverted();
  const Node& ineq = negated ? assertion[0] : assertion;
  Kind kind = ineq.kind();
  // not (a < b) is a >= b, with the operands in the same order.
  if (negated) kind = kind == Kind::BV_ULT ? Kind::BV_UGE : Kind::BV_SGE;

  Node var, bound;
  if (ineq[0].is_const())
  {
    var = ineq[0];
    bound = ineq[1];
  }
  else if (ineq[1].is_const())
  {
    var = ineq[1];
    bound = ineq[0];
    // The constant is on the right, so the relation is turned round to read from the constant to
    // the bound.
    kind = get_subst_inv_ineq_kind(kind);
  }
  else
  {
    return {};
  }
  BitVector value;
  if (bound.is_value())
  {
    value = bound.value<BitVector>();
  }
  else if (bound.kind() == Kind::BV_NOT && bound[0].is_value())
  {
    // The complement of a value is folded here, so such a bound counts as a value as well.
    value = bound[0].value<BitVector>().bvnot();
  }
  else
  {
    return {};
  }

  // Every x in relation `kind` to the bound shares its high bits with it.
  const uint64_t w = width(var);
  BitVector prefix;
  switch (kind)
  {
    case Kind::BV_ULE:
    case Kind::BV_ULT:
    case Kind::BV_UGE:
    case Kind::BV_UGT: {
      bool upper = kind == Kind::BV_ULE || kind == Kind::BV_ULT;
      // Below a bound its leading zeros are shared, above it its leading ones. At 8 bits, x <
      // 00010000 gives h = 3 and x = 000 followed by 5 fresh bits; x >= 11010000 gives h = 2 and x
      // = 11 followed by 6.
      uint64_t h =
          upper ? value.count_leading_zeros() : value.count_leading_ones();
      // h == 0 means no common bit; h == w would leave no width for the fresh constant.
      if (h == w || h == 0) return {};
      ++d_stats_subst.num_ult;
      prefix = upper ? BitVector::mk_zero(h) : BitVector::mk_ones(h);
      break;
    }
    default: {
      bool upper = kind == Kind::BV_SLE || kind == Kind::BV_SLT;
      // The bound must be negative for an upper, non-negative for a lower
      // bound, or no high bit is shared.
      if (value.msb() != upper) return {};
      ++d_stats_subst.num_slt;
      uint64_t h = 0;
      if (w > 1)
      {
        BitVector low = value.bvextract(w - 2, 0);
        // The sign bit is settled above, so only the remaining bits are compared. At 8 bits, x <
        // 10010000 (signed) has low bits 0010000, so h = 2 and the prefix is 100; x >= 01100000
        // has low bits 1100000 and gives 011.
        h = upper ? low.count_leading_zeros() : low.count_leading_ones();
      }
      // The prefix takes h + 1 bits including the sign, so h must stay below w - 1 to leave at
      // least one fresh bit. A width of 1 ends here too.
      if (h >= w - 1) return {};
      prefix = upper ? BitVector::mk_min_signed(h + 1)
                     : BitVector::mk_max_signed(h + 1);
      break;
    }
  }
  // The fresh constant stands for the undetermined low bits. Each call creates a new one, so
  // repeating the call on one assertion gives a different definition.
  Node fresh = nm.mk_const(nm.mk_bv_type(w - prefix.size()));
  return {var, nm.mk_node(Kind::BV_CONCAT, {nm.mk_value(prefix), fresh})};
}

// Splits the assertion and walks the conjuncts, splitting again where possible. A conjunct of no
// useful shape is left out, which loses nothing because the original assertion remains.
std::vector<Node>
PassVariableSubstitution::normalize_substitution_eq_bv_concat(
    const Node& assertion)
{
  Rewriter& rw = d_env.rewriter();
  std::vector<Node> res;
  Node split = normalize_concat_eq(rw, assertion);
  if (split.is_null()) return res;
  std::vector<Node> visit{split};
  std::unordered_set<Node> visited;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    Node again = normalize_concat_eq(rw, cur);
    if (!again.is_null())
    {
      visit.push_back(again);
      continue;
    }
    if (cur.kind() == Kind::AND)
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    // Keeps what can serve as a definition directly, plus disequalities, which
    // normalize_for_substitution may still turn into one.
    bool keep = is_const_or_negated_const(cur)
                || (cur.kind() == Kind::EQUAL
                    && (cur[0].is_const() || cur[1].is_const()))
                || (cur.kind() == Kind::NOT && cur[0].kind() == Kind::EQUAL);
    if (keep) res.push_back(cur);
  }
  d_stats_subst.num_bv_concat += res.size();
  return res;
}

// Solves c * x + r = o for x as (o - r) * c^-1 modulo 2^w; the inverse exists because c is odd. At
// 4 bits, 3 * x + y = z gives x = (z - y) * 11, since 3 * 11 = 33 = 1 modulo 16. The remainder may
// itself contain x, as in x + x = z; apply refuses such a definition through is_direct_cycle.
std::pair<Node, Node>
PassVariableSubstitution::normalize_substitution_eq(const Node& assertion)
{
  if (!assertion[0].type().is_bv() || assertion[0].is_const()
      || assertion[1].is_const())
  {
    return {};
  }
  BitVector coeff;
  Node var, rest, other;
  uint64_t budget = s_linear_budget;
  if (extract_linear_term(assertion[0], coeff, var, rest, budget))
  {
    other = assertion[1];
  }
  else
  {
    // The left side may have used up the budget, so the right side starts with a full one. A
    // failed attempt leaves the output arguments unwritten.
    budget = s_linear_budget;
    if (!extract_linear_term(assertion[1], coeff, var, rest, budget)) return {};
    other = assertion[0];
  }
  ++d_stats_subst.num_linear_eq;
  ++d_stats_subst.num_gauss_elim;
  NodeManager& nm = d_env.nm();
  Node diff = nm.mk_node(Kind::BV_SUB, {other, rest});
  return {var, nm.mk_node(Kind::BV_MUL, {diff, nm.mk_value(coeff.bvmodinv())})};
}

// Writes `coeff`, `var` and `rest` only on success. The coefficient starts at 1 and is only
// negated or multiplied by odd values, so it stays odd and invertible.
bool
PassVariableSubstitution::extract_linear_term(const Node& term,
                                              BitVector& coeff, Node& var,
                                              Node& rest, uint64_t& budget)
{
  if (budget == 0) return false;
  --budget;
  NodeManager& nm = d_env.nm();
  switch (term.kind())
  {
    case Kind::BV_NOT:
      // ~(c * x + r) == (-c) * x + ~r
      if (!extract_linear_term(term[0], coeff, var, rest, budget)) return false;
      coeff.ibvneg();
      rest = nm.mk_node(Kind::BV_NOT, {rest});
      return true;
    case Kind::BV_ADD:
      for (size_t i = 0; i < 2; ++i)
      {
        // The first operand that yields a constant wins, and the other goes to the remainder
        // whole: y + 3 * x is solved for y, with 3 * x in the remainder.
        if (extract_linear_term(term[i], coeff, var, rest, budget))
        {
          rest = nm.mk_node(Kind::BV_ADD, {term[1 - i], rest});
          return true;
        }
      }
      return false;
    case Kind::BV_MUL:
      for (size_t i = 0; i < 2; ++i)
      {
        const Node& factor = term[i];
        // An even factor has no inverse modulo a power of two, so one cannot solve through it.
        if (!factor.is_value() || !factor.value<BitVector>().lsb()) continue;
        if (!extract_linear_term(term[1 - i], coeff, var, rest, budget))
        {
          return false;
        }
        coeff.ibvmul(coeff, factor.value<BitVector>());
        // The factor applies to the remainder as well: 3 * (x + y) is 3 * x + 3 * y.
        rest = nm.mk_node(Kind::BV_MUL, {factor, rest});
        return true;
      }
      return false;
    case Kind::CONSTANT:
      // The base case reads x as 1 * x + 0; the enclosing calls then adjust the coefficient and
      // remainder on the way out.
      var = term;
      coeff = BitVector::mk_one(width(term));
      rest = nm.mk_value(BitVector::mk_zero(width(term)));
      return true;
    default: return false;
  }
}

}  // namespace vorx::preprocess::pass
