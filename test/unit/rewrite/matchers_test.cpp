// The node matchers and the syntactic disequality test.
#include "rewrite/rewrite_utils.h"
#include "rewrite_test_util.h"

namespace vorx::test {
namespace {

using node::Kind;

class MatcherTest : public RewriteFixture
{
 protected:
  Node mk(Kind k, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(k, children);
  }
  // One helper inverts Booleans and bit-vectors alike: the tests pass it p and q as well as 4-bit
  // terms.
  Node neg(const Node& x) { return d_nm.invert_node(x); }
};

TEST_F(MatcherTest, IsOr)
{
  Rewriter rw(d_env, 2);
  Node p = bool_const();
  Node q = bool_const();
  Node a, b;
  EXPECT_TRUE(rw.is_or(mk(Kind::OR, {p, q}), a, b));
  EXPECT_EQ(a, p);
  EXPECT_EQ(b, q);
  // (not (and (not p) q)) yields p and the rewritten negation of q
  EXPECT_TRUE(rw.is_or(neg(mk(Kind::AND, {neg(p), q})), a, b));
  EXPECT_EQ(a, p);
  EXPECT_EQ(b, neg(q));
  // The outputs start as p, not null, so the failed match below can be seen to leave them alone.
  Node a2 = p, b2 = p;
  EXPECT_FALSE(rw.is_or(neg(q), a2, b2));
  EXPECT_EQ(a2, p);
  EXPECT_EQ(b2, p);
}

TEST_F(MatcherTest, IsXorNeedsExactlyBothOperands)
{
  Rewriter rw(d_env, 2);
  Node p = bool_const();
  Node q = bool_const();
  Node disj = mk(Kind::OR, {p, q});
  Node a, b;
  EXPECT_TRUE(
      rw.is_xor(mk(Kind::AND, {disj, neg(mk(Kind::AND, {q, p}))}), a, b));
  // The outputs follow the disjunction's order (p, q), although the inner conjunction holds (q,
  // p).
  EXPECT_EQ(a, p);
  EXPECT_EQ(b, q);
  EXPECT_TRUE(
      rw.is_xor(mk(Kind::AND, {neg(mk(Kind::AND, {q, p})), disj}), a, b));
  // (or p q) and (not (and p p)) is no exclusive or
  Node a2, b2;
  EXPECT_FALSE(
      rw.is_xor(mk(Kind::AND, {disj, neg(mk(Kind::AND, {p, p}))}), a2, b2));
  // A failed match must not leave half a result behind, so both outputs are still null.
  EXPECT_TRUE(a2.is_null());
  EXPECT_TRUE(rw.is_xnor(neg(mk(Kind::XOR, {p, q})), a, b));
  EXPECT_FALSE(rw.is_xnor(mk(Kind::XOR, {p, q}), a, b));
}

TEST_F(MatcherTest, BitVectorMatchers)
{
  Rewriter rw(d_env, 2);
  Node x = bv_const(4);
  Node y = bv_const(4);
  Node one = bv_value(4, 1);
  Node a, b;
  EXPECT_TRUE(rw.is_bv_neg(mk(Kind::BV_NEG, {x}), a));
  EXPECT_EQ(a, x);
  // x + 1 is the negation of ~x
  EXPECT_TRUE(rw.is_bv_neg(mk(Kind::BV_ADD, {x, one}), a));
  EXPECT_EQ(a, neg(x));
  EXPECT_TRUE(rw.is_bv_neg(mk(Kind::BV_ADD, {one, y}), a));
  EXPECT_EQ(a, neg(y));
  EXPECT_FALSE(rw.is_bv_neg(mk(Kind::BV_ADD, {x, y}), a));
  EXPECT_TRUE(rw.is_bv_sub(mk(Kind::BV_ADD, {x, mk(Kind::BV_NEG, {y})}), a, b));
  EXPECT_EQ(a, x);
  EXPECT_EQ(b, y);
  // child 0 is tried first
  Node ny = mk(Kind::BV_NEG, {y});
  Node nz = mk(Kind::BV_NEG, {x});
  // Both children are negations. Child 0 supplies the subtrahend, so the sum reads as nz - y and
  // nz stays a whole node.
  EXPECT_TRUE(rw.is_bv_sub(mk(Kind::BV_ADD, {ny, nz}), a, b));
  EXPECT_EQ(a, nz);
  EXPECT_EQ(b, y);
  EXPECT_TRUE(rw.is_bv_xnor(neg(mk(Kind::BV_XOR, {x, y})), a, b));
  EXPECT_EQ(a, x);
  EXPECT_EQ(b, y);
  // By De Morgan, ~(~x & ~y) has the value of x | y.
  EXPECT_TRUE(rw.is_bv_or(neg(mk(Kind::BV_AND, {neg(x), neg(y)})), a, b));
  EXPECT_EQ(a, x);
  EXPECT_EQ(b, y);
}

TEST_F(MatcherTest, InvertedOf)
{
  Node x = bv_const(4);
  Node p = bool_const();
  using rewrite::utils::is_inverted_of;
  EXPECT_FALSE(is_inverted_of(x, x));
  EXPECT_TRUE(is_inverted_of(neg(x), x));
  EXPECT_TRUE(is_inverted_of(x, neg(x)));
  EXPECT_TRUE(is_inverted_of(p, neg(p)));
  EXPECT_FALSE(is_inverted_of(neg(neg(p)), p));
}

TEST_F(MatcherTest, AlwaysDisequal)
{
  Node z = bv_const(4);
  auto add = [&](uint64_t c) { return mk(Kind::BV_ADD, {bv_value(4, c), z}); };
  auto dis = [&](const Node& a, const Node& b) {
    return rewrite::utils::is_always_disequal(d_nm, a, b);
  };
  EXPECT_TRUE(dis(add(3), z));
  EXPECT_TRUE(dis(z, add(3)));
  EXPECT_FALSE(dis(add(0), z));
  EXPECT_TRUE(dis(add(3), add(5)));
  // A zero offset is no obstacle here: 0 + z and 5 + z still differ by 5.
  EXPECT_TRUE(dis(add(0), add(5)));
  // Inversion maps distinct values to distinct values, so a disequality survives inverting both
  // sides.
  EXPECT_TRUE(dis(neg(add(3)), neg(z)));
  // False means only that no proof was found. Equality would need 2z = 7 modulo 16, which no z
  // meets, but with one side inverted the syntactic test does not see it.
  EXPECT_FALSE(dis(add(3), neg(add(5))));
  EXPECT_TRUE(dis(z, neg(z)));
  Type fun = d_nm.mk_fun_type({d_nm.mk_bv_type(4), d_nm.mk_bv_type(4)});
  // Two fresh function constants may be interpreted alike, so nothing can be proven.
  EXPECT_FALSE(dis(d_nm.mk_const(fun), d_nm.mk_const(fun)));
}

}  // namespace
}  // namespace vorx::test
