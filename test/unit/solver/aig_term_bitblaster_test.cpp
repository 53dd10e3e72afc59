// The term bit-blaster on its own: caching, sharing, leaves and kinds
// without a circuit.

#include "solver/bv/aig_term_bitblaster.h"

#include <gtest/gtest.h>

#include "node/node_manager.h"
#include "util/error.h"

namespace vorx::test {

using node::Kind;

// Each test gets a bit-blaster of its own, so the gate and input counters start at zero and the
// exact numbers below hold. Sharing is checked by comparing bits or counters after terms go
// through the same d_bb.
class AigTermBitblasterTest : public ::testing::Test
{
 protected:
  const bitblast::AigManager::Statistics& aig() const
  {
    return d_bb.aig_manager().statistics();
  }
  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }

  // Comes first because the initializers below call it. Members are destroyed in reverse, so the
  // nodes and the bit-blaster are gone before their manager.
  NodeManager d_nm;
  Type d_bv8 = d_nm.mk_bv_type(8);
  Node d_x = d_nm.mk_const(d_bv8);
  Node d_y = d_nm.mk_const(d_bv8);
  bv::AigTermBitblaster d_bb;
};

TEST_F(AigTermBitblasterTest, BitblastingTwiceAddsNothing)
{
  Node t = mk(Kind::BV_MUL, {mk(Kind::BV_ADD, {d_x, d_y}), d_y});
  d_bb.bitblast(t);
  uint64_t ands = aig().num_ands, consts = aig().num_consts;
  // Two 8-bit leaves make 8 + 8 inputs; d_y occurs twice in the term but counts once.
  EXPECT_EQ(consts, 16u);
  EXPECT_GT(ands, 0u);
  d_bb.bitblast(t);
  // The same circuit built anew shares every gate of the first.
  d_bb.bitblast(mk(Kind::BV_MUL, {d_y, mk(Kind::BV_ADD, {d_y, d_x})}));
  EXPECT_EQ(aig().num_ands, ands);
  EXPECT_EQ(aig().num_consts, consts);
}

TEST_F(AigTermBitblasterTest, CommutedOperandsShareBits)
{
  for (Kind kind : {Kind::BV_ADD, Kind::BV_MUL})
  {
    Node xy = mk(kind, {d_x, d_y}), yx = mk(kind, {d_y, d_x});
    d_bb.bitblast(xy);
    d_bb.bitblast(yx);
    EXPECT_EQ(d_bb.bits(xy), d_bb.bits(yx)) << kind;
  }
}

TEST_F(AigTermBitblasterTest, SquareUsesSquaringCircuit)
{
  Node sq = mk(Kind::BV_MUL, {d_x, d_x});
  d_bb.bitblast(sq);
  // Building the circuit a second time gives equal bits only because identical gates are shared.
  // The bits of d_x exist since bit-blasting the product went down to its operand.
  EXPECT_EQ(d_bb.bits(sq), d_bb.circuits().bv_mul_square(d_bb.bits(d_x)));
}

TEST_F(AigTermBitblasterTest, ConstantsGetFreshInputs)
{
  Node p = d_nm.mk_const(d_nm.mk_bool_type());
  d_bb.bitblast(p);
  EXPECT_EQ(d_bb.bits(p).size(), 1u);
  EXPECT_TRUE(d_bb.bits(p)[0].is_input());
  EXPECT_EQ(aig().num_consts, 1u);
  d_bb.bitblast(d_x);
  EXPECT_EQ(d_bb.bits(d_x).size(), 8u);
  EXPECT_EQ(aig().num_consts, 9u);
}

TEST_F(AigTermBitblasterTest, TheoryLeavesHideTheirChildren)
{
  Type arr = d_nm.mk_array_type(d_bv8, d_bv8);
  Node a = d_nm.mk_const(arr), b = d_nm.mk_const(arr);
  Node f = d_nm.mk_const(d_nm.mk_fun_type({d_bv8, d_bv8}));
  Node v = d_nm.mk_var(d_bv8);
  // A compound index, so that a descent into the leaves would show as bits on the sum and on d_x.
  Node i = mk(Kind::BV_ADD, {d_x, d_y});
  Node select = mk(Kind::SELECT, {a, i});
  Node apply = mk(Kind::APPLY, {f, i});
  Node forall = mk(Kind::FORALL, {v, mk(Kind::EQUAL, {v, d_x})});
  Node arr_eq = mk(Kind::EQUAL, {a, b});
  struct Case
  {
    Node term;
    size_t width;
  } cases[] = {{select, 8}, {apply, 8}, {forall, 1}, {arr_eq, 1}};
  for (const Case& c : cases)
  {
    // Taken anew for each case, as all four share one bit-blaster: the counter grows by 8, 8, 1
    // and 1.
    uint64_t consts = aig().num_consts;
    d_bb.bitblast(c.term);
    ASSERT_EQ(d_bb.bits(c.term).size(), c.width) << c.term;
    for (const auto& bit : d_bb.bits(c.term))
    {
      EXPECT_TRUE(bit.is_input());
    }
    EXPECT_EQ(aig().num_consts, consts + c.width);
  }
  EXPECT_TRUE(d_bb.bits(i).empty());
  EXPECT_TRUE(d_bb.bits(d_x).empty());
  EXPECT_TRUE(d_bb.bits(a).empty());
}

TEST_F(AigTermBitblasterTest, BitVectorEqualityIsOneBit)
{
  Node e = mk(Kind::EQUAL, {d_x, d_y});
  d_bb.bitblast(e);
  // Unlike the array equality above, this one is no leaf, so both operands have bits to build the
  // expected circuit from.
  EXPECT_EQ(d_bb.bits(e),
            d_bb.circuits().bv_eq(d_bb.bits(d_x), d_bb.bits(d_y)));
  EXPECT_EQ(d_bb.bits(e).size(), 1u);
}

TEST_F(AigTermBitblasterTest, ExtractTakesLeadingElements)
{
  // Bits 7 down to 4 give width 4. Element 0 is the most significant bit, so they are x[0] to
  // x[3].
  Node t = d_nm.mk_node(Kind::BV_EXTRACT, {d_x}, {7, 4});
  d_bb.bitblast(t);
  const auto& x = d_bb.bits(d_x);
  EXPECT_EQ(d_bb.bits(t),
            (bv::AigTermBitblaster::Bits{x[0], x[1], x[2], x[3]}));
}

TEST_F(AigTermBitblasterTest, NeverBitblastedHasNoBits)
{
  EXPECT_TRUE(d_bb.bits(d_x).empty());
}

TEST_F(AigTermBitblasterTest, KindWithoutCircuitIsAnError)
{
  Node sub = mk(Kind::BV_SUB, {d_x, d_y});
  // The kind without a circuit sits below an addition that has one, so the error comes up from a
  // child.
  Node t = mk(Kind::BV_ADD, {d_x, sub});
  try
  {
    d_bb.bitblast(t);
    FAIL() << "no error";
  }
  catch (const Error& e)
  {
    EXPECT_NE(e.msg().find("BV_SUB"), std::string::npos) << e.msg();
  }
  EXPECT_TRUE(d_bb.bits(t).empty());
  // The failure leaves nothing half done: a retry fails the same way.
  EXPECT_THROW(d_bb.bitblast(t), Error);
  // Reuses d_x and d_y, which the failed attempts may have reached, to show the bit-blaster still
  // works.
  Node ok = mk(Kind::BV_ADD, {d_x, d_y});
  d_bb.bitblast(ok);
  EXPECT_EQ(d_bb.bits(ok).size(), 8u);
}

TEST_F(AigTermBitblasterTest, CountAigAnds)
{
  Node t = mk(Kind::BV_AND, {d_x, d_y});
  // Carried through all three calls: a gate already in the set is not counted again, which turns
  // 8, one gate per bit, into 0.
  bv::AigTermBitblaster::AigNodeRefSet seen;
  EXPECT_EQ(d_bb.count_aig_ands(t, seen), 8u);
  EXPECT_EQ(d_bb.count_aig_ands(t, seen), 0u);
  // The complement reaches the same records under other signed ids.
  Node n = mk(Kind::BV_NOT, {t});
  EXPECT_EQ(d_bb.count_aig_ands(n, seen), 8u);
}

}  // namespace vorx::test
