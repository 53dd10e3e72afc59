// Nanoseconds per invertibility test plus inverse value of each local-search
// node class and operand position, at widths 8, 64 and 128. The targets are
// values the node takes for random values of the operand (within its fixed
// bits: every fifth one), so the exact tests all succeed.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "ls/bitvector_nodes.h"
#include "util/rng.h"

namespace {

using namespace vorx;
using namespace vorx::ls;

using Make = std::function<std::unique_ptr<BitVectorNode>(
    RNG*, uint64_t, std::vector<BitVectorNode*>&)>;

// Wraps a node class whose result is as wide as its two operands, so that all classes can be built
// through one signature.
template <class N>
Make
binary()
{
  return [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
    return std::make_unique<N>(rng, w, ops[0], ops[1]);
  };
}

// As binary(), but the result is a single bit whatever the operand width, so the width argument is
// ignored.
template <class N>
Make
compare()
{
  return [](RNG* rng, uint64_t, std::vector<BitVectorNode*>& ops) {
    return std::make_unique<N>(rng, 1, ops[0], ops[1]);
  };
}

// One row of the benchmark table. The length of widths sets how many operands run() creates and
// how many positions are registered, so it must cover every index into ops that make uses.
struct Class
{
  const char* name;
  std::vector<uint64_t> widths;  // operand widths as multiples of w (0: 1 bit)
  Make make;
};

const std::vector<Class>&
classes()
{
  // Built on the first call, which comes from register_all() during static initialisation. The
  // registered lambdas keep references to the elements, so the vector must outlive them and must
  // not change.
  static const std::vector<Class> s_classes = {
      {"bvadd", {1, 1}, binary<BitVectorAdd>()},
      {"bvand", {1, 1}, binary<BitVectorAnd>()},
      {"bvxor", {1, 1}, binary<BitVectorXor>()},
      {"bvmul", {1, 1}, binary<BitVectorMul>()},
      {"bvshl", {1, 1}, binary<BitVectorShl>()},
      {"bvshr", {1, 1}, binary<BitVectorShr>()},
      {"bvashr", {1, 1}, binary<BitVectorAshr>()},
      {"bvudiv", {1, 1}, binary<BitVectorUdiv>()},
      {"bvurem", {1, 1}, binary<BitVectorUrem>()},
      {"eq", {1, 1}, compare<BitVectorEq>()},
      {"bvult", {1, 1}, compare<BitVectorUlt>()},
      {"bvslt", {1, 1}, compare<BitVectorSlt>()},
      {"bvnot",
       {1},
       [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
         return std::make_unique<BitVectorNot>(rng, w, ops[0]);
       }},
      {"bvconcat",
       {1, 1},
       [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
         return std::make_unique<BitVectorConcat>(rng, 2 * w, ops[0], ops[1]);
       }},
      {"bvsext",
       {1},
       [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
         return std::make_unique<BitVectorSignExtend>(rng, 2 * w, ops[0], w);
       }},
      {"bvextract",
       {1},
       [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
         // Takes the middle half of the operand: for w = 8 these are bits 5 down to 2, which is w
         // / 2 = 4 bits.
         return std::make_unique<BitVectorExtract>(rng, w / 2, ops[0],
                                                   w * 3 / 4 - 1, w / 4);
       }},
      {"ite",
       {0, 1, 1},
       [](RNG* rng, uint64_t w, std::vector<BitVectorNode*>& ops) {
         return std::make_unique<BitVectorIte>(rng, w, ops[0], ops[1], ops[2]);
       }},
  };
  return s_classes;
}

void
run(benchmark::State& state, const Class& c, uint64_t pos)
{
  uint64_t w = state.range(0);
  RNG rng(1);
  std::vector<std::unique_ptr<BitVectorNode>> inputs;
  std::vector<BitVectorNode*> ops;
  for (uint64_t m : c.widths)
  {
    uint64_t size = m == 0 ? 1 : m * w;
    BitVector v(size, rng);
    BitVectorDomain d(size);
    // Fixed bits copy those of v, so the initial value agrees with its domain; at size 8 these are
    // bits 0 and 5. A one-bit operand stays free, as fixing bit 0 would leave the condition of ite
    // with a single value.
    if (size > 1)
      for (uint64_t i = 0; i < size; i += 5) d.fix_bit(i, v.bit(i));
    // The nodes are held by pointer so that the addresses in ops stay valid when the vector grows.
    inputs.push_back(std::make_unique<BitVectorNode>(&rng, v, d));
    ops.push_back(inputs.back().get());
  }
  std::unique_ptr<BitVectorNode> node = c.make(&rng, w, ops);
  std::vector<BitVector> targets;
  BitVectorNode* x = ops[pos];
  BitVector saved = x->assignment();
  // Varies the operand at pos alone and records what the node evaluates to. Each target can
  // therefore be reached by changing that operand while the others keep their values.
  for (int i = 0; i < 64; ++i)
  {
    x->set_assignment(
        x->domain().get_copy_with_fixed_bits(BitVector(saved.size(), rng)));
    node->evaluate();
    targets.push_back(node->assignment());
  }
  // Puts back the operand's first value and evaluates again, so the node's own assignment matches
  // its operands when timing starts.
  x->set_assignment(saved);
  node->evaluate();
  size_t i = 0;
  uint64_t found = 0;
  for (auto _ : state)
  {
    const BitVector& t = targets[i++ % targets.size()];
    // The inverse is computed only for a target that passes this test, so a failing one would cost
    // less time. The "invertible" counter exposes that: it is 1 when every test succeeded.
    if (node->is_invertible(t, pos, false))
    {
      benchmark::DoNotOptimize(node->inverse_value(t, pos));
      ++found;
    }
  }
  state.counters["invertible"] =
      benchmark::Counter(static_cast<double>(found) / state.iterations());
}

// Registers one benchmark per class and operand position, such as "ite/pos2". It returns a value
// so that it can serve as the initialiser below.
int
register_all()
{
  for (const Class& c : classes())
  {
    for (uint64_t pos = 0; pos < c.widths.size(); ++pos)
    {
      std::string name = std::string(c.name) + "/pos" + std::to_string(pos);
      // pos is captured by value because the loop variable is gone when the benchmark runs; c
      // refers to an element of the static table.
      benchmark::RegisterBenchmark(
          name.c_str(), [&c, pos](benchmark::State& s) { run(s, c, pos); })
          ->Arg(8)
          ->Arg(64)
          ->Arg(128);
    }
  }
  return 0;
}

// This initialiser runs before main, so the benchmarks are registered by the time the library
// looks for them.
const int s_registered = register_all();

}  // namespace

BENCHMARK_MAIN();
