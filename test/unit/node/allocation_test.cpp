// Finding an existing node must not allocate: the test binary's allocator
// counts around the lookups.
#include "bv/bitvector.h"
#include "common/failing_allocator.h"
#include "node_test_fixture.h"

namespace vorx::test {
namespace {

using node::Kind;

// Every operand, value and vector is built before counting starts, since building them may
// allocate on its own. The nodes stay referenced throughout, so each call in the loop must be a
// hit in the tables.
TEST_F(NodeTest, FindingExistingNodesAllocatesNothing)
{
  BitVector one = BitVector::mk_one(8);
  // 130 bits do not fit a machine word, so this covers the lookup of values with heap storage.
  BitVector wide = BitVector::mk_ones(130);
  Node add = d_nm.mk_node(Kind::BV_ADD, {x, y});
  Node ext = d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0});
  Node val = d_nm.mk_value(one);
  Node wv = d_nm.mk_value(wide);
  Node tv = d_nm.mk_value(true);
  Node ca = d_nm.mk_const_array(d_arr, w);
  Node ap = d_nm.mk_node(Kind::APPLY, {g, x, b1});
  std::vector<Node> kids{add, val};
  Node mul = d_nm.mk_node(Kind::BV_MUL, kids);

  Armed counting(0);
  for (int i = 0; i < 100; ++i)
  {
    EXPECT_EQ(d_nm.mk_node(Kind::BV_ADD, {x, y}), add);
    EXPECT_EQ(d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0}), ext);
    EXPECT_EQ(d_nm.mk_value(one), val);
    EXPECT_EQ(d_nm.mk_value(wide), wv);
    EXPECT_EQ(d_nm.mk_value(true), tv);
    EXPECT_EQ(d_nm.mk_const_array(d_arr, w), ca);
    EXPECT_EQ(d_nm.mk_node(Kind::APPLY, {g, x, b1}), ap);
    EXPECT_EQ(d_nm.mk_node(Kind::BV_MUL, kids), mul);
    // Types are looked up in the same way and must not allocate either.
    EXPECT_EQ(d_nm.mk_bv_type(8), d_bv8);
    EXPECT_EQ(d_nm.mk_fun_type({d_bv8, d_bool, d_bv32}), d_fun);
  }
  EXPECT_EQ(FailingAllocator::count(), 0u);
}

TEST_F(NodeTest, NewNodesAllocateOnce)
{
  // The child is created before counting starts, so only the BV_SUB node is new, and the one
  // allocation counted is its own.
  Node add = d_nm.mk_node(Kind::BV_ADD, {x, y});
  Armed counting(0);
  Node n = d_nm.mk_node(Kind::BV_SUB, {add, x});
  EXPECT_EQ(FailingAllocator::count(), 1u);
}

}  // namespace
}  // namespace vorx::test
