// The full sweep of the floating-point template entry points against the
// exact reference, format by format (exponent 2 to 5, significand 2 to 14),
// followed by the throughput of a few Float32 operations.
//   bench_fp_sweep [binary-samples, 0 for the throughput only]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "../test/unit/fp/fp_sweep.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "fp/symfpu_traits.h"
#include "node/node_manager.h"

namespace {

using namespace vorx;
using namespace vorx::fp::test;

/** Wider formats, sampled more thinly: long significands with short
 * exponents and the other way round, up to Float64. */
std::vector<Fmt>
extended_grid()
{
  std::vector<Fmt> grid;
  for (uint32_t e : {2u, 3u, 4u, 6u, 8u, 11u})
  {
    for (uint32_t s : {15u, 17u, 24u, 33u, 53u})
    {
      // The widest pair, (11,53), has exactly 64 bits, so all 30 combinations pass; the limit
      // matters once a longer size is added to either list.
      if (e + s <= 64) grid.push_back(Fmt{e, s});
    }
  }
  // The opposite shape: exponents up to 15 bits with significands of at most 11, another 30
  // formats.
  for (uint32_t e : {6u, 7u, 9u, 12u, 15u})
  {
    for (uint32_t s : {2u, 3u, 4u, 5u, 8u, 11u})
    {
      grid.push_back(Fmt{e, s});
    }
  }
  return grid;
}

bool
run_sweep(const std::vector<Fmt>& formats, const SweepSize& size)
{
  // This grid goes to every sweep, whichever formats are being swept, so the extended formats are
  // run against it as well.
  std::vector<Fmt> grid = sweep_grid();
  Tally total;
  std::printf("%-10s %10s %10s %10s %10s\n", "format", "right", "refused",
              "wrong", "ill-sorted");
  for (const Fmt& f : formats)
  {
    // The second argument depends on the format alone, 86 for (3,5), so reordering the list or
    // adding to it does not change it for the other formats.
    FpSweep<fp::SymFpuTraits> sweep(f, 7 * f.e + 13 * f.s, size);
    Tally tally;
    // The sweep reports per operator; the results are merged into one row per format.
    for (const auto& [op, t] : sweep.run(grid)) tally.add(t);
    char name[32];
    std::snprintf(name, sizeof(name), "(%u,%u)", f.e, f.s);
    std::printf("%-10s %10lu %10lu %10lu %10lu\n", name,
                static_cast<unsigned long>(tally.right),
                static_cast<unsigned long>(tally.refused),
                static_cast<unsigned long>(tally.wrong),
                static_cast<unsigned long>(tally.ill_sorted));
    for (const auto& failure : tally.failures)
      std::printf("    %s\n", failure.c_str());
    std::fflush(stdout);
    total.add(tally);
  }
  std::printf("%-10s %10lu %10lu %10lu %10lu\n", "total",
              static_cast<unsigned long>(total.right),
              static_cast<unsigned long>(total.refused),
              static_cast<unsigned long>(total.wrong),
              static_cast<unsigned long>(total.ill_sorted));
  // Refused cases are shown in the table but do not fail the sweep.
  return total.wrong == 0 && total.ill_sorted == 0;
}

void
bm_float32(benchmark::State& state)
{
  // With a node manager installed (range 1) intermediate formats make sorts.
  NodeManager nm;
  // Stays empty for range 0, so that the same loop runs without an installed node manager.
  // Declared after nm, so that it is destroyed first.
  std::optional<fp::SymFpuNM> guard;
  if (state.range(1)) guard.emplace(nm);
  Type f32 = nm.mk_fp_type(8, 24);
  FloatingPoint a(f32, BitVector::from_ui(32, 0x3fc00001));
  FloatingPoint b(f32, BitVector::from_ui(32, 0x40490fdb));
  for (auto _ : state)
  {
    // The choice is made inside the timed loop, so its small cost is part of all six operations
    // alike.
    switch (state.range(0))
    {
      case 0: benchmark::DoNotOptimize(a.fpadd(RoundingMode::RNE, b)); break;
      case 1: benchmark::DoNotOptimize(a.fpmul(RoundingMode::RNE, b)); break;
      case 2: benchmark::DoNotOptimize(a.fpdiv(RoundingMode::RNE, b)); break;
      case 3: benchmark::DoNotOptimize(a.fpfma(RoundingMode::RNE, b, a)); break;
      case 4: benchmark::DoNotOptimize(a.fpsqrt(RoundingMode::RNE)); break;
      default: benchmark::DoNotOptimize(b.fprem(a)); break;
    }
  }
}
// The product of both lists gives 12 runs: six operations, each without and with the node manager.
BENCHMARK(bm_float32)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"add|mul|div|fma|sqrt|rem", "nm"});

}  // namespace

int
main(int argc, char** argv)
{
  uint32_t samples = 2000;
  // An argument with a leading minus is a flag for the benchmark library and is left in place.
  if (argc > 1 && argv[1][0] != '-')
  {
    samples = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
    // Removes the sample count, which the library would not know. From prog 500 --flag, argc 3,
    // the program name moves one place up and the result is prog --flag, argc 2.
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  bool ok = run_sweep(sweep_grid(), SweepSize{4000, samples, 40, true, 12, 7});
  // The call stands left of && so that the extended sweep runs even if the first one failed. The
  // division rounds down: 2000 samples become 500.
  ok = run_sweep(extended_grid(),
                 SweepSize{samples / 4, samples / 4, 4, false, 0, 0})
       && ok;
  // Runs after the sample count is gone, so that the library sees only its own flags.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The exit status reflects the two sweeps, not the benchmarks.
  return ok ? 0 : 1;
}
