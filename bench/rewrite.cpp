// Rewriting a large random DAG: nodes per second for a fresh rewrite, and
// for a second rewrite of the same term, which must be a cache hit.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "util/statistics.h"

namespace {

using vorx::Node;
using vorx::node::Kind;

constexpr uint64_t s_width = 16;
constexpr size_t s_num_nodes = 100000;

/** A random DAG of bit-vector operators, core and derived, of one width. */
Node
random_dag(vorx::NodeManager& nm, size_t num_nodes, uint32_t seed)
{
  static const Kind s_binary[] = {
      Kind::BV_ADD,  Kind::BV_AND,  Kind::BV_MUL,  Kind::BV_XOR,
      Kind::BV_SUB,  Kind::BV_OR,   Kind::BV_NAND, Kind::BV_XNOR,
      Kind::BV_SHL,  Kind::BV_SHR,  Kind::BV_UDIV, Kind::BV_UREM,
      Kind::BV_SDIV, Kind::BV_SREM, Kind::BV_SMOD, Kind::BV_ROL};
  static const Kind s_unary[] = {Kind::BV_NOT, Kind::BV_NEG, Kind::BV_INC,
                                 Kind::BV_DEC};
  std::mt19937 rng(seed);
  vorx::Type sort = nm.mk_bv_type(s_width);
  std::vector<Node> pool;
  for (int i = 0; i < 64; ++i) pool.push_back(nm.mk_const(sort));
  for (int i = 0; i < 16; ++i)
  {
    pool.push_back(nm.mk_value(vorx::BitVector::from_ui(s_width, rng(), true)));
  }
  auto pick = [&] {
    // mostly recent nodes, so the DAG grows deep as well as wide
    size_t n = pool.size();
    size_t back = std::min<size_t>(n, 1 + rng() % 256);
    return pool[n - back + rng() % back];
  };
  while (pool.size() < num_nodes)
  {
    if (rng() % 5 == 0)
    {
      pool.push_back(nm.mk_node(s_unary[rng() % 4], {pick()}));
    }
    else
    {
      pool.push_back(nm.mk_node(s_binary[rng() % 16], {pick(), pick()}));
    }
  }
  // one root over the last nodes, so that most of the DAG is reachable
  Node root = pool.back();
  for (size_t i = 1; i < 512; ++i)
  {
    root = nm.mk_node(Kind::BV_XOR, {root, pool[pool.size() - 1 - i]});
  }
  return root;
}

void
BM_rewrite_fresh(benchmark::State& state)
{
  vorx::NodeManager nm;
  vorx::option::Options options;
  vorx::Env env(nm, options, "");
  Node root = random_dag(nm, s_num_nodes, 42);
  const uint64_t before = nm.num_live_nodes();
  uint64_t built = 0;
  for (auto _ : state)
  {
    vorx::Rewriter rw(env, static_cast<uint8_t>(state.range(0)));
    benchmark::DoNotOptimize(rw.rewrite(root));
    built = nm.num_live_nodes() - before;
  }
  state.SetItemsProcessed(state.iterations() * s_num_nodes);
  // the eliminations build several nodes for each derived operator
  state.counters["nodes_built"] = static_cast<double>(built);
}
BENCHMARK(BM_rewrite_fresh)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

void
BM_rewrite_cached(benchmark::State& state)
{
  vorx::NodeManager nm;
  vorx::option::Options options;
  vorx::Env env(nm, options, "");
  Node root = random_dag(nm, s_num_nodes, 42);
  vorx::Rewriter rw(env, 2);
  rw.rewrite(root);
  const std::string before = env.statistics().get()["rewriter::num_rewrites"];
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(rw.rewrite(root));
  }
  if (env.statistics().get()["rewriter::num_rewrites"] != before)
  {
    state.SkipWithError("second rewrite applied rules: not a cache hit");
  }
  state.SetItemsProcessed(state.iterations() * s_num_nodes);
}
BENCHMARK(BM_rewrite_cached);

}  // namespace

BENCHMARK_MAIN();
