// Symbolic bit-vectors: the node each operation builds, and its value
// against the concrete bit-vectors of the floating-point values on every
// operand of widths 1 to 4.
#include "solver/fp/symfpu_sym_bv.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "bv/bitvector.h"
#include "fp/symfpu_bv.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "solver/fp/symfpu_sym_traits.h"
#include "symfpu_sym_fixture.h"
#include "util/error.h"

namespace vorx::fp::test {

using node::Kind;

// Runs symbolic operations beside their concrete counterparts and demands equal values, then pins
// the exact nodes they build and the errors they raise. for_all_pairs wraps the same two operands
// in both types, check_semantics applies a table of operations to them, and eval_bv rewrites the
// symbolic result to a value that can be compared. Tests of shape compare nodes directly, so they
// also catch a change that keeps the value but alters the term. The types take no manager argument
// because the fixture's guard has made d_nm the current one.
class SymFpuSymBVTest : public SymFpuSymFixture
{
 protected:
  // The term must rewrite all the way to a value, so this suits terms built over values, not over
  // bv_const constants.
  BitVector eval_bv(const Node& term) { return eval(term).value<BitVector>(); }

  /** Every operand pair of widths 1 to 4, symbolic and concrete. */
  template <bool is_signed>
  void for_all_pairs(
      const std::function<
          void(const SymFpuSymBV<is_signed>&, const SymFpuSymBV<is_signed>&,
               const SymFpuBV<is_signed>&, const SymFpuBV<is_signed>&)>& check)
  {
    // There are 4^w pairs of width w, 340 in total. As b takes every bit pattern, division by zero
    // and shifts by w or more are compared too.
    for (uint32_t w = 1; w <= 4; ++w)
    {
      for (uint64_t a = 0; a < (1u << w); ++a)
      {
        for (uint64_t b = 0; b < (1u << w); ++b)
        {
          // Signedness lives in the wrapper, not in the bits: at w = 3, a = 6 stands for 6
          // unsigned and -2 signed.
          BitVector x = BitVector::from_ui(w, a), y = BitVector::from_ui(w, b);
          check(SymFpuSymBV<is_signed>(x), SymFpuSymBV<is_signed>(y),
                SymFpuBV<is_signed>(x), SymFpuBV<is_signed>(y));
        }
      }
    }
  }

  template <bool is_signed>
  void check_semantics()
  {
    using S = SymFpuSymBV<is_signed>;
    using C = SymFpuBV<is_signed>;
    using Bin = std::function<S(const S&, const S&)>;
    using CBin = std::function<C(const C&, const C&)>;
    // Unary operations share the two-operand signature and ignore the second operand, so that one
    // loop can run the whole table.
    struct Op
    {
      const char* name;
      Bin sym;
      CBin conc;
    };
    // Results need not have the operand's width. resize3 widens widths 1 and 2, keeps 3 and
    // narrows 4, while contract takes off all bits but one.
    const Op ops[] = {
        {"<<", [](const S& a, const S& b) { return a << b; },
         [](const C& a, const C& b) { return a << b; }},
        {">>", [](const S& a, const S& b) { return a >> b; },
         [](const C& a, const C& b) { return a >> b; }},
        {"sext>>",
         [](const S& a, const S& b) { return a.signExtendRightShift(b); },
         [](const C& a, const C& b) { return a.signExtendRightShift(b); }},
        {"|", [](const S& a, const S& b) { return a | b; },
         [](const C& a, const C& b) { return a | b; }},
        {"&", [](const S& a, const S& b) { return a & b; },
         [](const C& a, const C& b) { return a & b; }},
        {"+", [](const S& a, const S& b) { return a + b; },
         [](const C& a, const C& b) { return a + b; }},
        {"-", [](const S& a, const S& b) { return a - b; },
         [](const C& a, const C& b) { return a - b; }},
        {"*", [](const S& a, const S& b) { return a * b; },
         [](const C& a, const C& b) { return a * b; }},
        {"/", [](const S& a, const S& b) { return a / b; },
         [](const C& a, const C& b) { return a / b; }},
        {"%", [](const S& a, const S& b) { return a % b; },
         [](const C& a, const C& b) { return a % b; }},
        {"append", [](const S& a, const S& b) { return a.append(b); },
         [](const C& a, const C& b) { return a.append(b); }},
        {"neg", [](const S& a, const S&) { return -a; },
         [](const C& a, const C&) { return -a; }},
        {"not", [](const S& a, const S&) { return ~a; },
         [](const C& a, const C&) { return ~a; }},
        {"inc", [](const S& a, const S&) { return a.increment(); },
         [](const C& a, const C&) { return a.increment(); }},
        {"dec", [](const S& a, const S&) { return a.decrement(); },
         [](const C& a, const C&) { return a.decrement(); }},
        {"extend2", [](const S& a, const S&) { return a.extend(2); },
         [](const C& a, const C&) { return a.extend(2); }},
        {"resize3", [](const S& a, const S&) { return a.resize(3); },
         [](const C& a, const C&) { return a.resize(3); }},
        {"extract",
         [](const S& a, const S&) {
           // The upper half, rounded up: bits 3 to 2 at width 4, bits 2 to 1 at width 3. At width
           // 1 both bounds are 0, so the range is never empty.
           return a.extract(a.getWidth() - 1, a.getWidth() / 2);
         },
         [](const C& a, const C&) {
           return a.extract(a.getWidth() - 1, a.getWidth() / 2);
         }},
        {"contract",
         [](const S& a, const S&) { return a.contract(a.getWidth() - 1); },
         [](const C& a, const C&) { return a.contract(a.getWidth() - 1); }},
    };
    // Capturing ops by reference is sound because for_all_pairs makes its calls before it returns.
    for_all_pairs<is_signed>(
        [&](const S& a, const S& b, const C& ca, const C& cb) {
          for (const Op& op : ops)
          {
            // A failed ASSERT_EQ returns from this lambda only: the rest of the pair is skipped
            // and the loops go on to the next pair.
            ASSERT_EQ(eval_bv(op.sym(a, b).getNode()), op.conc(ca, cb).getBv())
                << op.name << " " << ca << " " << cb << " signed " << is_signed;
          }
          // Unlike the rows of ops, these hold finished results, so the table is built anew for
          // each pair.
          struct
          {
            const char* name;
            SymFpuSymProp sym;
            bool conc;
          } preds[] = {{"==", a == b, ca == cb},
                       {"<=", a <= b, ca <= cb},
                       {">=", a >= b, ca >= cb},
                       {"<", a < b, ca < cb},
                       {">", a > b, ca > cb},
                       {"ones", a.isAllOnes(), ca.isAllOnes()},
                       {"zeros", a.isAllZeros(), ca.isAllZeros()}};
          for (const auto& p : preds)
          {
            // A proposition is a one-bit vector, so the concrete bool is turned into a value of
            // width 1 first.
            ASSERT_EQ(eval_bv(p.sym.getNode()), BitVector::from_ui(1, p.conc))
                << p.name << " " << ca << " " << cb << " signed " << is_signed;
          }
        });
  }
};

// Both instantiations are needed because the sign selects the operation: 1000 shifted right by 1
// is 0100 unsigned but 1100 signed.
TEST_F(SymFpuSymBVTest, ValuesAgreeWithConcreteBitVectors)
{
  check_semantics<false>();
  check_semantics<true>();
}

TEST_F(SymFpuSymBVTest, ValueMakers)
{
  using S = SymFpuSymBV<true>;
  using U = SymFpuSymBV<false>;
  // The value is cut to the width: 9 is 1001 in binary, and its low three bits are 001.
  EXPECT_EQ(U(3, 9).getNode(), bv(3, 1));
  EXPECT_EQ(S(3, 9).getNode(), bv(3, 1));
  // Signed bounds are two's complement, so at width 8 they are 127 (0x7f) and -128 (0x80).
  EXPECT_EQ(S::maxValue(8).getNode(), bv(8, 0x7f));
  EXPECT_EQ(S::minValue(8).getNode(), bv(8, 0x80));
  EXPECT_EQ(U::maxValue(8).getNode(), bv(8, 0xff));
  EXPECT_EQ(U::minValue(8).getNode(), bv(8, 0));
  // At width 1 the number one and the true proposition are the same node.
  EXPECT_EQ(U::one(1).getNode(), SymFpuSymProp(true).getNode());
  EXPECT_EQ(U::zero(5).getNode(), bv(5, 0));
  EXPECT_EQ(U::allOnes(5).getNode(), bv(5, 31));
  EXPECT_EQ(U(true).getNode(), bv(1, 1));
  EXPECT_EQ(U(SymFpuBV<false>(BitVector::from_ui(6, 42))).getNode(), bv(6, 42));
  EXPECT_EQ(U(SymFpuSymProp(false)).getNode(), bv(1, 0));
  Node x = bv_const(7);
  EXPECT_EQ(U(x).getWidth(), 7u);
  // Changing the sign changes the C++ type alone; the node must come back untouched.
  EXPECT_EQ(U(x).toSigned().toUnsigned().getNode(), x);
  EXPECT_EQ(S(U(x)).getNode(), x);
}

TEST_F(SymFpuSymBVTest, NodeShapes)
{
  using S = SymFpuSymBV<true>;
  using U = SymFpuSymBV<false>;
  Node x = bv_const(4), y = bv_const(4), z = bv_const(5);
  U ux(x), uy(y);
  S sx(x), sy(y);
  // increment is not folded, even over a value.
  EXPECT_EQ(U(bv(4, 15)).increment().getNode(),
            d_nm.mk_node(Kind::BV_ADD, {bv(4, 15), bv(4, 1)}));
  EXPECT_EQ(ux.decrement().getNode(),
            d_nm.mk_node(Kind::BV_SUB, {x, bv(4, 1)}));
  EXPECT_EQ((sx >> sy).getNode(), d_nm.mk_node(Kind::BV_ASHR, {x, y}));
  EXPECT_EQ((ux >> uy).getNode(), d_nm.mk_node(Kind::BV_SHR, {x, y}));
  // This shift is arithmetic even on the unsigned type, where >> is logical.
  EXPECT_EQ(ux.signExtendRightShift(uy).getNode(),
            d_nm.mk_node(Kind::BV_ASHR, {x, y}));
  EXPECT_EQ((ux == uy).getNode(), d_nm.mk_node(Kind::BV_COMP, {x, y}));
  // BV_ULE is Boolean, so an ITE turns it into one bit, with the comparison first equated with
  // true. BV_COMP above already yields one bit and needs no wrapper.
  Node ule = d_nm.mk_node(Kind::BV_ULE, {x, y});
  EXPECT_EQ((ux <= uy).getNode(),
            d_nm.mk_node(Kind::ITE,
                         {d_nm.mk_node(Kind::EQUAL, {ule, d_nm.mk_value(true)}),
                          bv(1, 1), bv(1, 0)}));
  // The first index takes the ITE's condition, the second the left side of that equality, which is
  // the bare comparison.
  EXPECT_EQ((sx < sy).getNode()[0][0].kind(), Kind::BV_SLT);
  EXPECT_EQ((sx / sy).getNode().kind(), Kind::BV_SDIV);
  EXPECT_EQ((ux % uy).getNode().kind(), Kind::BV_UREM);
  // Taking off no bits still builds an extract of the full range, whereas resize to the present
  // width returns the node itself.
  EXPECT_EQ(ux.contract(0).getNode(),
            d_nm.mk_node(Kind::BV_EXTRACT, {x}, {3, 0}));
  EXPECT_EQ(ux.resize(4).getNode(), x);
  EXPECT_EQ(ux.matchWidth(uy).getNode(),
            d_nm.mk_node(Kind::BV_ZERO_EXTEND, {x}, {0}));
  EXPECT_EQ(sx.extend(0).getNode(),
            d_nm.mk_node(Kind::BV_SIGN_EXTEND, {x}, {0}));
  // The receiver supplies the high bits and the argument the low ones. The unequal widths 3 and 5
  // would expose a swap.
  U three(bv_const(3));
  U app = three.append(U(z));
  EXPECT_EQ(app.getWidth(), 8u);
  EXPECT_EQ(app.getNode(), d_nm.mk_node(Kind::BV_CONCAT, {three.getNode(), z}));
  EXPECT_EQ((ux + uy).getNode(), (ux + uy).getNode());
  // On this type ! and || work bit by bit and keep all four bits; they do not yield a proposition.
  EXPECT_EQ((!ux).getNode(), d_nm.mk_node(Kind::BV_NOT, {x}));
  EXPECT_EQ((ux || uy).getNode(), d_nm.mk_node(Kind::BV_OR, {x, y}));
  EXPECT_EQ((ux ^ uy).getNode(), d_nm.mk_node(Kind::BV_XOR, {x, y}));
  // Equal branches are kept.
  SymFpuSymProp c(bv_const(1));
  // The one-bit c is equated with 1 to give the Boolean condition an ITE needs.
  EXPECT_EQ(
      symfpu::ITE(c, ux, ux).getNode(),
      d_nm.mk_node(Kind::ITE,
                   {d_nm.mk_node(Kind::EQUAL, {c.getNode(), bv(1, 1)}), x, x}));
  EXPECT_EQ(symfpu::ITE(c, sx, sy).getNode().kind(), Kind::ITE);
  EXPECT_TRUE(U::check_node(x));
  EXPECT_FALSE(U::check_node(d_nm.mk_value(true)));
  EXPECT_TRUE(U::check_bool_node(d_nm.mk_value(true)));
  std::stringstream ss;
  ss << U(bv(4, 5)) << " " << S(bv(3, 6));
  // Printing shows the bits at full width: the leading zero of 5 stays, and the signed 110 is not
  // shown as -2.
  EXPECT_EQ(ss.str(), "#b0101 #b110");
}

TEST_F(SymFpuSymBVTest, ImpossibleWidthsAreRefused)
{
  using U = SymFpuSymBV<false>;
  U x(bv_const(4)), y(bv_const(5));
  const char* prefix = "invalid bit-vector width in floating-point operation '";
  // x has bits 3 to 0, so extract(4, 0) reaches one too high, and extract(1, 2) has its bounds
  // reversed. contract(4) and resize(0) would leave no bits. matchWidth cannot narrow 5 bits to 4.
  // Extending by 2^32 - 1 would wrap to width 3 in 32-bit arithmetic.
  struct
  {
    std::function<void()> op;
    std::string name;
  } cases[] = {
      {[&] { (void)(x + y); }, "binary operation"},
      {[&] { (void)(x < y); }, "binary operation"},
      {[&] { (void)(x == y); }, "binary operation"},
      {[&] { (void)x.extract(4, 0); }, "extract"},
      {[&] { (void)x.extract(1, 2); }, "extract"},
      {[&] { (void)x.contract(4); }, "contract"},
      {[&] { (void)y.matchWidth(x); }, "matchWidth"},
      {[&] { (void)x.resize(0); }, "resize"},
      {[&] { (void)x.extend(~uint32_t{0}); }, "extend"},
      {[&] { (void)U::zero(0); }, "zero"},
  };
  for (const auto& c : cases)
  {
    try
    {
      c.op();
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << c.name << " accepted";
    }
    catch (const Error& e)
    {
      // The prefix ends in an opening quote, which is closed here, as in 'extract'.
      EXPECT_EQ(e.msg(), prefix + c.name + "'");
    }
  }
}

}  // namespace vorx::fp::test
