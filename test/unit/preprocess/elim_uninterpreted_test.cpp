/*
 * Runs PassElimUninterpreted over small windows and checks that constants of the sort U come back
 * as bit-vector constants, that satisfiability is kept, and that windows it cannot convert stay
 * unchanged. The tests hand assertions to run(), which opens a new window on the shared stack,
 * applies the pass and returns what the window then holds. The pass object belongs to the test, so
 * what it recorded in one window can be probed by process(), by a second window or by a pop of
 * d_mgr.
 */
#include <random>

#include "pass_fixture.h"
#include "preprocess/pass/elim_uninterpreted.h"
#include "rewrite/rewriter.h"

namespace vorx::preprocess::test {
namespace {

using pass::PassElimUninterpreted;

class ElimUninterpretedTest : public PassTest
{
 protected:
  Node uconst() { return d_nm.mk_const(d_sort); }
  // Reads a running total, so tests compare a value taken before the pass with one taken after it.
  // at() throws if the statistic has no entry.
  uint64_t num_substs()
  {
    return std::stoull(
        env().statistics().get().at("preprocess::uninterpreted::num_substs"));
  }
  /** Applies the pass to a fresh window of the assertions. */
  std::vector<Node> run(PassElimUninterpreted& un, const std::vector<Node>& as)
  {
    // Must come before assert_all: the window starts at the current end of the stack, which keeps
    // the assertions of earlier runs out of it.
    d_view.set_index(d_stack.size());
    assert_all(as);
    AssertionVector w = window();
    un.apply(w);
    return contents(w);
  }

  Type d_sort = d_nm.mk_uninterpreted_type("U");
};

TEST_F(ElimUninterpretedTest, EqualityFormulasStayEquisatisfiable)
{
  // The original is evaluated with values in [0, 3) for the three
  // constants of U, which are enough for equalities between them.
  std::mt19937 rng(3);
  auto pick = [&](uint64_t n) { return rng() % n; };
  uint64_t num_sat = 0, num_unsat = 0;
  for (int n = 0; n < 100 && !HasFailure(); ++n)
  {
    std::vector<Node> us{uconst(), uconst(), uconst()};
    Node p = boolean();
    // One draw in four gives an ITE over p instead of a bare constant, so terms of sort U can also
    // depend on the Boolean that the atoms use.
    auto uterm = [&]() {
      Node a = us[pick(3)];
      if (pick(4)) return a;
      return mk(Kind::ITE, {p, a, us[pick(3)]});
    };
    auto atom = [&]() {
      switch (pick(4))
      {
        case 0: return mk(Kind::DISTINCT, {uterm(), uterm()});
        case 1: return p;
        default: return mk(Kind::EQUAL, {uterm(), uterm()});
      }
    };
    std::vector<Node> before;
    for (uint64_t i = 0, k = 1 + pick(4); i < k; ++i)
    {
      Node f = atom();
      if (pick(2)) f = mk(pick(2) ? Kind::OR : Kind::AND, {f, atom()});
      if (pick(3) == 0) f = mk(Kind::NOT, {f});
      before.push_back(f);
    }
    PassElimUninterpreted un(env(), &d_mgr);
    std::vector<Node> after = run(un, before);
    for (const Node& c : constants(after))
      EXPECT_FALSE(c.type().is_uninterpreted());
    Assignment base;
    // The callback gets a value for p and goes through the 3^3 = 27 values of the three constants,
    // reading v as a number in base 3: v = 14 gives us[0] = 2, us[1] = 1 and us[2] = 1.
    bool sat_before = any_assignment({p}, {}, [&](const Assignment& a) {
      for (uint64_t v = 0; v < 27; ++v)
      {
        Assignment m(a);
        for (uint64_t i = 0, rest = v; i < 3; ++i, rest /= 3)
        {
          m[us[i]] = BitVector::from_ui(3, rest % 3);
        }
        if (holds(before, m)) return true;
      }
      return false;
    });
    // The pass returns other constants than it was given, so the two sides are compared by whether
    // a satisfying assignment exists, not assignment by assignment.
    bool sat_after =
        any_assignment(constants(after), {},
                       [&](const Assignment& a) { return holds(after, a); });
    EXPECT_EQ(sat_before, sat_after) << testing::PrintToString(before);
    (sat_before ? num_sat : num_unsat) += 1;
  }
  // Both outcomes must occur, else the comparison in the loop would show little.
  EXPECT_GT(num_sat, 20u);
  EXPECT_GT(num_unsat, 3u);
}

TEST_F(ElimUninterpretedTest, WidthsCountTheTermsOfASort)
{
  for (uint64_t n : {1, 2, 3, 4, 5})
  {
    std::vector<Node> us;
    for (uint64_t i = 0; i < n; ++i) us.push_back(uconst());
    std::vector<Node> as;
    for (uint64_t i = 0; i + 1 < n; ++i)
      as.push_back(mk(Kind::DISTINCT, {us[i], us[i + 1]}));
    // With n = 1 the loop above adds nothing, so this equality brings in the single constant.
    if (n == 1) as.push_back(mk(Kind::EQUAL, {us[0], us[0]}));
    PassElimUninterpreted un(env(), &d_mgr);
    std::vector<Node> after = run(un, as);
    // The least w >= 1 with 2^w >= n: 3 gives 2 bits, 5 gives 3. Two alternating values would
    // satisfy the chain of disequalities, so the width follows the number of constants, not what
    // the chain needs.
    uint64_t expected = n <= 2 ? 1 : n <= 4 ? 2 : 3;
    for (const Node& c : constants(after))
    {
      EXPECT_EQ(c.type().bv_size(), expected) << n;
    }
  }
}

TEST_F(ElimUninterpretedTest, RebuildsOverFreshConstants)
{
  Node x = uconst(), y = uconst();
  Node p = boolean();
  Node diseq = mk(Kind::NOT, {mk(Kind::EQUAL, {x, y})});
  PassElimUninterpreted un(env(), &d_mgr);
  uint64_t before = num_substs();
  std::vector<Node> after = run(un, {diseq, p});
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].kind(), Kind::NOT);
  EXPECT_EQ(after[0][0].kind(), Kind::EQUAL);
  for (const Node& c : after[0][0])
  {
    EXPECT_TRUE(c.is_const());
    EXPECT_FALSE(c.symbol());
    EXPECT_EQ(c.type(), d_nm.mk_bv_type(1));
  }
  // One substitution for x and one for y; p is not of the sort and adds none.
  EXPECT_EQ(num_substs() - before, 2u);
  // A Boolean constant stays, unmarked.
  EXPECT_EQ(after[1], p);
  EXPECT_FALSE(un.processed(p));
  EXPECT_TRUE(un.processed(after[0]));
  // process() applies the recorded substitutions to a formula given outside a window and rewrites
  // the result, hence the rewrite on the expected side.
  EXPECT_EQ(un.process(mk(Kind::EQUAL, {x, y})),
            env().rewriter().rewrite(after[0][0]));
}

TEST_F(ElimUninterpretedTest, FunctionsAndArraysKeepTheirApplications)
{
  Node x = uconst(), y = uconst(), a = uconst(), b = uconst();
  Type bool_sort = d_nm.mk_bool_type();
  Node f = d_nm.mk_const(d_nm.mk_fun_type({d_sort, d_sort}));
  Node arr = d_nm.mk_const(d_nm.mk_array_type(d_sort, bool_sort));
  Node fx = mk(Kind::APPLY, {f, x});
  std::vector<Node> as{mk(Kind::EQUAL, {fx, a}),
                       mk(Kind::EQUAL, {mk(Kind::APPLY, {f, y}), b}),
                       mk(Kind::EQUAL, {x, y}), mk(Kind::SELECT, {arr, x})};
  PassElimUninterpreted un(env(), &d_mgr);
  std::vector<Node> after = run(un, as);
  // Congruence carries over: both applications use one function.
  ASSERT_EQ(after[0][0].kind(), Kind::APPLY);
  ASSERT_EQ(after[1][0].kind(), Kind::APPLY);
  EXPECT_EQ(after[0][0][0], after[1][0][0]);
  // The width is read from the converted argument, not fixed here; what matters is that domain,
  // codomain and array index agree on it.
  Type bv = after[0][0][1].type();
  EXPECT_TRUE(bv.is_bv());
  EXPECT_EQ(after[0][0][0].type(), d_nm.mk_fun_type({bv, bv}));
  EXPECT_EQ(after[3].kind(), Kind::SELECT);
  EXPECT_EQ(after[3][0].type(), d_nm.mk_array_type(bv, bool_sort));
}

TEST_F(ElimUninterpretedTest, ArrayDisequalitiesLeaveRoomForAWitness)
{
  // a != b although they agree on i and j, the only indices named: a
  // third index must exist.
  Node i = uconst(), j = uconst();
  Type bool_sort = d_nm.mk_bool_type();
  Type arr_sort = d_nm.mk_array_type(d_sort, bool_sort);
  Node a = d_nm.mk_const(arr_sort), b = d_nm.mk_const(arr_sort);
  std::vector<Node> as{
      mk(Kind::DISTINCT, {a, b}), mk(Kind::DISTINCT, {i, j}),
      mk(Kind::EQUAL, {mk(Kind::SELECT, {a, i}), mk(Kind::SELECT, {b, i})}),
      mk(Kind::EQUAL, {mk(Kind::SELECT, {a, j}), mk(Kind::SELECT, {b, j})})};
  PassElimUninterpreted un(env(), &d_mgr);
  std::vector<Node> after = run(un, as);
  // One bit would do for i and j alone, but then they would be the whole index range, a and b
  // would agree on all of it, and the satisfiable input would become unsatisfiable.
  EXPECT_EQ(after[1][0].type(), d_nm.mk_bv_type(2));
  // Constant arrays are made over the converted sort.
  Node c = d_nm.mk_const(arr_sort);
  Node k = d_nm.mk_const_array(arr_sort, d_nm.mk_value(true));
  PassElimUninterpreted un2(env(), &d_mgr);
  std::vector<Node> after2 = run(un2, {mk(Kind::EQUAL, {c, k})});
  EXPECT_EQ(after2[0][1].kind(), Kind::CONST_ARRAY);
  EXPECT_EQ(after2[0][1].type(), after2[0][0].type());
  EXPECT_TRUE(after2[0][1].type().array_index().is_bv());
}

TEST_F(ElimUninterpretedTest, WindowsItCannotConvertStayAsTheyAre)
{
  Node x = uconst(), y = uconst();
  Node v = d_nm.mk_var(d_sort);
  Node eq = mk(Kind::EQUAL, {x, y});
  // In the binder case eq could be converted on its own, but one assertion the pass cannot handle
  // keeps the whole window as it is.
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
  } cases[] = {
      {"binder", {eq, mk(Kind::FORALL, {v, mk(Kind::EQUAL, {v, x})})}},
      {"value", {mk(Kind::EQUAL, {x, d_nm.mk_value(d_sort, "@u1")})}},
      {"no uninterpreted sort", {mk(Kind::EQUAL, {bv(2), val(2, 1)})}},
  };
  for (const Case& c : cases)
  {
    PassElimUninterpreted un(env(), &d_mgr);
    uint64_t before = num_substs();
    EXPECT_EQ(run(un, c.assertions), c.assertions) << c.name;
    EXPECT_EQ(num_substs(), before) << c.name;
  }

  // A sort converted by an earlier call, until its level is popped.
  PassElimUninterpreted un(env(), &d_mgr);
  // The conversion below is recorded at this level, so the pop further down undoes it.
  d_mgr.push();
  EXPECT_NE(run(un, {eq}), std::vector<Node>{eq});
  Node z = uconst();
  Node eq2 = mk(Kind::EQUAL, {z, x});
  // The first window had two constants, for which one bit is enough; z is a third, and one bit
  // cannot keep three apart.
  EXPECT_EQ(run(un, {eq2}), std::vector<Node>{eq2});
  d_mgr.pop();
  EXPECT_NE(run(un, {eq2}), std::vector<Node>{eq2});
}

}  // namespace
}  // namespace vorx::preprocess::test
