// Shared pieces of the rewriter tests: an environment fixture and access to
// the rewriter's nesting limit. The oracles are in common/oracle.h.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bv/bitvector.h"
#include "common/oracle.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewrite_rule.h"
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
  /** How many nodes the nesting limit has cut. */
  static uint64_t num_cut(const Rewriter& rw) { return rw.d_num_cut; }
  /** The rule list of `kind`, in the order the rewriter tries it. */
  static std::span<const rewrite::RuleEntry> rules(node::Kind kind)
  {
    return Rewriter::rules(kind);
  }
};

namespace test {

class RewriteFixture : public ::testing::Test, protected TermBuilder
{
 protected:
  RewriteFixture() : TermBuilder(d_nm), d_env(d_nm, d_options, "") {}

  NodeManager d_nm;
  option::Options d_options;
  Env d_env;
};

}  // namespace test
}  // namespace vorx
