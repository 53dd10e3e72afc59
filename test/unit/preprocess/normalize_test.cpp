/*
 * Checks PassNormalize rule by rule and as a whole, together with the AigScore that measures its
 * results. Sums and products become maps from leaves to coefficients or exponents, the rules
 * change these maps, and mk_node builds terms from them again. Table tests pin exact nodes; random
 * tests draw terms from ArithGen and compare values before and after. The fixture's tests reach
 * the pass through no(), which keeps one object and its cached results until d_no is reset.
 */
#include <random>

#include "pass_fixture.h"
#include "preprocess/pass/aig_score.h"
#include "preprocess/pass/normalize.h"
#include "rewrite/rewriter.h"
#include "solver/solving_context.h"

namespace vorx::preprocess::test {
namespace {

using pass::AigScore;
using pass::PassNormalize;
using CoeffMap = PassNormalize::CoeffMap;

class NormalizeTest : public PassTest
{
 protected:
  // Made at the first call, so a test can set its options beforehand. After d_no.reset() the next
  // call makes a pass with no cached results.
  PassNormalize& no()
  {
    if (!d_no) d_no = std::make_unique<PassNormalize>(env(), &d_mgr);
    return *d_no;
  }
  Rewriter& rw() { return env().rewriter(); }

  Node add(const Node& a, const Node& b) { return mk(Kind::BV_ADD, {a, b}); }
  Node mul(const Node& a, const Node& b) { return mk(Kind::BV_MUL, {a, b}); }
  Node bnot(const Node& a) { return mk(Kind::BV_NOT, {a}); }
  Node eq(const Node& a, const Node& b) { return mk(Kind::EQUAL, {a, b}); }
  static BitVector c(uint64_t width, uint64_t value)
  {
    return BitVector::from_ui(width, value);
  }
  // Starts from an empty map. Coefficients of a sum have the width of the term, while exponents of
  // a product are 64 bits wide whatever the term, which is why the tables below use c(64, n) for
  // them.
  CoeffMap coefficients(const Node& term, Kind kind)
  {
    CoeffMap map;
    no().compute_coefficients(term, kind, map);
    return map;
  }

  /** Both terms have the same value under every sampled assignment of
   * their constants: all of them up to 12 bits, else random ones. */
  void expect_same_value(const Node& before, const Node& after)
  {
    // Taken from both terms, so a constant that a rule removed, or that occurs on one side alone,
    // still gets a value.
    std::vector<Node> consts = constants({before, after});
    uint64_t bits = 0;
    for (const Node& k : consts) bits += width(k);
    auto differs = [&](const Assignment& a) {
      return vorx::test::evaluate(before, a) != vorx::test::evaluate(after, a);
    };
    // At most 2^12 = 4096 assignments. Two 4-bit constants make 8 bits and are checked in full;
    // two 8-bit constants make 16 and are sampled.
    if (bits <= 12)
    {
      EXPECT_FALSE(any_assignment(consts, {}, differs))
          << before << " vs " << after;
      return;
    }
    for (int i = 0; i < 64; ++i)
    {
      Assignment a;
      for (const Node& k : consts)
      {
        a.emplace(k, BitVector::from_ui(width(k), d_rng()));
      }
      // ASSERT leaves this helper but not its caller, which is why the random tests look at
      // HasFailure() in their loops.
      ASSERT_FALSE(differs(a)) << before << " vs " << after;
    }
  }
  /** The term of a map; an empty sum is 0, an empty product 1. */
  Node rebuilt(Kind kind, const CoeffMap& map, uint64_t w)
  {
    // mk_node has no term to give for an empty map and returns null; without a term it has no
    // width either, so the neutral element is made here from w.
    Node res = no().mk_node(kind, map);
    if (!res.is_null()) return res;
    return d_nm.mk_value(kind == Kind::BV_ADD ? BitVector::mk_zero(w)
                                              : BitVector::mk_one(w));
  }

  // Refers to env() and d_mgr of the base fixture, which are destroyed after this member.
  std::unique_ptr<PassNormalize> d_no;
  std::mt19937_64 d_rng{5};
};

/** Random bit-vector terms rich in sums, products, negations and shared
 * subterms, over a few constants of one width. */
class ArithGen
{
 public:
  ArithGen(NodeManager& nm, uint32_t seed) : d_nm(nm), d_rng(seed) {}

  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }
  // Needed before the first term() and at each change of width. Without constants the index range
  // in term() would wrap below 0, and shared terms left from another width would end up in
  // ill-typed nodes.
  void reset(const std::vector<Node>& consts)
  {
    d_consts = consts;
    d_shared.clear();
  }
  Node value(uint64_t w)
  {
    // The generator yields 32 bits per draw, so at width 64 the upper half of a value is zero.
    return d_nm.mk_value(BitVector::from_ui(w, d_rng()));
  }
  Node term(uint64_t w, uint64_t depth)
  {
    // One draw in five reuses a term built earlier, whatever its depth. This makes the result a
    // DAG whose leaves are reached over several paths, and it can be deeper than the depth asked
    // for.
    if (!d_shared.empty() && pick(0, 4) == 0)
    {
      return d_shared[pick(0, d_shared.size() - 1)];
    }
    if (depth == 0 || pick(0, 6) == 0)
    {
      // Three leaves in four are constants, the others random values.
      return pick(0, 3) ? d_consts[pick(0, d_consts.size() - 1)] : value(w);
    }
    Node res;
    // Of ten draws, three give a sum, two a product, and one each a NOT, a NEG, a shift, a mask
    // and a doubled term.
    switch (pick(0, 9))
    {
      case 0:
      case 1:
      case 2:
        res = mk(Kind::BV_ADD, term(w, depth - 1), term(w, depth - 1));
        break;
      case 3:
      case 4:
        res = mk(Kind::BV_MUL, term(w, depth - 1), term(w, depth - 1));
        break;
      case 5: res = d_nm.mk_node(Kind::BV_NOT, {term(w, depth - 1)}); break;
      case 6: res = d_nm.mk_node(Kind::BV_NEG, {term(w, depth - 1)}); break;
      case 7: res = mk(Kind::BV_SHL, term(w, depth - 1), value_below(w)); break;
      case 8: res = mk(Kind::BV_AND, term(w, depth - 1), value(w)); break;
      default: {
        Node s = term(w, depth - 1);
        // The same node on both sides doubles the coefficient of each leaf below it.
        res = mk(Kind::BV_ADD, s, s);
      }
    }
    // Leaves return earlier, so the shared terms are operator nodes.
    d_shared.push_back(res);
    return res;
  }
  /** A term whose top (below extracts, negations, shifts and masks) is a
   * sum or product more often than not. */
  Node wrapped(uint64_t w, uint64_t depth)
  {
    Node t = term(w, depth);
    switch (pick(0, 5))
    {
      case 0: return d_nm.mk_node(Kind::BV_NOT, {t});
      case 1: return mk(Kind::BV_SHR, t, value_below(w));
      case 2: return mk(Kind::BV_AND, value(w), t);
      case 3:
        // At width 1 the upper index w - 2 would wrap below 0, so the term is returned bare.
        if (w >= 2)
        {
          // Drops the top bit and puts a random one in its place, which keeps the width: for w =
          // 4, bits 2 to 0 and one new bit make 4 again.
          Node e = d_nm.mk_node(Kind::BV_EXTRACT, {t}, {w - 2, 0});
          return d_nm.mk_node(Kind::BV_CONCAT, {value(1), e});
        }
        return t;
      default: return t;
    }
  }

 private:
  using Kind = node::Kind;
  Node mk(Kind k, const Node& a, const Node& b)
  {
    return d_nm.mk_node(k, {a, b});
  }
  // The range includes w itself, a shift that moves all bits out. It fits in w bits because w <
  // 2^w; at width 1 the draws are 0 and 1.
  Node value_below(uint64_t w)
  {
    return d_nm.mk_value(BitVector::from_ui(w, pick(0, w)));
  }

  NodeManager& d_nm;
  std::mt19937 d_rng;
  std::vector<Node> d_consts;
  std::vector<Node> d_shared;
};

// With two constants, widths up to 4 are compared in full by expect_same_value, 8 and 64 by
// samples. Width 1 makes coefficients wrap at once, since x + x is 0 there.
constexpr uint64_t s_widths[] = {1, 2, 3, 4, 8, 64};

TEST_F(NormalizeTest, CoefficientMapTable)
{
  Node x = bv(8), y = bv(8), a = bv(8), b = bv(8), z = bv(8);
  EXPECT_EQ(coefficients(add(add(x, x), y), Kind::BV_ADD),
            (CoeffMap{{x, c(8, 2)}, {y, c(8, 1)}}));
  // s is one node reached over two paths, so both of its leaves count twice.
  Node s = add(a, b);
  EXPECT_EQ(coefficients(add(s, s), Kind::BV_ADD),
            (CoeffMap{{a, c(8, 2)}, {b, c(8, 2)}}));
  // Not of the kind, and values, are leaves.
  Node xy = mul(x, y);
  EXPECT_EQ(coefficients(xy, Kind::BV_ADD), (CoeffMap{{xy, c(8, 1)}}));
  EXPECT_EQ(coefficients(add(x, val(8, 3)), Kind::BV_ADD),
            (CoeffMap{{x, c(8, 1)}, {val(8, 3), c(8, 1)}}));
  // 2^w paths give the sum coefficient 0 ...
  Node x2 = bv(2);
  Node d = x2;
  // Two doublings give 4 * x2, and 4 is 0 modulo 2^2. The entry stays in the map with coefficient
  // 0 and is not erased.
  for (int i = 0; i < 2; ++i) d = add(d, d);
  EXPECT_EQ(coefficients(d, Kind::BV_ADD), (CoeffMap{{x2, c(2, 0)}}));
  // ... but a product's exponent is the exact count: x^4 is not x^0.
  Node p = x2;
  for (int i = 0; i < 2; ++i) p = mul(p, p);
  EXPECT_EQ(coefficients(p, Kind::BV_MUL), (CoeffMap{{x2, c(64, 4)}}));
  // Path counts saturate instead of wrapping.
  Node deep = x2;
  // x2 is reached over 2^70 paths, more than 64 bits can count, so the exponent stays at 2^64 - 1.
  // Sharing keeps the term itself at 70 products.
  for (int i = 0; i < 70; ++i) deep = mul(deep, deep);
  EXPECT_EQ(coefficients(deep, Kind::BV_MUL),
            (CoeffMap{{x2, BitVector::mk_ones(64)}}));

  // x + ~x is -1.
  Node nx = bnot(x);
  CoeffMap m = coefficients(add(x, nx), Kind::BV_ADD);
  // ~x equals -x - 1, so the two leaves cancel and -1, which is 255 at 8 bits, is left. The call
  // returns this constant and, with the third argument true, also enters it in the map with
  // coefficient 1.
  EXPECT_EQ(no().normalize_add(add(x, nx), m, true, true),
            BitVector::mk_ones(8));
  EXPECT_EQ(m, (CoeffMap{{x, c(8, 0)},
                         {nx, c(8, 0)},
                         {d_nm.mk_value(BitVector::mk_ones(8)), c(8, 1)}}));
  // c * ~(a + b) == -c*a - c*b - c, only with expansion.
  Node ns = bnot(s);
  // Reaches ns three times, so the term is 3 * ~(a + b) + z.
  Node t3 = add(add(ns, ns), add(ns, z));
  m = coefficients(t3, Kind::BV_ADD);
  EXPECT_EQ(no().normalize_add(t3, m, false, false), c(8, 0));
  EXPECT_EQ(m, coefficients(t3, Kind::BV_ADD));
  m = coefficients(t3, Kind::BV_ADD);
  // -3 is 253 modulo 256: it becomes the coefficient of a and of b as well as the returned
  // constant. With the third argument false the constant is not entered in the map.
  EXPECT_EQ(no().normalize_add(t3, m, false, true), c(8, 253));
  EXPECT_EQ(
      m,
      (CoeffMap{{a, c(8, 253)}, {b, c(8, 253)}, {z, c(8, 1)}, {ns, c(8, 0)}}));
  // 2 * (x * 2) == 4 * x
  Node two = val(8, 2);
  Node px = mul(two, mul(x, two));
  m = coefficients(px, Kind::BV_MUL);
  // The value 2 has exponent 2 and gives 2^2 = 4. Its own entry drops to 0 and the new value
  // enters with exponent 1.
  EXPECT_EQ(no().normalize_mul(px, m, true), c(8, 4));
  EXPECT_EQ(m,
            (CoeffMap{{x, c(64, 1)}, {two, c(64, 0)}, {val(8, 4), c(64, 1)}}));

  CoeffMap l{{x, c(8, 3)}, {y, c(8, 1)}}, r{{x, c(8, 2)}, {z, c(8, 5)}};
  // Takes the smaller coefficient of each shared leaf and subtracts it from both maps in place:
  // min(3, 2) = 2 leaves 1 for x on the left and 0 on the right. Leaves found in one map alone are
  // not touched.
  EXPECT_EQ(PassNormalize::compute_common_coefficients(l, r),
            (CoeffMap{{x, c(8, 2)}}));
  EXPECT_EQ(l, (CoeffMap{{x, c(8, 1)}, {y, c(8, 1)}}));
  EXPECT_EQ(r, (CoeffMap{{x, c(8, 0)}, {z, c(8, 5)}}));

  EXPECT_TRUE(no().mk_node(Kind::BV_ADD, {}).is_null());
  // Leaves with equal exponents are multiplied first and the product is then raised: x^3 * y^3
  // becomes (xy * xy) * xy, with four multiplications in the term and one xy node shared by all
  // three factors.
  EXPECT_EQ(no().mk_node(Kind::BV_MUL, {{x, c(64, 3)}, {y, c(64, 3)}}),
            mul(mul(xy, xy), xy));
  // With unequal exponents the common power is shared and the rest multiplied in: x^2 * y is x *
  // (x * y).
  EXPECT_EQ(no().mk_node(Kind::BV_MUL, {{x, c(64, 2)}, {y, c(64, 1)}}),
            mul(x, mul(x, y)));
  EXPECT_EQ(no().mk_node(Kind::BV_MUL, {{x, c(64, 3)}}), mul(mul(x, x), x));
  EXPECT_EQ(no().mk_node(Kind::BV_ADD, {{x, c(8, 1)}, {y, c(8, 3)}}),
            add(x, mul(val(8, 3), y)));
}

TEST_F(NormalizeTest, CoefficientMapsKeepTheValue)
{
  ArithGen gen(d_nm, 21);
  uint64_t num_products = 0;
  for (uint64_t w : s_widths)
  {
    Node x = bv(w), y = bv(w);
    for (int round = 0; round < 30 && !HasFailure(); ++round)
    {
      gen.reset({x, y});
      Node t = gen.term(w, 4);
      Node u = gen.term(w, 4);
      for (Kind k : {Kind::BV_ADD, Kind::BV_MUL})
      {
        Node top = mk(k, {t, u});
        CoeffMap m = coefficients(top, k);
        if (k == Kind::BV_MUL && m.size() > 0)
        {
          // A product is built by repeated multiplication, so the test skips maps with an exponent
          // above the limit of the pass, which can reach 2^64 - 1.
          bool small = std::all_of(m.begin(), m.end(), [](const auto& e) {
            return e.second.to_uint64() <= PassNormalize::s_max_exponent;
          });
          if (!small) continue;
          ++num_products;
        }
        expect_same_value(top, rebuilt(k, m, w));
        // With the constant kept in the map, the map still has the value.
        if (k == Kind::BV_ADD)
        {
          // The returned constant can be dropped because the third argument also puts it in the
          // map; otherwise the rebuilt term would miss it.
          no().normalize_add(top, m, true, true);
        }
        else
        {
          no().normalize_mul(top, m, true);
        }
        expect_same_value(top, rebuilt(k, m, w));
      }
    }
  }
  // Skipped maps are not counted, so this shows that enough products really were compared.
  EXPECT_GT(num_products, 100u);
}

TEST_F(NormalizeTest, RulesTable)
{
  Node x = bv(4), y = bv(4), a = bv(4), b = bv(4), cc = bv(4), d = bv(4);
  Node one = val(4, 1), zero = val(4, 0), t = d_nm.mk_value(true);
  EXPECT_EQ(no().normalize_eq_add_mul(add(x, one), add(y, one)),
            std::make_pair(eq(x, y), true));
  // Both sides have the same coefficients whatever the order of their operands, so nothing is left
  // to compare and the result is the value true.
  EXPECT_EQ(no().normalize_eq_add_mul(add(add(x, y), a), add(a, add(y, x))),
            std::make_pair(t, true));
  // a + ~b = c + d  ==>  a + (-1) = b + c + d, in id order.
  auto [res, changed] = no().normalize_eq_add_mul(add(a, bnot(b)), add(cc, d));
  EXPECT_TRUE(changed);
  // 15 is -1 at 4 bits. It comes from ~b = -b - 1, after which b moves to the other side with a
  // positive sign.
  EXPECT_EQ(res, eq(add(a, val(4, 15)), add(add(b, cc), d)));
  // Common factors stay on both sides as one shared product.
  auto [pres, pchanged] =
      no().normalize_eq_add_mul(mul(mul(a, b), x), mul(mul(b, a), y));
  EXPECT_TRUE(pchanged);
  Node g = mul(a, b);
  // The factor g must not be cancelled: at 4 bits with g = 2, x = 1 and y = 9 both products are 2
  // although x and y differ.
  EXPECT_EQ(pres, eq(mul(x, g), mul(y, g)));
  // (a udiv b) * b = 0  ==>  b = 0 or b > a, either way round.
  Node q = mk(Kind::BV_UDIV, {a, b});
  // For b = 3 and a = 7 the quotient is 2 and the product 6, not 0. The product is 0 if the
  // quotient is 0, as for a = 3 and b = 5, or if b is 0.
  Node expected = mk(Kind::OR, {eq(b, zero), mk(Kind::BV_UGT, {b, a})});
  EXPECT_EQ(no().normalize_udiv_mul_zero(mul(q, b), zero), expected);
  EXPECT_EQ(no().normalize_udiv_mul_zero(zero, mul(b, q)), expected);
  // The other factor has to be the divisor; with the dividend a in its place the rule does not
  // apply and returns null.
  EXPECT_TRUE(no().normalize_udiv_mul_zero(mul(q, a), zero).is_null());
  // The common part of a comparison is shared, not cancelled.
  Node ult_l = add(add(x, a), b), ult_r = add(add(y, a), b);
  auto [ures, uchanged] = no().normalize_comm_assoc(Kind::BV_ULT, ult_l, ult_r);
  EXPECT_TRUE(uchanged);
  // Adding the same term to both sides can change an unsigned comparison: at 4 bits 0 < 1 holds,
  // but with 15 added it reads 15 < 0.
  Node ab = add(a, b);
  EXPECT_EQ(ures, mk(Kind::BV_ULT, {add(x, ab), add(y, ab)}));
  // Below a wrapper the wrapper is rebuilt around the new sum.
  Node e1 = mk(Kind::BV_EXTRACT, {add(y, x)}, {2, 0});
  Node e2 = mk(Kind::BV_EXTRACT, {bnot(add(x, y))}, {2, 0});
  auto [eres, echanged] = no().normalize_comm_assoc(Kind::EQUAL, e1, e2);
  EXPECT_TRUE(echanged);
  // Both sides now contain the same node x + y. The right side had that order already and stays as
  // it is.
  EXPECT_EQ(eres, eq(mk(Kind::BV_EXTRACT, {add(x, y)}, {2, 0}), e2));
  // Neither top is a sum or a product.
  Node ax = mk(Kind::BV_AND, {a, x});
  EXPECT_EQ(no().normalize_comm_assoc(Kind::BV_SLT, ax, y),
            std::make_pair(mk(Kind::BV_SLT, {ax, y}), false));
  // Distribution stops at values.
  Node z = bv(4), s = val(4, 2);
  EXPECT_EQ(PassNormalize::distribute_mul(d_nm, add(x, y), z, 5),
            add(mul(x, z), mul(y, z)));
  // A shift by the value 2 is a multiplication by 4, so it can move outside the product.
  EXPECT_EQ(PassNormalize::distribute_mul(d_nm, mk(Kind::BV_SHL, {x, s}), z, 5),
            mk(Kind::BV_SHL, {mul(x, z), s}));
  EXPECT_EQ(PassNormalize::distribute_mul(d_nm, add(x, y), val(4, 3), 5),
            mul(add(x, y), val(4, 3)));
}

TEST_F(NormalizeTest, RulesKeepTheValue)
{
  ArithGen gen(d_nm, 8);
  uint64_t num_changed = 0;
  const Kind preds[] = {Kind::EQUAL, Kind::BV_ULT, Kind::BV_SLT};
  for (uint64_t w : s_widths)
  {
    Node x = bv(w), y = bv(w);
    for (int round = 0; round < 40 && !HasFailure(); ++round)
    {
      gen.reset({x, y});
      for (Kind k : {Kind::BV_ADD, Kind::BV_MUL})
      {
        // Both sides get the same top kind, a sum or a product, as normalize_eq_add_mul expects.
        Node l = mk(k, {gen.term(w, 3), gen.term(w, 3)});
        Node r = mk(k, {gen.term(w, 3), gen.term(w, 3)});
        auto [res, changed] = no().normalize_eq_add_mul(l, r);
        num_changed += changed;
        // Compared whether or not the rule reports a change, since the returned equality must have
        // the value of the input in both cases.
        expect_same_value(eq(l, r), res);
      }
      Node a = gen.wrapped(w, 3), b = gen.wrapped(w, 3);
      for (Kind k : preds)
      {
        auto [res, changed] = no().normalize_comm_assoc(k, a, b);
        num_changed += changed;
        expect_same_value(mk(k, {a, b}), res);
      }
      expect_same_value(mul(a, b),
                        PassNormalize::distribute_mul(d_nm, a, b, 5));
      Node q = mk(Kind::BV_UDIV, {a, b});
      // The divisor and the second factor are the same node b, so the rule has to match and null
      // would be a failure.
      Node u = no().normalize_udiv_mul_zero(mul(q, b), val(w, 0));
      ASSERT_FALSE(u.is_null());
      expect_same_value(eq(mul(q, b), val(w, 0)), u);
      // The whole walk.
      Node f = mk(preds[gen.pick(0, 2)], {a, b});
      // process() also visits the subterms, so the rules are tested in combination here.
      expect_same_value(f, no().process(f));
    }
  }
  EXPECT_GT(num_changed, 100u);
}

TEST_F(NormalizeTest, AdderChainsShareInnerSums)
{
  Node x = bv(8), y = bv(8), z = bv(8), w = bv(8);
  Node t = d_nm.mk_value(true);
  Node s1 = add(add(x, y), z), s2 = add(add(w, x), y);
  Node u = bv(8);
  // Two assertions with a sum each: the shared part x + y is found across assertions, not just
  // within one term.
  std::vector<Node> in{mk(Kind::BV_ULT, {s1, u}), mk(Kind::BV_ULT, {u, s2}), t};
  std::vector<Node> out;
  // Results are appended in input order, so out[i] belongs to in[i]; the value t passes through
  // unchanged.
  no().normalize_adders(in, out);
  ASSERT_EQ(out.size(), 3u);
  Node inner = add(y, x);
  EXPECT_EQ(out[0], rw().rewrite(mk(Kind::BV_ULT, {add(z, inner), u})));
  EXPECT_EQ(out[1], rw().rewrite(mk(Kind::BV_ULT, {u, add(w, inner)})));
  EXPECT_EQ(out[2], t);
  // A coefficient of 3: once in the shared part, twice outside.
  Node s3 = add(add(x, x), add(x, y));
  std::vector<Node> out3;
  no().normalize_adders({mk(Kind::BV_ULT, {s3, u})}, out3);
  EXPECT_EQ(out3[0], rw().rewrite(mk(Kind::BV_ULT,
                                     {add(mul(val(8, 2), x), add(y, x)), u})));
  // All coefficients zero: no chain.
  Node x2 = bv(1);
  // At width 1 the coefficient of x2 is 2 modulo 2, which is 0.
  Node zero_sum = add(x2, x2);
  std::vector<Node> out0;
  no().normalize_adders({eq(zero_sum, val(1, 0))}, out0);
  EXPECT_EQ(out0[0], rw().rewrite(eq(zero_sum, val(1, 0))));
}

TEST_F(NormalizeTest, AdderChainsKeepTheValue)
{
  ArithGen gen(d_nm, 13);
  for (uint64_t w : s_widths)
  {
    Node x = bv(w), y = bv(w);
    for (int round = 0; round < 20 && !HasFailure(); ++round)
    {
      gen.reset({x, y});
      std::vector<Node> in;
      for (int i = 0; i < 3; ++i)
      {
        in.push_back(mk(Kind::BV_ULT, {gen.wrapped(w, 4), gen.wrapped(w, 4)}));
      }
      std::vector<Node> out;
      no().normalize_adders(in, out);
      // ASSERT, because the loop below reads out at the indices of in.
      ASSERT_EQ(out.size(), in.size());
      for (size_t i = 0; i < in.size(); ++i) expect_same_value(in[i], out[i]);
    }
  }
}

/** 2-bit x^4 is 0 for x = 2, not x^0 = 1: reducing exponents modulo 2^w
 * would make this satisfiable formula unsatisfiable. */
TEST_F(NormalizeTest, ExponentsAreNotReduced)
{
  Node x = bv(2), y = bv(2);
  Node s = mul(x, x), u = mul(y, y);
  Node f = mk(Kind::NOT, {eq(mul(s, s), mul(u, u))});
  // Compares f with its processed form on all 16 pairs of 2-bit values; x = 1, y = 0 is one that
  // satisfies f.
  expect_same_value(f, no().process(f));
  // Solves with the pass on and off and checks both models against the original f, not against a
  // normalised form.
  for (bool normalize : {true, false})
  {
    option::Options options;
    options.set(Option::PRODUCE_MODELS, true);
    options.set(Option::PP_NORMALIZE, normalize);
    SolvingContext ctx(d_nm, options, "main");
    ctx.assert_formula(f);
    // ASSERT, because the values read below exist only after a satisfiable answer.
    ASSERT_EQ(ctx.solve(), Result::SAT);
    Assignment model{{x, ctx.get_value(x).value<BitVector>()},
                     {y, ctx.get_value(y).value<BitVector>()}};
    EXPECT_TRUE(vorx::test::evaluate(f, model).is_true());
  }
  // An exponent above 64 leaves the product as it is.
  Node big = x;
  // Seven squarings give x^128.
  for (int i = 0; i < 7; ++i) big = mul(big, big);
  auto [res, changed] = no().normalize_eq_add_mul(big, mul(y, y));
  EXPECT_FALSE(changed);
  EXPECT_EQ(res, eq(big, mul(y, y)));
}

TEST_F(NormalizeTest, ScoreTable)
{
  Node x = bv(8), y = bv(8);
  // A new score for each set of roots with a budget that does not run out, so a single process()
  // call has to finish.
  auto measure = [&](const std::vector<Node>& roots) {
    AigScore score;
    score.roots() = roots;
    score.process(UINT64_MAX);
    EXPECT_TRUE(score.done());
    return score.size();
  };
  AigScore empty;
  empty.process(100);
  EXPECT_EQ(empty.size(), 0u);
  Node sum = add(x, y);
  Node p = mk(Kind::BV_ULT, {sum, y}), q = mk(Kind::BV_ULT, {x, sum});
  uint64_t sp = measure({p}), sq = measure({q}),
           sum_size = measure({eq(sum, x)});
  // p and q share the node sum, whose adder is counted once, so the joint score is below the sum
  // of the single ones.
  EXPECT_LT(measure({p, q}), sp + sq);
  EXPECT_EQ(measure({p, p}), sp);
  // Swapped operands are counted as the same adder.
  EXPECT_EQ(measure({eq(add(x, y), add(y, x))}), measure({eq(sum, sum)}));
  EXPECT_GT(sum_size, 0u);
  EXPECT_LT(measure({eq(mul(x, x), y)}), measure({eq(mul(x, y), y)}));
  Node arr =
      d_nm.mk_const(d_nm.mk_array_type(d_nm.mk_bv_type(8), d_nm.mk_bv_type(8)));
  EXPECT_EQ(measure({boolean()}), 0u);
  // A select costs no more than a plain constant in its place: neither the array nor the read adds
  // to the score.
  EXPECT_EQ(measure({eq(mk(Kind::SELECT, {arr, x}), y)}), measure({eq(x, y)}));
  // A budget stops between terms; the next call goes on from there.
  Node big = mul(mul(x, y), mul(y, x));
  AigScore score;
  score.roots() = {eq(big, x), eq(mul(big, x), y)};
  // A small budget leaves work over, and the loop below repeats it until done. The total must
  // equal that of one unlimited run, so nothing is lost or counted twice between calls.
  score.process(10);
  EXPECT_FALSE(score.done());
  uint64_t steps = 1;
  while (!score.done())
  {
    score.process(10);
    ++steps;
  }
  EXPECT_GT(steps, 2u);
  EXPECT_EQ(score.size(), measure({eq(big, x), eq(mul(big, x), y)}));
}

TEST_F(NormalizeTest, ApplyTable)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Node x = bv(4), y = bv(4), z = bv(4);
  Node one = val(4, 1);
  // Applies a new pass to a stack of its own, checks that the window stays equivalent, and returns
  // its contents with the captured log.
  auto run = [&](const std::vector<Node>& assertions, std::string* log) {
    // The same equality is used in two calls; a pass kept from the first would already have it
    // marked as processed.
    d_no.reset();
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : assertions) stack.push_back(a);
    AssertionVector w(stack.view());
    testing::internal::CaptureStdout();
    no().apply(w);
    *log = testing::internal::GetCapturedStdout();
    std::vector<Node> res = contents(w);
    expect_equivalent(assertions, res);
    return res;
  };
  std::string log;
  // Smaller after pass 1 (pass 2 adds nothing): committed.
  Node e = eq(add(x, one), add(y, one));
  EXPECT_EQ(run({e}, &log), std::vector<Node>{rw().rewrite(eq(x, y))});
  EXPECT_NE(log.find("AIG size pass 1:  "), std::string::npos) << log;
  // Nothing changes: all three sizes 0, nothing committed.
  Node plain = mk(Kind::BV_ULT, {x, y});
  EXPECT_EQ(run({plain}, &log), std::vector<Node>{plain});
  EXPECT_NE(log.find("AIG size initial: 0"), std::string::npos) << log;
  EXPECT_NE(log.find("AIG size pass 1:  0"), std::string::npos) << log;
  EXPECT_NE(log.find("AIG size pass 2:  0"), std::string::npos) << log;
  // A false pass-1 form: no scoring, the rest copied.
  Node contra = mk(Kind::NOT, {eq(add(x, z), add(z, x))});
  Node after = eq(add(x, one), add(y, one));
  std::vector<Node> res = run({contra, after}, &log);
  EXPECT_EQ(res[0], d_nm.mk_value(false));
  // The same equality was turned into x = y in the first call. Here it stays, as the false
  // assertion before it already decides the window.
  EXPECT_EQ(res[1], after);
  EXPECT_EQ(log.find("AIG size"), std::string::npos) << log;
}

TEST_F(NormalizeTest, ProcessedAssertionsAreLeftAlone)
{
  Node x = bv(8), y = bv(8), one = val(8, 1);
  Node e = eq(add(x, one), add(y, one));
  assert_all({e});
  AssertionVector w = window();
  no().apply(w);
  Node committed = w[0];
  EXPECT_NE(committed, e);
  // Input and result are both marked, so neither is normalised again in a later call.
  EXPECT_TRUE(no().processed(e));
  EXPECT_TRUE(no().processed(committed));
  // Clears the flag set by the first apply, so that the check below speaks for the second one
  // alone.
  w.reset_modified();
  no().apply(w);
  EXPECT_FALSE(w.modified());
  EXPECT_EQ(w[0], committed);
}

TEST_F(NormalizeTest, WideTermsTurnScoringOff)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Node x = bv(65), y = bv(65), one = d_nm.mk_value(BitVector::mk_one(65));
  Node e = eq(add(x, one), add(y, one));
  assert_all({e});
  AssertionVector w = window();
  testing::internal::CaptureStdout();
  no().apply(w);
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Disable AIG scoring, found bit-vector of size 65"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("AIG size"), std::string::npos) << log;
  // At 4 bits the same equality was reduced to x = y; without scores to compare, the result is not
  // committed.
  EXPECT_EQ(w[0], e);
  // Later calls do not log it again and commit only a false assertion.
  Node a = bv(8), b = bv(8), one8 = val(8, 1);
  // Moves the window past the first assertion, so w2 has no wide term and any effect of the 65-bit
  // one comes from the state of the pass.
  d_view.set_index(1);
  assert_all({eq(add(a, one8), add(b, one8)),
              mk(Kind::NOT, {eq(add(a, b), add(b, a))})});
  AssertionVector w2 = window();
  // Drops cached results but not the decision to go without scores, as the missing log message
  // below shows.
  no().clear_cache();
  testing::internal::CaptureStdout();
  no().apply(w2);
  log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("Disable AIG scoring"), std::string::npos) << log;
  EXPECT_EQ(w2[1], d_nm.mk_value(false));
}

TEST_F(NormalizeTest, RandomWindowsStayEquivalent)
{
  uint64_t changed = check_random_windows(
      [&](AssertionVector& w) {
        // A new pass for each window, so neither cached results nor a switched-off score carry
        // over.
        d_no.reset();
        no().apply(w);
      },
      false, 4, 120);
  EXPECT_GT(changed, 10u);
  // Windows of sums and products.
  ArithGen gen(d_nm, 31);
  uint64_t num_changed = 0;
  for (int round = 0; round < 80 && !HasFailure(); ++round)
  {
    // Two constants of at most 3 bits have at most 64 joint values.
    uint64_t w = gen.pick(1, 3);
    Node x = bv(w), y = bv(w);
    gen.reset({x, y});
    std::vector<Node> before;
    for (uint64_t i = 0, n = gen.pick(1, 3); i < n; ++i)
    {
      static constexpr Kind preds[] = {Kind::EQUAL, Kind::BV_ULT, Kind::BV_SLT};
      Node f =
          mk(preds[gen.pick(0, 2)], {gen.wrapped(w, 3), gen.wrapped(w, 3)});
      before.push_back(gen.pick(0, 1) ? f : mk(Kind::NOT, {f}));
    }
    backtrack::BacktrackManager mgr;
    backtrack::AssertionStack stack(&mgr);
    for (const Node& a : before) stack.push_back(a);
    AssertionVector win(stack.view());
    d_no.reset();
    no().apply(win);
    if (contents(win) != before) ++num_changed;
    // Compares the window as a whole: single assertions may change as long as their conjunction
    // keeps its meaning.
    expect_equivalent(before, contents(win));
  }
  // Guards against a run in which the pass commits next to nothing and the equivalence checks pass
  // trivially.
  EXPECT_GT(num_changed, 10u);
}

}  // namespace
}  // namespace vorx::preprocess::test
