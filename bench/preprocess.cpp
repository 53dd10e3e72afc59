// Preprocessing of long definition chains x_i = x_(i-1) + 1, in one check
// and spread over 100 push levels with a check on each, and normalisation
// of a sum over many shared terms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"
#include "util/result.h"

namespace {

using vorx::Node;
using vorx::Result;
using vorx::node::Kind;
using vorx::option::Option;

constexpr uint64_t s_width = 32;

/** The definitions x_i = x_(i-1) + 1 for i = 1 .. n. */
std::vector<Node>
chain(vorx::NodeManager& nm, uint64_t n)
{
  // Uses n + 1 constants, the first being x_0, which has no definition. Any value of x_0
  // determines the rest, so the chain and each prefix of it are satisfiable.
  vorx::Type sort = nm.mk_bv_type(s_width);
  Node one = nm.mk_value(vorx::BitVector::from_ui(s_width, 1));
  Node prev = nm.mk_const(sort);
  std::vector<Node> res;
  res.reserve(n);
  for (uint64_t i = 0; i < n; ++i)
  {
    Node x = nm.mk_const(sort);
    res.push_back(
        nm.mk_node(Kind::EQUAL, {x, nm.mk_node(Kind::BV_ADD, {prev, one})}));
    prev = x;
  }
  return res;
}

void
BM_definition_chain(benchmark::State& state)
{
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  const uint64_t levels = static_cast<uint64_t>(state.range(1));
  vorx::option::Options options;
  for (auto _ : state)
  {
    state.PauseTiming();
    // A new node manager for each iteration means that no node or result attached to an earlier
    // one can be reused.
    vorx::NodeManager nm;
    std::vector<Node> defs = chain(nm, n);
    // Held by pointer so that reset() can destroy the context while the timer is paused, and ahead
    // of the node manager it refers to.
    auto ctx = std::make_unique<vorx::SolvingContext>(nm, options, "bench");
    state.ResumeTiming();
    // next runs on across the levels, so each level asserts just its own share. With n = 50000 and
    // 100 levels, level 0 asserts definitions 0 to 499 and level 1 continues at 500.
    for (uint64_t level = 0, next = 0; level < levels; ++level)
    {
      // With a single level everything is asserted at the base, without a push.
      if (levels > 1) ctx->push();
      // Multiplying before dividing makes the last bound exactly n, so no definition is lost when
      // levels does not divide n.
      for (uint64_t end = n * (level + 1) / levels; next < end; ++next)
      {
        ctx->assert_formula(defs[next]);
      }
      if (ctx->solve() != Result::SAT) state.SkipWithError("not sat");
    }
    state.PauseTiming();
    ctx.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_definition_chain)
    ->Args({50000, 1})
    ->Args({100000, 1})
    ->Args({50000, 100})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond);

/**
 * A sum of n products s_i = s_(i-1) + x_(i mod 64) * c_i whose inner sums
 * the comparisons share: s_n = s_(n/2) + y and s_n <u s_(n/4).
 */
void
BM_normalize_shared_sum(benchmark::State& state)
{
  const uint64_t n = static_cast<uint64_t>(state.range(0));
  vorx::option::Options options;
  options.set(Option::PP_VARIABLE_SUBST, false);
  options.set(Option::PP_SKELETON_PREPROC, false);
  for (auto _ : state)
  {
    state.PauseTiming();
    vorx::NodeManager nm;
    vorx::Type sort = nm.mk_bv_type(s_width);
    std::vector<Node> xs;
    for (int i = 0; i < 64; ++i) xs.push_back(nm.mk_const(sort));
    // sums[i] is s_i, starting with s_0 = xs[0]. The vector ends with n + 1 entries, so the
    // indices n, n / 2 and n / 4 used below are in range.
    std::vector<Node> sums{xs[0]};
    for (uint64_t i = 1; i <= n; ++i)
    {
      // The coefficients are odd and differ from each other: 3 to 20001 for n = 10000. Each of the
      // 64 constants then occurs in about 156 products, whose coefficients can be added up.
      Node c = nm.mk_value(vorx::BitVector::from_ui(s_width, 2 * i + 1));
      Node t = nm.mk_node(Kind::BV_MUL, {xs[i % 64], c});
      sums.push_back(nm.mk_node(Kind::BV_ADD, {sums.back(), t}));
    }
    Node y = nm.mk_const(sort);
    auto ctx = std::make_unique<vorx::SolvingContext>(nm, options, "bench");
    // sums[n / 2] is itself a subterm of sums[n], so both sides of the equality contain the same
    // nodes, not copies.
    ctx->assert_formula(nm.mk_node(
        Kind::EQUAL, {sums[n], nm.mk_node(Kind::BV_ADD, {sums[n / 2], y})}));
    ctx->assert_formula(nm.mk_node(Kind::BV_ULT, {sums[n], sums[n / 4]}));
    state.ResumeTiming();
    // Building the terms and asserting them is off the clock; the timed part is preprocessing,
    // with no solve after it.
    benchmark::DoNotOptimize(ctx->preprocess());
    state.PauseTiming();
    ctx.reset();
    sums.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_normalize_shared_sum)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
