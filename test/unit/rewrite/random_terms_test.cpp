// Random terms through whole rule chains: each term, rewritten at every
// level, keeps its value under random assignments, is never cut by the
// nesting limit (a rule cycle or unbounded growth would run into it) and
// holds no eliminated kind; below level 3 it is also a fixed point of a fresh
// rewriter of its level (level 3 leaves some of its rebuilt nodes as they
// are).
#include <algorithm>
#include <random>
#include <stdexcept>

#include "common/random_check.h"
#include "fp/symfpu_nm.h"
#include "rewrite_test_util.h"

namespace vorx::test {
namespace {

using node::Kind;

/** Random terms over shared leaves, conditions and store chains. */
class TermGen
{
 public:
  // The order in the body matters: the shared conditions are built last, because boolean(2) can
  // reach every generator below and these draw their leaves from d_consts and use d_array_type.
  TermGen(NodeManager& nm, uint64_t seed)
      : d_nm(nm), d_rng(seed), d_fp(nm.mk_fp_type(3, 3))
  {
    for (uint64_t w : s_widths)
    {
      for (int i = 0; i < 3; ++i)
        d_consts.push_back(nm.mk_const(nm.mk_bv_type(w)));
    }
    for (int i = 0; i < 4; ++i)
      d_consts.push_back(nm.mk_const(nm.mk_bool_type()));
    for (int i = 0; i < 2; ++i) d_consts.push_back(nm.mk_const(d_fp));
    d_consts.push_back(nm.mk_const(nm.mk_rm_type()));
    d_array_type = nm.mk_array_type(nm.mk_bv_type(2), nm.mk_bv_type(4));
    for (int i = 0; i < 2; ++i) d_consts.push_back(nm.mk_const(d_array_type));
    for (int i = 0; i < 4; ++i) d_conds.push_back(boolean(2));
  }

  /** A Boolean term of about `depth` levels. */
  Node term(int depth) { return boolean(depth); }

  const std::vector<Node>& consts() const { return d_consts; }

  /** Random values for every constant. */
  Oracle::Assignment assignment()
  {
    // The values come from the same generator as the terms, so the number of assignments drawn
    // before a term changes which terms a seed gives.
    Oracle::Assignment res;
    for (const Node& c : d_consts) res.emplace(c, value(c.type()));
    return res;
  }

 private:
  // The first three entries must stay the small widths that DISTINCT picks from, and the picks
  // over the whole list use its length, 7. No width may exceed 64, since value() builds its bits
  // in one uint64_t.
  static constexpr uint64_t s_widths[] = {1, 2, 3, 4, 5, 8, 64};

  // n must not be 0, as the remainder would be undefined.
  uint64_t pick(uint64_t n) { return d_rng() % n; }
  bool chance(uint64_t percent) { return pick(100) < percent; }
  Node mk(Kind kind, std::initializer_list<Node> children,
          std::initializer_list<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }
  Node mk(Kind kind, const std::vector<Node>& children)
  {
    return d_nm.mk_node(kind, children);
  }

  Node leaf(const Type& type)
  {
    if (chance(25)) return value(type);
    std::vector<Node> fit;
    for (const Node& c : d_consts)
    {
      if (c.type() == type) fit.push_back(c);
    }
    // Some widths have no constant. Extending to 8 bits by 1, for example, asks for a 7-bit
    // operand, and such a leaf is then a value.
    if (fit.empty()) return value(type);
    return fit[pick(fit.size())];
  }

  Node value(const Type& type)
  {
    if (type.is_bool()) return d_nm.mk_value(chance(50));
    if (type.is_rm()) return d_nm.mk_value(static_cast<RoundingMode>(pick(5)));
    if (type.is_fp())
    {
      // The (3, 3) format has 1 sign, 3 exponent and 2 stored significand bits, 6 in all. With
      // only 64 patterns, zeros, infinities and NaNs turn up often.
      return d_nm.mk_value(
          FloatingPoint(type, BitVector::from_ui(6, pick(64))));
    }
    if (type.is_array())
    {
      // An array value is a constant array under zero to two stores, with values at every index
      // and element.
      Node a = d_nm.mk_const_array(type, value(type.array_element()));
      for (uint64_t i = pick(3); i > 0; --i)
      {
        a = mk(Kind::STORE,
               {a, value(type.array_index()), value(type.array_element())});
      }
      return a;
    }
    const uint64_t w = type.bv_size();
    // Shifting a 64-bit number by 64 is undefined, so the full width gets its mask directly. For w
    // = 4 the mask is 15.
    const uint64_t mask = w == 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1;
    // The borders where rules and overflow checks tend to differ. For w = 4 these are 0, 1, 15, 7,
    // 8 and 2; at width 1 the mask below turns the 2 into 0.
    const uint64_t special[] = {0, 1, mask, mask >> 1, (mask >> 1) + 1, 2};
    uint64_t v = chance(50) ? special[pick(6)] : d_rng();
    return d_nm.mk_value(BitVector::from_ui(w, v & mask, true));
  }

  /** The condition of a conditional: mostly one of a few shared ones. */
  Node cond(int depth)
  {
    // The list is still empty while the constructor builds its first condition. Sharing makes
    // nested conditionals over one condition likely, which independent draws would hardly give.
    if (!d_conds.empty() && chance(70)) return d_conds[pick(d_conds.size())];
    return boolean(depth);
  }

  // Each recursive call gets a smaller depth, and depth 0 ends in a leaf, so generation
  // terminates. The early leaf chance makes branches of uneven length.
  Node boolean(int depth)
  {
    if (depth <= 0 || chance(10)) return leaf(d_nm.mk_bool_type());
    const int d = depth - 1;
    switch (pick(16))
    {
      case 0: return mk(Kind::NOT, {boolean(d)});
      case 1: return mk(Kind::AND, {boolean(d), boolean(d)});
      case 2: return mk(Kind::OR, {boolean(d), boolean(d)});
      case 3: return mk(Kind::XOR, {boolean(d), boolean(d)});
      case 4: return mk(Kind::IMPLIES, {boolean(d), boolean(d)});
      case 5: return mk(Kind::ITE, {cond(d), boolean(d), boolean(d)});
      case 6:
      case 7: {
        uint64_t w = s_widths[pick(7)];
        Node a = bv(w, d);
        // Reusing the operand now and then gives equalities of a term with itself.
        return mk(Kind::EQUAL, {a, chance(30) ? a : bv(w, d)});
      }
      case 8: {
        uint64_t w = s_widths[pick(3)];
        std::vector<Node> args;
        // Two to five operands of at most 3 bits. Three 1-bit or five 2-bit operands cannot all
        // differ, so the cardinality argument comes up as well.
        for (uint64_t n = 2 + pick(4); n > 0; --n) args.push_back(bv(w, d));
        return mk(Kind::DISTINCT, args);
      }
      case 9: {
        uint64_t w = s_widths[pick(7)];
        return mk(chance(50) ? Kind::BV_ULT : Kind::BV_SLT,
                  {bv(w, d), bv(w, d)});
      }
      case 10: {
        uint64_t w = s_widths[pick(7)];
        static const Kind s_cmp[] = {
            Kind::BV_ULE,   Kind::BV_UGT,   Kind::BV_UGE,   Kind::BV_SLE,
            Kind::BV_SGT,   Kind::BV_SGE,   Kind::BV_UADDO, Kind::BV_SADDO,
            Kind::BV_UMULO, Kind::BV_SMULO, Kind::BV_USUBO, Kind::BV_SSUBO,
            Kind::BV_SDIVO};
        // This overflow test takes a single operand and therefore stays out of the table, whose
        // entries are all built with two.
        if (chance(8)) return mk(Kind::BV_NEGO, {bv(w, d)});
        return mk(s_cmp[pick(13)], {bv(w, d), bv(w, d)});
      }
      case 11: {
        static const Kind s_tests[] = {Kind::FP_IS_INF, Kind::FP_IS_NAN,
                                       Kind::FP_IS_NEG, Kind::FP_IS_NORMAL,
                                       Kind::FP_IS_POS, Kind::FP_IS_SUBNORMAL,
                                       Kind::FP_IS_ZERO};
        return mk(s_tests[pick(7)], {fp(d)});
      }
      case 12: {
        // Both equalities are listed because they differ: a NaN is not FP_EQUAL to itself, and the
        // two zeros are FP_EQUAL but not the same value.
        static const Kind s_cmp[] = {Kind::FP_LEQ, Kind::FP_LT,    Kind::FP_GEQ,
                                     Kind::FP_GT,  Kind::FP_EQUAL, Kind::EQUAL};
        Node a = fp(d);
        return mk(s_cmp[pick(6)], {a, chance(30) ? a : fp(d)});
      }
      case 13: {
        Node a = array(d);
        return mk(Kind::EQUAL, {a, chance(30) ? a : array(d)});
      }
      case 14: return mk(Kind::EQUAL, {boolean(d), boolean(d)});
      default:
        return mk(Kind::EQUAL,
                  {mk(Kind::EQUAL, {bv(1, d), bv(1, d)}), boolean(d)});
    }
  }

  Node fp(int depth)
  {
    if (depth <= 0 || chance(20)) return leaf(d_fp);
    const int d = depth - 1;
    // Drawn before the switch, so cases without a rounding mode use up the draws too.
    Node rm = leaf(d_nm.mk_rm_type());
    switch (pick(9))
    {
      case 0: return mk(Kind::FP_ABS, {fp(d)});
      case 1: return mk(Kind::FP_NEG, {fp(d)});
      case 2: return mk(Kind::FP_REM, {fp(d), fp(d)});
      case 3: {
        Node a = fp(d);
        return mk(chance(50) ? Kind::FP_MIN : Kind::FP_MAX,
                  {a, chance(50) ? a : fp(d)});
      }
      case 4: return mk(Kind::FP_ADD, {rm, fp(d), fp(d)});
      case 5: return mk(Kind::FP_SUB, {rm, fp(d), fp(d)});
      case 6: return mk(Kind::ITE, {cond(d), fp(d), fp(d)});
      case 7:
        return mk(
            chance(50) ? Kind::FP_TO_FP_FROM_SBV : Kind::FP_TO_FP_FROM_UBV,
            {rm, bv(1 + pick(3), d)}, {3, 3});
      // Sign, exponent and stored significand have 1 + 3 + 2 bits and so make up the type d_fp.
      default: return mk(Kind::FP_FP, {bv(1, d), bv(3, d), bv(2, d)});
    }
  }

  Node array(int depth)
  {
    if (depth <= 0 || chance(20)) return leaf(d_array_type);
    const int d = depth - 1;
    if (chance(20)) return mk(Kind::ITE, {cond(d), array(d), array(d)});
    // chains of stores, mostly at value indices
    Node a = array(d);
    for (uint64_t n = 1 + pick(3); n > 0; --n)
    {
      // There are only four indices of 2 bits, so value indices in a chain often coincide and
      // stores overwrite each other.
      Node i = chance(75) ? value(d_nm.mk_bv_type(2)) : bv(2, d);
      a = mk(Kind::STORE, {a, i, bv(4, d)});
    }
    return a;
  }

  // Every case must give a term of exactly w bits, because the callers combine the results without
  // checking widths.
  Node bv(uint64_t w, int depth)
  {
    if (depth <= 0 || chance(15)) return leaf(d_nm.mk_bv_type(w));
    const int d = depth - 1;
    // The order carries meaning: the value-operand case below picks from the first ten kinds only,
    // and BV_COMP, whose result has 1 bit, must stay outside them.
    static const Kind s_binary[] = {
        Kind::BV_ADD,  Kind::BV_AND,  Kind::BV_MUL,  Kind::BV_UDIV,
        Kind::BV_UREM, Kind::BV_XOR,  Kind::BV_SHL,  Kind::BV_SHR,
        Kind::BV_ASHR, Kind::BV_OR,   Kind::BV_SUB,  Kind::BV_NAND,
        Kind::BV_NOR,  Kind::BV_XNOR, Kind::BV_SDIV, Kind::BV_SREM,
        Kind::BV_SMOD, Kind::BV_ROL,  Kind::BV_ROR,  Kind::BV_COMP};
    static const Kind s_unary[] = {
        Kind::BV_NOT,    Kind::BV_NEG,   Kind::BV_INC,   Kind::BV_DEC,
        Kind::BV_REDAND, Kind::BV_REDOR, Kind::BV_REDXOR};
    switch (pick(10))
    {
      case 0:
      case 1: {
        Kind k = s_binary[pick(20)];
        // A comparison gives 1 bit whatever its operands are, so it is kept only for w = 1 and
        // then compares operands of 1 to 4 bits.
        if (k == Kind::BV_COMP && w != 1) k = Kind::BV_ADD;
        Node a = bv(k == Kind::BV_COMP ? 1 + pick(4) : w, d);
        if (k == Kind::BV_COMP)
          return mk(k, {a, chance(30) ? a : bv(a.type().bv_size(), d)});
        // a shared operand now and then, so that same-operand rules fire
        Node b = chance(20) ? a : bv(w, d);
        // Replaces the operand just chosen, to give pairs such as x and ~x.
        if (chance(15)) b = mk(Kind::BV_NOT, {a});
        return mk(k, {a, b});
      }
      case 2: {
        Kind k = s_unary[pick(7)];
        // Reductions give 1 bit from an operand of any width. For a wider result the kind falls
        // back to BV_NOT.
        if (k == Kind::BV_REDAND || k == Kind::BV_REDOR || k == Kind::BV_REDXOR)
        {
          if (w != 1)
            k = Kind::BV_NOT;
          else
            return mk(k, {bv(s_widths[pick(7)], d)});
        }
        return mk(k, {bv(w, d)});
      }
      case 3: {
        // x + 1 and ~x + 1: the readings of negation
        Node one = d_nm.mk_value(BitVector::mk_one(w));
        Node x = bv(w, d);
        return mk(Kind::BV_ADD, {chance(50) ? mk(Kind::BV_NOT, {x}) : x, one});
      }
      case 4: return mk(Kind::ITE, {cond(d), bv(w, d), bv(w, d)});
      case 5: {
        // One bit cannot be split into two parts, and pick(w - 1) below would get 0.
        if (w == 1) return mk(Kind::BV_NOT, {bv(w, d)});
        uint64_t hi = 1 + pick(w - 1);
        return mk(Kind::BV_CONCAT, {bv(hi, d), bv(w - hi, d)});
      }
      case 6: {
        uint64_t from = std::max<uint64_t>(w, s_widths[pick(7)]);
        // The window of w bits must fit into the operand: for w = 3 and from = 8, l is 0 to 5, and
        // l = 5 extracts bits 7 to 5.
        uint64_t l = pick(from - w + 1);
        return mk(Kind::BV_EXTRACT, {bv(from, d)}, {l + w - 1, l});
      }
      case 7: {
        // A read gives 4-bit elements, so it serves that width only. Other even widths repeat one
        // half twice, and odd ones rotate by up to 2w - 1, which covers amounts beyond the width.
        if (w == 4) return mk(Kind::SELECT, {array(d), bv(2, d)});
        if (w % 2 == 0) return mk(Kind::BV_REPEAT, {bv(w / 2, d)}, {2});
        return mk(Kind::BV_ROLI, {bv(w, d)}, {pick(2 * w)});
      }
      case 8: {
        if (w == 1) return mk(Kind::BV_RORI, {bv(w, d)}, {pick(3)});
        // At least 1 bit is added and at least 1 is left for the operand.
        uint64_t n = 1 + pick(w - 1);
        return mk(chance(50) ? Kind::BV_ZERO_EXTEND : Kind::BV_SIGN_EXTEND,
                  {bv(w - n, d)}, {n});
      }
      default: {
        // a value operand, the usual partner of the constant rules
        Kind k = s_binary[pick(10)];
        Node c = value(d_nm.mk_bv_type(w));
        return chance(50) ? mk(k, {c, bv(w, d)}) : mk(k, {bv(w, d), c});
      }
    }
  }

  NodeManager& d_nm;
  std::mt19937_64 d_rng;
  Type d_fp;
  Type d_array_type;
  std::vector<Node> d_consts;
  std::vector<Node> d_conds;
};

class RandomTermsTest : public RewriteFixture,
                        public ::testing::WithParamInterface<uint64_t>
{
 protected:
  // Base classes are constructed before members, so d_nm exists when the guard is built on it, and
  // the guard lives through the whole test body.
  RandomTermsTest() : d_guard(d_nm) {}
  fp::SymFpuNM d_guard;
};

constexpr uint64_t s_terms_per_shard = 125;
constexpr int s_assignments = 6;

TEST_P(RandomTermsTest, RewritingKeepsValueAndReachesAFixedPoint)
{
  TermGen gen(d_nm, GetParam());
  Oracle oracle(d_nm);
  std::vector<Oracle::Assignment> asg;
  // Drawn once, so every term and every level is checked under the same six assignments.
  for (int i = 0; i < s_assignments; ++i) asg.push_back(gen.assignment());
  double max_ratio = 0;
  for (uint64_t n = 0; n < s_terms_per_shard; ++n)
  {
    Node term = gen.term(5);
    std::vector<Node> want;
    try
    {
      for (const auto& a : asg) want.push_back(oracle.value(term, a));
    }
    catch (const std::logic_error&)
    {
      // One assignment without a value is enough to drop the term for all levels.
      continue;  // fp.min or fp.max of two zeros: left open, no one value
    }
    uint64_t size0 = 0;
    for (uint8_t level = 0; level <= 3; ++level)
    {
      // A new rewriter for each level keeps results cached at one level out of the next.
      Rewriter rw(d_env, level, level == 3 ? "normalize" : "");
      Node res = rw.rewrite(term);
      ASSERT_EQ(RewriterTestAccess::num_cut(rw), 0u)
          << "level " << int(level) << ": " << term;
      ASSERT_FALSE(contains_kind(res, eliminated_kinds()))
          << "level " << int(level) << ": " << term << " ==> " << res;
      for (size_t i = 0; i < asg.size(); ++i)
      {
        ASSERT_EQ(oracle.value(res, asg[i]), want[i])
            << "level " << int(level) << ": " << term << " ==> " << res;
      }
      if (level < 3)
      {
        // The fresh cache matters: the result is walked again instead of being looked up.
        Rewriter fresh(d_env, level);
        ASSERT_EQ(fresh.rewrite(res), res)
            << "level " << int(level) << ": " << term << " ==> " << res;
      }
      // Level 0 has to come first in the loop, since the ratios of levels 2 and 3 divide by this
      // size.
      if (level == 0) size0 = test::dag_size(res);
      if (level >= 2)
      {
        max_ratio =
            std::max(max_ratio, double(test::dag_size(res)) / double(size0));
      }
    }
  }
  // The ratio is reported only; no bound is checked.
  RecordProperty("max_size_ratio_to_0", std::to_string(max_ratio));
  std::cout << "largest size ratio, level 2 or 3 to level 0: " << max_ratio
            << "\n";
}

// The range excludes its end, so the seeds are 1 to 16, which gives up to 2000 terms at 125 each.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomTermsTest,
                         ::testing::Range(uint64_t{1}, uint64_t{17}));

}  // namespace
}  // namespace vorx::test
