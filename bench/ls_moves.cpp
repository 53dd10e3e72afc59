// Local-search moves and propagation steps per second on generated problems
// with a planted solution: random terms over a few inputs, equated with
// their values under the planted assignment or compared as it orders them.
// The problems are satisfiable; a solved one is replaced by a fresh one
// outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "ls/local_search_bv.h"
#include "util/rng.h"

namespace {

using namespace vorx;
using namespace vorx::ls;

// The mix decides which operators term() draws and what shape of constraint constrain() adds.
// ARITH and SHIFT problems equate a term with its planted value; CMP problems order two terms
// against each other, built with the same operators as ARITH.
enum class Mix
{
  ARITH,  // bvadd, bvmul, bvand, bvxor, bvnot
  SHIFT,  // shifts by terms and by small constants, with bvadd and bvxor
  CMP,    // bvult and bvslt constraints over sums and products
};

// Owns a solver together with one random problem. Each term is built alongside its value under the
// planted assignment, and constrain() uses that value to pick a constraint which holds there. This
// is what keeps every problem satisfiable.
class Planted
{
 public:
  Planted(uint64_t w, Mix mix, uint32_t seed)
      : d_ls(std::make_unique<LocalSearchBV>(0, 0, seed)),
        d_rng(seed),
        d_w(w),
        d_mix(mix)
  {
    d_ls->d_options.use_ineq_bounds = true;
    d_ls->init();
    for (int i = 0; i < 4; ++i)
    {
      // d_inputs[i] and d_planted[i] belong together by index. The node starts from BitVector(w),
      // not from the planted value, so the solution remains for the search to find.
      d_inputs.push_back(d_ls->mk_node(BitVector(w), BitVectorDomain(w)));
      d_planted.emplace_back(w, d_rng);
    }
    for (int i = 0; i < 6; ++i) constrain();
  }

  LocalSearchBV& ls() { return *d_ls; }

 private:
  struct Term
  {
    uint64_t id;
    BitVector value;  // under the planted assignment
  };

  Term leaf()
  {
    if (d_rng.pick_with_prob(200))
    {
      BitVector c(d_w, d_rng);
      // The constant's domain is built from its value, while the domain of an input is built from
      // the width alone.
      return {d_ls->mk_node(c, BitVectorDomain(c)), c};
    }
    size_t i = d_rng.pick_uniform<size_t>(0, d_inputs.size() - 1);
    return {d_inputs[i], d_planted[i]};
  }

  // Builds a full binary tree of operators: depth 2 gives four leaves and three operators. Both
  // the node and its planted value are produced bottom up, so each value is computed from operand
  // values that are already known.
  Term term(int depth)
  {
    if (depth == 0) return leaf();
    Term a = term(depth - 1);
    Term b = term(depth - 1);
    uint32_t pick = d_rng.pick_uniform<uint32_t>(0, 4);
    NodeKind kind;
    BitVector v;
    // In the SHIFT mix, pick 0 shifts left by a term, 1 shifts right by a term, and 2 shifts right
    // by a constant. Picks 3 and 4 fall through to the table below and give BV_XOR and BV_ADD.
    if (d_mix == Mix::SHIFT && pick < 3)
    {
      if (pick == 2)
      {
        // The distance stays within 0 to w / 4, at most 8 for width 32. A random term as distance
        // is often w or more, which shifts every bit out.
        BitVector k =
            BitVector::from_ui(d_w, d_rng.pick_uniform<uint64_t>(0, d_w / 4));
        b = {d_ls->mk_node(k, BitVectorDomain(k)), k};
      }
      kind = pick == 0 ? NodeKind::BV_SHL : NodeKind::BV_SHR;
      v = kind == NodeKind::BV_SHL ? a.value.bvshl(b.value)
                                   : a.value.bvshr(b.value);
    }
    else
    {
      static constexpr NodeKind kinds[] = {NodeKind::BV_ADD, NodeKind::BV_MUL,
                                           NodeKind::BV_AND, NodeKind::BV_XOR,
                                           NodeKind::BV_ADD};
      kind = kinds[pick];
      // Each case must compute exactly what the node kind means. If the two differed, the planted
      // assignment might violate the constraint built on this value.
      switch (kind)
      {
        case NodeKind::BV_MUL: v = a.value.bvmul(b.value); break;
        case NodeKind::BV_AND: v = a.value.bvand(b.value); break;
        case NodeKind::BV_XOR: v = a.value.bvxor(b.value); break;
        default: v = a.value.bvadd(b.value);
      }
    }
    return {d_ls->mk_node(kind, d_w, {a.id, b.id}), v};
  }

  void constrain()
  {
    Term a = term(2);
    if (d_mix != Mix::CMP)
    {
      uint64_t c = d_ls->mk_node(a.value, BitVectorDomain(a.value));
      d_ls->register_root(d_ls->mk_node(NodeKind::EQ, 1, {a.id, c}), false);
      return;
    }
    Term b = term(2);
    bool is_signed = d_rng.flip_coin();
    NodeKind kind = is_signed ? NodeKind::BV_SLT : NodeKind::BV_ULT;
    // The comparison is evaluated on the planted values first. Where it is false, its inversion
    // becomes the root: for values 5 and 5, a < b fails, so not (a < b) is registered.
    bool holds =
        (is_signed ? a.value.bvslt(b.value) : a.value.bvult(b.value)).is_true();
    uint64_t lt = d_ls->mk_node(kind, 1, {a.id, b.id});
    d_ls->register_root(holds ? lt : d_ls->invert_node(lt), false);
  }

  std::unique_ptr<LocalSearchBV> d_ls;
  RNG d_rng;
  uint64_t d_w;
  Mix d_mix;
  std::vector<uint64_t> d_inputs;
  std::vector<BitVector> d_planted;
};

// One iteration is one move, so the time per iteration is the time of a move. The seed goes up
// with each replacement, which makes the sequence of problems the same in every run.
void
run(benchmark::State& state, Mix mix)
{
  uint64_t w = state.range(0);
  uint32_t seed = 1;
  auto problem = std::make_unique<Planted>(w, mix, seed);
  uint64_t moves = 0, props = 0, solved = 0;
  uint64_t base_moves = 0, base_props = 0;
  for (auto _ : state)
  {
    int32_t r = problem->ls().move();
    if (r == LocalSearchBV::s_unknown) continue;
    state.PauseTiming();
    ++solved;
    // The counts must be read before the assignment below destroys the solver that holds them.
    moves += problem->ls().num_moves() - base_moves;
    props += problem->ls().num_props() - base_props;
    problem = std::make_unique<Planted>(w, mix, ++seed);
    base_moves = base_props = 0;
    state.ResumeTiming();
  }
  // The problem still in progress when the loop ends has not been counted yet.
  moves += problem->ls().num_moves() - base_moves;
  props += problem->ls().num_props() - base_props;
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves),
                                                 benchmark::Counter::kIsRate);
  state.counters["props/s"] = benchmark::Counter(static_cast<double>(props),
                                                 benchmark::Counter::kIsRate);
  state.counters["solved"] = static_cast<double>(solved);
}

void
BM_arith(benchmark::State& s)
{
  run(s, Mix::ARITH);
}
void
BM_shift(benchmark::State& s)
{
  run(s, Mix::SHIFT);
}
void
BM_cmp(benchmark::State& s)
{
  run(s, Mix::CMP);
}

BENCHMARK(BM_arith)->Arg(32)->Arg(64);
BENCHMARK(BM_shift)->Arg(32)->Arg(64);
BENCHMARK(BM_cmp)->Arg(32)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
