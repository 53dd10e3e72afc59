// Node creation (new and shared) and collection throughput.
#include <benchmark/benchmark.h>

#include <vector>

#include "node/node_manager.h"

namespace {

using vorx::Node;
using vorx::NodeManager;
using vorx::node::Kind;

constexpr int s_nodes = 1 << 16;

// Makes n separate constants of one sort. Callers ask for s_nodes + 1 because build() pairs
// neighbours: 65537 leaves give 65536 nodes.
std::vector<Node>
mk_leaves(NodeManager& nm, int n)
{
  std::vector<Node> leaves;
  vorx::Type bv32 = nm.mk_bv_type(32);
  for (int i = 0; i < n; ++i) leaves.push_back(nm.mk_const(bv32));
  return leaves;
}

/** Binary nodes over neighbouring leaves, each one new. */
void
build(NodeManager& nm, const std::vector<Node>& leaves, std::vector<Node>& out)
{
  out.clear();
  // Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would have for an empty
  // vector.
  for (size_t i = 0; i + 1 < leaves.size(); ++i)
  {
    out.push_back(nm.mk_node(Kind::BV_ADD, {leaves[i], leaves[i + 1]}));
  }
}

void
BM_create_new(benchmark::State& state)
{
  NodeManager nm;
  std::vector<Node> leaves = mk_leaves(nm, s_nodes + 1);
  std::vector<Node> nodes;
  nodes.reserve(s_nodes);
  for (auto _ : state)
  {
    build(nm, leaves, nodes);
    state.PauseTiming();
    // The handles are dropped off the clock, so the next build() does not find these nodes still
    // held here.
    nodes.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * s_nodes);
}
BENCHMARK(BM_create_new);

void
BM_create_shared(benchmark::State& state)
{
  NodeManager nm;
  std::vector<Node> leaves = mk_leaves(nm, s_nodes + 1);
  std::vector<Node> keep, nodes;
  keep.reserve(s_nodes);
  nodes.reserve(s_nodes);
  // keep holds every node for the whole run, so the timed build() asks for nodes that already
  // exist. Clearing the previous handles inside build() is timed too, but frees none of them.
  build(nm, leaves, keep);
  for (auto _ : state)
  {
    build(nm, leaves, nodes);
    benchmark::DoNotOptimize(nodes.data());
  }
  state.SetItemsProcessed(state.iterations() * s_nodes);
}
BENCHMARK(BM_create_shared);

void
BM_collect_chain(benchmark::State& state)
{
  NodeManager nm;
  Node leaf = nm.mk_const(nm.mk_bv_type(32));
  for (auto _ : state)
  {
    state.PauseTiming();
    Node root = leaf;
    // After each assignment the previous node is held by its parent alone. Dropping root below
    // thus releases the whole chain of 65536 nodes, one through the next.
    for (int i = 0; i < s_nodes; ++i) root = nm.mk_node(Kind::BV_NOT, {root});
    state.ResumeTiming();
    root = Node();
  }
  state.SetItemsProcessed(state.iterations() * s_nodes);
}
BENCHMARK(BM_collect_chain);

void
BM_collect_wide(benchmark::State& state)
{
  NodeManager nm;
  std::vector<Node> leaves = mk_leaves(nm, s_nodes + 1);
  std::vector<Node> nodes;
  nodes.reserve(s_nodes);
  for (auto _ : state)
  {
    state.PauseTiming();
    build(nm, leaves, nodes);
    state.ResumeTiming();
    // Here the nodes do not depend on one another, and their operands survive because leaves still
    // holds them.
    nodes.clear();
  }
  state.SetItemsProcessed(state.iterations() * s_nodes);
}
BENCHMARK(BM_collect_wide);

}  // namespace

BENCHMARK_MAIN();
