// The unique table under growth and collection: what it holds, that every
// survivor is found again, and how long its chains get on regular terms.
#include <algorithm>
#include <random>
#include <vector>

#include "node_test_fixture.h"

namespace vorx::test {
namespace {

using node::Kind;
using node::NodeUniqueTable;

/** The length of the chain a record of this term hashes to. */
size_t
chain_length(const NodeUniqueTable& table, const Node& term)
{
  size_t n = 0;
  table.find(NodeUniqueTable::hash(term.kind(), {term.begin(), term.end()}, {}),
             [&](const node::NodeData*) {
               ++n;
               return false;
             });
  return n;
}

TEST_F(NodeTest, TableHoldsExactlyTheLiveNodesWhileGrowing)
{
  // Store chains and pairwise disequalities, released at random while the
  // table doubles, so that erasures fall into buckets not yet moved and into
  // moved ones.
  NodeManager nm;
  Type bv16 = nm.mk_bv_type(16);
  Node base = nm.mk_const(nm.mk_array_type(bv16, bv16));
  std::vector<Node> consts;
  for (int k = 0; k < 120; ++k) consts.push_back(nm.mk_const(bv16));
  const uint64_t held_before = nm.unique_table().size();
  std::mt19937 rng(7);
  std::vector<std::pair<std::vector<Node>, Node>> live;
  Node chain = base;
  for (size_t k = 0; k < consts.size(); ++k)
  {
    chain = nm.mk_node(Kind::STORE, {chain, consts[k], consts[(k * 7) % 120]});
    live.push_back({{chain[0], chain[1], chain[2]}, chain});
    for (size_t j = 0; j < k; ++j)
    {
      Node eq = nm.mk_node(Kind::EQUAL, {consts[j], consts[k]});
      live.push_back({{consts[j], consts[k]}, nm.mk_node(Kind::NOT, {eq})});
      if (rng() % 3 == 0)
      {
        live[rng() % live.size()].second = Node();
      }
    }
  }
  chain = Node();
  // Every survivor is the record found for its children again.
  uint64_t survivors = 0;
  for (auto& [children, term] : live)
  {
    if (term.is_null()) continue;
    ++survivors;
    Kind k = term.kind();
    Node again =
        k == Kind::STORE
            ? nm.mk_node(Kind::STORE, children)
            : nm.mk_node(Kind::NOT, {nm.mk_node(Kind::EQUAL, children)});
    EXPECT_EQ(again, term);
  }
  live.clear();
  // Only the constants' values remain: nothing else is held or leaked.
  EXPECT_GT(survivors, 1000u);
  EXPECT_EQ(nm.unique_table().size(), held_before);
  const size_t buckets = nm.unique_table().num_buckets();
  EXPECT_EQ(buckets & (buckets - 1), 0u);
  EXPECT_GE(buckets, 1024u);
}

TEST_F(NodeTest, ChainsStayShortOnIdsInStrides)
{
  // Constants made between others have ids in strides of a power of two;
  // the hash of a unary node over them is then a multiple of the stride
  // plus a constant, and the buckets must not be chosen by its low bits.
  NodeManager nm;
  Type bv8 = nm.mk_bv_type(8);
  std::vector<Node> keep, spread;
  for (int k = 0; k < 4096; ++k)
  {
    spread.push_back(nm.mk_const(bv8));
    for (int pad = 0; pad < 63; ++pad) keep.push_back(nm.mk_const(bv8));
  }
  std::vector<Node> nots;
  for (const Node& c : spread) nots.push_back(nm.mk_node(Kind::BV_NOT, {c}));
  size_t longest = 0;
  for (const Node& n : nots)
  {
    longest = std::max(longest, chain_length(nm.unique_table(), n));
  }
  EXPECT_LE(longest, 12u);
  EXPECT_GE(longest, 1u);
}

}  // namespace
}  // namespace vorx::test
