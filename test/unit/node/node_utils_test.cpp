/*
 * Checks the helpers that build, rebuild, convert, substitute in and recognise terms. A check
 * usually builds the expected term by hand through the same d_nm as the helper and compares the
 * two nodes. This works because asking the manager again for the same kind, children and indices
 * yields the same node, so a wrong nesting or operand order shows up as inequality. SextTest
 * extends the common fixture with a builder for the patterns that the sign extension check has to
 * tell apart.
 */
#include "node/node_utils.h"

#include "bv/bitvector.h"
#include "node_test_fixture.h"
#include "util/error.h"

namespace vorx::test {
namespace {

using node::Kind;
using namespace node::utils;

class NodeUtilsTest : public NodeTest
{
 protected:
  // Lets expected terms nest as plain calls; kinds that take indices go to d_nm.mk_node directly.
  Node mk(Kind k, std::initializer_list<Node> c) { return d_nm.mk_node(k, c); }
  // A third constant of the type d_bv8, needed for folds over three arguments. Its initializer
  // runs after the NodeTest base is constructed, so d_nm and d_bv8 exist by then.
  Node z = d_nm.mk_const(d_bv8, "z");
};

TEST_F(NodeUtilsTest, MkNaryFolds)
{
  // A single argument comes back as it is, with no AND node around it.
  EXPECT_EQ(mk_nary(d_nm, Kind::AND, {b1}), b1);
  // Folds to the left, as (x + y) + z.
  EXPECT_EQ(mk_nary(d_nm, Kind::BV_ADD, {x, y, z}),
            mk(Kind::BV_ADD, {mk(Kind::BV_ADD, {x, y}), z}));
  // Implication folds to the right: b1 => (b2 => b1).
  EXPECT_EQ(mk_nary(d_nm, Kind::IMPLIES, {b1, b2, b1}),
            mk(Kind::IMPLIES, {b1, mk(Kind::IMPLIES, {b2, b1})}));
  // Only neighbours are compared, since x = y and y = z already give x = z.
  EXPECT_EQ(mk_nary(d_nm, Kind::EQUAL, {x, y, z}),
            mk(Kind::AND, {mk(Kind::EQUAL, {x, y}), mk(Kind::EQUAL, {y, z})}));
  // Being distinct is not transitive, so all pairs are needed. Three arguments give (x, y), (x,
  // z), (y, z) in this order, joined by left-nested ANDs.
  EXPECT_EQ(mk_nary(d_nm, Kind::DISTINCT, {x, y, z}),
            mk(Kind::AND, {mk(Kind::AND, {mk(Kind::DISTINCT, {x, y}),
                                          mk(Kind::DISTINCT, {x, z})}),
                           mk(Kind::DISTINCT, {y, z})}));
  // A kind without attribute but with a Boolean result folds pairwise.
  EXPECT_EQ(
      mk_nary(d_nm, Kind::BV_ULT, {x, y, z}),
      mk(Kind::AND,
         {mk(Kind::AND, {mk(Kind::BV_ULT, {x, y}), mk(Kind::BV_ULT, {x, z})}),
          mk(Kind::BV_ULT, {y, z})}));
  // With two arguments every kind builds plainly.
  EXPECT_EQ(mk_nary(d_nm, Kind::BV_COMP, {x, y}), mk(Kind::BV_COMP, {x, y}));
  EXPECT_EQ(mk_nary(d_nm, Kind::BV_NAND, {x, y}), mk(Kind::BV_NAND, {x, y}));
}

TEST_F(NodeUtilsTest, MkNaryRefusesNonBooleanChains)
{
  // The pairwise results of these kinds are bit-vectors, which AND could not join, so three
  // arguments are refused although two are accepted.
  EXPECT_THROW(mk_nary(d_nm, Kind::BV_COMP, {x, y, z}), Error);
  EXPECT_THROW(mk_nary(d_nm, Kind::BV_NAND, {x, y, z}), Error);
  EXPECT_THROW(mk_nary(d_nm, Kind::BV_SUB, {x, y, z}), Error);
  // The throw itself is checked above; this repeated call is there to read the message, which
  // names the kind and the number of arguments.
  try
  {
    mk_nary(d_nm, Kind::BV_COMP, {x, y, z});
  }
  catch (const Error& e)
  {
    EXPECT_EQ(e.msg(),
              "mk_nary: cannot fold BV_COMP over 3 arguments, its result is "
              "not Boolean");
  }
}

TEST_F(NodeUtilsTest, MkBinderNests)
{
  Node vy = d_nm.mk_var(d_bv8, "vy");
  Node body = mk(Kind::EQUAL, {v, vy});
  // The last entry is the body and those before it are variables; the first variable ends up
  // outermost.
  EXPECT_EQ(mk_binder(d_nm, Kind::FORALL, {v, vy, body}),
            mk(Kind::FORALL, {v, mk(Kind::FORALL, {vy, body})}));
  // With no variables there is nothing to bind, so the body itself is returned.
  EXPECT_EQ(mk_binder(d_nm, Kind::FORALL, {body}), body);
}

TEST_F(NodeUtilsTest, RebuildNode)
{
  Node t = mk(Kind::BV_ADD, {x, y});
  EXPECT_EQ(rebuild_node(d_nm, t, std::vector<Node>{x, y}), t);
  EXPECT_EQ(rebuild_node(d_nm, t, std::vector<Node>{y, y}),
            mk(Kind::BV_ADD, {y, y}));
  // x has no children, so the list passed in is ignored and x comes back.
  EXPECT_EQ(rebuild_node(d_nm, x, std::vector<Node>{y}), x);
  Node one = d_nm.mk_value(BitVector::mk_one(8));
  EXPECT_EQ(rebuild_node(d_nm, one, std::vector<Node>{}), one);
  // The indices 7 and 0 are no children, so the rebuild must carry them over from the old node.
  Node e = d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0});
  Node w2 = d_nm.mk_const(d_bv32);
  EXPECT_EQ(rebuild_node(d_nm, e, std::vector<Node>{w2}),
            d_nm.mk_node(Kind::BV_EXTRACT, {w2}, {7, 0}));
  // The child alone gives only the element type; the index type has to come from the old node's
  // own type.
  Type arr2 = d_nm.mk_array_type(d_bv8, d_bv32);
  Node ca = d_nm.mk_const_array(arr2, w);
  Node ca2 = rebuild_node(d_nm, ca, std::vector<Node>{w2});
  EXPECT_EQ(ca2, d_nm.mk_const_array(arr2, w2));
  // This overload takes each child's replacement from the map: x and y both become y.
  NodeMap map{{x, y}, {y, y}};
  EXPECT_EQ(rebuild_node(d_nm, t, map), mk(Kind::BV_ADD, {y, y}));
  NodeMap same{{x, x}, {y, y}};
  EXPECT_EQ(rebuild_node(d_nm, t, same), t);
}

TEST_F(NodeUtilsTest, SubstituteAppliesReplacementsAgain)
{
  Node t = mk(Kind::BV_ADD, {x, y});
  // The replacement for x is itself substituted: x becomes y, which becomes z. A single
  // simultaneous pass would give y + z instead.
  NodeMap subst{{x, y}, {y, z}};
  NodeMap cache;
  EXPECT_EQ(substitute(d_nm, t, subst, cache), mk(Kind::BV_ADD, {z, z}));
}

TEST_F(NodeUtilsTest, SubstituteWithoutKeysReturnsTermAndFillsCache)
{
  Node s = mk(Kind::BV_MUL, {x, y});
  // The term shares s, so it has five distinct nodes: t, s, the BV_NOT over s, x and y.
  Node t = mk(Kind::BV_ADD, {s, mk(Kind::BV_NOT, {s})});
  NodeMap subst{{z, x}};
  NodeMap cache;
  EXPECT_EQ(substitute(d_nm, t, subst, cache), t);
  for (const Node& n : {t, s, x, y, t[1]})
  {
    ASSERT_TRUE(cache.count(n));
    EXPECT_EQ(cache.at(n), n);
  }
  // The shared s has one entry, and the key z has none because it does not occur in t.
  EXPECT_EQ(cache.size(), 5u);
}

TEST_F(NodeUtilsTest, SubstituteReachesBelowBindersAndSharedNodes)
{
  // x occurs below the quantifier here and once more outside of it; both must change while the
  // bound v stays.
  Node body = mk(Kind::EQUAL, {v, x});
  Node q = mk(Kind::FORALL, {v, body});
  Node both = mk(Kind::AND, {q, mk(Kind::EQUAL, {x, y})});
  NodeMap subst{{x, z}};
  NodeMap cache;
  EXPECT_EQ(substitute(d_nm, both, subst, cache),
            mk(Kind::AND, {mk(Kind::FORALL, {v, mk(Kind::EQUAL, {v, z})}),
                           mk(Kind::EQUAL, {z, y})}));
}

TEST_F(NodeUtilsTest, SubstituteDeepTermIteratively)
{
  Node t = x;
  // A walk that recursed once per level would need 200000 nested calls and could exhaust the
  // stack.
  for (int i = 0; i < 200000; ++i) t = mk(Kind::BV_NOT, {t});
  NodeMap subst{{x, y}};
  NodeMap cache;
  Node r = substitute(d_nm, t, subst, cache);
  // Substituting back must restore t, which checks every level. The second map gets its own cache,
  // as entries of the first hold results for x to y.
  NodeMap back{{y, x}};
  NodeMap cache2;
  EXPECT_EQ(substitute(d_nm, r, back, cache2), t);
  EXPECT_NE(r, t);
}

TEST_F(NodeUtilsTest, BoolBv1Conversion)
{
  Node one = d_nm.mk_value(BitVector::mk_one(1));
  Node zero = d_nm.mk_value(BitVector::mk_zero(1));
  EXPECT_EQ(bv1_to_bool(d_nm, s1), mk(Kind::EQUAL, {s1, one}));
  Node t = d_nm.mk_value(true);
  // The condition is an equality although the input is Boolean already. As the input is the value
  // true, both operands are the same node.
  EXPECT_EQ(bool_to_bv1(d_nm, t),
            mk(Kind::ITE, {mk(Kind::EQUAL, {t, t}), one, zero}));
}

TEST_F(NodeUtilsTest, DefaultValues)
{
  EXPECT_EQ(mk_default_value(d_nm, d_bool), d_nm.mk_value(false));
  EXPECT_EQ(mk_default_value(d_nm, d_bv8),
            d_nm.mk_value(BitVector::mk_zero(8)));
  EXPECT_EQ(mk_default_value(d_nm, d_rm), d_nm.mk_value(RoundingMode::RNA));
  Type arr = d_nm.mk_array_type(d_nm.mk_bv_type(4), d_bool);
  EXPECT_EQ(mk_default_value(d_nm, arr),
            d_nm.mk_const_array(arr, d_nm.mk_value(false)));

  Type bv4 = d_nm.mk_bv_type(4);
  // The last type is the result and the others are arguments, so the default is two nested lambdas
  // around a 4-bit zero.
  Type fun = d_nm.mk_fun_type({d_bv8, d_bv8, bv4});
  Node lam = mk_default_value(d_nm, fun);
  ASSERT_EQ(lam.kind(), Kind::LAMBDA);
  EXPECT_EQ(lam.type(), fun);
  ASSERT_EQ(lam[1].kind(), Kind::LAMBDA);
  EXPECT_TRUE(lam[0].is_variable());
  EXPECT_TRUE(lam[1][0].is_variable());
  // With one shared variable the inner lambda would capture the outer one's argument.
  EXPECT_NE(lam[0], lam[1][0]);
  EXPECT_EQ(lam[1][1], d_nm.mk_value(BitVector::mk_zero(4)));

  // Arrays of functions nest the layers.
  Type arr_fun = d_nm.mk_array_type(d_bool, d_nm.mk_fun_type({d_bool, d_bv8}));
  // The constant array's child is the default of its element type, here a lambda.
  Node af = mk_default_value(d_nm, arr_fun);
  EXPECT_EQ(af.kind(), Kind::CONST_ARRAY);
  EXPECT_EQ(af.type(), arr_fun);
  EXPECT_EQ(af[0].kind(), Kind::LAMBDA);

  Node du = mk_default_value(d_nm, d_sort);
  EXPECT_TRUE(du.is_value());
  EXPECT_EQ(du.type(), d_sort);
  EXPECT_EQ(du.value<std::string>(), "@default");
  // Asking again must give the same node, not another value of the sort.
  EXPECT_EQ(mk_default_value(d_nm, d_sort), du);
}

// Builds candidates over the 8-bit z, whose sign bit has index 7. A block of four copies in front
// of z makes a 12-bit term.
class SextTest : public NodeUtilsTest
{
 protected:
  // Returns a 4-bit block that repeats the given bit of z, written in one of two equivalent ways:
  // bit = 1 ? 1111 : 0000, or bit = 0 ? 0000 : 1111. If the bit is 1, the second form fails its
  // test and takes the else branch, which is 1111 as well.
  Node sign_block(uint64_t bit, bool one_selects_ones)
  {
    Node ext = d_nm.mk_node(Kind::BV_EXTRACT, {z}, {bit, bit});
    Node sel = d_nm.mk_value(one_selects_ones ? BitVector::mk_one(1)
                                              : BitVector::mk_zero(1));
    Node ones = d_nm.mk_value(BitVector::mk_ones(4));
    Node zero = d_nm.mk_value(BitVector::mk_zero(4));
    return d_nm.mk_node(Kind::ITE, {d_nm.mk_node(Kind::EQUAL, {ext, sel}),
                                    one_selects_ones ? ones : zero,
                                    one_selects_ones ? zero : ones});
  }
};

TEST_F(SextTest, RecognisesSignExtensions)
{
  Node out;
  EXPECT_TRUE(is_bv_sext(d_nm.mk_node(Kind::BV_SIGN_EXTEND, {z}, {3}), out));
  EXPECT_EQ(out, z);
  // Cleared between the calls, so that each recognised pattern has to set it anew.
  out = Node();
  EXPECT_TRUE(is_bv_sext(mk(Kind::BV_CONCAT, {sign_block(7, true), z}), out));
  EXPECT_EQ(out, z);
  out = Node();
  EXPECT_TRUE(is_bv_sext(mk(Kind::BV_CONCAT, {sign_block(7, false), z}), out));
  EXPECT_EQ(out, z);
  // The equality's operands may come in either order.
  Node ext = d_nm.mk_node(Kind::BV_EXTRACT, {z}, {7, 7});
  Node swapped = mk(
      Kind::ITE, {mk(Kind::EQUAL, {d_nm.mk_value(BitVector::mk_one(1)), ext}),
                  d_nm.mk_value(BitVector::mk_ones(4)),
                  d_nm.mk_value(BitVector::mk_zero(4))});
  out = Node();
  EXPECT_TRUE(is_bv_sext(mk(Kind::BV_CONCAT, {swapped, z}), out));
  EXPECT_EQ(out, z);
}

TEST_F(SextTest, RejectsOtherPatterns)
{
  // Starts as a node other than z, so that a rejected call which still wrote its result would be
  // noticed.
  Node out = x;
  // Bit 6 is not the top bit of z, so repeating it does not extend the sign.
  EXPECT_FALSE(is_bv_sext(mk(Kind::BV_CONCAT, {sign_block(6, true), z}), out));
  EXPECT_EQ(out, x);  // left unchanged
  // The block repeats the sign of z, but the low part is y.
  EXPECT_FALSE(is_bv_sext(mk(Kind::BV_CONCAT, {sign_block(7, true), y}), out));
  EXPECT_FALSE(is_bv_sext(mk(Kind::BV_CONCAT, {x, z}), out));
  EXPECT_FALSE(is_bv_sext(d_nm.mk_node(Kind::BV_ZERO_EXTEND, {z}, {3}), out));
  // Selector 1 choosing zeros is not a sign extension.
  Node ext = d_nm.mk_node(Kind::BV_EXTRACT, {z}, {7, 7});
  // For z = 0x80 this gives 0x080, where a sign extension gives 0xf80.
  Node bad = mk(Kind::ITE,
                {mk(Kind::EQUAL, {ext, d_nm.mk_value(BitVector::mk_one(1))}),
                 d_nm.mk_value(BitVector::mk_zero(4)),
                 d_nm.mk_value(BitVector::mk_ones(4))});
  EXPECT_FALSE(is_bv_sext(mk(Kind::BV_CONCAT, {bad, z}), out));
  EXPECT_EQ(out, x);
}

}  // namespace
}  // namespace vorx::test
