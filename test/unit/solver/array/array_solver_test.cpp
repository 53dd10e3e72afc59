// The array solver through the solving context: the lemmas it sends, what
// it refuses, the parent graph over push and pop, and canonical values.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "array_fixture.h"
#include "solver/array/array_solver.h"
#include "solver/solver_engine.h"

namespace vorx::test {
namespace {

using option::Option;

// Tests solve formulas through a SolvingContext and look at the answer, the log and the
// statistics. An expected lemma is built in the same node manager as the formula, so it is the
// same node as the one the solver makes, and sent() can find it in the log by its id.
class ArraySolverTest : public ArrayFixture
{
 protected:
  ArraySolverTest()
  {
    // The terms reach the solver as built.
    d_options.set(Option::REWRITE_LEVEL, uint64_t{0});
    d_options.set(Option::PREPROCESS, false);
    // At this level the log has the lemma lines that sent() and the count of offered lemmas search
    // for. Tests that need less output lower it before they create a context.
    d_options.set(Option::LOG_LEVEL, uint64_t{2});
  }

  Type d_bv4 = bv_type(4);
  Type d_array = array_type(d_bv4, d_bv4);
  // The printed names matter: the witness test searches the log for reads of "a" and "b".
  Node d_a = d_nm.mk_const(d_array, "a");
  Node d_b = d_nm.mk_const(d_array, "b");
  Node d_i = bv(4);
  Node d_j = bv(4);
  Node d_e = bv(4);
  Node d_x = bv(4);
  Node d_c = d_nm.mk_const(d_nm.mk_bool_type());
};

TEST_F(ArraySolverTest, LemmasAsBuilt)
{
  Node st = store(d_a, d_i, d_e);
  Node ite = mk(Kind::ITE, {d_c, d_a, d_b});
  Node k = d_nm.mk_const_array(d_array, d_x);
  // Holds only if the stored element equals the constant one, so together with e different from x
  // it is unsatisfiable.
  Node k_eq = eq(k, store(k, d_i, d_e));
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
    // Found by node id, so operands have to stand in the order the solver builds them. Trivial
    // parts such as eq(d_j, d_j) stay, since the log shows a lemma before rewriting; they arise
    // where both reads use one index.
    Node lemma;
  } cases[] = {
      // The read registered second is the one propagated.
      {"congruence",
       {eq(select(d_a, d_i), d_x), eq(d_i, d_j), neq(select(d_a, d_j), d_x)},
       mk(Kind::IMPLIES,
          {eq(d_j, d_i), eq(select(d_a, d_j), select(d_a, d_i))})},
      {"read over write",
       {eq(d_i, d_j), neq(select(st, d_j), d_e)},
       mk(Kind::IMPLIES, {eq(d_j, d_i), eq(select(st, d_j), d_e)})},
      {"read below a store",
       {neq(d_i, d_j), eq(select(d_a, d_j), d_x), neq(select(st, d_j), d_x)},
       mk(Kind::IMPLIES,
          {mk(Kind::AND, {mk(Kind::DISTINCT, {d_i, d_j}), eq(d_j, d_j)}),
           eq(select(st, d_j), select(d_a, d_j))})},
      {"then branch",
       {d_c, eq(select(d_a, d_i), d_x), neq(select(ite, d_i), d_x)},
       mk(Kind::IMPLIES, {mk(Kind::AND, {d_c, eq(d_i, d_i)}),
                          eq(select(ite, d_i), select(d_a, d_i))})},
      {"else branch",
       {mk(Kind::NOT, {d_c}), eq(select(d_b, d_i), d_x),
        neq(select(ite, d_i), d_x)},
       mk(Kind::IMPLIES, {mk(Kind::AND, {mk(Kind::NOT, {d_c}), eq(d_i, d_i)}),
                          eq(select(ite, d_i), select(d_b, d_i))})},
      {"constant array", {neq(select(k, d_i), d_x)}, eq(select(k, d_i), d_x)},
      // The write climbs through the equality to the constant array.
      {"store under an equality",
       {k_eq, neq(d_e, d_x)},
       mk(Kind::IMPLIES, {k_eq, eq(d_e, d_x)})},
  };
  for (const Case& c : cases)
  {
    // With a context per case the lemma counter starts at zero, so the last check cannot pass on
    // lemmas of an earlier case.
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& a : c.assertions) ctx.assert_formula(a);
    EXPECT_EQ(solve(ctx), Result::UNSAT) << c.name;
    EXPECT_TRUE(sent(c.lemma)) << c.name << "\n" << c.lemma << "\n" << d_out;
    EXPECT_GE(stat(ctx, "solver::engine::lemmas::array"), 1u) << c.name;
  }
}

TEST_F(ArraySolverTest, OneWitnessPerEquality)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  SolvingContext ctx(d_nm, d_options, "main");
  // Kept in a variable because its id is part of the name under which the witness is printed.
  Node equality = eq(d_a, d_b);
  ctx.assert_formula(mk(Kind::NOT, {equality}));
  ASSERT_EQ(solve(ctx), Result::SAT);
  uint64_t lemmas = stat(ctx, "solver::engine::lemmas::array");
  EXPECT_EQ(lemmas, 1u);
  // The witness read of each side, checked under its printed name.
  std::string wit = "@diseq_wit_" + std::to_string(equality.id()) + "))";
  // Gathers the output of four solves, this one and three after a push, as solve() overwrites
  // d_out each time.
  std::string log = d_out;
  for (int round = 0; round < 3; ++round)
  {
    ctx.push();
    // Says nothing about arrays, so the lemma count has to stay where the first solve left it.
    ctx.assert_formula(mk(Kind::BV_ULT, {d_i, d_j}));
    ASSERT_EQ(solve(ctx), Result::SAT);
    log += d_out;
    EXPECT_EQ(stat(ctx, "solver::engine::lemmas::array"), lemmas);
    // The witness tells the arrays apart in the model.
    testing::internal::CaptureStdout();
    EXPECT_NE(ctx.get_value(d_a), ctx.get_value(d_b));
    testing::internal::GetCapturedStdout();
    ctx.pop();
  }
  for (const char* side : {"a", "b"})
  {
    // For side "a" and equality id 12 this is " (select a @diseq_wit_12))".
    std::string read = std::string(" (select ") + side + " " + wit;
    size_t at = log.find(read);
    ASSERT_NE(at, std::string::npos) << log;
    // Goes back from the read to the start of its check entry, so that the text compared below
    // includes the id of the read term and not just its printed form.
    size_t start = log.rfind("check: (!@t", at);
    ASSERT_NE(start, std::string::npos);
    std::string line = log.substr(start, at + read.size() - start);
    // Every check of this side reads through the same witness term.
    size_t count = 0;
    for (size_t p = log.find(line); p != std::string::npos;
         p = log.find(line, p + 1))
    {
      ++count;
    }
    // Counts the read whatever term id stands before it. If a second witness with the same name
    // were made, this would exceed the count for the one id.
    size_t any = 0;
    for (size_t p = log.find(read); p != std::string::npos;
         p = log.find(read, p + 1))
    {
      ++any;
    }
    EXPECT_EQ(count, any) << log;
    // At least one check of the read in each of the four solves.
    EXPECT_GE(count, 4u) << log;
  }
}

TEST_F(ArraySolverTest, WitnessLemmaOfferedOncePerLevel)
{
  // Counts lemma lines in the output of the last solve only. Unlike the statistic, which adds up
  // over a context, it shows what a single call offered.
  auto offered = [&]() {
    size_t n = 0;
    for (size_t p = d_out.find("lemma: "); p != std::string::npos;
         p = d_out.find("lemma: ", p + 1))
    {
      ++n;
    }
    return n;
  };
  SolvingContext ctx(d_nm, d_options, "main");
  Node diseq = neq(d_a, d_b);
  ctx.assert_formula(diseq);
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(offered(), 1u) << d_out;
  // Later checks on the same level or above need not offer it again.
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(offered(), 0u) << d_out;
  ctx.push();
  ctx.assert_formula(mk(Kind::BV_ULT, {d_i, d_j}));
  // The lemma was sent below this push and still holds here, so nothing is offered.
  ASSERT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(offered(), 0u) << d_out;
  ctx.pop();
  // Sent on a level that is popped, it is sent again.
  SolvingContext popped(d_nm, d_options, "popped");
  for (int round = 0; round < 2; ++round)
  {
    // The disequality is asserted inside the push, so the pop takes it and its lemma away and the
    // second round starts over.
    popped.push();
    popped.assert_formula(diseq);
    ASSERT_EQ(solve(popped), Result::SAT);
    EXPECT_EQ(offered(), 1u) << round << "\n" << d_out;
    popped.pop();
  }
}

TEST_F(ArraySolverTest, ElementsOfArraysOfArraysComparedByValue)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  Node n = d_nm.mk_const(array_type(bv_type(2), d_array), "n");
  Node zero = val(2, 0);
  Node ite = mk(Kind::ITE, {d_c, d_a, d_b});
  // Both sides store at index 0 of the same array, so they are equal exactly when the ite equals
  // d_a. With d_c true that holds by itself; with d_c false it needs d_a and d_b to be equal.
  Node equality = eq(store(n, zero, ite), store(n, zero, d_a));
  for (bool then_branch : {true, false})
  {
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(equality);
    ctx.assert_formula(then_branch ? d_c : mk(Kind::NOT, {d_c}));
    ctx.assert_formula(eq(select(d_a, d_i), d_x));
    // A nonzero element in d_a sets its value apart from that of d_b, which no assertion reads, so
    // the else round has a difference to repair.
    ctx.assert_formula(neq(d_x, val(4, 0)));
    ASSERT_EQ(solve(ctx), Result::SAT);
    // Two terms with one value meet without a lemma; different values get
    // one that makes the elements equal.
    uint64_t lemmas = stat(ctx, "solver::engine::lemmas::array");
    if (then_branch)
    {
      EXPECT_EQ(lemmas, 0u);
    }
    else
    {
      EXPECT_GE(lemmas, 1u);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(ctx.get_value(store(n, zero, ite)),
              ctx.get_value(store(n, zero, d_a)));
    // In the else round the ite takes the value of d_b, so this also shows that the lemma made d_a
    // and d_b equal.
    EXPECT_EQ(ctx.get_value(ite), ctx.get_value(d_a));
    testing::internal::GetCapturedStdout();
  }
}

TEST_F(ArraySolverTest, RefusedEqualities)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  const std::string warning =
      "[vorx] warning: Equality over constant arrays not fully supported "
      "yet\n";
  Node y = bv(4);
  Node kx = d_nm.mk_const_array(d_array, d_x);
  Node ky = d_nm.mk_const_array(d_array, y);
  Type fun = d_nm.mk_fun_type({d_bv4, d_array});
  Node f = d_nm.mk_const(fun, "f");
  Node fi = mk(Kind::APPLY, {f, d_i});
  Node fj = mk(Kind::APPLY, {f, d_j});
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
    // UNKNOWN also covers formulas without a model: where x differs from y, the constant arrays kx
    // and ky differ at every index, and a single store into a 4-bit index sort leaves 15 of them
    // different.
    Result result;
  } cases[] = {
      {"constant", {eq(d_a, kx)}, Result::UNKNOWN},
      {"two constant arrays that differ",
       {eq(kx, ky), neq(d_x, y)},
       Result::UNKNOWN},
      {"two constant arrays that agree", {eq(kx, ky), eq(d_x, y)}, Result::SAT},
      {"store over another constant array",
       {eq(kx, store(ky, d_i, d_e)), neq(d_x, y), eq(d_e, d_x)},
       Result::UNKNOWN},
      // Unsat; taken like a constant its other indices would stay free.
      {"array returned by a function",
       {eq(fi, kx), eq(d_i, d_j), neq(select(fj, d_e), d_x)},
       Result::UNKNOWN},
  };
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& a : c.assertions) ctx.assert_formula(a);
    EXPECT_EQ(solve(ctx), c.result) << c.name;
    // Compares the whole output, so the warning has to appear exactly once for UNKNOWN and nothing
    // may be printed for SAT.
    EXPECT_EQ(d_out, c.result == Result::UNKNOWN ? warning : "") << c.name;
  }
}

TEST_F(ArraySolverTest, ParentListsFollowPop)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  d_options.set(Option::PREPROCESS, false);
  SolvingContext ctx(d_nm, d_options, "main");
  const array::ArraySolver& solver = ctx.engine().array_solver();
  Node equality = eq(store(d_a, d_i, d_e), d_b);
  size_t first = 0;
  for (int cycle = 0; cycle < 10000; ++cycle)
  {
    ctx.push();
    ctx.assert_formula(equality);
    ASSERT_EQ(ctx.solve(), Result::SAT);
    // Read between the solve and the pop, while the equality is still asserted.
    size_t n = solver.parents(d_a).size() + solver.parents(d_b).size();
    if (cycle == 0) first = n;
    // A parent entry left behind by a pop would already show in the second cycle, as a count above
    // that of the first.
    ASSERT_EQ(n, first) << cycle;
    ctx.pop();
  }
  // d_a occurs only under the store and d_b only under the equality, which makes 1 + 1 entries.
  EXPECT_EQ(first, 2u);
}

TEST_F(ArraySolverTest, CheckWithoutArrayTermsChangesNothing)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(mk(Kind::BV_ULT, {d_i, d_j}));
  EXPECT_EQ(solve(ctx), Result::SAT);
  // Shows that the array solver was really asked, so the zero counters below do not come from a
  // skipped check.
  EXPECT_NE(d_out.find("(main) *** check arrays\n"), std::string::npos);
  for (const char* name :
       {"num_checks", "propagations", "propagations_up", "propagations_down"})
  {
    EXPECT_EQ(stat(ctx, std::string("solver::array::") + name), 0u) << name;
  }
}

/** Array values over small index sorts, read as functions by a walk of
 * their store chains independent of the solver. */
class ArrayValueTest : public ArrayFixture
{
 protected:
  using Table = std::vector<Node>;

  // Lists every value of the sort in a fixed order, which lets two tables be compared position by
  // position. Width 2 gives 0, 1, 2, 3. The shift needs a width below 64, and the list doubles
  // with each bit.
  std::vector<Node> index_values(const Type& type)
  {
    if (type.is_bool()) return {d_nm.mk_value(false), d_nm.mk_value(true)};
    std::vector<Node> res;
    for (uint64_t v = 0; v < (uint64_t{1} << type.bv_size()); ++v)
    {
      res.push_back(val(type.bv_size(), v));
    }
    return res;
  }
  /** The element at every index, for a store chain over values. */
  Table table(const Node& array, const std::vector<Node>& indices)
  {
    Table res;
    for (const Node& index : indices)
    {
      // Starts at the outermost store, so the first matching index is the latest write and hides
      // those beneath it. Comparing nodes compares values only because the indices are value
      // nodes.
      Node cur = array;
      while (cur.kind() == Kind::STORE && cur[1] != index) cur = cur[0];
      // Without a match the walk ends at the constant array, whose child 0 is the element for all
      // remaining indices. An array constant as base would not fit here.
      res.push_back(cur.kind() == Kind::STORE ? cur[2] : cur[0]);
    }
    return res;
  }
};

TEST_F(ArrayValueTest, EqualArraysGetOneValue)
{
  // The fixed seed gives the same terms on every run.
  std::mt19937_64 rng(7);
  Type element = bv_type(2);
  for (const Type& index_type :
       {d_nm.mk_bool_type(), bv_type(1), bv_type(2), bv_type(8)})
  {
    Type type = array_type(index_type, element);
    std::vector<Node> indices = index_values(index_type);
    auto elem = [&] { return val(2, rng() % 4); };
    auto index = [&] { return indices[rng() % indices.size()]; };
    std::vector<Node> terms;
    for (int n = 0; n < 16; ++n)
    {
      // Stores at a few indices, then the same function built otherwise:
      // in another order, with redundant stores, over another base when
      // every index is stored.
      std::vector<std::pair<Node, Node>> writes;
      // Between 0 and 4 writes; an index may come up twice, and then the later write counts.
      for (size_t k = rng() % 5; k > 0; --k)
        writes.emplace_back(index(), elem());
      // Writes every index now and then: in rounds 3, 7, 11 and 15 for the sorts with 2 or 4
      // indices, but only in rounds 7 and 15 for the one with 256, where chains get long.
      if (n % (indices.size() > 4 ? 8 : 4) == 3)
      {
        writes.clear();
        for (const Node& i : indices) writes.emplace_back(i, elem());
      }
      Node base = d_nm.mk_const_array(type, elem());
      Node t = base;
      for (const auto& [i, e] : writes) t = store(t, i, e);
      terms.push_back(t);
      std::map<Node, Node> last;
      // Later writes replace earlier ones, leaving the one visible element per index. With those
      // kept apart, the stores can be shuffled without changing the function.
      for (const auto& [i, e] : writes) last[i] = e;
      std::vector<std::pair<Node, Node>> order(last.begin(), last.end());
      std::shuffle(order.begin(), order.end(), rng);
      Node other = base;
      // Another base is allowed only if no index shows it. The map is counted and not the writes,
      // since writes may repeat an index: two writes to the same Bool index leave the other one
      // uncovered.
      if (last.size() == indices.size())
      {
        other = d_nm.mk_const_array(type, elem());
      }
      for (const auto& [i, e] : order)
      {
        other = store(other, i, elem());  // overwritten below
        other = store(other, i, e);
      }
      terms.push_back(other);
    }
    SolvingContext ctx(d_nm, d_options, "main");
    // The terms are not asserted. A trivial formula gives the SAT answer after which get_value can
    // be asked for them.
    ctx.assert_formula(d_nm.mk_value(true));
    ASSERT_EQ(ctx.solve(), Result::SAT);
    std::vector<Node> values;
    std::vector<Table> tables;
    for (const Node& t : terms)
    {
      Node v = ctx.get_value(t);
      ASSERT_EQ(v.type(), type);
      tables.push_back(table(t, indices));
      // First the value has to be the right function; the pairwise loop below then checks that
      // equal functions get the very same node.
      EXPECT_EQ(table(v, indices), tables.back()) << t << "\n" << v;
      values.push_back(v);
    }
    for (size_t p = 0; p < terms.size(); ++p)
    {
      for (size_t q = p + 1; q < terms.size(); ++q)
      {
        bool same = tables[p] == tables[q];
        EXPECT_EQ(values[p] == values[q], same) << terms[p] << "\n" << terms[q];
        // The equality term is evaluated only for the next two neighbours, 61 of the 496 pairs.
        // Terms 2n and 2n + 1 are the two builds of one function, so each such pair is included.
        if (q > p + 2) continue;
        EXPECT_EQ(ctx.get_value(eq(terms[p], terms[q])), d_nm.mk_value(same));
      }
    }
  }
}

TEST_F(ArrayValueTest, ReadsCoveringEveryIndex)
{
  Type bv1 = bv_type(1);
  Type type = array_type(bv1, bv1);
  Node a = d_nm.mk_const(type);
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(eq(select(a, val(1, 0)), val(1, 1)));
  ctx.assert_formula(eq(select(a, val(1, 1)), val(1, 1)));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  // Both indices of the 1-bit sort read 1, so no index is left for a default. The value has to be
  // the plain constant array, without stores over some other base.
  EXPECT_EQ(ctx.get_value(a), d_nm.mk_const_array(type, val(1, 1)));
}

}  // namespace
}  // namespace vorx::test
