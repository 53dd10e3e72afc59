// A real rule chain that runs into the nesting limit: each link of a long
// concatenation makes the extraction rule build the next extraction through
// the rewriter, one nesting level deeper. The limit must stop the chain
// before the stack runs out, and the cut result must keep the value.
#include "rewrite_test_util.h"

namespace vorx::test {
namespace {

using node::Kind;

class NestingChainTest : public RewriteFixture
{};

TEST_F(NestingChainTest, ExtractionThroughALongRepetitionIsCutSoundly)
{
  constexpr uint64_t s_count = 10000;
  Node x = d_nm.mk_const(d_nm.mk_bv_type(8));
  Node rep = d_nm.mk_node(Kind::BV_REPEAT, {x}, {s_count});
  Node term = d_nm.mk_node(Kind::BV_EXTRACT, {rep}, {8 * s_count - 2, 0});
  Rewriter rw(d_env, 2);
  Node res = rw.rewrite(term);
  EXPECT_GT(RewriterTestAccess::num_cut(rw), 0u)
      << "the chain no longer reaches the nesting limit";
  EXPECT_EQ(res.type(), term.type());
  Oracle oracle(d_nm);
  for (uint64_t v : {0x00u, 0xffu, 0xa5u, 0x81u})
  {
    Oracle::Assignment asg{{x, d_nm.mk_value(BitVector::from_ui(8, v))}};
    EXPECT_EQ(oracle.value(res, asg), oracle.value(term, asg)) << v;
  }
}

}  // namespace
}  // namespace vorx::test
