// Constant evaluation: the evaluation rules against the oracle's BitVector
// semantics, the bottom-up eval with its cache, and the Evaluator.
#include "rewrite/evaluator.h"
#include "rewrite_test_util.h"
#include "util/error.h"
#include "util/statistics.h"

namespace vorx::test {
namespace {

using node::Kind;

// One kind to evaluate. The operand count chooses between one and two value operands, and the
// indices must be valid at each width from 1 to 4, as the table applies them unchanged.
struct EvalCase
{
  Kind kind;
  size_t arity;
  std::vector<uint64_t> indices;
};

class EvalTest : public RewriteFixture
{
 protected:
  // Reads a counter from a snapshot of the statistics as text. A name not registered gives an
  // empty string instead of an error, so a test can tell a missing counter from one that holds a
  // number.
  std::string stat(const std::string& name)
  {
    auto stats = d_env.statistics().get();
    auto it = stats.find(name);
    return it == stats.end() ? "" : it->second;
  }
};

TEST_F(EvalTest, BitVectorKindsAgreeWithOracleExhaustively)
{
  // Covers kinds that rewriting keeps, such as BV_AND, as well as the eliminated ones, since eval
  // folds them directly. BV_EXTRACT takes bit 0 because that exists at every width, and the
  // rotation by 5 exceeds all widths tried: at width 4 it equals 1.
  const EvalCase cases[] = {
      {Kind::BV_ADD, 2, {}},          {Kind::BV_AND, 2, {}},
      {Kind::BV_ASHR, 2, {}},         {Kind::BV_COMP, 2, {}},
      {Kind::BV_CONCAT, 2, {}},       {Kind::BV_DEC, 1, {}},
      {Kind::BV_EXTRACT, 1, {0, 0}},  {Kind::BV_INC, 1, {}},
      {Kind::BV_MUL, 2, {}},          {Kind::BV_NAND, 2, {}},
      {Kind::BV_NEGO, 1, {}},         {Kind::BV_NEG, 1, {}},
      {Kind::BV_NOR, 2, {}},          {Kind::BV_NOT, 1, {}},
      {Kind::BV_OR, 2, {}},           {Kind::BV_REDAND, 1, {}},
      {Kind::BV_REDOR, 1, {}},        {Kind::BV_REDXOR, 1, {}},
      {Kind::BV_REPEAT, 1, {2}},      {Kind::BV_ROLI, 1, {5}},
      {Kind::BV_ROL, 2, {}},          {Kind::BV_RORI, 1, {3}},
      {Kind::BV_ROR, 2, {}},          {Kind::BV_SADDO, 2, {}},
      {Kind::BV_SDIVO, 2, {}},        {Kind::BV_SDIV, 2, {}},
      {Kind::BV_SGE, 2, {}},          {Kind::BV_SGT, 2, {}},
      {Kind::BV_SHL, 2, {}},          {Kind::BV_SHR, 2, {}},
      {Kind::BV_SIGN_EXTEND, 1, {2}}, {Kind::BV_SLE, 2, {}},
      {Kind::BV_SLT, 2, {}},          {Kind::BV_SMOD, 2, {}},
      {Kind::BV_SMULO, 2, {}},        {Kind::BV_SREM, 2, {}},
      {Kind::BV_SSUBO, 2, {}},        {Kind::BV_SUB, 2, {}},
      {Kind::BV_UADDO, 2, {}},        {Kind::BV_UDIV, 2, {}},
      {Kind::BV_UGE, 2, {}},          {Kind::BV_UGT, 2, {}},
      {Kind::BV_ULE, 2, {}},          {Kind::BV_ULT, 2, {}},
      {Kind::BV_UMULO, 2, {}},        {Kind::BV_UREM, 2, {}},
      {Kind::BV_USUBO, 2, {}},        {Kind::BV_XNOR, 2, {}},
      {Kind::BV_XOR, 2, {}},          {Kind::BV_ZERO_EXTEND, 1, {1}},
  };
  Rewriter rw(d_env, 2);
  Oracle oracle(d_nm);
  for (const EvalCase& c : cases)
  {
    for (uint64_t w = 1; w <= 4; ++w)
    {
      // The four widths give 4 + 16 + 64 + 256 = 340 operand pairs per kind. Unary kinds ignore b
      // and repeat each a.
      for (uint64_t a = 0; a < (1u << w); ++a)
        for (uint64_t b = 0; b < (1u << w); ++b)
        {
          std::vector<Node> args{bv_value(w, a)};
          if (c.arity == 2) args.push_back(bv_value(w, b));
          Node term = d_nm.mk_node(c.kind, args, c.indices);
          Node res = rw.eval(term);
          ASSERT_TRUE(res.is_value()) << term;
          ASSERT_EQ(res, oracle.value(term, {})) << term;
        }
    }
  }
}

TEST_F(EvalTest, BooleanAndCoreKinds)
{
  Rewriter rw(d_env, 2);
  Oracle oracle(d_nm);
  for (bool a : {false, true})
    for (bool b : {false, true})
    {
      Node va = d_nm.mk_value(a);
      Node vb = d_nm.mk_value(b);
      for (Kind k : {Kind::AND, Kind::OR, Kind::IMPLIES, Kind::XOR, Kind::EQUAL,
                     Kind::DISTINCT})
      {
        Node term = d_nm.mk_node(k, {va, vb});
        EXPECT_EQ(rw.eval(term), oracle.value(term, {})) << term;
      }
      Node neg = d_nm.mk_node(Kind::NOT, {va});
      EXPECT_EQ(rw.eval(neg), d_nm.mk_value(!a));
    }
  // distinct compares every pair, not only the first two
  Node d = d_nm.mk_node(Kind::DISTINCT,
                        {bv_value(2, 1), bv_value(2, 2), bv_value(2, 1)});
  // The equal operands are the first and the third, so comparing only neighbours would wrongly
  // answer true.
  EXPECT_EQ(rw.eval(d), d_nm.mk_value(false));
  EXPECT_EQ(rw.rewrite(d), d_nm.mk_value(false));
  Node d3 = d_nm.mk_node(Kind::DISTINCT,
                         {bv_value(2, 1), bv_value(2, 2), bv_value(2, 3)});
  EXPECT_EQ(rw.eval(d3), d_nm.mk_value(true));
}

TEST_F(EvalTest, PartialEvaluation)
{
  Rewriter rw(d_env, 2);
  Node x = bv_const(2);
  Node y = bv_const(2);
  Node one = bv_value(2, 1);
  // Folds to 2 on its own. Each term below that contains it must come back with that child
  // replaced, even where the parent cannot be folded.
  Node inner = d_nm.mk_node(Kind::BV_ADD, {one, one});
  Node term = d_nm.mk_node(Kind::BV_ADD, {x, inner});
  EXPECT_EQ(rw.eval(term), d_nm.mk_node(Kind::BV_ADD, {x, bv_value(2, 2)}));
  EXPECT_EQ(rw.eval(x), x);
  EXPECT_EQ(rw.eval(one), one);
  // the selected branch need not be a value
  Node t = d_nm.mk_value(true);
  // A constant condition is enough to pick a branch, so x is returned as it is. With the symbolic
  // condition c further down, the ITE stays and just its branch is folded.
  EXPECT_EQ(rw.eval(d_nm.mk_node(Kind::ITE, {t, x, y})), x);
  Node c = bool_const();
  Node ite = d_nm.mk_node(Kind::ITE, {c, inner, y});
  EXPECT_EQ(rw.eval(ite), d_nm.mk_node(Kind::ITE, {c, bv_value(2, 2), y}));
  // a kind without an evaluation rule is rebuilt, never null
  Node arr =
      d_nm.mk_const(d_nm.mk_array_type(d_nm.mk_bv_type(2), d_nm.mk_bv_type(2)));
  Node sel = d_nm.mk_node(Kind::SELECT, {arr, inner});
  EXPECT_EQ(rw.eval(sel), d_nm.mk_node(Kind::SELECT, {arr, bv_value(2, 2)}));
}

TEST_F(EvalTest, SpecialValues)
{
  Rewriter rw(d_env, 2);
  // Keeps the binary cases short; unary and indexed kinds are built in full below.
  auto eval2 = [&](Kind k, const Node& a, const Node& b) {
    return rw.eval(d_nm.mk_node(k, {a, b}));
  };
  // Division by zero is defined for bit-vectors: the quotient is all ones (15) and the remainder
  // is the dividend (5).
  EXPECT_EQ(eval2(Kind::BV_UDIV, bv_value(4, 5), bv_value(4, 0)),
            bv_value(4, 15));
  EXPECT_EQ(eval2(Kind::BV_UREM, bv_value(4, 5), bv_value(4, 0)),
            bv_value(4, 5));
  // 10 is 1010; bits 3 to 1 are 101, which is 5.
  EXPECT_EQ(rw.eval(d_nm.mk_node(Kind::BV_EXTRACT, {bv_value(4, 10)}, {3, 1})),
            bv_value(3, 5));
  Node c = bv_value(4, 7);
  // BV_COMP yields a bit-vector of width 1, not a Boolean, so equal operands give #b1 and not
  // true.
  EXPECT_EQ(eval2(Kind::BV_COMP, c, c), bv_value(1, 1));
  // In four signed bits this is -8 and all ones is -1. The quotient 8 lies outside -8..7, so the
  // overflow predicates are true and BV_SDIV wraps back to -8.
  Node min = bv_value(4, 8);
  Node ones = bv_value(4, 15);
  EXPECT_EQ(eval2(Kind::BV_SDIVO, min, ones), d_nm.mk_value(true));
  EXPECT_EQ(rw.eval(d_nm.mk_node(Kind::BV_NEGO, {min})), d_nm.mk_value(true));
  EXPECT_EQ(eval2(Kind::BV_SDIV, min, ones), min);
}

TEST_F(EvalTest, StatisticsAndCache)
{
  Rewriter rw(d_env, 2);
  // (3 - 1) * 5 = 10. Two nodes need a rule, the subtraction and the multiplication, and that is
  // where the count of 2 comes from.
  Node term = d_nm.mk_node(
      Kind::BV_MUL,
      {d_nm.mk_node(Kind::BV_SUB, {bv_value(4, 3), bv_value(4, 1)}),
       bv_value(4, 5)});
  EXPECT_EQ(rw.eval(term), bv_value(4, 10));
  // The exact count relies on the fixture being new for this test, so no earlier evaluation has
  // been added to it.
  EXPECT_EQ(stat("rewriter::num_evals"), "2");
  EXPECT_EQ(stat("rewriter::eval::BV_SUB_EVAL"), "1");
  EXPECT_EQ(stat("rewriter::eval::BV_MUL_EVAL"), "1");
  // The second call is answered from the cache, so the counter stays at 2.
  EXPECT_EQ(rw.eval(term), bv_value(4, 10));
  EXPECT_EQ(stat("rewriter::num_evals"), "2");
  // evaluation and rewriting keep separate caches
  EXPECT_EQ(rw.rewrite(term), bv_value(4, 10));
  EXPECT_EQ(stat("rewriter::num_evals"), "2");
  EXPECT_NE(stat("rewriter::rewrite::BV_MUL_EVAL"), "");
  // Drops the cached results but not the counters: both nodes are evaluated again and the total
  // goes from 2 to 4.
  rw.clear_cache();
  EXPECT_EQ(rw.eval(term), bv_value(4, 10));
  EXPECT_EQ(stat("rewriter::num_evals"), "4");
}

TEST_F(EvalTest, EvaluatorFoldsEqualityAndRefusesOtherKinds)
{
  Node a = bv_value(4, 3);
  Node b = bv_value(4, 4);
  EXPECT_EQ(Evaluator::evaluate(d_nm, Kind::EQUAL, {a, a}, {}),
            d_nm.mk_value(true));
  EXPECT_EQ(Evaluator::evaluate(d_nm, Kind::EQUAL, {a, b}, {}),
            d_nm.mk_value(false));
  // rw.eval does fold BV_ADD, as the exhaustive test shows, but that rule does not go through
  // Evaluator, which throws for a kind it does not handle.
  EXPECT_THROW(Evaluator::evaluate(d_nm, Kind::BV_ADD, {a, b}, {}), Error);
}

}  // namespace
}  // namespace vorx::test
