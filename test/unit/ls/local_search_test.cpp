// The local-search engine on graphs built directly: moves, roots and scopes,
// limits, extract normalisation, bounds, and the invariants of the graph
// after every move on random graphs.
#include <gtest/gtest.h>

#include "ls/ls_graph_check.h"
#include "util/rng.h"

namespace vorx::ls {
namespace {

using test::check_graph;

BitVector
bv(const std::string& bits)
{
  return BitVector(bits.size(), bits, 2);
}

/** An input without fixed bits. */
uint64_t
input(LocalSearchBV& ls, uint64_t width, uint64_t value = 0)
{
  return ls.mk_node(BitVector::from_ui(width, value), BitVectorDomain(width));
}

uint64_t
constant(LocalSearchBV& ls, const BitVector& v)
{
  return ls.mk_node(v, BitVectorDomain(v));
}

TEST(LocalSearchTest, MovesUntilSatisfied)
{
  // x * y = 0xabcd, x < 0x1000, 1 < x at width 32.
  LocalSearchBV ls(0, 0, 5);
  uint64_t x = input(ls, 32), y = input(ls, 32);
  uint64_t m = ls.mk_node(NodeKind::BV_MUL, 32, {x, y});
  uint64_t c = constant(ls, BitVector::from_ui(32, 0xabcd));
  ls.register_root(ls.mk_node(NodeKind::EQ, 1, {m, c}), true);
  uint64_t k = constant(ls, BitVector::from_ui(32, 0x1000));
  ls.register_root(ls.mk_node(NodeKind::BV_ULT, 1, {x, k}), true);
  uint64_t one = constant(ls, BitVector::from_ui(32, 1));
  ls.register_root(ls.mk_node(NodeKind::BV_ULT, 1, {one, x}), true);
  int32_t r = 0;
  for (int i = 0; i < 100000 && r == 0; ++i)
  {
    r = ls.move();
    check_graph(ls);
    if (testing::Test::HasFatalFailure()) return;
  }
  ASSERT_EQ(r, LocalSearchBV::s_sat);
  EXPECT_EQ(ls.get_assignment(x).bvmul(ls.get_assignment(y)),
            BitVector::from_ui(32, 0xabcd));
  EXPECT_TRUE(ls.all_roots_sat());
  EXPECT_EQ(ls.get_num_roots_sat(), 3u);
}

TEST(LocalSearchTest, RootsScopesAndConstantFalse)
{
  LocalSearchBV ls(0, 0);
  // No root: satisfied at once, no move counted.
  EXPECT_EQ(ls.move(), LocalSearchBV::s_sat);
  EXPECT_EQ(ls.num_moves(), 0u);

  // A root that is an input: one step, value 1.
  uint64_t p = input(ls, 1);
  ls.register_root(p, false);
  EXPECT_EQ(ls.get_num_roots_unsat(), 1u);
  EXPECT_EQ(ls.move(), LocalSearchBV::s_sat);
  EXPECT_EQ(ls.get_assignment(p), bv("1"));
  EXPECT_EQ(ls.num_moves(), 1u);
  EXPECT_EQ(ls.num_props(), 1u);

  // Registered twice, one registration popped: still a root.
  uint64_t q = input(ls, 1);
  ls.register_root(q, false);
  ls.push();
  ls.register_root(q, false);
  ls.pop();
  EXPECT_TRUE(ls.get_node(q)->is_root());
  EXPECT_EQ(ls.get_num_roots(), 2u);

  // A top-level root in two open scopes survives both pops, in front.
  ls.push();
  ls.push();
  uint64_t r = input(ls, 1);
  ls.register_root(r, true);
  uint64_t s = input(ls, 1);
  ls.register_root(s, false);
  EXPECT_EQ(ls.roots().front(), r);
  ls.pop();
  ls.pop();
  EXPECT_TRUE(ls.get_node(r)->is_root());
  EXPECT_FALSE(ls.get_node(s)->is_root());
  EXPECT_EQ(ls.get_num_roots(), 3u);
  ls.pop();  // no open scope: nothing happens
  EXPECT_EQ(ls.get_num_roots(), 3u);

  // A constant-false root among unsatisfied ones is found.
  uint64_t f = constant(ls, bv("0"));
  ls.push();
  ls.register_root(f, false);
  uint64_t g = input(ls, 4);
  uint64_t k = constant(ls, bv("0011"));
  ls.register_root(ls.mk_node(NodeKind::BV_ULT, 1, {k, g}), false);
  int32_t res = 0;
  for (int i = 0; i < 100 && res != LocalSearchBV::s_unsat; ++i)
    res = ls.move();
  EXPECT_EQ(res, LocalSearchBV::s_unsat);
  EXPECT_EQ(ls.get_false_root(), f);
  ls.pop();
  for (int i = 0; i < 100 && res != LocalSearchBV::s_sat; ++i) res = ls.move();
  EXPECT_EQ(res, LocalSearchBV::s_sat);
}

TEST(LocalSearchTest, LimitsAndTermination)
{
  // x * x = 3 has no solution at width 4: only limits end the search.
  LocalSearchBV ls(50, 0, 3);
  uint64_t x = input(ls, 4);
  uint64_t sq = ls.mk_node(NodeKind::BV_MUL, 4, {x, x});
  ls.register_root(ls.mk_node(NodeKind::EQ, 1, {sq, constant(ls, bv("0011"))}),
                   false);
  int32_t r;
  while ((r = ls.move()) == LocalSearchBV::s_unknown && ls.num_props() < 50)
  {
  }
  EXPECT_EQ(r, LocalSearchBV::s_unknown);
  uint64_t props = ls.num_props();
  EXPECT_GE(props, 50u);
  EXPECT_EQ(ls.move(), LocalSearchBV::s_unknown);
  EXPECT_EQ(ls.num_props(), props);  // nothing more at the limit

  // A conflict at the root counts a step, so a limit ends it too: the root
  // is an equality of two constants that is not constant folded...
  LocalSearchBV stuck(10, 0);
  uint64_t a = input(stuck, 1, 1);
  BitVectorDomain one(bv("1"));
  uint64_t n = stuck.mk_node(NodeKind::BV_NOT, one, {a});  // a value by domain
  stuck.register_root(n, false);
  EXPECT_EQ(stuck.get_num_roots_unsat(), 1u);
  EXPECT_EQ(stuck.move(), LocalSearchBV::s_unknown);
  EXPECT_GE(stuck.num_props(), 10u);
  // ... and without a limit the terminator ends it.
  LocalSearchBV polled(0, 0);
  uint64_t b = input(polled, 1, 1);
  polled.register_root(polled.mk_node(NodeKind::BV_NOT, one, {b}), false);
  uint64_t calls = 0;
  polled.set_terminate([&calls]() { return ++calls > 100; });
  EXPECT_EQ(polled.move(), LocalSearchBV::s_unknown);
  EXPECT_EQ(calls, 101u);
}

TEST(LocalSearchTest, NegatedInequalityEntryGoesWithItsRoot)
{
  // Bounds come from the inequality below a negated root while the root is
  // registered, and no longer after it is popped.
  LocalSearchBV ls(0, 0);
  ls.d_options.use_ineq_bounds = true;
  uint64_t a = input(ls, 4, 9), b = input(ls, 4, 3);
  uint64_t lt = ls.mk_node(NodeKind::BV_ULT, 1, {a, b});
  uint64_t sum = ls.mk_node(NodeKind::BV_ADD, 4, {a, b});
  ls.push();
  ls.register_root(ls.invert_node(lt), false);
  EXPECT_TRUE(ls.is_ineq_root(ls.get_node(lt)));
  ls.compute_bounds(ls.get_node(sum));
  EXPECT_EQ(ls.get_node(a)->bounds_u(), BitVectorRange(bv("0011"), bv("1111")));
  EXPECT_EQ(ls.get_node(b)->bounds_u(), BitVectorRange(bv("0000"), bv("1001")));
  ls.pop();
  EXPECT_FALSE(ls.is_ineq_root(ls.get_node(lt)));
  ls.compute_bounds(ls.get_node(sum));
  EXPECT_TRUE(ls.get_node(a)->bounds_u().empty());

  // The inequality as a root of its own keeps its entry.
  ls.register_root(lt, false);
  ls.push();
  uint64_t neg = ls.invert_node(lt);
  ls.register_root(neg, false);
  ls.pop();
  EXPECT_TRUE(ls.is_ineq_root(ls.get_node(lt)));
}

TEST(LocalSearchTest, BoundsFromInequalityRoots)
{
  LocalSearchBV ls(0, 0);
  auto b8 = [](uint64_t v) { return BitVector::from_ui(8, v); };
  uint64_t a = input(ls, 8, 3), b = input(ls, 8, 200);
  ls.register_root(ls.mk_node(NodeKind::BV_ULT, 1, {a, b}), false);
  // The same operands, signed: 200 is negative, so a <s b fails; its
  // negation is the root.
  ls.register_root(ls.invert_node(ls.mk_node(NodeKind::BV_SLT, 1, {a, b})),
                   false);
  uint64_t self = ls.mk_node(NodeKind::BV_ULT, 1, {a, a});
  ls.register_root(ls.invert_node(self), false);
  uint64_t pa = ls.mk_node(NodeKind::BV_NOT, 8, {a});
  uint64_t pb = ls.mk_node(NodeKind::BV_NOT, 8, {b});
  ls.compute_bounds(ls.get_node(pa));
  EXPECT_EQ(ls.get_node(a)->bounds_u(), BitVectorRange(b8(3), b8(3)));
  EXPECT_EQ(ls.get_node(a)->bounds_s(), BitVectorRange(b8(200), b8(127)));
  ls.compute_bounds(ls.get_node(pb));
  EXPECT_EQ(ls.get_node(b)->bounds_u(), BitVectorRange(b8(4), b8(255)));
  EXPECT_EQ(ls.get_node(b)->bounds_s(), BitVectorRange(b8(128), b8(3)));
  // A constant operand gets none.
  uint64_t k = constant(ls, b8(7));
  ls.register_root(ls.mk_node(NodeKind::BV_ULT, 1, {k, b}), false);
  uint64_t pk = ls.mk_node(NodeKind::BV_ADD, 8, {k, b});
  ls.compute_bounds(ls.get_node(pk));
  EXPECT_TRUE(ls.get_node(k)->bounds_u().empty());
}

TEST(LocalSearchTest, ExtractNormalisation)
{
  LocalSearchBV ls(0, 0);
  uint64_t x = input(ls, 8, 0xb6);
  uint64_t hi = ls.mk_node(NodeKind::BV_EXTRACT, 4, {x}, {7, 4});
  uint64_t lo = ls.mk_node(NodeKind::BV_EXTRACT, 6, {x}, {5, 0});
  uint64_t same = ls.mk_node(NodeKind::BV_EXTRACT, 4, {x}, {7, 4});
  uint64_t y = input(ls, 8, 0x12);
  uint64_t only = ls.mk_node(NodeKind::BV_EXTRACT, 3, {y}, {6, 4});
  using P = std::vector<std::pair<uint64_t, uint64_t>>;
  EXPECT_EQ(ls.split_indices(ls.get_node(x)), (P{{3, 0}, {5, 4}, {7, 6}}));
  EXPECT_TRUE(ls.split_indices(ls.get_node(y)).empty());
  ls.register_root(ls.mk_node(NodeKind::EQ, 1, {hi, same}), false);
  ls.register_root(
      ls.mk_node(NodeKind::EQ, 1, {lo, constant(ls, BitVector::from_ui(6, 1))}),
      false);
  BitVector before_hi = ls.get_assignment(hi),
            before_lo = ls.get_assignment(lo);
  uint64_t nodes = ls.num_nodes();
  ls.normalize();
  auto* xh = static_cast<BitVectorExtract*>(ls.get_node(hi));
  auto* xl = static_cast<BitVectorExtract*>(ls.get_node(lo));
  EXPECT_TRUE(xh->is_normalized());
  EXPECT_TRUE(xl->is_normalized());
  EXPECT_EQ(xh->hi(), 3u);
  EXPECT_EQ(xh->lo(), 0u);
  EXPECT_EQ(xl->hi(), 5u);
  EXPECT_EQ(ls.get_assignment(hi), before_hi);
  EXPECT_EQ(ls.get_assignment(lo), before_lo);
  EXPECT_EQ(xh->child(0)->kind(), NodeKind::BV_CONCAT);
  // Two slices and a concatenation for each of the three extracts: slices
  // are not shared.
  EXPECT_EQ(ls.num_nodes(), nodes + 9);
  EXPECT_FALSE(
      static_cast<BitVectorExtract*>(ls.get_node(only))->is_normalized());
  check_graph(ls);
  // A second normalisation partitions by the old indices: nothing new.
  ls.normalize();
  EXPECT_EQ(ls.num_nodes(), nodes + 9);
  EXPECT_EQ(ls.split_indices(ls.get_node(x)), (P{{3, 0}, {5, 4}, {7, 6}}));
  for (int i = 0; i < 200 && ls.move() == 0; ++i)
  {
    check_graph(ls);
    if (testing::Test::HasFatalFailure()) return;
  }
  EXPECT_TRUE(ls.all_roots_sat());
}

TEST(LocalSearchTest, ConeOrderAfterPopAndNormalisation)
{
  // A root's extract normalised while its assertion is popped: its new
  // slices have larger ids, yet every cone evaluates children first, so
  // the re-registered root shows its true value.
  LocalSearchBV ls(0, 0, 11);
  uint64_t x = input(ls, 8, 0);
  uint64_t e1 = ls.mk_node(NodeKind::BV_EXTRACT, 4, {x}, {7, 4});
  uint64_t r1 = ls.mk_node(NodeKind::EQ, 1, {e1, constant(ls, bv("1010"))});
  uint64_t e2 = ls.mk_node(NodeKind::BV_EXTRACT, 6, {x}, {5, 0});
  uint64_t r2 = ls.mk_node(NodeKind::EQ, 1, {e2, constant(ls, bv("100011"))});
  ls.register_root(r2, false);
  ls.push();
  ls.register_root(r1, false);
  ls.pop();
  ls.normalize();
  check_graph(ls);
  ls.register_root(r1, false);
  for (int i = 0; i < 500 && ls.move() == 0; ++i)
  {
    check_graph(ls);
    if (testing::Test::HasFatalFailure()) return;
  }
  EXPECT_TRUE(ls.all_roots_sat());
  EXPECT_EQ(ls.get_assignment(x), bv("10100011"));
}

/** An engine over x * y = c, x < k at width 16 with the given settings. */
std::unique_ptr<LocalSearchBV>
factoring(bool essential, uint32_t prob)
{
  auto ls = std::make_unique<LocalSearchBV>(0, 0, 17);
  ls->d_options.path_sel_essential = essential;
  ls->d_options.prob_pick_ess_input = prob;
  ls->init();
  uint64_t x = input(*ls, 16), y = input(*ls, 16);
  uint64_t m = ls->mk_node(NodeKind::BV_MUL, 16, {x, y});
  ls->register_root(
      ls->mk_node(NodeKind::EQ, 1,
                  {m, constant(*ls, BitVector::from_ui(16, 0x9a31))}),
      false);
  ls->register_root(
      ls->mk_node(NodeKind::BV_ULT, 1,
                  {x, constant(*ls, BitVector::from_ui(16, 300))}),
      false);
  return ls;
}

/** The propagation count after each of n moves. */
std::vector<uint64_t>
trace(LocalSearchBV& ls, int n)
{
  std::vector<uint64_t> res;
  for (int i = 0; i < n; ++i)
  {
    ls.move();
    res.push_back(ls.num_props());
  }
  return res;
}

TEST(LocalSearchTest, EnginesKeepTheirOwnPathSelection)
{
  // Each engine's search is the same alone and in turn with another engine
  // of other settings on this thread: an engine made later does not change
  // what an earlier one does.
  std::vector<uint64_t> alone_a = trace(*factoring(true, 990), 40);
  std::vector<uint64_t> alone_b = trace(*factoring(false, 0), 40);
  ASSERT_NE(alone_a, alone_b);
  std::unique_ptr<LocalSearchBV> a = factoring(true, 990);
  std::unique_ptr<LocalSearchBV> b = factoring(false, 0);
  std::vector<uint64_t> turn_a, turn_b;
  for (int i = 0; i < 40; ++i)
  {
    turn_a.push_back(trace(*a, 1).front());
    turn_b.push_back(trace(*b, 1).front());
  }
  EXPECT_EQ(turn_a, alone_a);
  EXPECT_EQ(turn_b, alone_b);
}

/** A random graph: inputs of widths 1 to 8, operators over them, roots. */
class RandomGraph
{
 public:
  RandomGraph(LocalSearchBV& ls, uint32_t seed) : d_ls(ls), d_rng(seed) {}

  void build(uint64_t num_ops, uint64_t num_roots)
  {
    for (uint64_t w = 1; w <= 8; ++w)
    {
      for (int i = 0; i < 2; ++i)
      {
        BitVector v(w, d_rng);
        BitVectorDomain d(w);
        if (d_rng.pick_with_prob(300))
          d.fix_bit(d_rng.pick_uniform<uint64_t>(0, w - 1), d_rng.flip_coin());
        if (d_rng.pick_with_prob(50)) d = BitVectorDomain(v);
        add(d_ls.mk_node(d.get_copy_with_fixed_bits(v), d));
      }
    }
    for (uint64_t i = 0; i < num_ops; ++i) add(op());
    for (uint64_t i = 0; i < num_roots; ++i)
      d_ls.register_root(predicate(), d_rng.flip_coin());
  }

  uint64_t predicate()
  {
    uint64_t w = d_rng.pick_uniform<uint64_t>(1, 8);
    uint64_t a = pick(w), b = pick(w);
    static constexpr NodeKind preds[] = {NodeKind::EQ, NodeKind::BV_ULT,
                                         NodeKind::BV_SLT};
    uint64_t p = d_ls.mk_node(preds[d_rng.pick_uniform<int>(0, 2)], 1, {a, b});
    if (d_rng.pick_with_prob(300)) p = d_ls.invert_node(p);
    add(p);
    return p;
  }

 private:
  void add(uint64_t id)
  {
    uint64_t w = d_ls.get_assignment(id).size();
    if (d_by_width.size() <= w) d_by_width.resize(w + 1);
    d_by_width[w].push_back(id);
  }

  uint64_t pick(uint64_t w)
  {
    const std::vector<uint64_t>& ids = d_by_width[w];
    return ids[d_rng.pick_uniform<size_t>(0, ids.size() - 1)];
  }

  uint64_t op()
  {
    static constexpr NodeKind binary[] = {
        NodeKind::BV_ADD,  NodeKind::BV_AND,  NodeKind::BV_XOR,
        NodeKind::BV_MUL,  NodeKind::BV_SHL,  NodeKind::BV_SHR,
        NodeKind::BV_ASHR, NodeKind::BV_UDIV, NodeKind::BV_UREM};
    uint64_t w = d_rng.pick_uniform<uint64_t>(1, 8);
    switch (d_rng.pick_uniform<int>(0, 6))
    {
      case 0: return d_ls.mk_node(NodeKind::BV_NOT, w, {pick(w)});
      case 1: {
        uint64_t c = pick(1);
        return d_ls.mk_node(NodeKind::ITE, w, {c, pick(w), pick(w)});
      }
      case 2: {
        if (w == 1) return d_ls.mk_node(NodeKind::BV_NOT, w, {pick(w)});
        uint64_t a = d_rng.pick_uniform<uint64_t>(1, w - 1);
        return d_ls.mk_node(NodeKind::BV_CONCAT, w, {pick(a), pick(w - a)});
      }
      case 3: {
        uint64_t v = d_rng.pick_uniform<uint64_t>(w, 8);
        uint64_t lo = d_rng.pick_uniform<uint64_t>(0, v - w);
        return d_ls.mk_node(NodeKind::BV_EXTRACT, w, {pick(v)},
                            {lo + w - 1, lo});
      }
      case 4: {
        uint64_t n = d_rng.pick_uniform<uint64_t>(0, w - 1);
        return d_ls.mk_node(NodeKind::BV_SEXT, w, {pick(w - n)}, {n});
      }
      default:
        return d_ls.mk_node(binary[d_rng.pick_uniform<int>(0, 8)], w,
                            {pick(w), pick(w)});
    }
  }

  LocalSearchBV& d_ls;
  RNG d_rng;
  std::vector<std::vector<uint64_t>> d_by_width;
};

TEST(LocalSearchTest, RandomGraphsKeepTheirInvariants)
{
  uint64_t sat = 0;
  for (uint32_t seed = 0; seed < 60; ++seed)
  {
    SCOPED_TRACE(seed);
    LocalSearchBV ls(0, 0, seed);
    ls.d_options.use_ineq_bounds = seed % 2 == 0;
    ls.d_options.use_opt_lt_concat_sext = seed % 3 == 0;
    ls.d_options.path_sel_essential = seed % 5 != 0;
    ls.init();
    RandomGraph g(ls, seed);
    g.build(30, 3);
    check_graph(ls);
    for (int round = 0; round < 4; ++round)
    {
      if (seed % 4 == 0) ls.normalize();
      ls.push();
      ls.register_root(g.predicate(), round % 2 == 0);
      for (int i = 0; i < 60; ++i)
      {
        int32_t r = ls.move();
        check_graph(ls);
        if (testing::Test::HasFatalFailure()) return;
        if (r == LocalSearchBV::s_sat) ++sat;
        if (r != LocalSearchBV::s_unknown) break;
      }
      if (round % 2 == 1) ls.pop();
    }
  }
  EXPECT_GT(sat, 20u);
}

}  // namespace
}  // namespace vorx::ls
