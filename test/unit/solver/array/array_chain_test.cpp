// Long store chains: the order of path conditions, the gates that lemmas of
// one read along one chain share, answers on reversed chains, and a stop
// asked for while the array solver walks a chain, and the model value of a
// long chain.
#include <map>
#include <vector>

#include "array_fixture.h"
#include "env/terminator.h"

namespace vorx::test {
namespace {

using option::Option;

class ArrayChainTest : public ArrayFixture
{
 protected:
  ArrayChainTest()
  {
    d_options.set(Option::REWRITE_LEVEL, uint64_t{0});
    d_options.set(Option::PREPROCESS, false);
  }

  Type d_bv4 = bv_type(4);
  Node d_a = d_nm.mk_const(array_type(d_bv4, d_bv4), "a");
  Node d_e = bv(4);

  /** base stored with e[k] at index k for the given order of k. */
  Node chain(const Node& base, const std::vector<Node>& elements,
             const std::vector<size_t>& order, uint64_t width)
  {
    Node t = base;
    for (size_t k : order) t = store(t, val(width, k), elements[k]);
    return t;
  }

  struct Run
  {
    Result result;
    uint64_t lemmas;
    uint64_t ands;
  };

  /** Two chains over the same elements, one reversed, asserted different;
   * with `swap`, the reversed one stores two of the elements crosswise. */
  Run reversed_chains(size_t n, bool swap)
  {
    const uint64_t width = 8;
    Node base = d_nm.mk_const(array_type(bv_type(width), bv_type(width)));
    std::vector<Node> elements;
    std::vector<size_t> up, down;
    for (size_t k = 0; k < n; ++k)
    {
      elements.push_back(bv(width));
      up.push_back(k);
      down.push_back(n - 1 - k);
    }
    std::vector<Node> other = elements;
    if (swap) std::swap(other[1], other[n - 2]);
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(
        neq(chain(base, elements, up, width), chain(base, other, down, width)));
    Result res = solve(ctx);
    return {res, stat(ctx, "solver::engine::lemmas::array"),
            stat(ctx, "solver::bv::bitblast::aig::num_ands")};
  }
};

TEST_F(ArrayChainTest, PathConditionsFromTheReadDown)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{2});
  Node i1 = bv(4), i2 = bv(4);
  Node st1 = store(d_a, i1, d_e);
  Node st2 = store(st1, i2, d_e);
  Node j = bv(4), x = bv(4);
  SolvingContext ctx(d_nm, d_options, "main");
  for (const Node& a :
       {neq(i1, j), neq(i2, j), eq(select(d_a, j), x), neq(select(st2, j), x)})
  {
    ctx.assert_formula(a);
  }
  EXPECT_EQ(solve(ctx), Result::UNSAT);
  // The store nearest the read first, the one nearest the conflict last.
  Node lemma = mk(Kind::IMPLIES,
                  {mk(Kind::AND, {mk(Kind::AND, {mk(Kind::DISTINCT, {i2, j}),
                                                 mk(Kind::DISTINCT, {i1, j})}),
                                  eq(j, j)}),
                   eq(select(st2, j), select(d_a, j))});
  EXPECT_TRUE(sent(lemma)) << lemma << "\n" << d_out;
}

TEST_F(ArrayChainTest, ReversedChainsAreEqual)
{
  for (size_t n : {2, 3, 5, 9, 16})
  {
    EXPECT_EQ(reversed_chains(n, false).result, Result::UNSAT) << n;
    if (n >= 4)
    {
      EXPECT_EQ(reversed_chains(n, true).result, Result::SAT) << n;
    }
  }
}

TEST_F(ArrayChainTest, LemmasOfOneReadShareThePathAboveThem)
{
  // Each read-over-write lemma of the witness read along a chain carries
  // the disequalities of the stores above its conflict. Listed from the
  // read down, those of deeper conflicts extend those of shallower ones,
  // so the gates per lemma do not grow with the length of the chain.
  Run small = reversed_chains(8, false);
  Run large = reversed_chains(40, false);
  ASSERT_EQ(small.result, Result::UNSAT);
  ASSERT_EQ(large.result, Result::UNSAT);
  ASSERT_GE(large.lemmas, 40u);
  double per_small = static_cast<double>(small.ands) / small.lemmas;
  double per_large = static_cast<double>(large.ands) / large.lemmas;
  EXPECT_LT(per_large, per_small + 6) << per_small << " " << per_large;
}

/** Says stop once the array solver has begun its first check. */
class StopInArrayCheck : public Terminator
{
 public:
  explicit StopInArrayCheck(const uint64_t& checks) : d_checks(checks) {}
  bool terminate() override { return d_checks > 0; }

 private:
  const uint64_t& d_checks;
};

TEST_F(ArrayChainTest, StopIsAskedWhileWalkingAChain)
{
  // A read below 20000 stores at other indices: the model is consistent,
  // so the only work after the first SAT answer is the walk down the chain.
  const uint64_t width = 16, n = 20000;
  Node base = d_nm.mk_const(array_type(bv_type(width), bv_type(width)));
  Node t = base;
  for (uint64_t k = 0; k < n; ++k) t = store(t, val(width, k), val(width, k));
  Node j = bv(width);
  for (bool stop : {false, true})
  {
    SolvingContext ctx(d_nm, d_options, "main");
    uint64_t& checks = ctx.env().statistics().register_statistic<uint64_t>(
        "solver::array::num_checks");
    StopInArrayCheck terminator(checks);
    if (stop) ctx.env().configure_terminator(&terminator);
    ctx.assert_formula(mk(Kind::BV_ULE, {val(width, n), j}));
    ctx.assert_formula(eq(select(t, j), select(base, j)));
    EXPECT_EQ(solve(ctx), stop ? Result::UNKNOWN : Result::SAT);
    EXPECT_EQ(checks, 1u);
  }
}

TEST_F(ArrayChainTest, ValueOfALongChainIsBuiltOnce)
{
  const uint64_t width = 16, n = 400, read_at = n + 1;
  Node base = d_nm.mk_const(array_type(bv_type(width), bv_type(width)));
  // Index values made from the top down: the value of each level of the
  // chain, ordered by index node, would share no store with the next.
  std::vector<Node> indices;
  for (uint64_t k = read_at + 1; k-- > 0;) indices.push_back(val(width, k));
  Node top = base;
  std::map<uint64_t, uint64_t> expected;
  for (uint64_t k = 0; k < n; ++k)
  {
    // Index 5 is stored again at the top: the outer store hides the inner.
    uint64_t index = k + 1 == n ? 5 : k;
    uint64_t element = (k * 7919 + 1) % (uint64_t{1} << width);
    top = store(top, val(width, index), val(width, element));
    expected[index] = element;
  }
  expected[read_at] = 3;
  d_options.set(Option::PRODUCE_MODELS, true);
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(eq(select(top, val(width, read_at)), val(width, 3)));
  ASSERT_EQ(ctx.solve(), Result::SAT);

  uint64_t made_before = d_nm.num_live_nodes() + d_nm.num_freed_nodes();
  Node value = ctx.get_value(top);
  uint64_t made = d_nm.num_live_nodes() + d_nm.num_freed_nodes() - made_before;
  // One store per pair, not one chain per level of the term.
  EXPECT_LT(made, 4 * n);

  std::map<uint64_t, uint64_t> found;
  for (; value.kind() == Kind::STORE; value = value[0])
  {
    found.try_emplace(value[1].value<BitVector>().to_uint64(),
                      value[2].value<BitVector>().to_uint64());
  }
  ASSERT_EQ(value.kind(), Kind::CONST_ARRAY);
  EXPECT_EQ(value[0], val(width, 0));
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace vorx::test
