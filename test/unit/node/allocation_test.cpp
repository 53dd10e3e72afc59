// Finding an existing node must not allocate: operator new is counted for
// the whole test binary and read around the lookups.
#include <cstdlib>
#include <new>

#include "bv/bitvector.h"
#include "node_test_fixture.h"

namespace {
uint64_t g_allocations = 0;
}

void*
operator new(size_t size)
{
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void*
operator new[](size_t size)
{
  return operator new(size);
}

void
operator delete(void* p) noexcept
{
  std::free(p);
}

void
operator delete[](void* p) noexcept
{
  std::free(p);
}

void
operator delete(void* p, size_t) noexcept
{
  std::free(p);
}

void
operator delete[](void* p, size_t) noexcept
{
  std::free(p);
}

namespace vorx::test {
namespace {

using node::Kind;

TEST_F(NodeTest, FindingExistingNodesAllocatesNothing)
{
  BitVector one = BitVector::mk_one(8);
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

  const uint64_t before = g_allocations;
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
    EXPECT_EQ(d_nm.mk_bv_type(8), d_bv8);
    EXPECT_EQ(d_nm.mk_fun_type({d_bv8, d_bool, d_bv32}), d_fun);
  }
  EXPECT_EQ(g_allocations, before);
}

TEST_F(NodeTest, NewNodesAllocateOnce)
{
  Node add = d_nm.mk_node(Kind::BV_ADD, {x, y});
  const uint64_t before = g_allocations;
  Node n = d_nm.mk_node(Kind::BV_SUB, {add, x});
  EXPECT_EQ(g_allocations, before + 1);
}

}  // namespace
}  // namespace vorx::test
