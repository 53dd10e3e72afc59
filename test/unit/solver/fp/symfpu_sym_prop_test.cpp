// Symbolic truth values and rounding modes: the terms they build, and what
// those terms evaluate to.
#include "solver/fp/symfpu_sym_prop.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "bv/bitvector.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "solver/fp/symfpu_sym_traits.h"
#include "symfpu_sym_fixture.h"

namespace vorx::fp::test {

using node::Kind;

// Pins down how truth values are carried as one-bit vectors and rounding modes as three-bit codes.
// Tests over free constants compare whole nodes and so show the shape of a term; tests over values
// pass the term through the fixture's eval and compare the outcome. Validity and equality of modes
// yield propositions, and ITE takes one as its condition. The last test checks the guard that
// installs the current manager, and does so without the fixture.
class SymFpuSymPropTest : public SymFpuSymFixture
{};

TEST_F(SymFpuSymPropTest, PropositionConstruction)
{
  Node b = d_nm.mk_const(d_nm.mk_bool_type());
  Node w = bv_const(4);
  EXPECT_EQ(SymFpuSymProp(true).getNode(), bv(1, 1));
  EXPECT_EQ(SymFpuSymProp(false).getNode(), bv(1, 0));
  // A Boolean is the condition itself, never compared with true.
  Node t = d_nm.mk_value(true);
  EXPECT_EQ(SymFpuSymProp(t).getNode(),
            d_nm.mk_node(Kind::ITE, {t, bv(1, 1), bv(1, 0)}));
  EXPECT_EQ(SymFpuSymProp(b).getNode(),
            d_nm.mk_node(Kind::ITE, {b, bv(1, 1), bv(1, 0)}));
  // A bit-vector node is stored unchanged, even at width 4; telling widths apart is left to
  // check_node.
  EXPECT_EQ(SymFpuSymProp(w).getNode(), w);
  EXPECT_FALSE(SymFpuSymProp::check_node(w));
  EXPECT_TRUE(SymFpuSymProp::check_node(bv_const(1)));
  // check_node asks for a one-bit vector, so a Boolean fails it although the constructor converts
  // one.
  EXPECT_FALSE(SymFpuSymProp::check_node(b));
}

TEST_F(SymFpuSymPropTest,
       PropositionOperatorsBuildOneNodeAndComputeTheTruthTable)
{
  Node p = bv_const(1), q = bv_const(1);
  SymFpuSymProp a(p), b(q);
  struct
  {
    SymFpuSymProp built;
    Kind kind;
  } shapes[] = {{a && b, Kind::BV_AND},
                {a || b, Kind::BV_OR},
                {a == b, Kind::BV_COMP},
                {a ^ b, Kind::BV_XOR}};
  for (const auto& s : shapes)
  {
    // The operators work on the bare operands with no ITE around them, since each of these kinds
    // already gives one bit.
    EXPECT_EQ(s.built.getNode(), d_nm.mk_node(s.kind, {p, q}));
  }
  EXPECT_EQ((!a).getNode(), d_nm.mk_node(Kind::BV_NOT, {p}));
  // Hash-consed: the same request gives the same node.
  EXPECT_EQ((a && b).getNode(), (a && b).getNode());
  for (bool x : {false, true})
  {
    for (bool y : {false, true})
    {
      SymFpuSymProp vx(x), vy(y);
      EXPECT_EQ(eval((vx && vy).getNode()), bv(1, x && y));
      EXPECT_EQ(eval((vx || vy).getNode()), bv(1, x || y));
      EXPECT_EQ(eval((vx == vy).getNode()), bv(1, x == y));
      // On single bits exclusive or is the same as inequality.
      EXPECT_EQ(eval((vx ^ vy).getNode()), bv(1, x != y));
      EXPECT_EQ(eval((!vx).getNode()), bv(1, !x));
    }
  }
}

TEST_F(SymFpuSymPropTest, RoundingModeConversions)
{
  // These codes are a fixed encoding. Five modes in three bits leave 5, 6 and 7 without a mode.
  struct
  {
    RoundingMode rm;
    uint64_t code;
  } codes[] = {{RoundingMode::RNA, 0},
               {RoundingMode::RNE, 1},
               {RoundingMode::RTN, 2},
               {RoundingMode::RTP, 3},
               {RoundingMode::RTZ, 4}};
  for (const auto& c : codes)
  {
    EXPECT_EQ(SymFpuSymRM(c.rm).getNode(), bv(3, c.code));
    EXPECT_EQ(SymFpuSymRM(d_nm.mk_value(c.rm)).getNode(), bv(3, c.code));
  }
  EXPECT_EQ(SymFpuSymTraits::RNE().getNode(), bv(3, 1));
  EXPECT_EQ(SymFpuSymTraits::RNA().getNode(), bv(3, 0));
  EXPECT_EQ(SymFpuSymTraits::RTN().getNode(), bv(3, 2));
  EXPECT_EQ(SymFpuSymTraits::RTP().getNode(), bv(3, 3));
  EXPECT_EQ(SymFpuSymTraits::RTZ().getNode(), bv(3, 4));

  // The constructor keeps a bit-vector of another width as it is, but check_node refuses it.
  Node five_bits = bv_const(5);
  EXPECT_EQ(SymFpuSymRM(five_bits).getNode(), five_bits);
  EXPECT_FALSE(SymFpuSymRM::check_node(five_bits));

  // Every conversion of a rounding-mode term is a constant of its own.
  Node r = d_nm.mk_const(d_nm.mk_rm_type());
  // Nothing in the two constants ties one to the other, so code that needs the same mode twice
  // must reuse one converted object.
  Node a = SymFpuSymRM(r).getNode(), b = SymFpuSymRM(r).getNode();
  EXPECT_NE(a, b);
  for (const Node& c : {a, b})
  {
    ASSERT_TRUE(c.is_const());
    EXPECT_EQ(c.type(), d_nm.mk_bv_type(3));
    // Both constants carry the same symbol, built from the id of r, so the symbol leads back to r
    // but does not tell them apart.
    EXPECT_EQ(c.symbol()->get(), "_rm_var_" + std::to_string(r.id()) + "_");
    EXPECT_TRUE(SymFpuSymRM::check_node(c));
  }
  // A term of rounding-mode type passes as well as a three-bit vector.
  EXPECT_TRUE(SymFpuSymRM::check_node(r));
}

TEST_F(SymFpuSymPropTest, RoundingModeValidityAndEquality)
{
  // Covers the codes without a mode too: 4 is valid and 5 is not. Equality looks at the bits
  // alone, so 6 equals 6 although neither is valid.
  for (uint64_t code = 0; code < 8; ++code)
  {
    SymFpuSymRM rm(bv(3, code));
    EXPECT_EQ(eval(rm.valid().getNode()), bv(1, code < 5)) << code;
    for (uint64_t other = 0; other < 8; ++other)
    {
      EXPECT_EQ(eval((rm == SymFpuSymRM(bv(3, other))).getNode()),
                bv(1, code == other));
    }
  }
  Node r = bv_const(3), s = bv_const(3);
  EXPECT_EQ((SymFpuSymRM(r) == SymFpuSymRM(s)).getNode(),
            d_nm.mk_node(Kind::BV_COMP, {r, s}));
  // Validity is a single unsigned comparison with 5, then turned from Boolean into one bit.
  Node ult = d_nm.mk_node(Kind::BV_ULT, {r, bv(3, 5)});
  EXPECT_EQ(SymFpuSymRM(r).valid().getNode(),
            d_nm.mk_node(Kind::ITE,
                         {d_nm.mk_node(Kind::EQUAL, {ult, d_nm.mk_value(true)}),
                          bv(1, 1), bv(1, 0)}));
}

TEST_F(SymFpuSymPropTest, IfThenElseIsNeverFolded)
{
  Node r = bv_const(3), s = bv_const(3);
  SymFpuSymProp yes(true);
  // yes holds the value 1 and is equated with 1, so the condition is plainly true and must still
  // stay in the term.
  Node cond = d_nm.mk_node(Kind::EQUAL, {bv(1, 1), bv(1, 1)});
  EXPECT_EQ(symfpu::ITE(yes, SymFpuSymRM(r), SymFpuSymRM(s)).getNode(),
            d_nm.mk_node(Kind::ITE, {cond, r, s}));
  Node p = bv_const(1);
  EXPECT_EQ(symfpu::ITE(yes, SymFpuSymProp(p), SymFpuSymProp(p)).getNode(),
            d_nm.mk_node(Kind::ITE, {cond, p, p}));
  for (bool c : {false, true})
  {
    // Choosing a branch is left to the rewriter: true selects the first, 2, and false the second,
    // 4.
    EXPECT_EQ(eval(symfpu::ITE(SymFpuSymProp(c), SymFpuSymRM(bv(3, 2)),
                               SymFpuSymRM(bv(3, 4)))
                       .getNode()),
              bv(3, c ? 2 : 4));
  }
}

TEST_F(SymFpuSymPropTest, PrintingInBinary)
{
  std::stringstream ss;
  ss << SymFpuSymProp(true) << " " << SymFpuSymRM(RoundingMode::RTP);
  // RTP has code 3, printed with all three bits.
  EXPECT_EQ(ss.str(), "#b1 #b011");
}

TEST(SymFpuNMTest, GuardsRestoreTheManagerOnReturnAndThrow)
{
  NodeManager outer, inner;
  // The manager found at the start is the reference, so the test does not assume that none was
  // installed.
  NodeManager* before = SymFpuNM::s_nm;
  {
    SymFpuNM a(outer);
    EXPECT_EQ(SymFpuNM::s_nm, &outer);
    try
    {
      SymFpuNM b(inner);
      EXPECT_EQ(SymFpuNM::s_nm, &inner);
      // Unwinding destroys b before the handler runs, so the check after it sees what b restored.
      throw std::runtime_error("leaves the scope");
    }
    catch (const std::runtime_error&)
    {
    }
    // A guard puts back the manager it found, here outer, and this is what lets guards nest.
    EXPECT_EQ(SymFpuNM::s_nm, &outer);
  }
  EXPECT_EQ(SymFpuNM::s_nm, before);
}

}  // namespace vorx::fp::test
