// Checks of a local-search engine's graph, computed from the node kinds with
// BitVector arithmetic: every operator's value is its operator applied to
// its children's values, every input keeps its fixed bits, the unsatisfied
// roots are exactly the registered roots of value 0, and the normalized ids
// order children before parents.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ls/bitvector_nodes.h"
#include "ls/local_search_bv.h"

namespace vorx::test {

/** The value of node n from its children's values. */
inline BitVector
expected_value(const ls::BitVectorNode* n)
{
  using K = ls::NodeKind;
  auto c = [n](uint64_t i) -> const BitVector& {
    return n->child(i)->assignment();
  };
  switch (n->kind())
  {
    case K::EQ: return c(0).bveq(c(1));
    case K::ITE: return BitVector::bvite(c(0), c(1), c(2));
    case K::BV_ADD: return c(0).bvadd(c(1));
    case K::BV_AND: return c(0).bvand(c(1));
    case K::BV_ASHR: return c(0).bvashr(c(1));
    case K::BV_CONCAT: return c(0).bvconcat(c(1));
    case K::BV_EXTRACT: {
      auto* x = static_cast<const ls::BitVectorExtract*>(n);
      return c(0).bvextract(x->hi(), x->lo());
    }
    case K::BV_MUL: return c(0).bvmul(c(1));
    case K::BV_NOT: return c(0).bvnot();
    case K::BV_SEXT:
      return c(0).bvsext(static_cast<const ls::BitVectorSignExtend*>(n)->n());
    case K::BV_SHL: return c(0).bvshl(c(1));
    case K::BV_SHR: return c(0).bvshr(c(1));
    case K::BV_SLT: return c(0).bvslt(c(1));
    case K::BV_UDIV: return c(0).bvudiv(c(1));
    case K::BV_ULT: return c(0).bvult(c(1));
    case K::BV_UREM: return c(0).bvurem(c(1));
    case K::BV_XOR: return c(0).bvxor(c(1));
    default: return n->assignment();
  }
}

inline void
check_graph(const ls::LocalSearchBV& ls)
{
  std::set<uint64_t> unsat;
  for (uint64_t id : ls.roots())
    if (ls.get_assignment(id).is_false()) unsat.insert(id);
  std::set<uint64_t> got(ls.unsat_roots().begin(), ls.unsat_roots().end());
  ASSERT_EQ(got, unsat) << "unsatisfied roots";
  ASSERT_EQ(ls.unsat_roots().size(), got.size()) << "a root listed twice";
  for (uint64_t id = 0; id < ls.num_nodes(); ++id)
  {
    const ls::BitVectorNode* n = ls.get_node(id);
    ASSERT_EQ(n->is_root(), std::find(ls.roots().begin(), ls.roots().end(), id)
                                != ls.roots().end())
        << n->str();
    if (n->arity() == 0)
    {
      ASSERT_TRUE(n->domain().match_fixed_bits(n->assignment())) << n->str();
      continue;
    }
    ASSERT_EQ(n->assignment(), expected_value(n)) << n->str();
    for (uint32_t i = 0; i < n->arity(); ++i)
      ASSERT_LT(n->child(i)->normalized_id(), n->normalized_id()) << n->str();
  }
}

}  // namespace vorx::test
