// Random Boolean and bit-vector formulas shaped for the preprocessing
// passes: conjunctions, asserted Boolean constants reused inside other
// formulas, bvand with bvnot of an operand, bvudiv/bvurem over shared
// operand pairs, extracts of constants, and applications of lambda terms
// (with two parameters and nested applications in their bodies). With the
// substitution shapes on, also definitions with chains and cycles through
// them, linear equations with odd coefficients, concatenation equations,
// inequalities against values, Boolean disequalities and deeply shared
// sums and products.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_manager.h"

namespace vorx::engine_test {

// Draws random formulas from one generator state: formula() picks a shape, bool_term() and
// bv_term() fill it in recursively, and the leaves are constants, extracts of constants or small
// values. new_constants() must come first: bool_const() needs a Boolean constant to choose from,
// and the substitution shapes need a bit-vector one. Operand pairs and lambda terms are remembered
// and used again, so separate formulas of one script can share subterms.
class PassShapedFormula
{
 public:
  // Widths are drawn from 1 to max_width, so it must be at least 1. The node manager is held by
  // reference and must outlive this object.
  PassShapedFormula(NodeManager& nm, uint32_t seed, uint64_t max_width)
      : d_nm(nm), d_rng(seed), d_max_width(max_width)
  {
  }

  /** Fresh constants and functions for the next script. */
  void new_constants(uint64_t num_bv = 2, uint64_t num_bool = 1)
  {
    // Remembered pairs and lambda terms can contain the old constants, so they are dropped too;
    // otherwise a later script could use constants that consts() no longer lists. The random state
    // runs on.
    d_consts.clear();
    d_bool_consts.clear();
    d_pairs.clear();
    d_funs.clear();
    for (uint64_t i = 0; i < num_bv; ++i)
    {
      d_consts.push_back(d_nm.mk_const(d_nm.mk_bv_type(pick(1, d_max_width))));
    }
    for (uint64_t i = 0; i < num_bool; ++i)
    {
      d_bool_consts.push_back(d_nm.mk_const(d_nm.mk_bool_type()));
    }
  }

  const std::vector<Node>& consts() const { return d_consts; }
  const std::vector<Node>& bool_consts() const { return d_bool_consts; }
  /** Bit-vector and Boolean constants together. */
  std::vector<Node> all_consts() const
  {
    std::vector<Node> res(d_consts);
    res.insert(res.end(), d_bool_consts.begin(), d_bool_consts.end());
    return res;
  }

  /** Whether formula() also makes the shapes of the substitution and
   * normalisation passes. */
  void set_subst_shapes(bool on) { d_subst_shapes = on; }

  Node formula(uint64_t depth)
  {
    if (d_subst_shapes && pick(0, 2) == 0) return subst_formula(depth);
    switch (pick(0, 7))
    {
      case 0:
        // The nested call keeps its depth; the recursion ends because only some of the draws take
        // this case.
        return d_nm.mk_node(Kind::AND, {formula(depth), bool_term(depth)});
      case 1: return bool_const();
      case 2: return d_nm.mk_node(Kind::NOT, {bool_const()});
      default: return bool_term(depth);
    }
  }

  Node bv_term(uint64_t width, uint64_t depth)
  {
    // Testing for depth 0 first also keeps the depth - 1 of the cases below from wrapping. Each
    // case must return exactly width bits, since callers combine the result with terms of that
    // width.
    if (depth == 0 || pick(0, 5) == 0) return bv_leaf(width);
    auto sub = [&]() { return bv_term(width, depth - 1); };
    switch (pick(0, 11))
    {
      case 0: return d_nm.mk_node(Kind::BV_ADD, {sub(), sub()});
      case 1: return d_nm.mk_node(Kind::BV_MUL, {sub(), sub()});
      case 2: return d_nm.mk_node(Kind::BV_NOT, {sub()});
      case 3: return contradicting_and(width, depth);
      case 4: return d_nm.mk_node(Kind::BV_AND, {sub(), sub()});
      case 5:
      case 6: return division(width, depth);
      case 7:
      case 8: return apply(width, depth);
      case 9:
        // Both parts get at least one bit: width 8 with hi = 3 splits into 3 and 5. A single bit
        // cannot be split and becomes an extract.
        if (width >= 2)
        {
          uint64_t hi = pick(1, width - 1);
          return d_nm.mk_node(
              Kind::BV_CONCAT,
              {bv_term(hi, depth - 1), bv_term(width - hi, depth - 1)});
        }
        [[fallthrough]];
      case 10: return extract(width);
      default:
        return d_nm.mk_node(Kind::ITE, {bool_term(depth - 1), sub(), sub()});
    }
  }

  // Both bounds are included and lo must not exceed hi; pick(0, 2) == 0 holds for about one draw
  // in three.
  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }

 private:
  using Kind = node::Kind;

  // Needs a depth of at least 1, since several shapes build operands of depth - 1.
  Node subst_formula(uint64_t depth)
  {
    const Node& x = d_consts[pick(0, d_consts.size() - 1)];
    uint64_t w = x.type().bv_size();
    auto eq = [&](const Node& a, const Node& b) {
      return pick(0, 1) ? d_nm.mk_node(Kind::EQUAL, {a, b})
                        : d_nm.mk_node(Kind::EQUAL, {b, a});
    };
    switch (pick(0, 8))
    {
      case 0: return eq(x, bv_term(w, depth));
      case 1: {
        // A link of a chain, or of a cycle when the other end links back.
        Node y = bv_leaf(w);
        Node t = pick(0, 1) ? d_nm.mk_node(Kind::BV_ADD, {y, value(w)})
                            : d_nm.mk_node(Kind::BV_MUL, {value(w), y});
        return eq(x, t);
      }
      case 2: {
        // Gives an odd number from 1 to 15. Odd coefficients have an inverse modulo 2^w, so x can
        // be isolated: for w = 4, 3 * 11 = 33, which is 1 modulo 16.
        BitVector odd = BitVector::from_ui(w, 2 * pick(0, 7) + 1);
        Node cx = d_nm.mk_node(Kind::BV_MUL, {d_nm.mk_value(odd), x});
        // ~t equals -t - 1, so the coefficient of x is only negated and stays odd.
        if (pick(0, 1)) cx = d_nm.mk_node(Kind::BV_NOT, {cx});
        Node lhs = d_nm.mk_node(Kind::BV_ADD, {cx, bv_term(w, depth - 1)});
        return eq(lhs, bv_term(w, depth - 1));
      }
      case 3:
        if (w >= 2)
        {
          uint64_t hi = pick(1, w - 1);
          Node cat = d_nm.mk_node(
              Kind::BV_CONCAT,
              {bv_term(hi, depth - 1), bv_term(w - hi, depth - 1)});
          Node f = eq(cat, pick(0, 1) ? x : bv_term(w, depth - 1));
          return pick(0, 3) ? f : d_nm.mk_node(Kind::NOT, {f});
        }
        [[fallthrough]];
      case 4: {
        // Makes a bound on x, signed or unsigned, from either side. The negated forms give the
        // non-strict bounds: not (v < x) means x <= v.
        Node v = value(w);
        if (pick(0, 3) == 0) v = d_nm.mk_node(Kind::BV_NOT, {v});
        Kind k = pick(0, 1) ? Kind::BV_ULT : Kind::BV_SLT;
        Node f = pick(0, 1) ? d_nm.mk_node(k, {x, v}) : d_nm.mk_node(k, {v, x});
        return pick(0, 1) ? f : d_nm.mk_node(Kind::NOT, {f});
      }
      case 5: {
        if (pick(0, 1))
        {
          // An equality until the NOT below. Between Booleans, the disequality fixes the constant
          // to the negation of the term.
          Node diseq =
              d_nm.mk_node(Kind::EQUAL, {bool_const(), bool_term(depth)});
          return d_nm.mk_node(Kind::NOT, {diseq});
        }
        // One bit has two values, so differing from the other side fixes bit 0 of x to its
        // complement.
        Node bit = d_nm.mk_node(Kind::BV_EXTRACT, {x}, {0, 0});
        Node one = bv_term(1, depth - 1);
        return d_nm.mk_node(Kind::NOT, {eq(bit, one)});
      }
      default: {
        // Sums and products whose paths from the top grow exponentially.
        Node s = bv_leaf(w);
        // About two rounds in three use s for both operands, which doubles the paths with a single
        // new node: twelve such rounds give 4096 paths, too many for walks that do not remember
        // visited nodes.
        for (uint64_t i = 0, n = pick(2, 12); i < n; ++i)
        {
          Kind k = pick(0, 2) ? Kind::BV_ADD : Kind::BV_MUL;
          Node o = pick(0, 2) ? s : bv_leaf(w);
          s = d_nm.mk_node(k, {s, o});
        }
        static constexpr Kind preds[] = {Kind::EQUAL, Kind::BV_ULT,
                                         Kind::BV_SLT};
        return d_nm.mk_node(preds[pick(0, 2)], {s, bv_term(w, depth - 1)});
      }
    }
  }

  Node bool_const() { return d_bool_consts[pick(0, d_bool_consts.size() - 1)]; }

  Node bool_term(uint64_t depth)
  {
    if (depth == 0 || pick(0, 4) == 0) return bool_const();
    switch (pick(0, 6))
    {
      case 0: return d_nm.mk_node(Kind::NOT, {bool_term(depth - 1)});
      case 1:
        return d_nm.mk_node(Kind::AND,
                            {bool_term(depth - 1), bool_term(depth - 1)});
      case 2:
        return d_nm.mk_node(Kind::OR,
                            {bool_term(depth - 1), bool_term(depth - 1)});
      default: {
        static constexpr Kind kinds[] = {Kind::EQUAL, Kind::BV_ULT,
                                         Kind::BV_SLT, Kind::DISTINCT,
                                         Kind::BV_ULE};
        uint64_t w = pick(1, d_max_width);
        return d_nm.mk_node(kinds[pick(0, 4)],
                            {bv_term(w, depth - 1), bv_term(w, depth - 1)});
      }
    }
  }

  Node bv_leaf(uint64_t width)
  {
    std::vector<Node> same;
    for (const Node& c : d_consts)
    {
      if (c.type().bv_size() == width) same.push_back(c);
    }
    // 0 gives an extract and 1 a value; 2 to 5 give a constant of this width, or a value if there
    // is none.
    uint64_t choice = pick(0, 5);
    if (choice == 0) return extract(width);
    if (!same.empty() && choice > 1) return same[pick(0, same.size() - 1)];
    return value(width);
  }

  /** An extract of a constant at least as wide, else a value. */
  Node extract(uint64_t width)
  {
    std::vector<Node> wider;
    for (const Node& c : d_consts)
    {
      if (c.type().bv_size() >= width) wider.push_back(c);
    }
    if (wider.empty()) return value(width);
    const Node& c = wider[pick(0, wider.size() - 1)];
    // The range keeps the upper index inside the constant: 3 bits out of 8 allow lo from 0 to 5,
    // and lo = 5 gives the indices 7 and 5.
    uint64_t lo = pick(0, c.type().bv_size() - width);
    return d_nm.mk_node(Kind::BV_EXTRACT, {c}, {lo + width - 1, lo});
  }

  Node value(uint64_t width)
  {
    return d_nm.mk_value(BitVector::from_ui(width, pick(0, 15)));
  }

  /** t & ~t, possibly through a nested conjunction. */
  Node contradicting_and(uint64_t width, uint64_t depth)
  {
    // Built once and used on both sides, so the result is 0 under every assignment, also in the
    // nested form t & (u & ~t).
    Node t = bv_term(width, depth - 1);
    Node n = d_nm.mk_node(Kind::BV_NOT, {t});
    if (pick(0, 1))
    {
      n = d_nm.mk_node(Kind::BV_AND, {bv_term(width, depth - 1), n});
    }
    return pick(0, 1) ? d_nm.mk_node(Kind::BV_AND, {t, n})
                      : d_nm.mk_node(Kind::BV_AND, {n, t});
  }

  /** A quotient or remainder, often of an operand pair used before. */
  Node division(uint64_t width, uint64_t depth)
  {
    std::vector<size_t> same;
    for (size_t i = 0; i < d_pairs.size(); ++i)
    {
      if (d_pairs[i].first.type().bv_size() == width) same.push_back(i);
    }
    Node a, b;
    if (!same.empty() && pick(0, 2) != 0)
    {
      std::tie(a, b) = d_pairs[same[pick(0, same.size() - 1)]];
    }
    else
    {
      a = bv_term(width, depth - 1);
      b = bv_term(width, depth - 1);
      // Recorded so that a later call can put the other operator over the same operands, such as a
      // quotient next to its remainder.
      d_pairs.emplace_back(a, b);
    }
    return d_nm.mk_node(pick(0, 1) ? Kind::BV_UDIV : Kind::BV_UREM, {a, b});
  }

  /** An application of a function of this width, often one made before. */
  Node apply(uint64_t width, uint64_t depth)
  {
    std::vector<size_t> same;
    for (size_t i = 0; i < d_funs.size(); ++i)
    {
      if (d_funs[i].second == width) same.push_back(i);
    }
    Node fun;
    if (!same.empty() && pick(0, 2) != 0)
    {
      fun = d_funs[same[pick(0, same.size() - 1)]].first;
    }
    else
    {
      fun = lambda(width, depth);
      d_funs.emplace_back(fun, width);
    }
    std::vector<Node> children{fun};
    // Adds one argument for each binder, so a lambda directly inside a lambda gets two. The
    // arguments are new even when the function is reused.
    for (Node f = fun; f.kind() == Kind::LAMBDA; f = f[1])
    {
      children.push_back(bv_term(width, depth - 1));
    }
    return d_nm.mk_node(Kind::APPLY, children);
  }

  /** (lambda x. body) or (lambda x. (lambda y. body)); the body may apply
   * an inner lambda to the parameters. */
  Node lambda(uint64_t width, uint64_t depth)
  {
    Type type = d_nm.mk_bv_type(width);
    Node x = d_nm.mk_var(type);
    Node y = d_nm.mk_var(type);
    bool two = pick(0, 1);
    // The depth drops to 1 or 0 here. A body term of depth 1 may apply another lambda, whose own
    // body then gets a leaf, so the nesting ends.
    Node body = d_nm.mk_node(pick(0, 1) ? Kind::BV_ADD : Kind::BV_MUL,
                             {x, bv_term(width, depth > 1 ? 1 : 0)});
    if (two) body = d_nm.mk_node(Kind::BV_XOR, {body, y});
    if (pick(0, 2) == 0)
    {
      Node z = d_nm.mk_var(type);
      // x is free in this inner lambda and bound by the outer one. Applied to x, it reduces to x *
      // x.
      Node inner =
          d_nm.mk_node(Kind::LAMBDA, {z, d_nm.mk_node(Kind::BV_MUL, {z, x})});
      body = d_nm.mk_node(Kind::BV_ADD,
                          {body, d_nm.mk_node(Kind::APPLY, {inner, x})});
    }
    // y is bound before x, which makes x the outer variable and gives it the first argument.
    if (two) body = d_nm.mk_node(Kind::LAMBDA, {y, body});
    return d_nm.mk_node(Kind::LAMBDA, {x, body});
  }

  NodeManager& d_nm;
  std::mt19937 d_rng;
  uint64_t d_max_width;
  std::vector<Node> d_consts;
  std::vector<Node> d_bool_consts;
  std::vector<std::pair<Node, Node>> d_pairs;
  std::vector<std::pair<Node, uint64_t>> d_funs;
  bool d_subst_shapes = false;
};

}  // namespace vorx::engine_test
