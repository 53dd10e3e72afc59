// The rewriter's walk and cache.
#include <gtest/gtest.h>

#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"

namespace vorx {
namespace {

class RewriterTest : public ::testing::Test
{
 protected:
  NodeManager d_nm;
  option::Options d_options;
  // Built from the two members above, which must therefore stay declared before it.
  Env d_env{d_nm, d_options};
};

TEST_F(RewriterTest, SameTermSameResult)
{
  Rewriter& rw = d_env.rewriter();
  Type bv8 = d_nm.mk_bv_type(8);
  Node x   = d_nm.mk_const(bv8, "x");
  Node sum = d_nm.mk_node(node::Kind::BV_ADD, {x, x});
  Node t   = d_nm.mk_node(node::Kind::BV_MUL, {sum, sum});
  const Node& r = rw.rewrite(t);
  // Compares addresses, not just nodes: the second call must return the very same stored result.
  EXPECT_EQ(&rw.rewrite(t), &r);
  EXPECT_EQ(rw.rewrite(x), x);
  EXPECT_EQ(rw.rewrite(t), t);
  // r refers to a stored result, so it is not used from here on.
  rw.clear_cache();
  // The term has to be walked anew and must still give the same node.
  EXPECT_EQ(rw.rewrite(t), t);
}

// Deep terms are walked without recursion.
TEST_F(RewriterTest, DeepTerm)
{
  Node b = d_nm.mk_const(d_nm.mk_bool_type(), "b");
  Node t = b;
  for (int i = 0; i < 100000; ++i) t = d_nm.mk_node(node::Kind::NOT, {t});
  EXPECT_EQ(d_env.rewriter().rewrite(t), t);
}

}  // namespace
}  // namespace vorx
