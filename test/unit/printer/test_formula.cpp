// Scripts of print_formula: logic, declarations, definitions, levels.
#include "printer_fixture.h"

namespace vorx::test {
namespace {

// Compares whole scripts as text, so the order of declarations, definitions and assertions is part
// of what these tests fix.
class PrinterFormula : public PrinterTest
{
 protected:
  std::string script(const std::vector<Node>& nodes, bool letify = true) const
  {
    std::stringstream ss;
    // The let setting travels on the stream, so it has to be set before the formula is written.
    ss << util::set_letify(letify);
    Printer::print_formula(ss, nodes);
    return ss.str();
  }
  static std::string logic_of(const std::string& text)
  {
    // Without a line break, find returns npos and the whole text comes back.
    return text.substr(0, text.find('\n'));
  }
};

TEST_F(PrinterFormula, EmptyAndLogics)
{
  EXPECT_EQ(script({}), "(set-logic ALL)\n(check-sat)\n(exit)\n");

  // The two quantified formulas differ only in the free constant d_x. A bit-vector sort that
  // occurs just on a bound variable is expected to leave the logic at ALL, while the free constant
  // makes it BV.
  Node v = d_nm.mk_var(d_bv8, "v");
  Node only_bound = mk(Kind::FORALL, {v, mk(Kind::BV_ULE, {v, v})});
  EXPECT_EQ(logic_of(script({only_bound})), "(set-logic ALL)");
  Node with_const = mk(Kind::FORALL, {v, mk(Kind::BV_ULE, {v, d_x})});
  EXPECT_EQ(logic_of(script({with_const})), "(set-logic BV)");

  Type arr = d_nm.mk_array_type(d_bv8, d_bv8);
  Node a = d_nm.mk_const(arr, "a");
  EXPECT_EQ(logic_of(script({mk(Kind::EQUAL, {a, a})})), "(set-logic QF_ABV)");
  // An array built without array constants still needs arrays.
  Node ca = d_nm.mk_const_array(arr, d_x);
  EXPECT_EQ(
      logic_of(script({mk(Kind::EQUAL, {mk(Kind::SELECT, {ca, d_y}), d_x})})),
      "(set-logic QF_ABV)");

  // Bool in the signature adds no theory of its own, so only the uninterpreted function shows in
  // the name.
  Type fun = d_nm.mk_fun_type({d_bool, d_bool});
  Node f = d_nm.mk_const(fun, "f");
  EXPECT_EQ(logic_of(script({mk(Kind::APPLY, {f, d_p})})), "(set-logic QF_UF)");

  Type fp = d_nm.mk_fp_type(5, 11);
  Type rm = d_nm.mk_rm_type();
  Node r = d_nm.mk_const(rm, "r");
  Node g = d_nm.mk_const(fp, "g");
  // The conversion yields an 8-bit vector from a floating-point constant, so both theories are
  // expected. The NaN test below has a Boolean result and needs floating-point alone.
  Node to_ubv = mk(Kind::FP_TO_UBV, {r, g}, {8});
  EXPECT_EQ(logic_of(script({mk(Kind::EQUAL, {to_ubv, to_ubv})})),
            "(set-logic QF_BVFP)");
  EXPECT_EQ(logic_of(script({mk(Kind::FP_IS_NAN, {g})})), "(set-logic QF_FP)");

  // The array with floating-point elements occurs only in the first assertion and the function
  // only in the second. The name QF_AUFFP therefore has to be gathered over the whole list and not
  // from one assertion.
  Node arr_of_fp = d_nm.mk_const(d_nm.mk_array_type(d_bool, fp), "h");
  EXPECT_EQ(logic_of(script({mk(Kind::EQUAL, {arr_of_fp, arr_of_fp}),
                             mk(Kind::APPLY, {f, d_p})})),
            "(set-logic QF_AUFFP)");
}

TEST_F(PrinterFormula, UninterpretedSortsAreDeclared)
{
  Type u = d_nm.mk_uninterpreted_type("U");
  Node a = d_nm.mk_const(u, "a");
  Node b = d_nm.mk_const(u, "b");
  // The sort has to be declared before the constants that use it, and once although two constants
  // have it. Equality over an uninterpreted sort counts as QF_UF even with no function present.
  EXPECT_EQ(script({mk(Kind::EQUAL, {a, b})}),
            "(set-logic QF_UF)\n"
            "(declare-sort U 0)\n"
            "(declare-const a U)\n"
            "(declare-const b U)\n"
            "(assert (= a b))\n"
            "(check-sat)\n"
            "(exit)\n");
}

TEST_F(PrinterFormula, DefinitionsNeedTwoChildren)
{
  // A negation has one child, so however often it is shared it must not become a define-fun.
  Node np = mk(Kind::NOT, {d_p});
  Node q = d_nm.mk_const(d_bool, "q");
  // Twice in one assertion: let-bound there.
  EXPECT_EQ(script({mk(Kind::AND, {np, mk(Kind::OR, {np, q})})}),
            "(set-logic ALL)\n"
            "(declare-const p Bool)\n"
            "(declare-const q Bool)\n"
            "(assert (let ((_let0 (not p))) (and _let0 (or _let0 q))))\n"
            "(check-sat)\n"
            "(exit)\n");
  // Once in each of two assertions: written out in both.
  EXPECT_EQ(script({mk(Kind::AND, {np, q}), mk(Kind::OR, {np, q})}),
            "(set-logic ALL)\n"
            "(declare-const p Bool)\n"
            "(declare-const q Bool)\n"
            "(assert (and (not p) q))\n"
            "(assert (or (not p) q))\n"
            "(check-sat)\n"
            "(exit)\n");
  // A binary term in two assertions is defined once, let names restart.
  Node s = mk(Kind::BV_ADD, {d_x, d_y});
  // The sum s is reached through t in the first and third assertions and directly in the second.
  // Since t has one child, it is let-bound separately in each assertion that repeats it, and both
  // lets refer to the one definition of s.
  Node t = mk(Kind::BV_NEG, {s});
  EXPECT_EQ(
      script({mk(Kind::EQUAL, {t, t}), mk(Kind::BV_ULT, {s, d_x}),
              mk(Kind::BV_ULT, {t, mk(Kind::BV_NOT, {t})})}),
      "(set-logic QF_BV)\n"
      "(declare-const x (_ BitVec 8))\n"
      "(declare-const y (_ BitVec 8))\n"
      "(define-fun @def0 () (_ BitVec 8) (bvadd x y))\n"
      "(assert (let ((_let0 (bvneg @def0))) (= _let0 _let0)))\n"
      "(assert (bvult @def0 x))\n"
      "(assert (let ((_let0 (bvneg @def0))) (bvult _let0 (bvnot _let0))))\n"
      "(check-sat)\n"
      "(exit)\n");
}

TEST_F(PrinterFormula, DefinitionNamesNeverCaptureSymbols)
{
  // The constant already owns the first name a definition would get, so the number 0 must be
  // passed over and the definition becomes @def1. Here s occurs twice within a single assertion,
  // which is enough for a definition.
  Node d = d_nm.mk_const(d_bv8, "@def0");
  Node s = mk(Kind::BV_ADD, {d, d_y});
  EXPECT_EQ(script({mk(Kind::BV_ULT, {s, s})}),
            "(set-logic QF_BV)\n"
            "(declare-const y (_ BitVec 8))\n"
            "(declare-const @def0 (_ BitVec 8))\n"
            "(define-fun @def1 () (_ BitVec 8) (bvadd @def0 y))\n"
            "(assert (bvult @def1 @def1))\n"
            "(check-sat)\n"
            "(exit)\n");
}

TEST_F(PrinterFormula, ConstantsSharingASymbolAreKeptApart)
{
  // In SMT-LIB |x| and x are one symbol, so both new constants collide with the fixture's d_x. The
  // expected script leaves d_x its name and gives the other two names built from their node ids,
  // which are unique where the symbols are not.
  Node x2 = d_nm.mk_const(d_bv8, "x");
  Node x3 = d_nm.mk_const(d_bv8, "|x|");
  Node s = mk(Kind::BV_ADD, {x2, x3});
  const std::string n2 = "@vorx.const_" + id(x2), n3 = "@vorx.const_" + id(x3);
  // The only shared term is a binary one, which is defined and not let-bound, so both settings
  // must give the same script.
  for (bool letify : {true, false})
  {
    EXPECT_EQ(script({mk(Kind::BV_ULT, {d_x, s}), mk(Kind::BV_ULT, {s, d_x})},
                     letify),
              "(set-logic QF_BV)\n"
              "(declare-const x (_ BitVec 8))\n"
              "(declare-const " + n2 + " (_ BitVec 8))\n"
              "(declare-const " + n3 + " (_ BitVec 8))\n"
              "(define-fun @def0 () (_ BitVec 8) (bvadd " + n2 + " " + n3 + "))\n"
              "(assert (bvult x @def0))\n"
              "(assert (bvult @def0 x))\n"
              "(check-sat)\n"
              "(exit)\n");
  }
}

TEST_F(PrinterFormula, WithoutLetsRepetitionsAreWrittenOut)
{
  // Turning lets off does not turn definitions off: s is still expected as @def0.
  Node s = mk(Kind::BV_ADD, {d_x, d_y});
  Node t = mk(Kind::BV_NEG, {s});
  EXPECT_EQ(
      script({mk(Kind::EQUAL, {t, t}), mk(Kind::BV_ULT, {s, d_x})}, false),
      "(set-logic QF_BV)\n"
      "(declare-const x (_ BitVec 8))\n"
      "(declare-const y (_ BitVec 8))\n"
      "(define-fun @def0 () (_ BitVec 8) (bvadd x y))\n"
      "(assert (= (bvneg @def0) (bvneg (bvadd x y))))\n"
      "(assert (bvult @def0 x))\n"
      "(check-sat)\n"
      "(exit)\n");
}

TEST_F(PrinterFormula, FunctionsAndNames)
{
  // The last type is the result, so f takes a bit-vector and a Boolean and returns a Boolean.
  Type fun = d_nm.mk_fun_type({d_bv8, d_bool, d_bool});
  Node f = d_nm.mk_const(fun, "f");
  // Made without a symbol, so its printed name has to come from its node id, in the declaration
  // and in the use alike.
  Node c = d_nm.mk_const(d_bv8);
  Node app = mk(Kind::APPLY, {f, c, d_p});
  EXPECT_EQ(script({app}),
            "(set-logic QF_UFBV)\n"
            "(declare-const p Bool)\n"
            "(declare-fun f ((_ BitVec 8) Bool) Bool)\n"
            "(declare-const @vorx.const_" + id(c) + " (_ BitVec 8))\n"
            "(assert (f @vorx.const_" + id(c) + " p))\n"
            "(check-sat)\n"
            "(exit)\n");
  // A function-sorted term is never a nullary definition.
  Node v = d_nm.mk_var(d_bv8, "v");
  // The lambda has two children and is shared by two assertions, so by its shape alone it would
  // qualify for a definition.
  Node lam = mk(Kind::LAMBDA, {v, mk(Kind::BV_ULT, {v, d_x})});
  const std::string text =
      script({mk(Kind::APPLY, {lam, d_x}), mk(Kind::APPLY, {lam, d_y})});
  // The script is streamed into the message because a failed search by itself would not show where
  // the definition appeared.
  EXPECT_EQ(text.find("define-fun"), std::string::npos) << text;
  EXPECT_EQ(logic_of(text), "(set-logic ALL)");
}

}  // namespace
}  // namespace vorx::test
