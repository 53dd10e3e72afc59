// The lemma schemas against machine arithmetic: every schema instance over
// the true result is true, exhaustively at small widths and on edge-weighted
// values at large ones; below width 3 exactly the known schemas fail.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "common/oracle.h"
#include "env/env.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/abstract/lemma_lists.h"

namespace vorx::abstract {
namespace {

using node::Kind;
using K = LemmaKind;

// The true result of the operator, computed on bit-vector values without the solver. Addition is
// the default case, so op must be one of the four operators that have schemas.
BitVector
apply_op(Kind op, const BitVector& x, const BitVector& s)
{
  switch (op)
  {
    case Kind::BV_MUL: return x.bvmul(s);
    case Kind::BV_UDIV: return x.bvudiv(s);
    case Kind::BV_UREM: return x.bvurem(s);
    default: return x.bvadd(s);
  }
}

/** Every kind that has a schema, UREM_REF6 included. */
std::vector<K>
schema_kinds()
{
  std::vector<K> kinds;
  for (const LemmaKindInfo& info : s_lemma_kinds)
  {
    // Form 0 marks kinds without a schema, such as the value lemmas. Form 6 marks schemas whose
    // instance takes six arguments.
    if (info.form != 0) kinds.push_back(info.kind);
  }
  return kinds;
}

// Holds one lemma object for each kind that has a schema and checks its instances over concrete
// values. The tests differ in where these values come from: all of a width, edge cases or chosen
// witnesses.
class LemmaSchemaTest : public ::testing::Test
{
 protected:
  LemmaSchemaTest() : d_env(d_nm, option::Options()), d_oracle(d_nm)
  {
    for (K kind : schema_kinds()) d_lemmas.emplace(kind, mk_lemma(d_nm, kind));
  }

  const AbstractionLemma& lemma(K kind) { return *d_lemmas.at(kind); }
  // The table is indexed by the numeric value of the kind.
  static Kind op(K kind) { return s_lemma_kinds[size_t(kind)].op; }

  /** The value instance as the refinement check builds it; null where the
   * schema does not apply. */
  Node value_instance(K kind, const Node& x, const Node& s, const Node& t)
  {
    const AbstractionLemma& l = lemma(kind);
    Node res = l.instance(x, s, t);
    // The six-argument form takes the model values first and the terms second. Here the values
    // play both roles, so the result has no free constants.
    return res.is_null() ? l.instance(x, s, t, x, s, t) : res;
  }

  /** Whether the schema holds on the true result of x and s; checks that the
   * rewriter's evaluation agrees with the test oracle. */
  bool holds(K kind, const BitVector& x, const BitVector& s)
  {
    Node vx = d_nm.mk_value(x), vs = d_nm.mk_value(s);
    Node vt = d_nm.mk_value(apply_op(op(kind), x, s));
    Node inst = value_instance(kind, vx, vs, vt);
    // A schema that does not apply claims nothing about these values, so it counts as holding.
    if (inst.is_null()) return true;
    bool res = d_oracle.value(inst, {}).value<bool>();
    // Compares two independent evaluators on the same instance; a disagreement fails the test
    // whatever the schema says.
    EXPECT_EQ(d_env.rewriter().eval(inst), d_nm.mk_value(res)) << inst;
    return res;
  }

  /** The kinds that fail somewhere at `width`, over all x and s. */
  std::set<K> failing(uint64_t width)
  {
    std::set<K> res;
    // All pairs are tried, 4 to the power of the width for each kind, so this suits small widths
    // only: 64 pairs at width 3, 1024 at width 5.
    uint64_t n = uint64_t{1} << width;
    for (K kind : schema_kinds())
    {
      // The first counterexample settles a kind: the inner loop breaks and this condition ends the
      // outer one.
      for (uint64_t x = 0; x < n && !res.count(kind); ++x)
      {
        for (uint64_t s = 0; s < n; ++s)
        {
          if (!holds(kind, BitVector::from_ui(width, x),
                     BitVector::from_ui(width, s)))
          {
            res.insert(kind);
            break;
          }
        }
      }
    }
    return res;
  }

  // Declared first because the members below are built on it; they are also destroyed before it.
  NodeManager d_nm;
  Env d_env;
  test::Oracle d_oracle;
  std::map<K, std::unique_ptr<AbstractionLemma>> d_lemmas;
};

TEST_F(LemmaSchemaTest, FailuresBelowWidthThreeAreExactlyTheKnownOnes)
{
  const std::set<K> width1 = {
      K::MUL_REF1,  K::MUL_REF3,   K::MUL_REFN3,  K::MUL_REF14,  K::MUL_REF13,
      K::MUL_REF15, K::UDIV_REF21, K::UDIV_REF31, K::UDIV_REF33, K::UREM_REF12,
      K::ADD_REF10, K::ADD_REF11,  K::ADD_REF12};
  const std::set<K> width2 = {K::MUL_REFN5,  K::UDIV_REF31, K::UDIV_REF38,
                              K::UREM_REF12, K::ADD_REF10,  K::ADD_REF12};
  // The sets are compared for equality, so a schema that newly holds at these widths is reported
  // just like one that newly fails.
  EXPECT_EQ(failing(1), width1);
  EXPECT_EQ(failing(2), width2);

  // A concrete counterexample. The result is left out because holds computes it: MUL_REFN5 with x
  // = s = 2 at width 2 is tested on 0, as 4 wraps.
  struct Witness
  {
    K kind;
    uint64_t width, x, s;
  };
  for (const Witness& w : std::vector<Witness>{{K::MUL_REF1, 1, 1, 0},
                                               {K::MUL_REF3, 1, 1, 1},
                                               {K::MUL_REFN3, 1, 1, 1},
                                               {K::MUL_REF14, 1, 1, 1},
                                               {K::MUL_REF13, 1, 1, 1},
                                               {K::MUL_REF15, 1, 0, 0},
                                               {K::MUL_REFN5, 2, 2, 2},
                                               {K::UDIV_REF21, 1, 1, 0},
                                               {K::UDIV_REF31, 1, 0, 1},
                                               {K::UDIV_REF31, 2, 2, 2},
                                               {K::UDIV_REF33, 1, 0, 0},
                                               {K::UDIV_REF38, 2, 1, 0},
                                               {K::UREM_REF12, 1, 1, 0},
                                               {K::UREM_REF12, 2, 3, 2},
                                               {K::ADD_REF10, 2, 2, 2},
                                               {K::ADD_REF12, 2, 1, 1},
                                               {K::ADD_REF11, 1, 1, 1}})
  {
    EXPECT_FALSE(holds(w.kind, BitVector::from_ui(w.width, w.x),
                       BitVector::from_ui(w.width, w.s)))
        << w.kind << " at width " << w.width;
  }
}

TEST_F(LemmaSchemaTest, EverySchemaHoldsExhaustivelyFromWidthThree)
{
  // Three is also the least width the abstraction module accepts, so a failure here would mean
  // that it can send a false lemma.
  for (uint64_t width = 3; width <= 5; ++width)
  {
    EXPECT_EQ(failing(width), std::set<K>()) << "width " << width;
  }
}

// Widths 6 to 8 take a minute: run by hand with
// --gtest_also_run_disabled_tests.
TEST_F(LemmaSchemaTest, DISABLED_EverySchemaHoldsExhaustivelyToWidthEight)
{
  for (uint64_t width = 6; width <= 8; ++width)
  {
    EXPECT_EQ(failing(width), std::set<K>()) << "width " << width;
  }
}

TEST_F(LemmaSchemaTest, EverySchemaHoldsOnEdgeValuesOfWideOperands)
{
  // A fixed seed, so that a failing pair comes up again in the next run.
  std::mt19937_64 rng(27);
  for (uint64_t width : {16, 31, 32, 33, 64, 65, 100, 128})
  {
    // Seven of the nine cases are special values and the other two are random, so most operands
    // sit where carries, signs and overflow change behaviour.
    auto edge = [&](uint64_t pick) {
      switch (pick % 9)
      {
        case 0: return BitVector::mk_zero(width);
        case 1: return BitVector::mk_one(width);
        case 2: return BitVector::mk_ones(width);
        case 3: return BitVector::mk_min_signed(width);
        case 4: return BitVector::mk_max_signed(width);
        case 5:
          return BitVector::mk_one(width).bvshl(
              BitVector::from_ui(width, rng() % width));
        // A negated power of two: ones above a run of zeros, for example 11111000 for a shift of 3
        // at eight bits.
        case 6:
          return BitVector::mk_one(width)
              .bvshl(BitVector::from_ui(width, rng() % width))
              .bvneg();
        default: {
          BitVector v = BitVector::from_ui(width, rng());
          // Widths above 64 need several draws. The value so far moves up by 64 bits and the next
          // draw fills the low part; bits pushed past the width are lost.
          for (uint64_t i = 64; i < width; i += 64)
          {
            v = v.bvshl(BitVector::from_ui(width, 64))
                    .bvor(BitVector::from_ui(width, rng()));
          }
          return v;
        }
      }
    };
    for (int i = 0; i < 40; ++i)
    {
      BitVector x = edge(rng()), s = edge(rng());
      for (K kind : schema_kinds())
      {
        EXPECT_TRUE(holds(kind, x, s)) << kind << " at width " << width << ": "
                                       << x.str() << ", " << s.str();
      }
    }
  }
}

// The check relies on the value instance having the shape of the lemma:
// the lemma with the values put in is the value instance.
TEST_F(LemmaSchemaTest, TermInstanceHasTheShapeOfTheValueInstance)
{
  // The constants stay symbolic here; values are put in afterwards, to compare the result with the
  // instance built from the values directly.
  uint64_t width = 5;
  Node x = d_nm.mk_const(d_nm.mk_bv_type(width));
  Node s = d_nm.mk_const(d_nm.mk_bv_type(width));
  Node t = d_nm.mk_const(d_nm.mk_bv_type(width));
  std::mt19937_64 rng(3);
  for (K kind : schema_kinds())
  {
    for (int i = 0; i < 8; ++i)
    {
      // Powers of two and their negations, where the six-argument schemas
      // apply.
      BitVector bx = BitVector::from_ui(width, 1 << (rng() % 4));
      // Gives 31, 30, 28 or 24 at five bits. The shift above stops at 8 because 16 is its own
      // negation at this width, and the schema does not apply to it.
      if (kind == K::MUL_NEG_POW2) bx = bx.bvneg();
      Node vx = d_nm.mk_value(bx);
      Node vs = d_nm.mk_value(BitVector::from_ui(width, 1 << (rng() % 5)));
      // This need not be the true result, since only the shapes are compared and not whether the
      // lemma holds.
      Node vt = d_nm.mk_value(BitVector::from_ui(width, rng()));
      const AbstractionLemma& l = lemma(kind);
      bool six = s_lemma_kinds[size_t(kind)].form == 6;
      // In the six-argument form the values select the shift while the terms go into the lemma, so
      // vx and vs must be ones the schema applies to.
      Node lemma = six ? l.instance(vx, vs, vt, x, s, t) : l.instance(x, s, t);
      Node expected = value_instance(kind, vx, vs, vt);
      ASSERT_FALSE(lemma.is_null()) << kind;
      node::utils::NodeMap map{{x, vx}, {s, vs}, {t, vt}}, cache;
      // Equal terms are one node, so this compares the complete structure.
      EXPECT_EQ(node::utils::substitute(d_nm, lemma, map, cache), expected)
          << kind;
      // Hash-consed: a second call gives the identical node.
      EXPECT_EQ(six ? l.instance(vx, vs, vt, x, s, t) : l.instance(x, s, t),
                lemma);
    }
  }
}

TEST_F(LemmaSchemaTest, EachObjectBuildsOneFormOnly)
{
  Node x = d_nm.mk_const(d_nm.mk_bv_type(8));
  Node s = d_nm.mk_const(d_nm.mk_bv_type(8));
  Node t = d_nm.mk_const(d_nm.mk_bv_type(8));
  for (K kind : schema_kinds())
  {
    // A value the six-argument schemas apply to.
    Node v =
        d_nm.mk_value(BitVector::from_ui(8, kind == K::MUL_NEG_POW2 ? 252 : 4));
    // The value 252 is -4 in eight bits.
    const AbstractionLemma& l = lemma(kind);
    EXPECT_EQ(l.kind(), kind);
    bool six = s_lemma_kinds[size_t(kind)].form == 6;
    EXPECT_EQ(l.instance(x, s, t).is_null(), six) << kind;
    // The two expectations are opposites: a schema answers to one of the calls and returns null
    // for the other.
    EXPECT_EQ(l.instance(v, v, v, x, s, t).is_null(), !six) << kind;
  }
  // Kinds without a schema have no lemma object, and the caller gets a null pointer.
  EXPECT_EQ(mk_lemma(d_nm, K::MUL_VALUE), nullptr);
  EXPECT_EQ(mk_lemma(d_nm, K::ASSERTION), nullptr);
}

TEST_F(LemmaSchemaTest, PowerOfTwoSchemasPickTheirShiftOrDoNotApply)
{
  Node x = d_nm.mk_const(d_nm.mk_bv_type(8));
  Node s = d_nm.mk_const(d_nm.mk_bv_type(8));
  Node t = d_nm.mk_const(d_nm.mk_bv_type(8));
  auto v = [&](uint64_t n) { return d_nm.mk_value(BitVector::from_ui(8, n)); };
  auto shl = [&](const Node& a, uint64_t k) {
    return d_nm.mk_node(Kind::BV_SHL, {a, v(k)});
  };
  auto lemma6 = [&](K kind, const Node& val) {
    // The value is passed for x, s and t alike, so the helper works for schemas that look at the
    // factor x and for those that look at the divisor s.
    return lemma(kind).instance(val, val, val, x, s, t);
  };
  // The expected shape: if the variable has this value, then t equals the given right-hand side.
  auto impl = [&](const Node& var, const Node& val, const Node& rhs) {
    return d_nm.mk_node(Kind::IMPLIES, {d_nm.mk_node(Kind::EQUAL, {var, val}),
                                        d_nm.mk_node(Kind::EQUAL, {t, rhs})});
  };
  Node neg_s = d_nm.mk_node(Kind::BV_NEG, {s});
  EXPECT_EQ(lemma6(K::MUL_POW2, v(8)), impl(x, v(8), shl(s, 3)));
  EXPECT_EQ(lemma6(K::MUL_POW2, v(1)), impl(x, v(1), shl(s, 0)));
  EXPECT_EQ(lemma6(K::MUL_POW2, v(128)), impl(x, v(128), shl(s, 7)));
  EXPECT_EQ(lemma6(K::MUL_NEG_POW2, v(255)), impl(x, v(255), shl(neg_s, 0)));
  // 248 is -8 in eight bits, so the product is the negated s shifted by 3.
  EXPECT_EQ(lemma6(K::MUL_NEG_POW2, v(248)), impl(x, v(248), shl(neg_s, 3)));
  EXPECT_EQ(lemma6(K::MUL_NEG_POW2, v(192)), impl(x, v(192), shl(neg_s, 6)));
  EXPECT_EQ(lemma6(K::UDIV_POW2, v(8)),
            impl(s, v(8), d_nm.mk_node(Kind::BV_SHR, {x, v(3)})));
  // Modulo 1 no low bits remain to be extracted, so the result is the constant 0.
  EXPECT_EQ(lemma6(K::UREM_POW2, v(1)), impl(s, v(1), v(0)));
  EXPECT_EQ(
      lemma6(K::UREM_POW2, v(128)),
      impl(s, v(128),
           d_nm.mk_node(Kind::BV_ZERO_EXTEND,
                        {d_nm.mk_node(Kind::BV_EXTRACT, {x}, {6, 0})}, {1})));
  for (uint64_t n : {0, 6}) EXPECT_TRUE(lemma6(K::MUL_POW2, v(n)).is_null());
  for (uint64_t n : {128, 0, 8})
  {
    // 128 is its own negation in eight bits and is left to MUL_POW2, which accepts it above; 0 and
    // 8 are not negated powers of two.
    EXPECT_TRUE(lemma6(K::MUL_NEG_POW2, v(n)).is_null()) << n;
  }
  for (K kind : {K::UDIV_POW2, K::UREM_POW2})
  {
    for (uint64_t n : {0, 6}) EXPECT_TRUE(lemma6(kind, v(n)).is_null());
  }
  // A value of the model is needed to pick the shift.
  for (K kind : {K::MUL_POW2, K::MUL_NEG_POW2, K::UDIV_POW2, K::UREM_POW2})
  {
    EXPECT_TRUE(lemma6(kind, x).is_null()) << kind;
  }
}

TEST_F(LemmaSchemaTest, AdditionPairsBuildOneNode)
{
  Node x = d_nm.mk_const(d_nm.mk_bv_type(6));
  Node s = d_nm.mk_const(d_nm.mk_bv_type(6));
  Node t = d_nm.mk_const(d_nm.mk_bv_type(6));
  for (auto [a, b] : {std::pair{K::ADD_INV, K::ADD_REF2},
                      {K::ADD_OR, K::ADD_REF3},
                      {K::ADD_OVFL1, K::ADD_REF5},
                      {K::ADD_OVFL2, K::ADD_REF4},
                      {K::ADD_ZERO, K::UREM_REF3}})
  {
    // Both kinds give the identical node for the same operands, even for the last pair, which
    // belongs to different operators.
    EXPECT_EQ(lemma(a).instance(x, s, t), lemma(b).instance(x, s, t)) << a;
  }
  EXPECT_NE(lemma(K::ADD_SAME).instance(x, s, t),
            lemma(K::ADD_REF1).instance(x, s, t));
  // These two are the same lemma with x and s exchanged, which is why they differ on the operands
  // in equal order.
  EXPECT_EQ(lemma(K::ADD_SAME).instance(s, x, t),
            lemma(K::ADD_REF1).instance(x, s, t));
}

TEST(LemmaKindTest, NamesAndClassification)
{
  auto name = [](K kind) {
    std::ostringstream out;
    out << kind;
    return out.str();
  };
  EXPECT_EQ(name(K::MUL_POW2), "MUL_POW2");
  EXPECT_EQ(name(K::UDIV_REF23), "UDIV_REF23");
  EXPECT_EQ(name(K::ADD_SAME), "ADD_SAME");
  EXPECT_EQ(name(K::ASSERTION), "ASSERTION");
  // One past the last kind: printing it yields no text.
  EXPECT_EQ(name(static_cast<K>(102)), "");
  // The numbers index the kind table and the lemma histogram, so they are pinned at several
  // points. An entry inserted in the middle would shift those after it.
  EXPECT_EQ(static_cast<int>(K::MUL_REF12), 18);
  EXPECT_EQ(static_cast<int>(K::UDIV_REF21), 41);
  EXPECT_EQ(static_cast<int>(K::UDIV_REF23), 42);
  EXPECT_EQ(static_cast<int>(K::UDIV_REF36), 54);
  EXPECT_EQ(static_cast<int>(K::UREM_REF6), 64);
  EXPECT_EQ(static_cast<int>(K::ADD_VALUE), 92);
  EXPECT_EQ(static_cast<int>(K::ASSERTION), 101);

  EXPECT_EQ(lemma_kind_value(Kind::BV_ADD), K::ADD_VALUE);
  EXPECT_EQ(lemma_kind_value(Kind::BV_MUL), K::MUL_VALUE);
  EXPECT_EQ(lemma_kind_value(Kind::BV_UDIV), K::UDIV_VALUE);
  for (Kind k : {Kind::BV_UREM, Kind::EQUAL, Kind::ITE, Kind::AND})
  {
    // The remainder's kind is the fallback, also for operators that have no value lemma, so the
    // result says nothing about whether the operator has one.
    EXPECT_EQ(lemma_kind_value(k), K::UREM_VALUE);
  }
  size_t num_value = 0;
  for (const LemmaKindInfo& info : s_lemma_kinds)
  {
    num_value += is_lemma_kind_value(info.kind);
    // A value kind names an operator but has no schema. Kinds with neither, such as ASSERTION,
    // must not be counted.
    EXPECT_EQ(is_lemma_kind_value(info.kind),
              info.form == 0 && info.op != Kind::NULL_NODE)
        << info.kind;
  }
  EXPECT_EQ(num_value, 4u);
}

TEST(LemmaListsTest, ListsFollowTheOptions)
{
  NodeManager nm;
  auto kinds = [](const LemmaVector& list) {
    std::vector<K> res;
    for (const auto& l : list) res.push_back(l->kind());
    return res;
  };
  option::Options options;
  // Multiplication, division and remainder are on by default; the other three operators have to be
  // asked for.
  LemmaLists lists = mk_lemma_lists(nm, options);
  EXPECT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists.at(Kind::BV_MUL).size(), 19u);
  EXPECT_EQ(lists.at(Kind::BV_UDIV).size(), 37u);
  EXPECT_EQ(lists.at(Kind::BV_UREM).size(), 14u);
  for (const auto& [op, list] : lists)
  {
    std::vector<K> ks = kinds(list);
    // The lists keep the numeric order of the kinds, which fixes the order in which a walk from
    // the front meets the schemas.
    EXPECT_TRUE(std::is_sorted(ks.begin(), ks.end()));
    // This kind has a schema, which the schema tests check, but it is left out of the lists.
    EXPECT_EQ(std::count(ks.begin(), ks.end(), K::UREM_REF6), 0);
  }

  options.set(option::Option::ABSTRACTION_BVADD, true);
  options.set(option::Option::ABSTRACTION_EQ, true);
  options.set(option::Option::ABSTRACTION_ITE, true);
  lists = mk_lemma_lists(nm, options);
  EXPECT_EQ(lists.size(), 6u);
  EXPECT_EQ(lists.at(Kind::BV_ADD).size(), 18u);
  // The operator has an entry, which marks it as abstracted, but no schemas; it is refined by
  // other lemmas.
  EXPECT_TRUE(lists.at(Kind::EQUAL).empty());
  EXPECT_TRUE(lists.at(Kind::ITE).empty());

  // Cuts the lists down to a short selection: multiplication goes from 19 schemas to 4.
  options.set(option::Option::ABSTRACTION_INITIAL_LEMMAS, true);
  lists = mk_lemma_lists(nm, options);
  EXPECT_EQ(
      kinds(lists.at(Kind::BV_MUL)),
      (std::vector<K>{K::MUL_POW2, K::MUL_NEG_POW2, K::MUL_IC, K::MUL_ODD}));
  EXPECT_EQ(lists.at(Kind::BV_UDIV).size(), 7u);
  EXPECT_EQ(lists.at(Kind::BV_UREM).size(), 6u);
  EXPECT_EQ(lists.at(Kind::BV_ADD).size(), 6u);

  for (auto opt :
       {option::Option::ABSTRACTION_BVMUL, option::Option::ABSTRACTION_BVUDIV,
        option::Option::ABSTRACTION_BVUREM, option::Option::ABSTRACTION_BVADD,
        option::Option::ABSTRACTION_EQ, option::Option::ABSTRACTION_ITE})
  {
    // With all six operators off no entry is left, not even an empty list, although the option for
    // initial lemmas is still set.
    options.set(opt, false);
  }
  EXPECT_TRUE(mk_lemma_lists(nm, options).empty());
}

}  // namespace
}  // namespace vorx::abstract
