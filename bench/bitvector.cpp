// Micro-benchmarks of frequent bit-vector operators at a narrow, the widest
// word and a GMP width, in value-returning and in-place form.
#include <benchmark/benchmark.h>

#include "bv/bitvector.h"
#include "util/rng.h"

namespace {

using vorx::BitVector;

struct Operands
{
  // Members are initialised in the order of their declaration, so rng must stay above a and b,
  // which draw from it. The fixed seed repeats the same operands from run to run.
  explicit Operands(uint64_t w)
      : rng(1), a(w, rng), b(w, rng), s(vorx::BitVector::from_ui(w, 3))
  {
    // Keeps the division benchmarks off the special case of a zero divisor, which a random 8-bit
    // value hits once in 256 draws.
    if (b.is_zero()) b = BitVector::mk_one(w);
  }
  vorx::RNG rng;
  BitVector a;
  BitVector b;
  BitVector s;
};

template <class Op>
void
run_value(benchmark::State& state, Op op)
{
  Operands o(state.range(0));
  for (auto _ : state)
  {
    // The result is created and destroyed within the loop, so both costs are part of the time.
    BitVector r = op(o.a, o.b, o.s);
    benchmark::DoNotOptimize(r);
  }
}

template <class Op>
void
run_in_place(benchmark::State& state, Op op)
{
  Operands o(state.range(0));
  // One result object serves all iterations, in contrast to run_value. It starts with the width of
  // a; for concatenation at width 64 it becomes 128 bits wide in the first iteration.
  BitVector r = o.a;
  for (auto _ : state)
  {
    op(r, o.a, o.b, o.s);
    benchmark::DoNotOptimize(r);
  }
}

void
BM_add(benchmark::State& st)
{
  run_value(st, [](auto& a, auto& b, auto&) { return a.bvadd(b); });
}
void
BM_mul(benchmark::State& st)
{
  run_value(st, [](auto& a, auto& b, auto&) { return a.bvmul(b); });
}
void
BM_udiv(benchmark::State& st)
{
  run_value(st, [](auto& a, auto& b, auto&) { return a.bvudiv(b); });
}
void
BM_shl(benchmark::State& st)
{
  run_value(st, [](auto& a, auto&, auto& s) { return a.bvshl(s); });
}
void
BM_concat(benchmark::State& st)
{
  run_value(st, [](auto& a, auto& b, auto&) { return a.bvconcat(b); });
}
void
BM_iadd(benchmark::State& st)
{
  run_in_place(st, [](auto& r, auto& a, auto& b, auto&) { r.ibvadd(a, b); });
}
void
BM_imul(benchmark::State& st)
{
  run_in_place(st, [](auto& r, auto& a, auto& b, auto&) { r.ibvmul(a, b); });
}
void
BM_iudiv(benchmark::State& st)
{
  run_in_place(st, [](auto& r, auto& a, auto& b, auto&) { r.ibvudiv(a, b); });
}
void
BM_ishl(benchmark::State& st)
{
  run_in_place(st, [](auto& r, auto& a, auto&, auto& s) { r.ibvshl(a, s); });
}
void
BM_iconcat(benchmark::State& st)
{
  run_in_place(st, [](auto& r, auto& a, auto& b, auto&) { r.ibvconcat(a, b); });
}

// Expands behind the arrow of each registration into three runs. Concatenation doubles these
// operand widths, to results of 16, 128 and 256 bits.
#define WIDTHS Arg(8)->Arg(64)->Arg(128)
BENCHMARK(BM_add)->WIDTHS;
BENCHMARK(BM_mul)->WIDTHS;
BENCHMARK(BM_udiv)->WIDTHS;
BENCHMARK(BM_shl)->WIDTHS;
BENCHMARK(BM_concat)->WIDTHS;
BENCHMARK(BM_iadd)->WIDTHS;
BENCHMARK(BM_imul)->WIDTHS;
BENCHMARK(BM_iudiv)->WIDTHS;
BENCHMARK(BM_ishl)->WIDTHS;
BENCHMARK(BM_iconcat)->WIDTHS;

}  // namespace

BENCHMARK_MAIN();
