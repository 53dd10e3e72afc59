// The rewriter engine: caching, levels, commutative normalisation,
// statistics and the nesting limit.
#include <random>

#include "rewrite_test_util.h"
#include "util/statistics.h"

namespace vorx::test {
namespace {

using node::Kind;

class RewriterEngineTest : public RewriteFixture
{
 protected:
  // An unregistered name gives the empty string, while a registered counter that has not moved
  // gives "0". The tests below rely on this difference.
  std::string stat(const std::string& name)
  {
    auto stats = d_env.statistics().get();
    auto it = stats.find(name);
    return it == stats.end() ? "" : it->second;
  }
};

TEST_F(RewriterEngineTest, LeavesStayAsTheyAre)
{
  Rewriter rw(d_env, 2);
  Node x = bv_const(4);
  Node v = bv_value(4, 3);
  Node var = d_nm.mk_var(d_nm.mk_bv_type(4));
  EXPECT_EQ(rw.rewrite(x), x);
  EXPECT_EQ(rw.rewrite(v), v);
  EXPECT_EQ(rw.rewrite(var), var);
}

TEST_F(RewriterEngineTest, CachedResultIsStable)
{
  Rewriter rw(d_env, 2);
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node t = d_nm.mk_node(Kind::BV_SMOD, {x, y});
  const Node& r1 = rw.rewrite(t);
  const Node& r2 = rw.rewrite(t);
  EXPECT_EQ(&r1, &r2);
  // A copy, since r1 refers to a stored result and the cache is about to be cleared.
  Node kept = r1;
  rw.clear_cache();
  // The signed modulo is eliminated, so this rebuilds a different, larger term and must arrive at
  // the same node again.
  EXPECT_EQ(rw.rewrite(t), kept);
}

TEST_F(RewriterEngineTest, LevelZeroOnlyEliminates)
{
  Rewriter rw(d_env, 0);
  Node a = bool_const();
  Node b = bool_const();
  // b was made after a, so (and b a) is out of id order
  Node and_ba = d_nm.mk_node(Kind::AND, {b, a});
  EXPECT_EQ(rw.rewrite(and_ba), and_ba);
  Node vals = d_nm.mk_node(Kind::BV_ADD, {bv_value(4, 1), bv_value(4, 2)});
  // No folding at this level: 1 + 2 stays a sum of two values.
  EXPECT_EQ(rw.rewrite(vals), vals);
  Node t = d_nm.mk_value(true);
  Node f = d_nm.mk_value(false);
  Node and_tf = d_nm.mk_node(Kind::AND, {t, f});
  EXPECT_EQ(rw.rewrite(and_tf), and_tf);
  Node or_ab = d_nm.mk_node(Kind::OR, {a, b});
  Node nota = d_nm.mk_node(Kind::NOT, {a});
  Node notb = d_nm.mk_node(Kind::NOT, {b});
  // The disjunction goes even at level 0, as (or a b) becomes (not (and (not a) (not b))).
  EXPECT_EQ(rw.rewrite(or_ab),
            d_nm.mk_node(Kind::NOT, {d_nm.mk_node(Kind::AND, {nota, notb})}));
  // Empty, not "0": the rule has no entry in the statistics at all.
  EXPECT_EQ(stat("rewriter::rewrite::NORMALIZE_COMM"), "");
  EXPECT_EQ(stat("rewriter::rewrite::OR_ELIM"), "1");
}

TEST_F(RewriterEngineTest, MkNodeRewritesWhatItBuilds)
{
  Rewriter rw(d_env, 0);
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node not_y = d_nm.mk_node(Kind::BV_NOT, {y});
  Node neg_y = d_nm.mk_node(Kind::BV_ADD, {not_y, bv_value(4, 1)});
  const Node& res = rw.mk_node(Kind::BV_SUB, {x, y});
  // Subtraction becomes x + (~y + 1). For x = 5 and y = 3, ~y is 12, 12 + 1 is 13, and 5 + 13 is
  // 18, which is 2 modulo 16.
  EXPECT_EQ(res, d_nm.mk_node(Kind::BV_ADD, {x, neg_y}));
  // the built node is cached: rewriting it finds the same entry
  EXPECT_EQ(&rw.rewrite(d_nm.mk_node(Kind::BV_SUB, {x, y})), &res);
}

TEST_F(RewriterEngineTest, LevelOneNormalisesAndFolds)
{
  Rewriter rw(d_env, 1);
  Node a = bool_const();
  Node b = bool_const();
  Node and_ba = d_nm.mk_node(Kind::AND, {b, a});
  // a was made before b and has the smaller id, so it moves to the front.
  EXPECT_EQ(rw.rewrite(and_ba), d_nm.mk_node(Kind::AND, {a, b}));
  EXPECT_EQ(stat("rewriter::rewrite::NORMALIZE_COMM"), "1");
  EXPECT_EQ(stat("rewriter::num_rewrites"), "1");
  Node vals = d_nm.mk_node(Kind::BV_ADD, {bv_value(4, 9), bv_value(4, 8)});
  // 9 + 8 is 17, which wraps to 1 in 4 bits.
  EXPECT_EQ(rw.rewrite(vals), bv_value(4, 1));
  EXPECT_EQ(stat("rewriter::rewrite::BV_ADD_EVAL"), "1");
}

TEST_F(RewriterEngineTest, FloatingPointOperandsAreNormalised)
{
  Rewriter rw(d_env, 1);
  Type fp = d_nm.mk_fp_type(5, 11);
  Node rm = d_nm.mk_const(d_nm.mk_rm_type());
  Node x = d_nm.mk_const(fp);
  Node y = d_nm.mk_const(fp);
  Node z = d_nm.mk_const(fp);
  // Only the two operands that commute are sorted. The rounding mode stays child 0, and in the
  // fused operation below the summand z keeps its place behind the two factors.
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_ADD, {rm, y, x})),
            d_nm.mk_node(Kind::FP_ADD, {rm, x, y}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_MUL, {rm, y, x})),
            d_nm.mk_node(Kind::FP_MUL, {rm, x, y}));
  EXPECT_EQ(rw.rewrite(d_nm.mk_node(Kind::FP_FMA, {rm, y, x, z})),
            d_nm.mk_node(Kind::FP_FMA, {rm, x, y, z}));
  // FP_TO_SBV has no rules at any level
  Node to_sbv = d_nm.mk_node(Kind::FP_TO_SBV, {rm, x}, {8});
  EXPECT_EQ(rw.rewrite(to_sbv), to_sbv);
}

TEST_F(RewriterEngineTest, StatisticsPrefixOfNamedRewriter)
{
  // It is not asked to rewrite anything, which is why the counter without the name in its prefix
  // still reads "0" below.
  Rewriter plain(d_env, 1);
  Rewriter named(d_env, 3, "normalize");
  Node a = bool_const();
  Node b = bool_const();
  named.rewrite(d_nm.mk_node(Kind::AND, {b, a}));
  EXPECT_EQ(stat("rewriter::(normalize)::rewrite::NORMALIZE_COMM"), "1");
  EXPECT_EQ(stat("rewriter::(normalize)::num_rewrites"), "1");
  EXPECT_EQ(stat("rewriter::num_rewrites"), "0");
  // Swapping operands counts as a rewrite but not as an evaluation.
  EXPECT_EQ(stat("rewriter::(normalize)::num_evals"), "0");
}

/** A term that holds every kind with an elimination rule at once. */
Node
all_derived(NodeManager& nm, const Node& x, const Node& y, const Node& p,
            const Node& q)
{
  // Every term in this list must have 4 bits, since they all become operands of one DISTINCT
  // below.
  std::vector<Node> bvs;
  for (Kind k : {Kind::BV_DEC, Kind::BV_INC, Kind::BV_NEG})
    bvs.push_back(nm.mk_node(k, {x}));
  for (Kind k : {Kind::BV_NAND, Kind::BV_NOR, Kind::BV_OR, Kind::BV_XNOR,
                 Kind::BV_SUB, Kind::BV_ROL, Kind::BV_ROR, Kind::BV_SDIV,
                 Kind::BV_SREM, Kind::BV_SMOD})
    bvs.push_back(nm.mk_node(k, {x, y}));
  bvs.push_back(nm.mk_node(Kind::BV_ROLI, {y}, {3}));
  // The amount 5 exceeds the width 4, so the reduction of the rotation amount is covered too.
  bvs.push_back(nm.mk_node(Kind::BV_RORI, {y}, {5}));
  // The extraction brings the width back to 4: repeating gives 8 bits, of which bits 7 to 4 are
  // kept. The two extensions below give 6 and 7 bits and are cut down in the same way.
  bvs.push_back(nm.mk_node(Kind::BV_EXTRACT,
                           {nm.mk_node(Kind::BV_REPEAT, {x}, {2})}, {7, 4}));
  bvs.push_back(nm.mk_node(
      Kind::BV_EXTRACT, {nm.mk_node(Kind::BV_SIGN_EXTEND, {x}, {2})}, {5, 2}));
  bvs.push_back(nm.mk_node(
      Kind::BV_EXTRACT, {nm.mk_node(Kind::BV_ZERO_EXTEND, {y}, {3})}, {6, 3}));
  std::vector<Node> bits{
      nm.mk_node(Kind::BV_REDAND, {x}), nm.mk_node(Kind::BV_REDOR, {y}),
      nm.mk_node(Kind::BV_REDXOR, {x}), nm.mk_node(Kind::BV_COMP, {x, y})};
  std::vector<Node> preds;
  for (Kind k :
       {Kind::BV_SADDO, Kind::BV_SDIVO, Kind::BV_SMULO, Kind::BV_SSUBO,
        Kind::BV_UADDO, Kind::BV_UMULO, Kind::BV_USUBO, Kind::BV_SGE,
        Kind::BV_SGT, Kind::BV_SLE, Kind::BV_UGE, Kind::BV_UGT, Kind::BV_ULE})
    preds.push_back(nm.mk_node(k, {x, y}));
  preds.push_back(nm.mk_node(Kind::BV_NEGO, {y}));
  preds.push_back(nm.mk_node(Kind::DISTINCT, bvs));
  Node bit = bits[0];
  // The 1-bit results are joined by exclusive or, so a wrong value in a single one of them flips
  // the final bit.
  for (size_t i = 1; i < bits.size(); ++i)
    bit = nm.mk_node(Kind::BV_XOR, {bit, bits[i]});
  preds.push_back(
      nm.mk_node(Kind::EQUAL, {bit, nm.mk_value(BitVector::mk_one(1))}));
  Node res = nm.mk_node(Kind::IMPLIES, {p, q});
  // With q false, each disjunction passes its predicate on, and the exclusive or lets a single
  // wrong predicate reach the root. With q true, every disjunction is true whatever its predicate
  // is.
  for (const Node& pred : preds)
    res = nm.mk_node(Kind::XOR, {res, nm.mk_node(Kind::OR, {pred, q})});
  return res;
}

TEST_F(RewriterEngineTest, NoEliminatedKindSurvivesAnyLevel)
{
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node p = bool_const();
  Node q = bool_const();
  Node term = all_derived(d_nm, x, y, p, q);
  Type fp = d_nm.mk_fp_type(3, 5);
  Node fa = d_nm.mk_const(fp);
  Node fb = d_nm.mk_const(fp);
  Node rm = d_nm.mk_const(d_nm.mk_rm_type());
  Node fsub = d_nm.mk_node(Kind::FP_SUB, {rm, fa, fb});
  // The parts have 1 + 3 + 4 bits, which matches the (3, 5) format of fa and fb, as the hidden bit
  // is not stored.
  Node ffp = d_nm.mk_node(Kind::FP_FP, {bv_const(1), bv_const(3), bv_const(4)});
  Node fpreds = d_nm.mk_node(
      Kind::AND,
      {d_nm.mk_node(Kind::FP_EQUAL, {fsub, ffp}),
       d_nm.mk_node(Kind::OR, {d_nm.mk_node(Kind::FP_GEQ, {fa, fb}),
                               d_nm.mk_node(Kind::FP_GT, {fb, ffp})})});
  Node v = d_nm.mk_var(d_nm.mk_bv_type(4));
  Node quant =
      d_nm.mk_node(Kind::EXISTS, {v, d_nm.mk_node(Kind::BV_ULE, {v, x})});
  Node all =
      d_nm.mk_node(Kind::AND, {term, d_nm.mk_node(Kind::AND, {fpreds, quant})});
  // Guards the test itself: without an eliminated kind in the input, the checks below would pass
  // without showing anything.
  ASSERT_TRUE(contains_kind(all, eliminated_kinds()));

  Oracle oracle(d_nm);
  std::mt19937 rng(7);
  for (uint8_t level = 0; level <= 3; ++level)
  {
    Rewriter rw(d_env, level);
    Node res = rw.rewrite(all);
    EXPECT_FALSE(contains_kind(res, eliminated_kinds()))
        << "level " << int(level);
    // the quantifier-free bit-vector part keeps its value
    Node bv_res = rw.rewrite(term);
    for (int i = 0; i < 50; ++i)
    {
      // The mask with 15 keeps the random number within 4 bits.
      std::unordered_map<Node, Node> asg{{x, bv_value(4, rng() & 15)},
                                         {y, bv_value(4, rng() & 15)},
                                         {p, d_nm.mk_value(bool(rng() & 1))},
                                         {q, d_nm.mk_value(bool(rng() & 1))}};
      ASSERT_EQ(oracle.value(term, asg), oracle.value(bv_res, asg))
          << "level " << int(level);
    }
  }
}

TEST_F(RewriterEngineTest, NestingLimitLeavesNoEliminatedKind)
{
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node p = bool_const();
  Node q = bool_const();
  Node term = all_derived(d_nm, x, y, p, q);
  Oracle oracle(d_nm);
  std::mt19937 rng(11);
  for (uint64_t limit : {0, 1, 2, 4})
  {
    for (uint8_t level = 0; level <= 2; ++level)
    {
      Rewriter rw(d_env, level);
      // Must come before the first rewrite, since results cached under the default limit would be
      // returned whatever the new limit is.
      RewriterTestAccess::set_max_depth(rw, limit);
      Node res = rw.rewrite(term);
      EXPECT_FALSE(contains_kind(res, eliminated_kinds()))
          << "limit " << limit << " level " << int(level);
      for (int i = 0; i < 30; ++i)
      {
        std::unordered_map<Node, Node> asg{{x, bv_value(4, rng() & 15)},
                                           {y, bv_value(4, rng() & 15)},
                                           {p, d_nm.mk_value(bool(rng() & 1))},
                                           {q, d_nm.mk_value(bool(rng() & 1))}};
        ASSERT_EQ(oracle.value(term, asg), oracle.value(res, asg));
      }
      // every subterm result left in the cache is clean as well
      Node sub = d_nm.mk_node(Kind::BV_SMOD, {x, y});
      EXPECT_FALSE(contains_kind(rw.rewrite(sub), eliminated_kinds()));
      // a node built from outside is repaired too
      Node built = rw.mk_node(Kind::BV_SMULO, {y, x});
      EXPECT_FALSE(contains_kind(built, eliminated_kinds()));
    }
  }
}

TEST_F(RewriterEngineTest, DeepTermNeedsNoCallStack)
{
  Rewriter rw(d_env, 2);
  Node x = bv_const(8);
  Node t = x;
  for (int i = 0; i < 100000; ++i)
  {
    // Every second link is a subtraction, so eliminations happen along the whole depth of the
    // chain, not only at its root.
    t = d_nm.mk_node(i % 2 ? Kind::BV_SUB : Kind::BV_ADD, {t, x});
  }
  Node res = rw.rewrite(t);
  EXPECT_FALSE(contains_kind(res, eliminated_kinds()));
}

}  // namespace
}  // namespace vorx::test
