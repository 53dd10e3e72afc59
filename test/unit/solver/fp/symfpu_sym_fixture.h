// What the tests of the symbolic types share: a node manager installed as
// the thread's current one, and a rewriter that folds terms over values.
#pragma once

#include <gtest/gtest.h>

#include "bv/bitvector.h"
#include "env/env.h"
#include "fp/symfpu_nm.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"

namespace vorx::fp::test {

class SymFpuSymFixture : public ::testing::Test
{
 protected:
  Node bv(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value));
  }
  Node bv_const(uint64_t width)
  {
    return d_nm.mk_const(d_nm.mk_bv_type(width));
  }
  /** The value a term over values rewrites to. */
  Node eval(const Node& term) { return d_rewriter.rewrite(term); }

  NodeManager d_nm;
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
  Env d_env{d_nm, d_options, ""};
  Rewriter d_rewriter{d_env, 1};
};

}  // namespace vorx::fp::test
