// A fixture for the array and function solvers: term builders and a solve
// that records the engine's log, whose lemma lines show each lemma as its
// solver built it, before rewriting.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx::test {

class ArrayFixture : public ::testing::Test
{
 protected:
  using Kind = node::Kind;

  Type bv_type(uint64_t width) { return d_nm.mk_bv_type(width); }
  Type array_type(const Type& index, const Type& element)
  {
    return d_nm.mk_array_type(index, element);
  }
  Node bv(uint64_t width) { return d_nm.mk_const(bv_type(width)); }
  Node val(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value));
  }
  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }
  Node eq(const Node& a, const Node& b) { return mk(Kind::EQUAL, {a, b}); }
  Node neq(const Node& a, const Node& b) { return mk(Kind::NOT, {eq(a, b)}); }
  Node select(const Node& a, const Node& i) { return mk(Kind::SELECT, {a, i}); }
  Node store(const Node& a, const Node& i, const Node& e)
  {
    return mk(Kind::STORE, {a, i, e});
  }

  /** Solves and keeps standard output in d_out. */
  Result solve(SolvingContext& ctx)
  {
    testing::internal::CaptureStdout();
    Result res = ctx.solve();
    d_out = testing::internal::GetCapturedStdout();
    return res;
  }
  /** Whether the log of the last solve shows `lemma` as it was sent. */
  bool sent(const Node& lemma) const
  {
    return d_out.find("lemma: (!@t" + std::to_string(lemma.id()) + " ")
           != std::string::npos;
  }
  uint64_t stat(SolvingContext& ctx, const std::string& name)
  {
    return ctx.env().statistics().register_statistic<uint64_t>(name);
  }

  NodeManager d_nm;
  option::Options d_options;
  std::string d_out;
};

}  // namespace vorx::test
