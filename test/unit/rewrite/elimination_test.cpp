// Soundness of the eliminations: the term before and after rewriting has the
// same value under every assignment at widths 1 to 4 (and random ones at 8
// and 64), and the result holds no eliminated kind.
#include <random>

#include "rewrite/rewrites_bv_derived.h"
#include "rewrite_test_util.h"
#include "util/error.h"

namespace vorx::test {
namespace {

using node::Kind;

// One row of the table that drives both check helpers: they build the operands to suit the arity
// and pass the indices to mk_node unchanged. A new elimination needs only a new row to be tested
// at each width, symbolically and over values.
struct ElimCase
{
  Kind kind;
  // The helpers compare this with 2 only, so any other number gives a term with the single operand
  // x.
  size_t arity;
  std::vector<uint64_t> indices;
};

const std::vector<ElimCase>&
bv_cases()
{
  // Built once, on the first call, so the returned reference stays valid. The rotation indices
  // include whole turns and more: 9 is a full rotation at width 3 and index 1 at width 8, while
  // UINT64_MAX would expose arithmetic that overflows before the index is reduced. BV_REPEAT has
  // no row with count 0, because rewriting that throws; it has a test of its own.
  static const std::vector<ElimCase> s_cases = {
      {Kind::BV_DEC, 1, {}},          {Kind::BV_INC, 1, {}},
      {Kind::BV_NEG, 1, {}},          {Kind::BV_NEGO, 1, {}},
      {Kind::BV_REDAND, 1, {}},       {Kind::BV_REDOR, 1, {}},
      {Kind::BV_REDXOR, 1, {}},       {Kind::BV_REPEAT, 1, {1}},
      {Kind::BV_REPEAT, 1, {3}},      {Kind::BV_ROLI, 1, {0}},
      {Kind::BV_ROLI, 1, {1}},        {Kind::BV_ROLI, 1, {3}},
      {Kind::BV_ROLI, 1, {9}},        {Kind::BV_ROLI, 1, {UINT64_MAX}},
      {Kind::BV_RORI, 1, {0}},        {Kind::BV_RORI, 1, {1}},
      {Kind::BV_RORI, 1, {3}},        {Kind::BV_RORI, 1, {UINT64_MAX}},
      {Kind::BV_SIGN_EXTEND, 1, {0}}, {Kind::BV_SIGN_EXTEND, 1, {2}},
      {Kind::BV_ZERO_EXTEND, 1, {0}}, {Kind::BV_ZERO_EXTEND, 1, {3}},
      {Kind::BV_COMP, 2, {}},         {Kind::BV_NAND, 2, {}},
      {Kind::BV_NOR, 2, {}},          {Kind::BV_OR, 2, {}},
      {Kind::BV_XNOR, 2, {}},         {Kind::BV_SUB, 2, {}},
      {Kind::BV_ROL, 2, {}},          {Kind::BV_ROR, 2, {}},
      {Kind::BV_SDIV, 2, {}},         {Kind::BV_SREM, 2, {}},
      {Kind::BV_SMOD, 2, {}},         {Kind::BV_SADDO, 2, {}},
      {Kind::BV_SDIVO, 2, {}},        {Kind::BV_SMULO, 2, {}},
      {Kind::BV_SSUBO, 2, {}},        {Kind::BV_UADDO, 2, {}},
      {Kind::BV_UMULO, 2, {}},        {Kind::BV_USUBO, 2, {}},
      {Kind::BV_SGE, 2, {}},          {Kind::BV_SGT, 2, {}},
      {Kind::BV_SLE, 2, {}},          {Kind::BV_UGE, 2, {}},
      {Kind::BV_UGT, 2, {}},          {Kind::BV_ULE, 2, {}},
  };
  return s_cases;
}

class EliminationTest : public RewriteFixture
{
 protected:
  /** Every pair of operand values at width w: all of them, or random ones. */
  std::vector<std::pair<uint64_t, uint64_t>> operand_values(uint64_t w)
  {
    std::vector<std::pair<uint64_t, uint64_t>> res;
    if (w <= 4)
    {
      // Width 4 gives 16 * 16 = 256 pairs. Unary cases use the same list and ignore b, so they
      // meet each a several times.
      for (uint64_t a = 0; a < (1u << w); ++a)
        for (uint64_t b = 0; b < (1u << w); ++b) res.emplace_back(a, b);
      return res;
    }
    // Seeding with the width makes every call for that width return the same pairs, so the levels
    // are compared on equal input and a failure can be repeated.
    std::mt19937_64 rng(w);
    // the extremes of both signs first: that is where the division and
    // overflow cases differ
    const uint64_t mask = w == 64 ? UINT64_MAX : (uint64_t{1} << w) - 1;
    // The shift is at most 63 here, so unlike the mask this needs no special case at width 64. At
    // width 8 the mask is 255, min_signed is 128 (that is, -128) and min_signed - 1 is 127.
    const uint64_t min_signed = uint64_t{1} << (w - 1);
    // Crossing the list with itself yields 25 pairs, among them division by 0 and, at width 8,
    // (128, 255), which is -128 / -1, the one signed quotient that does not fit.
    const uint64_t special[] = {0, 1, mask, min_signed, min_signed - 1};
    for (uint64_t a : special)
      for (uint64_t b : special) res.emplace_back(a, b);
    for (int i = 0; i < 60; ++i) res.emplace_back(rng() & mask, rng() & mask);
    return res;
  }

  // Rewrites one symbolic term per level and only then puts in values, so a single result has to
  // hold for all operand pairs. A failing ASSERT leaves just this helper; the calling test carries
  // on with its next width.
  void check_sound(const ElimCase& c, uint64_t w)
  {
    Node x = bv_const(w);
    // Made for unary cases too, since the assignment below names both constants; a unary term
    // simply does not contain it.
    Node y = bv_const(w);
    std::vector<Node> args{x};
    if (c.arity == 2) args.push_back(y);
    Node term = d_nm.mk_node(c.kind, args, c.indices);
    Oracle oracle(d_nm);
    for (uint8_t level = 0; level <= 2; ++level)
    {
      // A new rewriter for each level, so that a result cached at one level cannot stand in for
      // another's.
      Rewriter rw(d_env, level);
      Node res = rw.rewrite(term);
      // EXPECT rather than ASSERT: a leftover kind is reported, and the values are still compared
      // afterwards.
      EXPECT_FALSE(contains_kind(res, eliminated_kinds()))
          << c.kind << " w=" << w << " level " << int(level) << ": " << res;
      for (const auto& [a, b] : operand_values(w))
      {
        std::unordered_map<Node, Node> assignment{{x, bv_value(w, a)},
                                                  {y, bv_value(w, b)}};
        ASSERT_EQ(oracle.value(term, assignment), oracle.value(res, assignment))
            << c.kind << " w=" << w << " level " << int(level) << " a=" << a
            << " b=" << b << ": " << res;
      }
    }
  }

  /** Over values, levels 1 and 2 fold the whole elimination to the value. */
  void check_folds(const ElimCase& c, uint64_t w)
  {
    Oracle oracle(d_nm);
    // Level 0 is left out because it keeps the shape an elimination produces, as
    // ShapesBeforeFurtherRewriting shows, and so need not end in a value.
    for (uint8_t level = 1; level <= 2; ++level)
    {
      Rewriter rw(d_env, level);
      for (const auto& [a, b] : operand_values(w))
      {
        // The operands are values inside the term itself, which is why the oracle gets an empty
        // assignment below.
        std::vector<Node> args{bv_value(w, a)};
        if (c.arity == 2) args.push_back(bv_value(w, b));
        Node term = d_nm.mk_node(c.kind, args, c.indices);
        Node res = rw.rewrite(term);
        // Checked before the comparison so that a term left unfolded is told apart from one folded
        // to the wrong value.
        ASSERT_TRUE(res.is_value()) << term << " -> " << res;
        ASSERT_EQ(res, oracle.value(term, {})) << term;
      }
    }
  }
};

TEST_F(EliminationTest, BitVectorEliminationsAreSound)
{
  for (const ElimCase& c : bv_cases())
  {
    // At width 1 the sign bit is the only bit, and at width 64 the operands fill the whole
    // uint64_t they are drawn from. Widths up to 4 are exhaustive.
    for (uint64_t w : {1, 2, 3, 4, 8, 64}) check_sound(c, w);
  }
}

TEST_F(EliminationTest, BitVectorEliminationsFoldOverValues)
{
  for (const ElimCase& c : bv_cases())
  {
    for (uint64_t w : {1, 3, 8, 64}) check_folds(c, w);
  }
}

// Ordinary rewriting of a narrow BV_UADDO takes the sum that is one bit wider (see
// ShapesBeforeFurtherRewriting), so the narrow forms are called directly here instead of through
// rw.rewrite.
TEST_F(EliminationTest, NarrowOverflowFormsAreSound)
{
  // The forms for the widest width, checked where every value can be tried:
  // against the predicate's own evaluation.
  using Narrow = Node (*)(Rewriter&, const Node&, const Node&);
  const struct
  {
    Kind kind;
    Narrow narrow;
    // Smallest width at which the form is tried; the loop skips narrower ones. For smulo_narrow
    // that leaves out width 1.
    uint64_t min_width;
  } cases[] = {
      {Kind::BV_UADDO, rewrite::uaddo_narrow, 1},
      {Kind::BV_UMULO, rewrite::umulo_narrow, 1},
      {Kind::BV_SMULO, rewrite::smulo_narrow, 2},
  };
  Oracle oracle(d_nm);
  for (const auto& c : cases)
  {
    for (uint64_t w : {1, 2, 3, 4, 8, 64})
    {
      if (w < c.min_width) continue;
      Node x = bv_const(w);
      Node y = bv_const(w);
      // Never rewritten: it is the reference that the narrow form has to agree with.
      Node term = d_nm.mk_node(c.kind, {x, y});
      for (uint8_t level = 0; level <= 2; ++level)
      {
        Rewriter rw(d_env, level);
        Node res = c.narrow(rw, x, y);
        for (const auto& [a, b] : operand_values(w))
        {
          std::unordered_map<Node, Node> assignment{{x, bv_value(w, a)},
                                                    {y, bv_value(w, b)}};
          ASSERT_EQ(oracle.value(term, assignment),
                    oracle.value(res, assignment))
              << c.kind << " w=" << w << " level " << int(level) << " a=" << a
              << " b=" << b << ": " << res;
        }
      }
    }
  }
}

// Looks at the structure of the results only and evaluates nothing. That the forms without a wider
// term have the right value is the concern of NarrowOverflowFormsAreSound, at widths where
// evaluation is cheap.
TEST_F(EliminationTest, OverflowAtTheWidestWidthMakesNoWiderTerm)
{
  // One bit more than the operands is no width here. (BV_NEGO and
  // BV_SDIVO, which never widen, build values of this width: slow.)
  const uint64_t w = BitVector::s_max_size;
  Node x = bv_const(w);
  Node y = bv_const(w);
  for (Kind kind : {Kind::BV_UADDO, Kind::BV_SADDO, Kind::BV_USUBO,
                    Kind::BV_SSUBO, Kind::BV_UMULO, Kind::BV_SMULO})
  {
    for (uint8_t level = 0; level <= 2; ++level)
    {
      Rewriter rw(d_env, level);
      Node res = rw.rewrite(d_nm.mk_node(kind, {x, y}));
      EXPECT_FALSE(contains_kind(res, eliminated_kinds()))
          << kind << " level " << int(level);
      EXPECT_FALSE(contains_node(res,
                                 [w](const Node& n) {
                                   // The type is asked first because the search also meets nodes
                                   // that are not bit-vectors, such as the Boolean result, for
                                   // which a size has no meaning.
                                   return n.type().is_bv()
                                          && n.type().bv_size() > w;
                                 }))
          << kind << " level " << int(level);
    }
  }
}

TEST_F(EliminationTest, BooleanEliminationsAreSound)
{
  Node p = bool_const();
  Node q = bool_const();
  Oracle oracle(d_nm);
  for (Kind kind : {Kind::IMPLIES, Kind::OR, Kind::XOR})
  {
    Node term = d_nm.mk_node(kind, {p, q});
    for (uint8_t level = 0; level <= 2; ++level)
    {
      Rewriter rw(d_env, level);
      Node res = rw.rewrite(term);
      EXPECT_FALSE(contains_kind(res, eliminated_kinds())) << res;
      for (bool a : {false, true})
        for (bool b : {false, true})
        {
          std::unordered_map<Node, Node> asg{{p, d_nm.mk_value(a)},
                                             {q, d_nm.mk_value(b)}};
          EXPECT_EQ(oracle.value(term, asg), oracle.value(res, asg))
              << kind << " level " << int(level);
        }
    }
  }
}

TEST_F(EliminationTest, DistinctEliminationIsSound)
{
  Oracle oracle(d_nm);
  for (uint64_t w : {1, 2})
  {
    // With three or more operands of width 1 two must be equal, so distinct is false throughout.
    // With four operands of width 2 it holds for 4! = 24 of the 256 assignments, so both outcomes
    // occur.
    for (size_t n : {2, 3, 4})
    {
      std::vector<Node> args;
      for (size_t i = 0; i < n; ++i) args.push_back(bv_const(w));
      Node term = d_nm.mk_node(Kind::DISTINCT, args);
      for (uint8_t level = 0; level <= 2; ++level)
      {
        Rewriter rw(d_env, level);
        Node res = rw.rewrite(term);
        EXPECT_FALSE(contains_kind(res, eliminated_kinds())) << res;
        // One number encodes a whole assignment, w bits per operand, so counting up to 2^(w * n)
        // visits each assignment once. The largest case is w = 2, n = 4 with 256.
        const uint64_t num = uint64_t{1} << (w * n);
        for (uint64_t bits = 0; bits < num; ++bits)
        {
          std::unordered_map<Node, Node> asg;
          for (size_t i = 0; i < n; ++i)
          {
            // Operand i takes bits i * w and up. With w = 2, bits = 9 (binary 1001) gives args[0]
            // = 1 and args[1] = 2.
            asg.emplace(args[i],
                        bv_value(w, (bits >> (i * w)) & ((1u << w) - 1)));
          }
          ASSERT_EQ(oracle.value(term, asg), oracle.value(res, asg))
              << "w=" << w << " n=" << n << " level " << int(level);
        }
      }
    }
  }
}

// Pins the exact nodes built at level 0, including operand order and nesting. A different but
// equivalent form fails here even though the soundness tests accept it, so these expectations must
// change together with the elimination.
TEST_F(EliminationTest, ShapesBeforeFurtherRewriting)
{
  Rewriter rw(d_env, 0);
  Node a = bv_const(8);
  Node a4 = bv_const(4);
  // Both bounds are inclusive, upper first: ext(a, 4, 0) is five bits wide.
  auto ext = [&](const Node& x, uint64_t u, uint64_t l) {
    return d_nm.mk_node(Kind::BV_EXTRACT, {x}, {u, l});
  };
  // (rotate_left[3] a) == (concat a[4:0] a[7:5]); index 9 is index 1
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_ROLI, {a}, {3})),
            d_nm.mk_node(Kind::BV_CONCAT, {ext(a, 4, 0), ext(a, 7, 5)}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_ROLI, {a}, {9})),
            d_nm.mk_node(Kind::BV_CONCAT, {ext(a, 6, 0), ext(a, 7, 7)}));
  // Rotating right by 3 moves the low three bits to the top: 3 bits followed by the remaining 5
  // make 8 again.
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_RORI, {a}, {3})),
            d_nm.mk_node(Kind::BV_CONCAT, {ext(a, 2, 0), ext(a, 7, 3)}));
  // 16 is two full turns of 8 bits, so the operand itself comes back, with no concat around it.
  // The next three cases are identities as well.
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_ROLI, {a}, {16})), a);
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_ZERO_EXTEND, {a}, {0})), a);
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_SIGN_EXTEND, {a}, {0})), a);
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_REPEAT, {a}, {1})), a);
  // Repetition nests to the left: three copies are ((a a) a), not (a (a a)).
  Node aa = d_nm.mk_node(Kind::BV_CONCAT, {a, a});
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_REPEAT, {a}, {3})),
            d_nm.mk_node(Kind::BV_CONCAT, {aa, a}));
  // (sign_extend[2] a4) == (concat (ite (= a4[3] #b1) #b11 #b00) a4)
  Node cond = d_nm.mk_node(Kind::EQUAL, {ext(a4, 3, 3), bv_value(1, 1)});
  // For a4 = 1010 the top bit is 1, so the prefix is 11 and the result 111010, which is still -6.
  Node sign = d_nm.mk_node(Kind::ITE, {cond, bv_value(2, 3), bv_value(2, 0)});
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_SIGN_EXTEND, {a4}, {2})),
            d_nm.mk_node(Kind::BV_CONCAT, {sign, a4}));
  // (bvuaddo a4 b4) == (= (s[4:4]) #b1), s the 5-bit sum
  Node b4 = bv_const(4);
  // The leading zero bit keeps the carry: 9 + 8 = 17 is 10001 in five bits, so bit 4 is set,
  // whereas four bits would hold just 0001.
  Node za = d_nm.mk_node(Kind::BV_CONCAT, {bv_value(1, 0), a4});
  Node zb = d_nm.mk_node(Kind::BV_CONCAT, {bv_value(1, 0), b4});
  Node sum = d_nm.mk_node(Kind::BV_ADD, {za, zb});
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_UADDO, {a4, b4})),
            d_nm.mk_node(Kind::EQUAL, {ext(sum, 4, 4), bv_value(1, 1)}));
  // width-1 signed division and remainder are bitwise
  Node a1 = bv_const(1);
  Node b1 = bv_const(1);
  // At width 1 the bit 1 means -1. The quotient is then 0 only for a = 0, b = 1; a zero divisor
  // gives 1 for either a. The remainder is a when b = 0 and otherwise 0.
  Node not_a = d_nm.mk_node(Kind::BV_NOT, {a1});
  Node not_b = d_nm.mk_node(Kind::BV_NOT, {b1});
  EXPECT_EQ(
      rw.rewrite(d_nm.mk_node(Kind::BV_SDIV, {a1, b1})),
      d_nm.mk_node(Kind::BV_NOT, {d_nm.mk_node(Kind::BV_AND, {not_a, b1})}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_SREM, {a1, b1})),
            d_nm.mk_node(Kind::BV_AND, {a1, not_b}));
  // (bvumulo a1 b1) is false
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::BV_UMULO, {a1, b1})),
            d_nm.mk_value(false));
}

TEST_F(EliminationTest, DistinctAndExistsShapes)
{
  Rewriter rw(d_env, 0);
  Node a = bv_const(4);
  Node b = bv_const(4);
  Node c = bv_const(4);
  auto diseq = [&](const Node& x, const Node& y) {
    return d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::EQUAL, {x, y})});
  };
  // The pairs come in the order (a, b), (a, c), (b, c) and the conjunction nests to the left. Two
  // operands leave a single disequality without any AND.
  Node left = d_nm.mk_node(Kind::AND, {diseq(a, b), diseq(a, c)});
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::DISTINCT, {a, b, c})),
            d_nm.mk_node(Kind::AND, {left, diseq(b, c)}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::DISTINCT, {a, b})), diseq(a, b));

  // A quantifier binds a variable, made with mk_var, not a constant as a, b and c are.
  Node x = d_nm.mk_var(d_nm.mk_bv_type(4));
  Node body = d_nm.mk_node(Kind::EQUAL, {x, a});
  Node not_body = d_nm.mk_node(Kind::NOT, {body});
  Node forall = d_nm.mk_node(Kind::FORALL, {x, not_body});
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::EXISTS, {x, body})),
            d_nm.mk_node(Kind::NOT, {forall}));
}

TEST_F(EliminationTest, RepeatCountZeroIsAnInternalError)
{
  Node a = bv_const(4);
  // Building the node succeeds; it is the rewrite that rejects the count.
  Node term = d_nm.mk_node(Kind::BV_REPEAT, {a}, {0});
  Rewriter rw(d_env, 0);
  EXPECT_THROW(rw.rewrite(term), Error);
  // the failed rewrite leaves the rewriter usable
  Node ok = d_nm.mk_node(Kind::BV_NEG, {a});
  EXPECT_FALSE(contains_kind(rw.rewrite(ok), eliminated_kinds()));
  // The second attempt must throw too, which shows that the first one left no entry behind to be
  // returned as a result.
  EXPECT_THROW(rw.rewrite(term), Error);
}

TEST_F(EliminationTest, FloatingPointEliminationShapes)
{
  Rewriter rw(d_env, 0);
  // The significand size 11 counts the hidden bit, so just 10 bits are stored and the parts below
  // add up to 1 + 5 + 10 = 16.
  Type fp = d_nm.mk_fp_type(5, 11);
  Node a = d_nm.mk_const(fp);
  Node b = d_nm.mk_const(fp);
  Node rm = d_nm.mk_const(d_nm.mk_rm_type());
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_GEQ, {a, b})),
            d_nm.mk_node(Kind::FP_LEQ, {b, a}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_GT, {a, b})),
            d_nm.mk_node(Kind::FP_LT, {b, a}));
  EXPECT_EQ(
      rw.rewrite(d_nm.mk_node(Kind::FP_SUB, {rm, a, b})),
      d_nm.mk_node(Kind::FP_ADD, {rm, a, d_nm.mk_node(Kind::FP_NEG, {b})}));
  Node s = bv_const(1);
  Node e = bv_const(5);
  Node m = bv_const(10);
  Node bits =
      d_nm.mk_node(Kind::BV_CONCAT, {s, d_nm.mk_node(Kind::BV_CONCAT, {e, m})});
  Node conv = rw.rewrite(d_nm.mk_node(Kind::FP_FP, {s, e, m}));
  EXPECT_EQ(conv, d_nm.mk_node(Kind::FP_TO_FP_FROM_BV, {bits}, {5, 11}));
  EXPECT_EQ(conv.type(), fp);

  // FP_EQUAL is not node equality: a NaN is unequal even to itself, while +0 and -0 are equal.
  // Hence the expected form demands that neither side is NaN, and then accepts identical operands
  // or two zeros.
  Node res = rw.rewrite(d_nm.mk_node(Kind::FP_EQUAL, {a, b}));
  EXPECT_FALSE(contains_kind(res, eliminated_kinds())) << res;
  auto nn = [&](const Node& x) {
    return d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::FP_IS_NAN, {x})});
  };
  Node zeros = d_nm.mk_node(Kind::AND, {d_nm.mk_node(Kind::FP_IS_ZERO, {a}),
                                        d_nm.mk_node(Kind::FP_IS_ZERO, {b})});
  Node same = d_nm.mk_node(Kind::EQUAL, {a, b});
  // the disjunction is eliminated into its and-not form
  Node either = d_nm.mk_node(
      Kind::NOT, {d_nm.mk_node(Kind::AND, {d_nm.mk_node(Kind::NOT, {same}),
                                           d_nm.mk_node(Kind::NOT, {zeros})})});
  EXPECT_EQ(res,
            d_nm.mk_node(Kind::AND,
                         {d_nm.mk_node(Kind::AND, {nn(a), nn(b)}), either}));
}

}  // namespace
}  // namespace vorx::test
