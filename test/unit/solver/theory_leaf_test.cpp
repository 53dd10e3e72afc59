// Which solver claims a term: the leaf tests of the four theory solvers and
// of the bit-vector layer, over a term of every kind that any of them claims
// and the near misses around them, against the claims written out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "bv/bitvector.h"
#include "node/node_test_fixture.h"
#include "solver/array/array_solver.h"
#include "solver/bv/bv_solver.h"
#include "solver/fp/fp_solver.h"
#include "solver/fun/fun_solver.h"
#include "solver/quant/quant_solver.h"

namespace vorx::test {

using node::Kind;

namespace {

// Expected answers for one term. Cases fill it by position, so the order array, fun, quant, fp, bv
// must match the braces in the constants and the table.
struct Claims
{
  bool array, fun, quant, fp, bv;
};

constexpr Claims s_none{false, false, false, false, false};
constexpr Claims s_bv_only{false, false, false, false, true};
// In this and the two constants below, the theory's claim comes together with the bit-vector
// layer's: the same term is a leaf for both.
constexpr Claims s_array{true, false, false, false, true};
constexpr Claims s_fun{false, true, false, false, true};
constexpr Claims s_fp{false, false, false, true, true};

}  // namespace

class TheoryLeafTest : public NodeTest
{
 protected:
  // Indices are empty unless given, so only indexed kinds such as FP_TO_SBV with {8} need to pass
  // them.
  Node mk(Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }
};

TEST_F(TheoryLeafTest, EachTermHasTheClaimsOfItsKindAndSorts)
{
  // Second constants of these sorts, so that the equalities below have two different sides.
  Node a2 = d_nm.mk_const(d_arr, "a2");
  Node g2 = d_nm.mk_const(d_fun, "g2");
  Node u2 = d_nm.mk_const(d_sort, "u2");
  Node r2 = d_nm.mk_const(d_rm, "r2");
  Node body = mk(Kind::EQUAL, {v, x});
  struct Case
  {
    Node term;
    Claims claims;
  };
  // EQUAL alone does not settle the claim; the sort of its operands does: s_none over x and y or
  // b1 and b2, but s_array over a and a2. Among the floating-point kinds, FP_LEQ and FP_LT are
  // claimed while FP_GEQ and FP_GT are not, and FP_TO_SBV is claimed while FP_ADD, FP_ABS and
  // FP_MIN are not.
  const std::vector<Case> cases = {
      {x, s_bv_only},
      {d_nm.mk_value(BitVector::from_ui(8, 5)), s_bv_only},
      {d_nm.mk_value(true), s_bv_only},
      {a, s_bv_only},
      {f1, s_bv_only},
      {v, s_none},
      {mk(Kind::BV_ADD, {x, y}), s_none},
      {mk(Kind::AND, {b1, b2}), s_none},
      {mk(Kind::ITE, {b1, x, y}), s_none},
      {mk(Kind::EQUAL, {x, y}), s_none},
      {mk(Kind::EQUAL, {b1, b2}), s_none},
      {mk(Kind::EQUAL, {f1, f2}), s_fp},
      {mk(Kind::EQUAL, {r, r2}), s_fp},
      {mk(Kind::EQUAL, {a, a2}), s_array},
      {mk(Kind::EQUAL, {g, g2}), s_fun},
      {mk(Kind::EQUAL, {u, u2}), s_fun},
      {mk(Kind::SELECT, {a, x}), s_array},
      // A store is array-sorted: the bit-vector layer never meets one.
      {mk(Kind::STORE, {a, x, w}), {true, false, false, false, false}},
      {d_nm.mk_const_array(d_arr, w), s_none},
      {mk(Kind::APPLY, {g, x, b1}), s_fun},
      {mk(Kind::LAMBDA, {v, x}), s_none},
      {mk(Kind::FORALL, {v, body}), {false, false, true, false, true}},
      // Rewriting eliminates it; the quantifier solver never claims it.
      {mk(Kind::EXISTS, {v, body}), s_bv_only},
      {mk(Kind::FP_EQUAL, {f1, f2}), s_fp},
      {mk(Kind::FP_LEQ, {f1, f2}), s_fp},
      {mk(Kind::FP_LT, {f1, f2}), s_fp},
      {mk(Kind::FP_GEQ, {f1, f2}), s_none},
      {mk(Kind::FP_GT, {f1, f2}), s_none},
      {mk(Kind::FP_IS_INF, {f1}), s_fp},
      {mk(Kind::FP_IS_NAN, {f1}), s_fp},
      {mk(Kind::FP_IS_NEG, {f1}), s_fp},
      {mk(Kind::FP_IS_NORMAL, {f1}), s_fp},
      {mk(Kind::FP_IS_POS, {f1}), s_fp},
      {mk(Kind::FP_IS_SUBNORMAL, {f1}), s_fp},
      {mk(Kind::FP_IS_ZERO, {f1}), s_fp},
      {mk(Kind::FP_TO_SBV, {r, f1}, {8}), s_fp},
      {mk(Kind::FP_TO_UBV, {r, f1}, {8}), s_fp},
      {mk(Kind::FP_ADD, {r, f1, f2}), s_none},
      {mk(Kind::FP_ABS, {f1}), s_none},
      {mk(Kind::FP_MIN, {f1, f2}), s_none},
      {mk(Kind::FP_TO_FP_FROM_SBV, {r, w}, {8, 24}), s_none},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.term.kind());
    // Each term is put to all five tests, so a claim by the wrong solver fails just as a missing
    // one does. The tests are static and need no solver object.
    EXPECT_EQ(array::ArraySolver::is_theory_leaf(c.term), c.claims.array);
    EXPECT_EQ(fun::FunSolver::is_theory_leaf(c.term), c.claims.fun);
    EXPECT_EQ(quant::QuantSolver::is_theory_leaf(c.term), c.claims.quant);
    EXPECT_EQ(fp::FpSolver::is_theory_leaf(c.term), c.claims.fp);
    EXPECT_EQ(bv::BvSolver::is_leaf(c.term), c.claims.bv);
  }
}

}  // namespace vorx::test
