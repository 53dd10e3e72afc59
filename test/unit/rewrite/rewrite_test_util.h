// Shared pieces of the rewriter tests: an environment fixture and an
// evaluator that computes the value of a term under an assignment of its
// constants straight from BitVector, independent of the rewriter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"

namespace vorx {

/** Reaches the rewriter's internals that the nesting-limit tests need. */
class RewriterTestAccess
{
 public:
  static void set_max_depth(Rewriter& rw, uint64_t depth)
  {
    rw.d_max_depth = depth;
  }
};

namespace test {

class RewriteFixture : public ::testing::Test
{
 protected:
  RewriteFixture() : d_env(d_nm, d_options, "") {}

  Node bv_const(uint64_t width) { return d_nm.mk_const(d_nm.mk_bv_type(width)); }
  Node bool_const() { return d_nm.mk_const(d_nm.mk_bool_type()); }
  Node bv_value(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value, true));
  }

  NodeManager d_nm;
  option::Options d_options;
  Env d_env;
};

/** Evaluates Boolean and bit-vector terms over an assignment of constants. */
class Oracle
{
 public:
  explicit Oracle(NodeManager& nm) : d_nm(nm) {}

  /** The value of `term` with each constant replaced by its value. */
  Node value(const Node& term, const std::unordered_map<Node, Node>& assignment)
  {
    std::unordered_map<Node, Node> cache;
    std::vector<Node> visit{term};
    while (!visit.empty())
    {
      Node cur = visit.back();
      auto it = cache.find(cur);
      if (it == cache.end())
      {
        cache.emplace(cur, Node());
        for (const Node& child : cur) visit.push_back(child);
        continue;
      }
      visit.pop_back();
      if (!it->second.is_null()) continue;
      if (cur.is_value())
      {
        it->second = cur;
      }
      else if (cur.is_const())
      {
        it->second = assignment.at(cur);
      }
      else
      {
        std::vector<Node> args;
        for (const Node& child : cur) args.push_back(cache.at(child));
        it->second = apply(cur, args);
      }
    }
    return cache.at(term);
  }

 private:
  Node apply(const Node& n, const std::vector<Node>& v);

  NodeManager& d_nm;
};

inline Node
Oracle::apply(const Node& n, const std::vector<Node>& v)
{
  using node::Kind;
  auto b = [&](size_t i) { return v[i].value<bool>(); };
  auto x = [&](size_t i) -> const BitVector& { return v[i].value<BitVector>(); };
  auto mkb = [&](bool r) { return d_nm.mk_value(r); };
  auto mkv = [&](const BitVector& r) { return d_nm.mk_value(r); };
  switch (n.kind())
  {
    case Kind::NOT: return mkb(!b(0));
    case Kind::AND: return mkb(b(0) && b(1));
    case Kind::OR: return mkb(b(0) || b(1));
    case Kind::IMPLIES: return mkb(!b(0) || b(1));
    case Kind::XOR: return mkb(b(0) != b(1));
    case Kind::EQUAL: return mkb(v[0] == v[1]);
    case Kind::DISTINCT:
      for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
          if (v[i] == v[j]) return mkb(false);
      return mkb(true);
    case Kind::ITE: return b(0) ? v[1] : v[2];
    case Kind::BV_ADD: return mkv(x(0).bvadd(x(1)));
    case Kind::BV_SUB: return mkv(x(0).bvsub(x(1)));
    case Kind::BV_MUL: return mkv(x(0).bvmul(x(1)));
    case Kind::BV_UDIV: return mkv(x(0).bvudiv(x(1)));
    case Kind::BV_UREM: return mkv(x(0).bvurem(x(1)));
    case Kind::BV_SDIV: return mkv(x(0).bvsdiv(x(1)));
    case Kind::BV_SREM: return mkv(x(0).bvsrem(x(1)));
    case Kind::BV_SMOD: return mkv(x(0).bvsmod(x(1)));
    case Kind::BV_AND: return mkv(x(0).bvand(x(1)));
    case Kind::BV_OR: return mkv(x(0).bvor(x(1)));
    case Kind::BV_XOR: return mkv(x(0).bvxor(x(1)));
    case Kind::BV_NAND: return mkv(x(0).bvnand(x(1)));
    case Kind::BV_NOR: return mkv(x(0).bvnor(x(1)));
    case Kind::BV_XNOR: return mkv(x(0).bvxnor(x(1)));
    case Kind::BV_SHL: return mkv(x(0).bvshl(x(1)));
    case Kind::BV_SHR: return mkv(x(0).bvshr(x(1)));
    case Kind::BV_ASHR: return mkv(x(0).bvashr(x(1)));
    case Kind::BV_ROL: return mkv(x(0).bvrol(x(1)));
    case Kind::BV_ROR: return mkv(x(0).bvror(x(1)));
    case Kind::BV_CONCAT: return mkv(x(0).bvconcat(x(1)));
    case Kind::BV_NOT: return mkv(x(0).bvnot());
    case Kind::BV_NEG: return mkv(x(0).bvneg());
    case Kind::BV_INC: return mkv(x(0).bvinc());
    case Kind::BV_DEC: return mkv(x(0).bvdec());
    case Kind::BV_REDAND: return mkv(x(0).bvredand());
    case Kind::BV_REDOR: return mkv(x(0).bvredor());
    case Kind::BV_REDXOR: return mkv(x(0).bvredxor());
    case Kind::BV_COMP:
      return mkv(x(0) == x(1) ? BitVector::mk_true() : BitVector::mk_false());
    case Kind::BV_EXTRACT: return mkv(x(0).bvextract(n.index(0), n.index(1)));
    case Kind::BV_REPEAT: return mkv(x(0).bvrepeat(n.index(0)));
    case Kind::BV_ROLI: return mkv(x(0).bvroli(n.index(0) % x(0).size()));
    case Kind::BV_RORI: return mkv(x(0).bvrori(n.index(0) % x(0).size()));
    case Kind::BV_SIGN_EXTEND: return mkv(x(0).bvsext(n.index(0)));
    case Kind::BV_ZERO_EXTEND: return mkv(x(0).bvzext(n.index(0)));
    case Kind::BV_ULT: return mkb(x(0).compare(x(1)) < 0);
    case Kind::BV_ULE: return mkb(x(0).compare(x(1)) <= 0);
    case Kind::BV_UGT: return mkb(x(0).compare(x(1)) > 0);
    case Kind::BV_UGE: return mkb(x(0).compare(x(1)) >= 0);
    case Kind::BV_SLT: return mkb(x(0).signed_compare(x(1)) < 0);
    case Kind::BV_SLE: return mkb(x(0).signed_compare(x(1)) <= 0);
    case Kind::BV_SGT: return mkb(x(0).signed_compare(x(1)) > 0);
    case Kind::BV_SGE: return mkb(x(0).signed_compare(x(1)) >= 0);
    case Kind::BV_UADDO: return mkb(x(0).is_uadd_overflow(x(1)));
    case Kind::BV_SADDO: return mkb(x(0).is_sadd_overflow(x(1)));
    case Kind::BV_UMULO: return mkb(x(0).is_umul_overflow(x(1)));
    case Kind::BV_SMULO: return mkb(x(0).is_smul_overflow(x(1)));
    case Kind::BV_USUBO: return mkb(x(0).is_usub_overflow(x(1)));
    case Kind::BV_SSUBO: return mkb(x(0).is_ssub_overflow(x(1)));
    case Kind::BV_NEGO: return mkb(x(0).is_neg_overflow());
    case Kind::BV_SDIVO: return mkb(x(0).is_sdiv_overflow(x(1)));
    default: ADD_FAILURE() << "oracle: no semantics for " << n.kind(); return n;
  }
}

/** Whether `term` holds a node of one of `kinds`. */
inline bool
contains_kind(const Node& term, const std::unordered_set<node::Kind>& kinds)
{
  std::unordered_set<Node> seen;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = visit.back();
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    if (kinds.count(cur.kind())) return true;
    for (const Node& child : cur) visit.push_back(child);
  }
  return false;
}

/** The kinds that no rewritten term may hold. */
inline const std::unordered_set<node::Kind>&
eliminated_kinds()
{
  using node::Kind;
  static const std::unordered_set<Kind> s_kinds = {
      Kind::IMPLIES,   Kind::OR,        Kind::XOR,       Kind::DISTINCT,
      Kind::EXISTS,    Kind::BV_COMP,   Kind::BV_DEC,    Kind::BV_INC,
      Kind::BV_NAND,   Kind::BV_NEG,    Kind::BV_NEGO,   Kind::BV_NOR,
      Kind::BV_OR,     Kind::BV_REDAND, Kind::BV_REDOR,  Kind::BV_REDXOR,
      Kind::BV_REPEAT, Kind::BV_ROL,    Kind::BV_ROLI,   Kind::BV_ROR,
      Kind::BV_RORI,   Kind::BV_SADDO,  Kind::BV_SDIV,   Kind::BV_SDIVO,
      Kind::BV_SGE,    Kind::BV_SGT,    Kind::BV_SIGN_EXTEND,
      Kind::BV_SLE,    Kind::BV_SMOD,   Kind::BV_SMULO,  Kind::BV_SREM,
      Kind::BV_SSUBO,  Kind::BV_SUB,    Kind::BV_UADDO,  Kind::BV_UGE,
      Kind::BV_UGT,    Kind::BV_ULE,    Kind::BV_UMULO,  Kind::BV_USUBO,
      Kind::BV_XNOR,   Kind::BV_ZERO_EXTEND, Kind::FP_EQUAL, Kind::FP_FP,
      Kind::FP_GEQ,    Kind::FP_GT,     Kind::FP_SUB};
  return s_kinds;
}

}  // namespace test
}  // namespace vorx
