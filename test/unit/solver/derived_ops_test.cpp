// Kinds that reach the bit-blaster only through the rewriter's
// eliminations: the rewritten term, decided by bit-blasting, against
// bit-vector arithmetic on the original operator.

#include <vector>

#include "bv_solver_fixture.h"
#include "common/oracle.h"
#include "rewrite/rewriter.h"
#include "util/rng.h"

namespace vorx::test {

using node::Kind;

namespace {

constexpr Kind s_binary[] = {
    Kind::DISTINCT, Kind::BV_SUB,   Kind::BV_OR,    Kind::BV_NAND,
    Kind::BV_NOR,   Kind::BV_XNOR,  Kind::BV_ROL,   Kind::BV_ROR,
    Kind::BV_SDIV,  Kind::BV_SREM,  Kind::BV_SMOD,  Kind::BV_ULE,
    Kind::BV_UGT,   Kind::BV_UGE,   Kind::BV_SLE,   Kind::BV_SGT,
    Kind::BV_SGE,   Kind::BV_UADDO, Kind::BV_USUBO, Kind::BV_UMULO,
    Kind::BV_SADDO, Kind::BV_SSUBO, Kind::BV_SMULO, Kind::BV_SDIVO,
};

constexpr Kind s_unary[] = {Kind::BV_NEG,   Kind::BV_INC,    Kind::BV_DEC,
                            Kind::BV_NEGO,  Kind::BV_REDAND, Kind::BV_REDOR,
                            Kind::BV_REDXOR};

struct Indexed
{
  Kind kind;
  uint64_t index;
};
constexpr Indexed s_indexed[] = {
    {Kind::BV_SIGN_EXTEND, 2}, {Kind::BV_ZERO_EXTEND, 3}, {Kind::BV_ROLI, 1},
    {Kind::BV_RORI, 3},        {Kind::BV_REPEAT, 2},
};

}  // namespace

// Each operator term is tied once to a result constant by a permanent assertion. The samples then
// fix only x and y on a pushed level, so one encoding serves them all and each pop frees the
// inputs again.
class DerivedOpsTest : public BvSolverTest
{
 protected:
  /** Ties the rewritten `term` to a fresh constant for good. */
  void observe(const Node& term)
  {
    Node r = d_nm.mk_const(term.type());
    assert_permanent(d_env->rewriter().rewrite(eq(term, r)));
    // The original term is stored, not the rewritten one, so the oracle evaluates the operator
    // that the rewriter eliminated.
    d_terms.push_back({term, r});
  }

  void check_all(uint64_t width, uint64_t samples)
  {
    Node x = bv_const(width), y = bv_const(width);
    d_terms.clear();
    for (Kind kind : s_binary) observe(mk(kind, {x, y}));
    for (Kind kind : s_unary) observe(mk(kind, {x}));
    for (const Indexed& i : s_indexed)
    {
      observe(d_nm.mk_node(i.kind, {x}, {i.index}));
    }
    // Zero samples means all pairs of inputs, 2^(2 * width) of them: 256 for width 4.
    uint64_t n = samples ? samples : uint64_t{1} << (2 * width);
    for (uint64_t i = 0; i < n; ++i)
    {
      BitVector a = samples ? BitVector(width, d_rng)
                            : BitVector::from_ui(width, i >> width);
      // In the exhaustive case the upper bits of i give a and the lower bits give b. For width 2,
      // i = 6 yields a = 1 and b = 2.
      BitVector b = samples
                        ? BitVector(width, d_rng)
                        : BitVector::from_ui(width, i & ((1u << width) - 1));
      bt().push();
      assert_scoped(eq(x, d_nm.mk_value(a)));
      assert_scoped(eq(y, d_nm.mk_value(b)));
      // The permanent equalities only name results, so fixing the inputs must always leave a
      // model.
      ASSERT_EQ(bv().solve(), Result::SAT);
      Assignment fixed{{x, a}, {y, b}};
      for (const auto& [term, r] : d_terms)
      {
        EXPECT_EQ(to_bv(bv().value(r)), evaluate(term, fixed))
            << term << " on " << a.str() << " " << b.str();
      }
      bt().pop();
    }
  }

  RNG d_rng{11};
  std::vector<std::pair<Node, Node>> d_terms;
};

TEST_F(DerivedOpsTest, ExhaustiveWidthsOneToFour)
{
  for (uint64_t width = 1; width <= 4; ++width)
  {
    // A fresh context drops the equalities of the previous width.
    reset(option::Options());
    check_all(width, 0);
  }
}

TEST_F(DerivedOpsTest, RandomWidthsFiveAndEight)
{
  check_all(5, 40);
  // No reset comes before this call, so the equalities for width 5 stay asserted. They concern
  // other constants and do not restrict these.
  check_all(8, 40);
}

TEST_F(DerivedOpsTest, BooleanConnectives)
{
  Node p = bool_const(), q = bool_const();
  Node terms[] = {mk(Kind::IMPLIES, {p, q}), mk(Kind::XOR, {p, q}),
                  mk(Kind::DISTINCT, {p, q})};
  std::vector<Node> rs;
  for (const Node& t : terms)
  {
    rs.push_back(bool_const());
    assert_permanent(d_env->rewriter().rewrite(eq(t, rs.back())));
  }
  for (uint64_t i = 0; i < 4; ++i)
  {
    // The two bits of i run through the truth table: i = 2 makes p true and q false. The oracle
    // takes Booleans as 1-bit vectors.
    BitVector a = BitVector::from_ui(1, i >> 1),
              b = BitVector::from_ui(1, i & 1);
    bt().push();
    assert_scoped(eq(p, d_nm.mk_value(a.is_true())));
    assert_scoped(eq(q, d_nm.mk_value(b.is_true())));
    ASSERT_EQ(bv().solve(), Result::SAT);
    for (size_t k = 0; k < rs.size(); ++k)
    {
      EXPECT_EQ(to_bv(bv().value(rs[k])), evaluate(terms[k], {{p, a}, {q, b}}))
          << terms[k];
    }
    bt().pop();
  }
}

}  // namespace vorx::test
