// Circuit construction and CNF encoding of wide multipliers and dividers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bitblast/aig_circuit_builder.h"
#include "bitblast/aig_cnf_encoder.h"
#include "bitblast/sat_interface.h"
#include "sat/cadical.h"
#include "solver/bv/bitblast_sat_solver.h"

namespace {

using vorx::bitblast::AigCircuitBuilder;
using vorx::bitblast::AigCnfEncoder;
using vorx::bitblast::AigNode;
using Bits = AigCircuitBuilder::Bits;

/** Counts clauses and literals; measures the encoder alone. */
class CountingSink : public vorx::bitblast::SatInterface
{
 public:
  // A zero literal ends a clause in the incremental solver convention and is no literal itself, so
  // the comparison adds 0 for it and 1 for anything else.
  void add(int64_t lit) override { d_literals += lit != 0; }
  void add_clause(const std::initializer_list<int64_t>& literals) override
  {
    d_literals += literals.size();
    ++d_clauses;
  }
  bool value(int64_t) override { return false; }
  uint64_t d_clauses = 0;
  uint64_t d_literals = 0;
};

/** CaDiCaL of its own, made before the sink over it. */
struct OwnCadical
{
  vorx::sat::Cadical d_cadical;
};

/** The bit-blasting solver's own clause sink over a CaDiCaL. */
class CadicalSink : OwnCadical, public vorx::bv::BitblastSatSolver
{
 public:
  // Bases are constructed in the order of the base list, so d_cadical already exists when it is
  // handed to BitblastSatSolver, and it is destroyed after it. As a plain member of this class it
  // would be constructed too late.
  CadicalSink() : BitblastSatSolver(d_cadical) {}
};

enum class Op
{
  MUL,
  UDIV,
  SQUARE,
};

Bits
build(AigCircuitBuilder& bb, Op op, uint64_t width)
{
  // The operands are made anew on each call, so a second call on the same builder describes a
  // circuit over other inputs. SQUARE reads only a.
  Bits a = bb.bv_constant(width);
  Bits b = bb.bv_constant(width);
  switch (op)
  {
    case Op::MUL: return bb.bv_mul(a, b);
    case Op::UDIV: return bb.bv_udiv(a, b);
    case Op::SQUARE: return bb.bv_mul_square(a);
  }
  // Reached only for a value outside the enumerators; the caller then gets an empty vector.
  return {};
}

void
construct(benchmark::State& state, Op op)
{
  uint64_t width = static_cast<uint64_t>(state.range(0));
  uint64_t ands = 0;
  for (auto _ : state)
  {
    // A new builder per iteration starts with an empty manager, so no gate can be found from the
    // iteration before. Its allocation is part of the measured time.
    auto bb = std::make_unique<AigCircuitBuilder>();
    Bits out = build(*bb, op, width);
    benchmark::DoNotOptimize(out.data());
    ands = bb->bit_interface().aig_manager().statistics().num_ands;
    // Collecting the graph is not construction.
    state.PauseTiming();
    // The nodes in out belong to the manager inside bb, so they are released before the builder
    // goes.
    out.clear();
    bb.reset();
    state.ResumeTiming();
  }
  state.counters["ands"] = static_cast<double>(ands);
  // The library multiplies this value by the iteration count and divides by the measured time:
  // 4000 gates over 10 iterations in 2 ms give 20 million gates/s. The value must therefore be the
  // gates of one iteration, not a sum.
  state.counters["gates/s"] = benchmark::Counter(
      static_cast<double>(ands), benchmark::Counter::kIsIterationInvariantRate);
}

/** Construction in a long-lived manager: records and tables are recycled. */
void
construct_warm(benchmark::State& state, Op op)
{
  uint64_t width = static_cast<uint64_t>(state.range(0));
  AigCircuitBuilder bb;
  {
    // The block ends the life of the warm-up circuit before the loop starts, while the manager
    // that held it stays.
    Bits warm = build(bb, op, width);
  }
  uint64_t ands = 0;
  for (auto _ : state)
  {
    Bits out = build(bb, op, width);
    benchmark::DoNotOptimize(out.data());
    // Read while out still holds the circuit, before the release below.
    ands = bb.bit_interface().aig_manager().statistics().num_ands;
    state.PauseTiming();
    out.clear();
    state.ResumeTiming();
  }
  state.counters["ands"] = static_cast<double>(ands);
  state.counters["gates/s"] = benchmark::Counter(
      static_cast<double>(ands), benchmark::Counter::kIsIterationInvariantRate);
}

/** Building the same circuit again: every gate is a hash hit. */
void
rebuild(benchmark::State& state, Op op)
{
  uint64_t width = static_cast<uint64_t>(state.range(0));
  AigCircuitBuilder bb;
  // The operands are shared by all iterations; with new ones the gates would differ and none could
  // be found again.
  Bits a = bb.bv_constant(width);
  Bits b = bb.bv_constant(width);
  // Holds the first circuit for the whole loop. Without it no handle would keep the gates between
  // iterations, and the loop could measure construction instead of lookup. Anything but MUL builds
  // the divider here.
  Bits keep = op == Op::MUL ? bb.bv_mul(a, b) : bb.bv_udiv(a, b);
  for (auto _ : state)
  {
    Bits out = op == Op::MUL ? bb.bv_mul(a, b) : bb.bv_udiv(a, b);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ands"] = static_cast<double>(
      bb.bit_interface().aig_manager().statistics().num_ands);
}

template <class Sink>
void
encode(benchmark::State& state, Op op)
{
  uint64_t width = static_cast<uint64_t>(state.range(0));
  AigCircuitBuilder bb;
  // Built once, outside the loop, so that only the encoding is timed.
  Bits out = build(bb, op, width);
  uint64_t vars = 0;
  uint64_t clauses = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    {
      // The sink comes first because the encoder is built over it and must be destroyed before it.
      // Both are new in each iteration, so the whole circuit is encoded again and the statistics
      // below describe a single pass.
      Sink sink;
      AigCnfEncoder encoder(sink);
      state.ResumeTiming();
      for (const AigNode& bit : out)
      {
        encoder.encode(bit);
      }
      // Stopped before the block closes, so that destroying the encoder and the sink, for
      // CadicalSink a whole solver, is not timed. The clock resumes after the block, as the loop
      // expects it to be running.
      state.PauseTiming();
      vars = encoder.statistics().num_vars;
      clauses = encoder.statistics().num_clauses;
    }
    state.ResumeTiming();
  }
  state.counters["vars"] = static_cast<double>(vars);
  state.counters["clauses"] = static_cast<double>(clauses);
  state.counters["clauses/s"] =
      benchmark::Counter(static_cast<double>(clauses),
                         benchmark::Counter::kIsIterationInvariantRate);
}

void
encode_counting(benchmark::State& state, Op op)
{
  encode<CountingSink>(state, op);
}
void
encode_cadical(benchmark::State& state, Op op)
{
  encode<CadicalSink>(state, op);
}

}  // namespace

// The second argument becomes part of the reported name, as in construct/mul/32.
BENCHMARK_CAPTURE(construct, mul, Op::MUL)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(construct, square, Op::SQUARE)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(construct, udiv, Op::UDIV)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(construct_warm, mul, Op::MUL)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(construct_warm, udiv, Op::UDIV)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, mul, Op::MUL)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rebuild, udiv, Op::UDIV)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encode_counting, mul, Op::MUL)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encode_counting, udiv, Op::UDIV)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encode_cadical, mul, Op::MUL)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(encode_cadical, udiv, Op::UDIV)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
