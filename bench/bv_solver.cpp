// Term bit-blasting and CNF encoding of wide circuits: a 64-bit multiplier,
// a 64-bit divider and a chain of 1000 additions. Reports gates and clauses
// per second; a second build of the same term must add no gate.
#include <benchmark/benchmark.h>

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bitblast/aig_cnf_encoder.h"
#include "bitblast/sat_interface.h"
#include "node/node_manager.h"
#include "solver/bv/aig_term_bitblaster.h"

namespace {

using vorx::Node;
using vorx::node::Kind;

/** Counts what the encoder sends, in place of a SAT solver. */
class NullSink : public vorx::bitblast::SatInterface
{
 public:
  void add(int64_t lit) override { benchmark::DoNotOptimize(lit); }
  void add_clause(const std::initializer_list<int64_t>& lits) override
  {
    benchmark::DoNotOptimize(lits.size());
  }
  bool value(int64_t) override { return false; }
};

using TermMaker = std::function<Node(vorx::NodeManager&)>;

Node
mk_mul(vorx::NodeManager& nm)
{
  vorx::Type bv64 = nm.mk_bv_type(64);
  return nm.mk_node(Kind::BV_MUL, {nm.mk_const(bv64), nm.mk_const(bv64)});
}

Node
mk_udiv(vorx::NodeManager& nm)
{
  vorx::Type bv64 = nm.mk_bv_type(64);
  return nm.mk_node(Kind::BV_UDIV, {nm.mk_const(bv64), nm.mk_const(bv64)});
}

Node
mk_add_chain(vorx::NodeManager& nm)
{
  vorx::Type bv64 = nm.mk_bv_type(64);
  Node sum = nm.mk_const(bv64);
  for (int i = 0; i < 1000; ++i)
  {
    sum = nm.mk_node(Kind::BV_ADD, {sum, nm.mk_const(bv64)});
  }
  return sum;
}

/**
 * The term with the operands of every commutative operator swapped: new
 * nodes over the same constants, whose circuits must be the same gates.
 * UDIV is not swapped.
 */
Node
mk_twin(vorx::NodeManager& nm, const Node& term)
{
  std::unordered_map<Node, Node> twin;
  std::vector<std::pair<Node, bool>> visit{{term, false}};
  while (!visit.empty())
  {
    auto [cur, expanded] = visit.back();
    visit.pop_back();
    if (twin.count(cur)) continue;
    if (cur.num_children() == 0)
    {
      twin.emplace(cur, cur);
      continue;
    }
    if (!expanded)
    {
      visit.emplace_back(cur, true);
      for (const Node& child : cur) visit.emplace_back(child, false);
      continue;
    }
    Node a = twin.at(cur[0]), b = twin.at(cur[1]);
    if (cur.kind() == Kind::BV_UDIV)
    {
      twin.emplace(cur, nm.mk_node(Kind::BV_UDIV, {a, b}));
    }
    else
    {
      twin.emplace(cur, nm.mk_node(cur.kind(), {b, a}));
    }
  }
  return twin.at(term);
}

void
run(benchmark::State& state, const TermMaker& maker)
{
  vorx::NodeManager nm;
  Node term = maker(nm);
  Node twin = mk_twin(nm, term);
  uint64_t gates = 0, clauses = 0;
  for (auto _ : state)
  {
    vorx::bv::AigTermBitblaster bb;
    NullSink sink;
    vorx::bitblast::AigCnfEncoder encoder(sink);
    bb.bitblast(term);
    for (const auto& bit : bb.bits(term))
    {
      encoder.encode(bit);
    }
    uint64_t ands = bb.aig_manager().statistics().num_ands;
    // The same circuit again, through new nodes over the same constants.
    bb.bitblast(twin);
    if (term.kind() == Kind::BV_UDIV)
    {
      // Swapping does not apply: build the divider again from the operands.
      auto qr =
          bb.circuits().udiv_urem_helper(bb.bits(term[0]), bb.bits(term[1]));
      benchmark::DoNotOptimize(qr);
    }
    if (bb.aig_manager().statistics().num_ands != ands
        || bb.bits(twin) != bb.bits(term))
    {
      state.SkipWithError("bit-blasting the same term twice added gates");
      break;
    }
    gates += ands;
    clauses += encoder.statistics().num_clauses;
  }
  state.counters["gates"] = benchmark::Counter(
      static_cast<double>(gates), benchmark::Counter::kAvgIterations);
  state.counters["gates/s"] = benchmark::Counter(static_cast<double>(gates),
                                                 benchmark::Counter::kIsRate);
  state.counters["clauses/s"] = benchmark::Counter(static_cast<double>(clauses),
                                                   benchmark::Counter::kIsRate);
}

void
BM_mul64(benchmark::State& state)
{
  run(state, mk_mul);
}
void
BM_udiv64(benchmark::State& state)
{
  run(state, mk_udiv);
}
void
BM_add_chain1000(benchmark::State& state)
{
  run(state, mk_add_chain);
}

BENCHMARK(BM_mul64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_udiv64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_add_chain1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
