// Random Boolean and bit-vector formulas of widths 1 to 8 over the operators
// that reach the engine after rewriting and the derived ones that rewriting
// eliminates.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"
#include "node/node_manager.h"

namespace vorx::engine_test {

class RandomFormula
{
 public:
  static constexpr uint64_t s_max_width = 8;

  RandomFormula(NodeManager& nm, uint32_t seed) : d_nm(nm), d_rng(seed) {}

  /** Fresh constants for the next script: a few bit-vectors and Booleans. */
  void new_constants()
  {
    d_consts.clear();
    d_bool_consts.clear();
    for (uint64_t i = 0, n = pick(2, 3); i < n; ++i)
    {
      d_consts.push_back(d_nm.mk_const(d_nm.mk_bv_type(pick(1, s_max_width))));
    }
    for (uint64_t i = 0, n = pick(1, 2); i < n; ++i)
    {
      d_bool_consts.push_back(d_nm.mk_const(d_nm.mk_bool_type()));
    }
  }

  const std::vector<Node>& consts() const { return d_consts; }
  const std::vector<Node>& bool_consts() const { return d_bool_consts; }

  Node formula(uint64_t depth) { return bool_term(depth); }

  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }

 private:
  using Kind = node::Kind;

  Node bool_term(uint64_t depth)
  {
    if (depth == 0 || pick(0, 5) == 0)
    {
      if (pick(0, 15) == 0) return d_nm.mk_value(pick(0, 1) == 1);
      return d_bool_consts[pick(0, d_bool_consts.size() - 1)];
    }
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
        return d_nm.mk_node(Kind::ITE,
                            {bool_term(depth - 1),
                             bool_term(depth - 1),
                             bool_term(depth - 1)});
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
      default: {
        static constexpr Kind kinds[] = {
            Kind::EQUAL,  Kind::BV_ULT, Kind::BV_SLT, Kind::DISTINCT,
            Kind::BV_ULE, Kind::BV_UGT, Kind::BV_UGE, Kind::BV_SLE,
            Kind::BV_SGT, Kind::BV_SGE};
        uint64_t w = pick(1, s_max_width);
        return d_nm.mk_node(kinds[pick(0, 9)],
                            {bv_term(w, depth - 1), bv_term(w, depth - 1)});
      }
    }
  }

  Node bv_leaf(uint64_t width)
  {
    std::vector<Node> same, wider;
    for (const Node& c : d_consts)
    {
      uint64_t w = c.type().bv_size();
      if (w == width) same.push_back(c);
      if (w > width) wider.push_back(c);
    }
    if (!same.empty() && pick(0, 4) != 0) return same[pick(0, same.size() - 1)];
    if (!wider.empty() && pick(0, 2) != 0)
    {
      const Node& c = wider[pick(0, wider.size() - 1)];
      uint64_t lo   = pick(0, c.type().bv_size() - width);
      return d_nm.mk_node(Kind::BV_EXTRACT, {c}, {lo + width - 1, lo});
    }
    return d_nm.mk_value(BitVector::from_ui(width, pick(0, 255)));
  }

  Node bv_term(uint64_t width, uint64_t depth)
  {
    if (depth == 0 || pick(0, 4) == 0) return bv_leaf(width);
    static constexpr Kind binary[] = {
        Kind::BV_ADD, Kind::BV_AND, Kind::BV_ASHR, Kind::BV_MUL,
        Kind::BV_SHL, Kind::BV_SHR, Kind::BV_UDIV, Kind::BV_UREM,
        Kind::BV_XOR};
    static constexpr Kind unary[] = {Kind::BV_NOT, Kind::BV_INC, Kind::BV_DEC,
                                     Kind::BV_NEG};
    // Eliminated by rewriting before they reach the engine.
    static constexpr Kind derived[] = {
        Kind::BV_SUB, Kind::BV_OR,   Kind::BV_NAND, Kind::BV_NOR,
        Kind::BV_XNOR, Kind::BV_SDIV, Kind::BV_SREM, Kind::BV_SMOD};
    static constexpr Kind reductions[] = {Kind::BV_REDOR, Kind::BV_REDAND,
                                          Kind::BV_REDXOR};
    switch (pick(0, 10))
    {
      case 0:
      case 1:
        return d_nm.mk_node(binary[pick(0, 8)],
                            {bv_term(width, depth - 1),
                             bv_term(width, depth - 1)});
      case 2:
        return d_nm.mk_node(derived[pick(0, 7)],
                            {bv_term(width, depth - 1),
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
          uint64_t hi = pick(1, width - 1);
          return d_nm.mk_node(
              Kind::BV_CONCAT,
              {bv_term(hi, depth - 1), bv_term(width - hi, depth - 1)});
        }
        [[fallthrough]];
      case 5:
        if (width < s_max_width)
        {
          uint64_t from = pick(width + 1, s_max_width);
          uint64_t lo   = pick(0, from - width);
          return d_nm.mk_node(Kind::BV_EXTRACT,
                              {bv_term(from, depth - 1)},
                              {lo + width - 1, lo});
        }
        [[fallthrough]];
      case 6:
        if (width == 1)
        {
          uint64_t w = pick(1, s_max_width);
          return d_nm.mk_node(Kind::BV_COMP,
                              {bv_term(w, depth - 1), bv_term(w, depth - 1)});
        }
        [[fallthrough]];
      default:
        return d_nm.mk_node(Kind::ITE,
                            {bool_term(depth - 1),
                             bv_term(width, depth - 1),
                             bv_term(width, depth - 1)});
    }
  }

  NodeManager& d_nm;
  std::mt19937 d_rng;
  std::vector<Node> d_consts;
  std::vector<Node> d_bool_consts;
};

}  // namespace vorx::engine_test
