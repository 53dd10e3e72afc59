// Random Boolean and bit-vector formulas of widths 1 to 8 over the operators
// that reach the engine after rewriting and the derived ones that rewriting
// eliminates; with array constants, also reads, stores, constant arrays,
// if-then-else and equalities over arrays and applications of functions;
// and quantified formulas over narrow bound variables.
#pragma once

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_manager.h"
#include "type/type.h"

namespace vorx::engine_test {

// Builds random, well-sorted terms top down: bool_term, bv_term, array_term and read_term call one
// another with a depth budget that shrinks at each operator, and they end in leaves taken from the
// current constants, the bound variables or literal values. Every choice goes through pick and so
// through one random engine, which makes each formula depend on all draws before it. Call
// new_constants or new_array_constants before asking for a formula, because the Boolean leaves
// index into d_bool_consts and need at least one entry there.
class RandomFormula
{
 public:
  // Upper bound for the width of any operand that bool_term or bv_term invents. The literals in
  // bv_leaf are drawn from 0 to 255, the range of this width, so the two belong together.
  static constexpr uint64_t s_max_width = 8;

  RandomFormula(NodeManager& nm, uint32_t seed) : d_nm(nm), d_rng(seed) {}

  /** Fresh constants for the next script: a few bit-vectors and Booleans. */
  void new_constants()
  {
    // Replaces the scalar constants and leaves d_arrays and d_funs as they are. On a generator
    // used for bit-vector scripts alone those two stay empty, which is what turns off the array
    // branches in bool_term and bv_term.
    d_consts.clear();
    d_bool_consts.clear();
    // The count is drawn once, in the initializer. Drawn in the loop condition, it would change on
    // every pass.
    for (uint64_t i = 0, n = pick(2, 3); i < n; ++i)
    {
      d_consts.push_back(d_nm.mk_const(d_nm.mk_bv_type(pick(1, s_max_width))));
    }
    for (uint64_t i = 0, n = pick(1, 2); i < n; ++i)
    {
      d_bool_consts.push_back(d_nm.mk_const(d_nm.mk_bool_type()));
    }
  }

  /**
   * Fresh constants for a script over arrays and functions: narrow
   * bit-vectors and a Boolean; arrays with index sorts Bool, bv1 and bv2 and
   * Boolean, bit-vector or array elements; functions of one to three
   * bit-vector or array arguments to Booleans or bit-vectors. Constant
   * arrays appear only as arrays read from: a true equality that reaches
   * one is refused by the solver.
   */
  void new_array_constants()
  {
    d_consts.clear();
    // Leaves exactly one Boolean, so the list is never empty when bool_term picks a leaf from it.
    d_bool_consts.assign(1, d_nm.mk_const(d_nm.mk_bool_type()));
    d_arrays.clear();
    d_funs.clear();
    for (uint64_t i = 0, n = pick(1, 2); i < n; ++i)
    {
      d_consts.push_back(d_nm.mk_const(d_nm.mk_bv_type(pick(1, 3))));
    }
    std::vector<Type> sorts;
    for (uint64_t i = 0, n = pick(1, 2); i < n; ++i)
    {
      // One sort in five has arrays as elements. The inner element is always a bit-vector, so
      // nesting stops at two levels, which is as deep as read_term looks.
      Type element = pick(0, 4) == 0 ? d_nm.mk_array_type(
                         index_sort(), d_nm.mk_bv_type(pick(1, 2)))
                                     : scalar_sort();
      sorts.push_back(d_nm.mk_array_type(index_sort(), element));
      // Each sort gets at least one constant. array_term and read_term rely on this: for any sort
      // in `sorts` they find an array to start from.
      for (uint64_t k = 0, m = pick(1, 2); k < m; ++k)
      {
        d_arrays.push_back(d_nm.mk_const(sorts.back()));
      }
    }
    for (uint64_t i = 0, n = pick(0, 2); i < n; ++i)
    {
      std::vector<Type> types;
      for (uint64_t k = 0, m = pick(1, 3); k < m; ++k)
      {
        // Bit-vector parameters reuse the type of an existing constant, so that constant can be
        // passed directly as an argument.
        types.push_back(pick(0, 2) == 0
                            ? sorts[pick(0, sorts.size() - 1)]
                            : d_consts[pick(0, d_consts.size() - 1)].type());
      }
      // The result sort goes last. read_term takes the last entry of fun_types() as the result and
      // the ones before it as parameters.
      types.push_back(scalar_sort());
      d_funs.push_back(d_nm.mk_const(d_nm.mk_fun_type(types)));
    }
  }

  const std::vector<Node>& consts() const { return d_consts; }
  const std::vector<Node>& bool_consts() const { return d_bool_consts; }
  const std::vector<Node>& array_consts() const { return d_arrays; }
  const std::vector<Node>& fun_consts() const { return d_funs; }

  // d_bound is empty outside quantified, so the formula has no free bound variables.
  Node formula(uint64_t depth) { return bool_term(depth); }

  /**
   * A formula with one to three bound variables of 1 to 4 bits (together at
   * most `max_bits` bits), in nested binders, each FORALL or EXISTS and
   * sometimes negated or beside a formula over the outer variables only.
   */
  Node quantified(uint64_t depth, uint64_t max_bits = 8)
  {
    // The whole list is redrawn until it fits, rather than cut down: with a limit of 8, widths 4,
    // 3 and 2 add up to 9 and are all thrown away. The smallest possible sum is 1, so `max_bits`
    // must be at least 1 for the loop to end. `depth` must be at least 1 too, since depth - 1 is
    // taken below on an unsigned number.
    std::vector<uint64_t> widths;
    do
    {
      widths.clear();
      for (uint64_t i = 0, n = pick(1, 3); i < n; ++i)
      {
        widths.push_back(pick(1, 4));
      }
    } while (std::accumulate(widths.begin(), widths.end(), uint64_t{0})
             > max_bits);
    std::vector<Node> vars;
    for (uint64_t w : widths) vars.push_back(d_nm.mk_var(d_nm.mk_bv_type(w)));
    // The innermost body may use all the variables.
    d_bound = vars;
    Node body = bool_term(depth);
    // Binders are wrapped from the inside out. In the round for i, the first i variables are still
    // unbound in `body`, so the formula placed beside it may use exactly those, including vars[i -
    // 1], which this round binds. With three variables the rounds bind vars[2], then vars[1], then
    // vars[0], and nothing is left free.
    for (size_t i = vars.size(); i > 0; --i)
    {
      d_bound.assign(vars.begin(), vars.begin() + i);
      if (pick(0, 2) == 0)
      {
        Kind op = pick(0, 1) == 0 ? Kind::AND : Kind::OR;
        body = d_nm.mk_node(op, {body, bool_term(depth - 1)});
      }
      Kind binder = pick(0, 1) == 0 ? Kind::FORALL : Kind::EXISTS;
      body = d_nm.mk_node(binder, {vars[i - 1], body});
      if (pick(0, 4) == 0) body = d_nm.mk_node(Kind::NOT, {body});
    }
    // Without this, a later call of formula() would pick up variables that no binder encloses.
    d_bound.clear();
    return body;
  }

  // Both ends are included, and `lo` must not exceed `hi`. Callers that index a list with pick(0,
  // size() - 1) must therefore rule out an empty list first, as size() - 1 would wrap around. How
  // the engine's output maps to the range is up to the standard library, so one seed can give
  // other formulas on another platform.
  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }

 private:
  using Kind = node::Kind;

  Node bool_term(uint64_t depth)
  {
    // The test for depth 0 also guards every depth - 1 below against wrapping around.
    if (depth == 0 || pick(0, 5) == 0)
    {
      if (pick(0, 15) == 0) return d_nm.mk_value(pick(0, 1) == 1);
      return d_bool_consts[pick(0, d_bool_consts.size() - 1)];
    }
    if (!d_arrays.empty() && pick(0, 2) == 0) return array_atom(depth - 1);
    switch (pick(0, 8))
    {
      case 0: return d_nm.mk_node(Kind::NOT, {bool_term(depth - 1)});
      case 1:
        return d_nm.mk_node(Kind::AND,
                            {bool_term(depth - 1), bool_term(depth - 1)});
      case 2:
        return d_nm.mk_node(Kind::OR,
                            {bool_term(depth - 1), bool_term(depth - 1)});
      case 3:
        return d_nm.mk_node(
            Kind::ITE,
            {bool_term(depth - 1), bool_term(depth - 1), bool_term(depth - 1)});
      case 4:
        return d_nm.mk_node(Kind::EQUAL,
                            {bool_term(depth - 1), bool_term(depth - 1)});
      case 5: {
        // Eliminated by rewriting before they reach the engine.
        static constexpr Kind kinds[] = {Kind::IMPLIES, Kind::XOR,
                                         Kind::DISTINCT};
        return d_nm.mk_node(kinds[pick(0, 2)],
                            {bool_term(depth - 1), bool_term(depth - 1)});
      }
      // Reached for 6, 7 and 8, so a third of the draws here give a comparison of bit-vectors, the
      // link from Boolean to bit-vector terms.
      default: {
        static constexpr Kind kinds[] = {
            Kind::EQUAL,  Kind::BV_ULT, Kind::BV_SLT, Kind::DISTINCT,
            Kind::BV_ULE, Kind::BV_UGT, Kind::BV_UGE, Kind::BV_SLE,
            Kind::BV_SGT, Kind::BV_SGE};
        // Drawn once and used for both operands, which must have the same width.
        uint64_t w = pick(1, s_max_width);
        return d_nm.mk_node(kinds[pick(0, 9)],
                            {bv_term(w, depth - 1), bv_term(w, depth - 1)});
      }
    }
  }

  Node bv_leaf(uint64_t width)
  {
    // Inside a quantifier two leaves in three come from the bound variables, so that bodies tend
    // to depend on what is quantified.
    if (!d_bound.empty() && pick(0, 2) != 0) return bound_leaf(width);
    std::vector<Node> same, wider;
    for (const Node& c : d_consts)
    {
      uint64_t w = c.type().bv_size();
      if (w == width) same.push_back(c);
      if (w > width) wider.push_back(c);
    }
    // Constants of the exact width are preferred, then slices of wider ones; a literal is the
    // fallback that works for any width.
    if (!same.empty() && pick(0, 4) != 0) return same[pick(0, same.size() - 1)];
    if (!wider.empty() && pick(0, 2) != 0)
    {
      const Node& c = wider[pick(0, wider.size() - 1)];
      // Keeps the slice inside the constant: for width 2 out of 5 bits, `lo` is 0 to 3 and the
      // upper index lo + 1 is at most 4. The indices are given upper first.
      uint64_t lo = pick(0, c.type().bv_size() - width);
      return d_nm.mk_node(Kind::BV_EXTRACT, {c}, {lo + width - 1, lo});
    }
    return d_nm.mk_value(BitVector::from_ui(width, pick(0, 255)));
  }

  /** A bound variable of the width, or one made that wide. */
  Node bound_leaf(uint64_t width)
  {
    const Node& var = d_bound[pick(0, d_bound.size() - 1)];
    uint64_t w = var.type().bv_size();
    if (w == width) return var;
    if (w > width)
    {
      uint64_t lo = pick(0, w - width);
      return d_nm.mk_node(Kind::BV_EXTRACT, {var}, {lo + width - 1, lo});
    }
    // A 3-bit variable asked for as 5 bits gets 2 zero bits in front.
    return d_nm.mk_node(Kind::BV_ZERO_EXTEND, {var}, {width - w});
  }

  Node bv_term(uint64_t width, uint64_t depth)
  {
    if (depth == 0 || pick(0, 4) == 0) return bv_leaf(width);
    if (!d_arrays.empty() && pick(0, 2) == 0)
    {
      // No array or function may yield this width. The result is then null and an operator is
      // chosen below instead.
      Node read = read_term(d_nm.mk_bv_type(width), depth - 1);
      if (!read.is_null()) return read;
    }
    static constexpr Kind binary[] = {
        Kind::BV_ADD, Kind::BV_AND,  Kind::BV_ASHR, Kind::BV_MUL, Kind::BV_SHL,
        Kind::BV_SHR, Kind::BV_UDIV, Kind::BV_UREM, Kind::BV_XOR};
    static constexpr Kind unary[] = {Kind::BV_NOT, Kind::BV_INC, Kind::BV_DEC,
                                     Kind::BV_NEG};
    // Eliminated by rewriting before they reach the engine.
    static constexpr Kind derived[] = {
        Kind::BV_SUB,  Kind::BV_OR,   Kind::BV_NAND, Kind::BV_NOR,
        Kind::BV_XNOR, Kind::BV_SDIV, Kind::BV_SREM, Kind::BV_SMOD};
    static constexpr Kind reductions[] = {Kind::BV_REDOR, Kind::BV_REDAND,
                                          Kind::BV_REDXOR};
    // Cases with a width condition fall through to the next one when it does not hold, so their
    // order matters. The chain ends in if-then-else, which fits every width. Width 8 with draw 5
    // cannot be cut from a wider term, is not 1 bit wide for case 6, and so becomes an
    // if-then-else; width 1 with draw 4 cannot be split and becomes an extract.
    switch (pick(0, 10))
    {
      case 0:
      case 1:
        return d_nm.mk_node(binary[pick(0, 8)], {bv_term(width, depth - 1),
                                                 bv_term(width, depth - 1)});
      case 2:
        return d_nm.mk_node(derived[pick(0, 7)], {bv_term(width, depth - 1),
                                                  bv_term(width, depth - 1)});
      case 3:
        return d_nm.mk_node(unary[pick(0, 3)], {bv_term(width, depth - 1)});
      case 10:
        if (width == 1)
        {
          return d_nm.mk_node(reductions[pick(0, 2)],
                              {bv_term(pick(1, s_max_width), depth - 1)});
        }
        [[fallthrough]];
      case 4:
        if (width >= 2)
        {
          // Leaves at least one bit for each side: width 5 with `hi` 2 joins a 2-bit and a 3-bit
          // term.
          uint64_t hi = pick(1, width - 1);
          return d_nm.mk_node(
              Kind::BV_CONCAT,
              {bv_term(hi, depth - 1), bv_term(width - hi, depth - 1)});
        }
        [[fallthrough]];
      case 5:
        if (width < s_max_width)
        {
          // The source is strictly wider than the result, so the extract never covers its whole
          // operand.
          uint64_t from = pick(width + 1, s_max_width);
          uint64_t lo = pick(0, from - width);
          return d_nm.mk_node(Kind::BV_EXTRACT, {bv_term(from, depth - 1)},
                              {lo + width - 1, lo});
        }
        [[fallthrough]];
      case 6:
        if (width == 1)
        {
          // The comparison gives one bit whatever the width of its operands, hence a free choice
          // of `w`.
          uint64_t w = pick(1, s_max_width);
          return d_nm.mk_node(Kind::BV_COMP,
                              {bv_term(w, depth - 1), bv_term(w, depth - 1)});
        }
        [[fallthrough]];
      default:
        return d_nm.mk_node(Kind::ITE,
                            {bool_term(depth - 1), bv_term(width, depth - 1),
                             bv_term(width, depth - 1)});
    }
  }

  // Draw 0 stands for Bool and 1 or 2 for that bit width, so an array has at most four indices.
  Type index_sort()
  {
    uint64_t k = pick(0, 2);
    return k == 0 ? d_nm.mk_bool_type() : d_nm.mk_bv_type(k);
  }
  Type scalar_sort()
  {
    return pick(0, 3) == 0 ? d_nm.mk_bool_type() : d_nm.mk_bv_type(pick(1, 3));
  }

  Node term_of(const Type& type, uint64_t depth)
  {
    if (type.is_bool()) return bool_term(depth);
    if (type.is_bv()) return bv_term(type.bv_size(), depth);
    // Passes false, so that an array stored as an element or given to a function is not itself
    // built on a constant array.
    return array_term(type, depth, false);
  }

  /** An array of the sort; with `reads_only` it may hold constant arrays. */
  Node array_term(const Type& type, uint64_t depth, bool reads_only)
  {
    std::vector<Node> same;
    for (const Node& a : d_arrays)
    {
      if (a.type() == type) same.push_back(a);
    }
    bool nested = type.array_element().is_array();
    if (depth == 0 || pick(0, 3) == 0)
    {
      // Without a constant of this sort, the sort is the inner one of an array of arrays, and
      // reading an outer array yields it. That read cannot be null here, because each array sort
      // asked for comes from d_arrays or is the element sort of one.
      if (!same.empty()) return same[pick(0, same.size() - 1)];
      if (reads_only && !nested)
      {
        return d_nm.mk_const_array(type, term_of(type.array_element(), 0));
      }
      // An inner array of an array of arrays: read it.
      return read_term(type, depth);
    }
    switch (pick(0, 3))
    {
      case 0:
        return d_nm.mk_node(
            Kind::ITE,
            {bool_term(depth - 1), array_term(type, depth - 1, reads_only),
             array_term(type, depth - 1, reads_only)});
      case 1:
        if (reads_only && !nested)
        {
          return d_nm.mk_const_array(type,
                                     term_of(type.array_element(), depth - 1));
        }
        [[fallthrough]];
      default:
        return d_nm.mk_node(Kind::STORE,
                            {array_term(type, depth - 1, reads_only),
                             term_of(type.array_index(), depth - 1),
                             term_of(type.array_element(), depth - 1)});
    }
  }

  /** A read or an application of the sort, null if none is possible. */
  Node read_term(const Type& type, uint64_t depth)
  {
    // Collects sorts, not arrays, one entry per constant: a sort with two constants is drawn twice
    // as often. Inner sorts count as well, so for a two-level array with bv2 elements a request
    // for bv2 offers the inner sort, and array_term then makes the inner array by reading the
    // outer one.
    std::vector<Type> arrays;
    for (const Node& a : d_arrays)
    {
      const Type& t = a.type();
      if (t.array_element() == type) arrays.push_back(t);
      if (t.array_element().is_array()
          && t.array_element().array_element() == type)
      {
        arrays.push_back(t.array_element());
      }
    }
    std::vector<Node> funs;
    for (const Node& f : d_funs)
    {
      if (f.type().fun_types().back() == type) funs.push_back(f);
    }
    if (arrays.empty() && funs.empty()) return Node();
    if (!funs.empty() && (arrays.empty() || pick(0, 2) == 0))
    {
      const Node& f = funs[pick(0, funs.size() - 1)];
      std::vector<Node> children{f};
      const std::vector<Type>& types = f.type().fun_types();
      for (size_t i = 0; i + 1 < types.size(); ++i)
      {
        children.push_back(term_of(types[i], depth));
      }
      return d_nm.mk_node(Kind::APPLY, children);
    }
    const Type& t = arrays[pick(0, arrays.size() - 1)];
    // Constant arrays are allowed when the read gives a scalar. If it gives an array, that array
    // could end up in an equality.
    bool reads_only = !t.array_element().is_array();
    return d_nm.mk_node(Kind::SELECT, {array_term(t, depth, reads_only),
                                       term_of(t.array_index(), depth)});
  }

  /** An equality or disequality of arrays, or a Boolean read. */
  Node array_atom(uint64_t depth)
  {
    // When no Boolean can be read, control goes on to the equality below. The caller has checked
    // that d_arrays is not empty, which the draw of the type needs.
    if (pick(0, 2) == 0)
    {
      Node read = read_term(d_nm.mk_bool_type(), depth);
      if (!read.is_null()) return read;
    }
    Type type = d_arrays[pick(0, d_arrays.size() - 1)].type();
    if (type.array_element().is_array() && pick(0, 1) == 0)
    {
      type = type.array_element();
    }
    Kind kind = pick(0, 2) == 0 ? Kind::DISTINCT : Kind::EQUAL;
    return d_nm.mk_node(
        kind, {array_term(type, depth, false), array_term(type, depth, false)});
  }

  NodeManager& d_nm;
  std::mt19937 d_rng;
  std::vector<Node> d_consts;
  std::vector<Node> d_bool_consts;
  std::vector<Node> d_arrays;
  std::vector<Node> d_funs;
  /** The variables bound where the next term goes. */
  std::vector<Node> d_bound;
};

}  // namespace vorx::engine_test
