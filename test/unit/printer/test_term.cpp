// SMT-LIB text of terms: operators, values, names, let-binding, depth.
#include <cstdio>
#include <iostream>

#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "util/logger.h"

#include "printer_fixture.h"

namespace vorx::test {
namespace {

class PrinterTerm : public PrinterTest
{};

TEST_F(PrinterTerm, LetBindsSharedSubterms)
{
  // The product occurs twice, directly under the equality and again under the sum, so it gets a
  // name. The sum occurs once and is written in place.
  Node t = mk(Kind::BV_MUL, {d_x, d_y});
  Node root = mk(Kind::EQUAL, {t, mk(Kind::BV_ADD, {t, d_x})});
  EXPECT_EQ(str(root), "(let ((_let0 (bvmul x y))) (= _let0 (bvadd _let0 x)))");
  // Without letify a shared term is written out at each occurrence, so text size can grow
  // exponentially with nested sharing.
  EXPECT_EQ(str(root, util::set_letify(false)),
            "(= (bvmul x y) (bvadd (bvmul x y) x))");
  // Two shared terms: the inner one is bound first and used by the outer.
  Node u = mk(Kind::BV_ADD, {t, t});
  Node two = mk(Kind::BV_ULT, {u, mk(Kind::BV_SUB, {u, d_y})});
  EXPECT_EQ(str(two),
            "(let ((_let0 (bvmul x y))) (let ((_let1 (bvadd _let0 _let0))) "
            "(bvult _let1 (bvsub _let1 y))))");
  // Leaves are never bound, however often they occur.
  EXPECT_EQ(str(mk(Kind::BV_ADD, {d_x, d_x})), "(bvadd x x)");
}

TEST_F(PrinterTerm, LetNamesNeverCaptureSymbols)
{
  // Both names are taken by constants of the term, so numbering starts at _let2. The bars in
  // "|_let1|" are not part of the name in SMT-LIB, so it blocks _let1 too; a binding of that name
  // would otherwise capture the constant.
  Node a = d_nm.mk_const(d_bv8, "_let0");
  Node b = d_nm.mk_const(d_bv8, "|_let1|");
  Node t = mk(Kind::BV_MUL, {a, b});
  Node u = mk(Kind::BV_ADD, {t, t});
  EXPECT_EQ(str(mk(Kind::EQUAL, {u, mk(Kind::BV_SUB, {u, d_x})})),
            "(let ((_let2 (bvmul _let0 |_let1|))) (let ((_let3 (bvadd _let2 "
            "_let2))) (= _let3 (bvsub _let3 x))))");
}

TEST_F(PrinterTerm, OperatorForms)
{
  Type arr = d_nm.mk_array_type(d_nm.mk_bv_type(2), d_bv8);
  // The last type is the result, so f takes two 8-bit arguments and yields a Boolean.
  Type fun = d_nm.mk_fun_type({d_bv8, d_bv8, d_bool});
  Node f = d_nm.mk_const(fun, "f");
  Node a = d_nm.mk_const(arr, "a");
  Node v = d_nm.mk_var(d_bv8, "v");
  Node rm = d_nm.mk_const(d_nm.mk_rm_type(), "r");
  Node f16 = d_nm.mk_const(d_nm.mk_fp_type(5, 11), "h");
  // The second list passed to mk holds indices, which print inside "(_ ...)" after the operator
  // name. Conversions from a floating-point term and from raw bits share the name to_fp and differ
  // by their operands: the raw form has no rounding mode, and its operand, 8 + 8 bits here, must
  // fill the 5 + 11 bits of the target. The constant array spells out its whole sort, since the
  // element value alone would not tell the index sort.
  const std::pair<Node, std::string> cases[] = {
      {mk(Kind::BV_EXTRACT, {d_x}, {7, 0}), "((_ extract 7 0) x)"},
      {mk(Kind::BV_ZERO_EXTEND, {d_x}, {3}), "((_ zero_extend 3) x)"},
      {d_nm.mk_const_array(arr, bv(8, 0)),
       "((as const (Array (_ BitVec 2) (_ BitVec 8))) #b00000000)"},
      {mk(Kind::APPLY, {f, d_x, d_y}), "(f x y)"},
      {mk(Kind::FORALL, {v, mk(Kind::BV_ULE, {v, d_y})}),
       "(forall ((v (_ BitVec 8))) (bvule v y))"},
      {mk(Kind::SELECT, {mk(Kind::STORE, {a, bv(2, 1), d_x}), bv(2, 1)}),
       "(select (store a #b01 x) #b01)"},
      {mk(Kind::ITE, {d_p, d_x, mk(Kind::BV_NOT, {d_x})}),
       "(ite p x (bvnot x))"},
      {mk(Kind::DISTINCT, {d_x, d_y, bv(8, 3)}), "(distinct x y #b00000011)"},
      {mk(Kind::BV_SHR, {d_x, d_y}), "(bvlshr x y)"},
      {mk(Kind::FP_TO_FP_FROM_FP, {rm, f16}, {8, 24}), "((_ to_fp 8 24) r h)"},
      {mk(Kind::FP_TO_FP_FROM_UBV, {rm, d_x}, {5, 11}),
       "((_ to_fp_unsigned 5 11) r x)"},
      {mk(Kind::FP_TO_FP_FROM_BV, {mk(Kind::BV_CONCAT, {d_x, d_y})}, {5, 11}),
       "((_ to_fp 5 11) (concat x y))"},
      {mk(Kind::FP_TO_SBV, {rm, f16}, {8}), "((_ fp.to_sbv 8) r h)"},
      {mk(Kind::FP_ADD, {rm, f16, f16}), "(fp.add r h h)"},
      {mk(Kind::FP_RTI, {rm, f16}), "(fp.roundToIntegral r h)"},
  };
  for (const auto& [node, text] : cases) EXPECT_EQ(str(node), text);
}

TEST_F(PrinterTerm, GeneratedNames)
{
  Node c = d_nm.mk_const(d_bv8);
  Node v = d_nm.mk_var(d_bv8);
  EXPECT_EQ(str(c), "@vorx.const_" + id(c));
  EXPECT_EQ(str(v), "@vorx.var_" + id(v));
  Node odd = d_nm.mk_const(d_bv8, "1x");
  EXPECT_EQ(str(mk(Kind::BV_ADD, {odd, d_nm.mk_const(d_bv8, "a b")})),
            "(bvadd |1x| |a b|)");
  Node bad = d_nm.mk_const(d_bv8, "a|b");
  std::stringstream ss;
  // The printer writes while it walks the term. The bad name itself adds nothing, so the text ends
  // just before the operand that failed.
  EXPECT_THROW(Printer::print(ss, mk(Kind::BV_ADD, {d_x, bad})),
               printer::Exception);
  // What was written before the error stays written.
  EXPECT_EQ(ss.str(), "(bvadd x ");
}

// Expected texts computed with printf, for every value of small widths.
TEST_F(PrinterTerm, BitVectorFormats)
{
  // Widths 1 to 9 include two multiples of four, 4 and 8, with their neighbours on both sides.
  // That makes 2 + 4 + ... + 512 = 1022 values.
  for (uint64_t width = 1; width <= 9; ++width)
  {
    for (uint64_t value = 0; value < (uint64_t{1} << width); ++value)
    {
      Node n = bv(width, value);
      std::string bin;
      // The index is tested before it is decremented, so the body sees width - 1 down to 0,
      // highest bit first, and the unsigned counter never wraps inside it.
      for (uint64_t i = width; i-- > 0;) bin += ((value >> i) & 1) ? '1' : '0';
      char hex[32];
      // One hexadecimal digit covers four bits, so width / 4 is the digit count: value 5 at width
      // 8 gives "#x05". At widths that are no multiple of four this string goes unused, because
      // the expected text is then binary.
      std::snprintf(hex, sizeof hex, "#x%0*llx", static_cast<int>(width / 4),
                    static_cast<unsigned long long>(value));
      const std::string dec =
          "(_ bv" + std::to_string(value) + " " + std::to_string(width) + ")";
      EXPECT_EQ(str(n), "#b" + bin);
      EXPECT_EQ(str(n, util::set_bv_format(2)), "#b" + bin);
      EXPECT_EQ(str(n, util::set_bv_format(10)), dec);
      EXPECT_EQ(str(n, util::set_bv_format(16)),
                width % 4 == 0 ? std::string(hex) : "#b" + bin);
      // Base 8 has no notation of its own here, and a bit-vector value falls back to binary.
      EXPECT_EQ(str(n, util::set_bv_format(8)), "#b" + bin);
    }
  }
  // Wide values go through the arbitrary-precision path.
  Node wide = d_nm.mk_value(BitVector::mk_one(128));
  // 128 bits make 32 hexadecimal digits: 31 zeros and the final 1.
  EXPECT_EQ(str(wide, util::set_bv_format(16)),
            "#x" + std::string(31, '0') + "1");
  EXPECT_EQ(str(wide, util::set_bv_format(10)), "(_ bv1 128)");
}

TEST_F(PrinterTerm, OtherValues)
{
  EXPECT_EQ(str(d_nm.mk_value(true)), "true");
  EXPECT_EQ(str(d_nm.mk_value(false)), "false");
  EXPECT_EQ(str(d_nm.mk_value(RoundingMode::RTZ)), "RTZ");
  Type u = d_nm.mk_uninterpreted_type("U");
  EXPECT_EQ(str(d_nm.mk_value(u, "@const_3")), "(as @const_3 U)");
  Type anon = d_nm.mk_uninterpreted_type();
  EXPECT_EQ(str(d_nm.mk_value(anon, "v")),
            "(as v @vorx.sort" + std::to_string(anon.id()) + ")");
}

TEST_F(PrinterTerm, FloatingPointValues)
{
  fp::SymFpuNM guard(d_nm);
  Type f16 = d_nm.mk_fp_type(5, 11);
  Node one =
      d_nm.mk_value(FloatingPoint(f16, BitVector(16, "0011110000000000", 2)));
  const std::string binary = "(fp #b0 #b01111 #b0000000000)";
  const std::string decimal = "(fp (_ bv0 1) (_ bv15 5) (_ bv0 10))";
  EXPECT_EQ(str(one), binary);
  // Fields of 1, 5 and 10 bits do not divide into hexadecimal digits, so base 16 gives the binary
  // text.
  EXPECT_EQ(str(one, util::set_bv_format(16)), binary);
  EXPECT_EQ(str(one, util::set_bv_format(10)), decimal);
  // Unlike a plain bit-vector value, a floating-point value prints its fields in decimal for base
  // 8.
  EXPECT_EQ(str(one, util::set_bv_format(8)), decimal);
}

TEST_F(PrinterTerm, MaximumDepthOfLogLines)
{
  Node inner = mk(Kind::BV_MUL, {d_y, d_x});
  Node root = mk(Kind::BV_ADD, {d_x, inner});
  // At depth 1 the operator of the outermost term is written, and an operand with operands of its
  // own shrinks to @t and its id. Leaves such as x stay readable. The !@t prefix names the term
  // being printed, so a reference cut in one line can be matched to the line that spells it out.
  EXPECT_EQ(str(root, util::set_depth(1)),
            "(!@t" + id(root) + " (bvadd x @t" + id(inner) + "))");
  // A leaf has nothing to cut and gets no !@t prefix.
  EXPECT_EQ(str(d_x, util::set_depth(1)), "x");
  EXPECT_EQ(str(root, util::set_depth(2)),
            "(!@t" + id(root) + " (bvadd x (bvmul y x)))");
  // A child that occurs twice is let-bound first, its operands cut too.
  Node twice = mk(Kind::BV_MUL, {root, root});
  EXPECT_EQ(str(twice, util::set_depth(1)),
            "(!@t" + id(twice) + " (let ((_let0 (bvadd x @t" + id(inner)
                + "))) (bvmul @t" + id(root) + " @t" + id(root) + ")))");
}

TEST_F(PrinterTerm, NodeAndTypeTextsComeFromThePrinter)
{
  EXPECT_EQ(bv(8, 1).str(16), "#x01");
  EXPECT_EQ(bv(8, 1).str(10), "(_ bv1 8)");
  EXPECT_EQ(bv(8, 1).str(), "#b00000001");
  Node odd = d_nm.mk_const(d_bv8, "a b");
  EXPECT_EQ(odd.str(), "|a b|");
  std::stringstream ss;
  ss << mk(Kind::BV_ADD, {odd, odd}) << " " << d_nm.mk_uninterpreted_type("8");
  EXPECT_EQ(ss.str(), "(bvadd |a b| |a b|) |8|");
  EXPECT_EQ(d_nm.mk_array_type(d_bv8, d_bool).str(),
            "(Array (_ BitVec 8) Bool)");

  // Log lines cut terms at depth 1.
  Node inner = mk(Kind::BV_MUL, {d_y, d_x});
  Node root = mk(Kind::BV_ADD, {d_x, inner});
  // The same node goes to both outputs: cut through the logger, in full through std::cout, so the
  // limit belongs to the logger's stream. The message holds no line break, so the one expected
  // after it must come from the logger.
  util::Logger logger(1, 0, "(main)");
  ::testing::internal::CaptureStdout();
  logger.log(1) << "term " << root;
  std::cout << root << std::endl;
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "(main) term (!@t" + id(root) + " (bvadd x @t" + id(inner)
                + "))\n(bvadd x (bvmul y x))\n");
}

TEST_F(PrinterTerm, BinderBodiesAreBoundInScope)
{
  Node n = mk(Kind::BV_ADD, {d_x, d_y});
  Node v = d_nm.mk_var(d_bv8, "v");
  // The sum n is used twice in the body and again outside it. The body is a let scope of its own
  // because a binding that mentions v is meaningful only under the quantifier that binds v.
  // Inside, n counts as shared once more and gets _let1, whose definition is just the outer name
  // _let0.
  Node body = mk(Kind::EQUAL, {mk(Kind::BV_MUL, {n, n}), v});
  Node root =
      mk(Kind::AND, {mk(Kind::FORALL, {v, body}), mk(Kind::EQUAL, {n, d_x})});
  // The outer name of n is used inside the body; the body's own name is
  // fresh and ends with the body.
  EXPECT_EQ(str(root),
            "(let ((_let0 (bvadd x y))) (and (forall ((v (_ BitVec 8))) "
            "(let ((_let1 _let0)) (= (bvmul _let1 _let1) v))) (= _let0 x)))");

  // m is shared inside the first body only; the second body writes it out.
  Node m = mk(Kind::BV_MUL, {d_x, d_y});
  Node w = d_nm.mk_var(d_bv8, "w");
  Node first =
      mk(Kind::EXISTS, {v, mk(Kind::EQUAL, {mk(Kind::BV_ADD, {m, m}), v})});
  Node second = mk(Kind::EXISTS, {w, mk(Kind::EQUAL, {m, w})});
  // The product has three uses in total, but uses are counted per body: two in the first, one in
  // the second. A name bound in the first body is out of scope in the second.
  EXPECT_EQ(str(mk(Kind::OR, {first, second})),
            "(or (exists ((v (_ BitVec 8))) (let ((_let0 (bvmul x y))) "
            "(= (bvadd _let0 _let0) v))) (exists ((w (_ BitVec 8))) "
            "(= (bvmul x y) w)))");
}

}  // namespace
}  // namespace vorx::test
