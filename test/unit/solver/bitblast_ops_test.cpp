// Every circuit the term bit-blaster reaches, against bit-vector
// arithmetic: operands fixed by assumptions, the model value of the term
// compared with the evaluated operator, the model substituted back.

#include <functional>
#include <unordered_map>
#include <vector>

#include "bv_solver_fixture.h"
#include "common/oracle.h"
#include "util/rng.h"

namespace vorx::test {

using node::Kind;

namespace {

// Binary operators over two bit-vector operands of one width.
constexpr Kind s_binary_bv[] = {
    Kind::BV_ADD, Kind::BV_AND,  Kind::BV_ASHR, Kind::BV_COMP, Kind::BV_CONCAT,
    Kind::BV_MUL, Kind::BV_SHL,  Kind::BV_SHR,  Kind::BV_SLT,  Kind::BV_UDIV,
    Kind::BV_ULT, Kind::BV_UREM, Kind::BV_XOR,  Kind::EQUAL,
};

}  // namespace

class BitblastOpsTest : public BvSolverTest
{
 protected:
  /**
   * Asserts `operands` = `values` under a push, solves, and checks the model
   * value of `term` against its evaluation, then pops.
   */
  void check(const Node& term, const std::vector<Node>& operands,
             const std::vector<BitVector>& values)
  {
    bt().push();
    Assignment fixed;
    for (size_t i = 0; i < operands.size(); ++i)
    {
      assert_scoped(eq(operands[i], d_nm.mk_value(values[i])));
      fixed.emplace(operands[i], values[i]);
    }
    ASSERT_EQ(bv().solve(), Result::SAT) << term;
    Assignment model;
    for (const Node& op : operands)
    {
      model.emplace(op, to_bv(bv().value(op)));
    }
    BitVector expected = evaluate(term, fixed);
    EXPECT_EQ(to_bv(bv().value(term)), expected)
        << term << " on " << values[0].str() << " "
        << (values.size() > 1 ? values[1].str() : "");
    EXPECT_EQ(evaluate(term, model), expected) << term;
    EXPECT_EQ(to_bv(bv().value(d_observers.at(term))), expected) << term;
    bt().pop();
  }

  /**
   * Ties `term` to a fresh constant for good, so its gates reach the SAT
   * solver (gates that never do read as false).
   */
  void observe(const Node& term)
  {
    Node r = d_nm.mk_const(term.type());
    assert_permanent(eq(term, r));
    d_observers.emplace(term, r);
  }

  /** Every pair of operand values at `width`, or `samples` random pairs. */
  void for_pairs(
      uint64_t width, uint64_t samples,
      const std::function<void(const BitVector&, const BitVector&)>& f)
  {
    if (samples == 0)
    {
      for (uint64_t a = 0; a < (1u << width); ++a)
      {
        for (uint64_t b = 0; b < (1u << width); ++b)
        {
          f(BitVector::from_ui(width, a), BitVector::from_ui(width, b));
        }
      }
      return;
    }
    for (uint64_t i = 0; i < samples; ++i)
    {
      f(BitVector(width, d_rng), BitVector(width, d_rng));
    }
  }

  void check_binary(Kind kind, uint64_t width, uint64_t samples)
  {
    Node x = bv_const(width), y = bv_const(width);
    Node term = mk(kind, {x, y});
    // The term is registered once; every pair only adds assumptions.
    observe(term);
    for_pairs(width, samples, [&](const BitVector& a, const BitVector& b) {
      check(term, {x, y}, {a, b});
    });
  }

  void check_all(uint64_t width, uint64_t samples)
  {
    for (Kind kind : s_binary_bv)
    {
      SCOPED_TRACE(testing::Message() << kind << " width " << width);
      check_binary(kind, width, samples);
    }
    Node x = bv_const(width), y = bv_const(width), c = bool_const();
    Node unary[] = {mk(Kind::BV_NOT, {x}), mk(Kind::BV_MUL, {x, x})};
    Node ite = mk(Kind::ITE, {c, x, y});
    std::vector<Node> extracts;
    for (uint64_t hi = 0; hi < width; ++hi)
    {
      for (uint64_t lo = 0; lo <= hi; ++lo)
      {
        extracts.push_back(d_nm.mk_node(Kind::BV_EXTRACT, {x}, {hi, lo}));
      }
    }
    for (const Node& t : unary) observe(t);
    for (const Node& t : extracts) observe(t);
    observe(ite);
    for_pairs(width, samples, [&](const BitVector& a, const BitVector& b) {
      for (const Node& t : unary) check(t, {x}, {a});
      for (const Node& t : extracts) check(t, {x}, {a});
      check(ite, {c, x, y}, {BitVector::from_ui(1, b.lsb()), a, b});
    });
  }

  RNG d_rng{42};
  std::unordered_map<Node, Node> d_observers;
};

TEST_F(BitblastOpsTest, ExhaustiveWidthsOneToFour)
{
  for (uint64_t width = 1; width <= 4; ++width)
  {
    check_all(width, 0);
  }
}

TEST_F(BitblastOpsTest, RandomWidthsFiveAndEight)
{
  check_all(5, 40);
  check_all(8, 40);
}

TEST_F(BitblastOpsTest, BooleanConnectives)
{
  Node p = bool_const(), q = bool_const();
  Node terms[] = {mk(Kind::AND, {p, q}), mk(Kind::OR, {p, q}), lnot(p),
                  eq(p, q), mk(Kind::ITE, {p, q, lnot(q)})};
  for (const Node& t : terms)
  {
    observe(t);
  }
  for (uint64_t a = 0; a < 2; ++a)
  {
    for (uint64_t b = 0; b < 2; ++b)
    {
      for (const Node& t : terms)
      {
        check(t, {p, q}, {BitVector::from_ui(1, a), BitVector::from_ui(1, b)});
      }
    }
  }
}

TEST_F(BitblastOpsTest, TermsOverValuesOnly)
{
  // Whole terms over values fold to constant bits, read back without the
  // SAT solver ever seeing them.
  const uint64_t width = 3;
  std::vector<Node> terms;
  for (Kind kind : s_binary_bv)
  {
    for (uint64_t a = 0; a < 8; a += 3)
    {
      for (uint64_t b = 0; b < 8; b += 2)
      {
        terms.push_back(mk(kind, {bv_value(width, a), bv_value(width, b)}));
      }
    }
  }
  Node z = bool_const();
  for (const Node& t : terms)
  {
    assert_permanent(mk(Kind::OR, {eq(t, t), z}));
  }
  ASSERT_EQ(bv().solve(), Result::SAT);
  for (const Node& t : terms)
  {
    EXPECT_EQ(to_bv(bv().value(t)), evaluate(t, {})) << t;
  }
}

}  // namespace vorx::test
