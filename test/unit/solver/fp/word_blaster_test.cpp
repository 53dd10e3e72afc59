// The word blaster's leaves, caches, lemmas and uninterpreted functions; the
// values its translations compute are checked by the sweep.
#include "solver/fp/word_blaster.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "bv/bitvector.h"
#include "env/env.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/solver_engine.h"
#include "solver/solver_state.h"
#include "solver/solving_context.h"
#include "term_walk.h"
#include "util/error.h"

namespace vorx::fp::test {

using node::Kind;

// Checks what a word blaster builds and remembers: the names and widths of the constants made for
// leaves, the lemma sent for a new leaf, which function constants are shared, and what survives a
// pop or an error. The word blaster sends its lemmas to the solver state of the engine, and the
// tests fetch them with take_lemmas, which also empties the list, so a count covers what was sent
// since the last fetch. Results are examined by walking their nodes, or by building the expected
// node in the same node manager and comparing.
class WordBlasterTest : public ::testing::Test
{
 protected:
  Node bv(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value));
  }
  Node fp_const(uint64_t e = 8, uint64_t s = 24)
  {
    return d_nm.mk_const(d_nm.mk_fp_type(e, s));
  }
  Node rm_const() { return d_nm.mk_const(d_nm.mk_rm_type()); }
  Node rne() { return d_nm.mk_value(RoundingMode::RNE); }

  /** The constants below a term, by symbol. */
  std::unordered_map<std::string, Node> constants(const Node& root)
  {
    // Keyed by symbol, first node kept. Constants without a symbol are passed over, so the ones
    // the tests make themselves do not turn up, just those the word blaster has named.
    std::unordered_map<std::string, Node> res;
    for (const Node& n : nodes_below(root))
    {
      if (n.is_const() && n.symbol()) res.emplace(n.symbol()->get(), n);
    }
    return res;
  }

  std::vector<Node> applications(const Node& root)
  {
    // In the order of the walk. Callers take the first with at(0), which throws when the
    // translation holds no application instead of reading past the end.
    std::vector<Node> res;
    for (const Node& n : nodes_below(root))
    {
      if (n.kind() == Kind::APPLY) res.push_back(n);
    }
    return res;
  }

  // The order of the members matters: the context is built from the node manager and options, the
  // two references point into the context, and the word blaster and rewriter use those.
  // Destruction runs backwards, so the holders of nodes go before the manager.
  NodeManager d_nm;
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
  SolvingContext d_context{d_nm, d_options};
  SolverEngine& d_engine = d_context.engine();
  Env& d_env = d_context.env();
  WordBlaster d_wb{d_env, d_engine.solver_state()};
  Rewriter d_rewriter{d_env, 1};
};

TEST_F(WordBlasterTest, FloatLeafComponentsAndOneValidityLemma)
{
  Node x = fp_const();
  EXPECT_FALSE(d_wb.is_word_blasted(x));
  Node bits = d_wb.word_blast(x);
  EXPECT_TRUE(d_wb.is_word_blasted(x));
  EXPECT_EQ(bits.type(), d_nm.mk_bv_type(32));
  std::string id = std::to_string(x.id());
  // Made in tag order, so their ids ascend in that order.
  struct
  {
    // The widths add up to 37 bits, against 32 in the packed result: the exponent is one bit wider
    // than the format's 8, and the 24 bits of the significand include the leading one that IEEE
    // leaves out.
    const char* tag;
    uint64_t width;
  } components[] = {{"inf", 1},  {"nan", 1}, {"sign", 1},
                    {"zero", 1}, {"exp", 9}, {"sig", 24}};
  auto found = constants(bits);
  // Starting from the leaf's own id also demands that the first component is newer than the leaf.
  uint64_t last = x.id();
  for (const auto& c : components)
  {
    auto it = found.find("_fp_var_" + id + c.tag + "_component_");
    ASSERT_NE(it, found.end()) << c.tag;
    EXPECT_EQ(it->second.type(), d_nm.mk_bv_type(c.width)) << c.tag;
    EXPECT_GT(it->second.id(), last) << c.tag;
    last = it->second.id();
  }
  EXPECT_EQ(d_engine.take_lemmas().size(), 1u);
  // The second call must come from the cache: the same node, and no second lemma now that the list
  // has been emptied.
  EXPECT_EQ(d_wb.word_blast(x), bits);
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(WordBlasterTest, UnpackedExponentWidths)
{
  // The signed exponent must also reach the subnormals once they are normalized. For (8, 24) the
  // smallest is 2^-149, which needs 9 bits; for (5, 11) it is 2^-24, which needs 6. For (2, 3) the
  // exponents run from -2 to 1, so 2 bits are enough and none is added.
  struct
  {
    uint64_t e, s, w;
  } formats[] = {{8, 24, 9}, {11, 53, 12}, {15, 113, 16},
                 {5, 11, 6}, {3, 5, 4},    {2, 3, 2}};
  for (const auto& f : formats)
  {
    Node x = fp_const(f.e, f.s);
    auto found = constants(d_wb.word_blast(x));
    Node exp = found.at("_fp_var_" + std::to_string(x.id()) + "exp_component_");
    EXPECT_EQ(exp.type().bv_size(), f.w) << f.e << " " << f.s;
  }
}

TEST_F(WordBlasterTest, RoundingModeLeavesAndValues)
{
  Node r = rm_const();
  Node bits = d_wb.word_blast(r);
  ASSERT_TRUE(bits.is_const());
  // Three bits have eight codes for five rounding modes, so a leaf needs a constraint just as a
  // floating-point leaf does. A value such as RTZ has a fixed code, here 4, and sends no lemma.
  EXPECT_EQ(bits.type(), d_nm.mk_bv_type(3));
  EXPECT_EQ(bits.symbol()->get(), "_rm_var_" + std::to_string(r.id()) + "_");
  EXPECT_EQ(d_engine.take_lemmas().size(), 1u);
  EXPECT_EQ(d_wb.word_blast(r), bits);
  EXPECT_EQ(d_wb.word_blast(d_nm.mk_value(RoundingMode::RTZ)), bv(3, 4));
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(WordBlasterTest, ValuesMakeNoLeavesAndFold)
{
  FloatingPoint v = FloatingPoint::from_real(d_nm, d_nm.mk_fp_type(5, 11),
                                             RoundingMode::RNE, "-2.5");
  Node bits = d_wb.word_blast(d_nm.mk_value(v));
  EXPECT_TRUE(constants(bits).empty());
  EXPECT_TRUE(d_engine.take_lemmas().empty());
  // The translation of a value may still be an expression over constants; rewriting has to bring
  // it down to the packed bits. The number -2.5 is exact in this format and packs to 1 10000
  // 0100000000.
  Node folded = d_rewriter.rewrite(bits);
  ASSERT_TRUE(folded.is_value());
  EXPECT_EQ(folded.value<BitVector>(), v.as_bv());
}

TEST_F(WordBlasterTest, ForeignLeavesAreNotEntered)
{
  Type f32 = d_nm.mk_fp_type(8, 24);
  Type bv8 = d_nm.mk_bv_type(8);
  Node array = d_nm.mk_const(d_nm.mk_array_type(bv8, f32));
  Node index = d_nm.mk_const(bv8);
  Node fun = d_nm.mk_const(d_nm.mk_fun_type({f32, f32}));
  Node inner = fp_const();
  for (const Node& leaf : {d_nm.mk_node(Kind::SELECT, {array, index}),
                           d_nm.mk_node(Kind::APPLY, {fun, inner})})
  {
    // A select or an application of floating-point type is a leaf as a whole: six components named
    // after its own id. The count of six also shows that nothing below it, such as the argument of
    // the function, brought in components of its own.
    auto found = constants(d_wb.word_blast(leaf));
    EXPECT_EQ(found.size(), 6u);
    EXPECT_TRUE(found.contains("_fp_var_" + std::to_string(leaf.id())
                               + "sig_component_"));
    EXPECT_EQ(d_engine.take_lemmas().size(), 1u);
  }
  EXPECT_FALSE(d_wb.is_word_blasted(inner));
}

TEST_F(WordBlasterTest, IfThenElseShapes)
{
  Node c = d_nm.mk_const(d_nm.mk_bool_type());
  Node x = fp_const(), y = fp_const();
  Node ite = d_nm.mk_node(Kind::ITE, {c, x, y});
  // Six component ITEs over c itself, whatever the packing makes of them.
  uint64_t over_c = 0;
  for (const Node& n : nodes_below(d_wb.word_blast(ite)))
  {
    // Compares with c itself, so an ITE whose condition was first turned into a bit-vector test
    // would not be counted.
    if (n.kind() == Kind::ITE && n[0] == c) ++over_c;
  }
  EXPECT_EQ(over_c, 6u);
  Node r = rm_const(), s = rm_const();
  Node rm_bits = d_wb.word_blast(d_nm.mk_node(Kind::ITE, {c, r, s}));
  // For rounding modes the condition does take that detour: c becomes one bit, which is compared
  // with 1. The node expected below has to be built in exactly this shape, since equality here is
  // equality of nodes, not of meaning.
  Node prop = d_nm.mk_node(Kind::ITE, {c, bv(1, 1), bv(1, 0)});
  EXPECT_EQ(rm_bits, d_nm.mk_node(Kind::ITE,
                                  {d_nm.mk_node(Kind::EQUAL, {prop, bv(1, 1)}),
                                   d_wb.word_blast(r), d_wb.word_blast(s)}));
  Node eq = d_wb.word_blast(d_nm.mk_node(Kind::EQUAL, {x, y}));
  EXPECT_EQ(eq.type(), d_nm.mk_bv_type(1));
}

TEST_F(WordBlasterTest, TermsInsideBitVectorArgumentsAreTranslated)
{
  Node y = fp_const(5, 11);
  Node conv = d_nm.mk_node(Kind::FP_TO_UBV, {rne(), y}, {16});
  Node b = d_nm.mk_const(d_nm.mk_bv_type(16));
  Node sum = d_nm.mk_node(Kind::BV_ADD, {conv, b});
  Node to_fp = d_nm.mk_node(Kind::FP_TO_FP_FROM_BV, {sum}, {5, 11});
  Node bits = d_wb.word_blast(to_fp);
  // The sum is a bit-vector term, yet y sits below it under a conversion. It has to be found and
  // translated all the same, or its constraint would be lacking.
  EXPECT_TRUE(d_wb.is_word_blasted(y));
  EXPECT_EQ(d_engine.take_lemmas().size(), 1u);
  // The argument stands as it is.
  bool has_sum = false;
  for (const Node& n : nodes_below(bits)) has_sum = has_sum || n == sum;
  EXPECT_TRUE(has_sum);
}

TEST_F(WordBlasterTest, TranslationsOutlivePop)
{
  backtrack::BacktrackManager* mgr = d_engine.solver_state().backtrack_mgr();
  Node x = fp_const();
  Node t =
      d_nm.mk_node(Kind::FP_IS_NAN, {d_nm.mk_node(Kind::FP_SQRT, {rne(), x})});
  // The translation is made inside the pushed level, so a cache tied to that level would lose it
  // at the pop and send the lemma again.
  mgr->push();
  Node bits = d_wb.word_blast(t);
  EXPECT_EQ(d_engine.take_lemmas().size(), 1u);
  mgr->pop();
  EXPECT_TRUE(d_wb.is_word_blasted(t));
  EXPECT_EQ(d_wb.word_blast(t), bits);
  EXPECT_TRUE(d_engine.take_lemmas().empty());
}

TEST_F(WordBlasterTest, MinMaxFunctions)
{
  Node a = fp_const(), b = fp_const(), c = fp_const(), h = fp_const(5, 11),
       k = fp_const(5, 11);
  Node min_ab = d_nm.mk_node(Kind::FP_MIN, {a, b});
  Node max_ab = d_nm.mk_node(Kind::FP_MAX, {a, b});
  Node min_cb = d_nm.mk_node(Kind::FP_MIN, {c, b});
  Node min_hk = d_nm.mk_node(Kind::FP_MIN, {h, k});
  // Returns the function of the single application in a translation. Its name carries the id of
  // the term that first needed it, so min_ab and max_ab have to be translated before the others.
  auto fun_of = [&](const Node& t) {
    auto apps = applications(d_wb.word_blast(t));
    EXPECT_EQ(apps.size(), 1u);
    return apps.at(0)[0];
  };
  Node f_min = fun_of(min_ab), f_max = fun_of(max_ab);
  EXPECT_NE(f_min, f_max);
  EXPECT_EQ(f_min.symbol()->get(),
            "_fp_min_uf_" + std::to_string(min_ab.id()) + "_");
  EXPECT_EQ(f_max.symbol()->get(),
            "_fp_max_uf_" + std::to_string(max_ab.id()) + "_");
  Type bits32 = d_nm.mk_bv_type(32);
  EXPECT_EQ(f_min.type(),
            d_nm.mk_fun_type({bits32, bits32, d_nm.mk_bv_type(1)}));
  // The function depends on the operator and the format, not on the operands: c in place of a
  // shares it, Float16 operands do not.
  EXPECT_EQ(fun_of(min_cb), f_min);
  EXPECT_NE(fun_of(min_hk), f_min);
  // The operands' packed forms are the ones made for the application.
  Node app = applications(d_wb.word_blast(min_ab)).at(0);
  EXPECT_EQ(d_wb.word_blast(a), app[1]);
  EXPECT_EQ(d_wb.word_blast(b), app[2]);
}

TEST_F(WordBlasterTest, ConversionFunctions)
{
  Node x = fp_const(), r = rm_const();
  Node sbv8 = d_nm.mk_node(Kind::FP_TO_SBV, {r, x}, {8});
  Node ubv8 = d_nm.mk_node(Kind::FP_TO_UBV, {r, x}, {8});
  Node sbv16 = d_nm.mk_node(Kind::FP_TO_SBV, {r, x}, {16});
  Node sbv8b = d_nm.mk_node(Kind::FP_TO_SBV, {rne(), fp_const()}, {8});
  auto app_of = [&](const Node& t) {
    return applications(d_wb.word_blast(t)).at(0);
  };
  Node app = app_of(sbv8);
  // Unlike the min and max functions, these are applied to the original operands, not to their
  // packed bits.
  EXPECT_EQ(app[1], r);
  EXPECT_EQ(app[2], x);
  EXPECT_EQ(app[0].symbol()->get(),
            "_fp_sbv_uf_" + std::to_string(sbv8.id()) + "_");
  EXPECT_EQ(app_of(ubv8)[0].symbol()->get(),
            "_fp_ubv_uf_" + std::to_string(ubv8.id()) + "_");
  // The result width is part of what selects the function; other operands of the same format share
  // it, even with a fixed rounding mode.
  EXPECT_NE(app_of(sbv16)[0], app[0]);
  EXPECT_EQ(app_of(sbv8b)[0], app[0]);
  EXPECT_EQ(d_wb.word_blast(sbv16).type(), d_nm.mk_bv_type(16));
  // The conversion has a bit-vector type, and is not listed as translated although word_blast has
  // just returned a result for it.
  EXPECT_FALSE(d_wb.is_word_blasted(sbv8));

  // Over NaN the result is the function's, whatever the rounding mode.
  Node nan = d_nm.mk_value(FloatingPoint::fpnan(x.type()));
  for (RoundingMode m :
       {RoundingMode::RNA, RoundingMode::RNE, RoundingMode::RTN,
        RoundingMode::RTP, RoundingMode::RTZ})
  {
    Node rm = d_nm.mk_value(m);
    Node bits = d_rewriter.rewrite(
        d_wb.word_blast(d_nm.mk_node(Kind::FP_TO_SBV, {rm, nan}, {8})));
    // All of the conversion circuit must fold away, leaving the bare application to the rounding
    // mode and NaN.
    EXPECT_EQ(bits, d_nm.mk_node(Kind::APPLY, {app[0], rm, nan})) << m;
  }
}

TEST_F(WordBlasterTest, RemainderHasNoRoundingMode)
{
  Node x = fp_const(), y = fp_const();
  Node rem = d_nm.mk_node(Kind::FP_REM, {x, y});
  for (const auto& [symbol, node] : constants(d_wb.word_blast(rem)))
  {
    // The operator has no rounding-mode operand, so a rounding-mode constant in its translation
    // would leave the result open to a free choice.
    EXPECT_EQ(symbol.find("_rm_var_"), std::string::npos);
  }
}

TEST_F(WordBlasterTest, SignOfNaNIsNeitherNegativeNorPositive)
{
  Node x = fp_const(5, 11);
  for (Kind kind : {Kind::FP_IS_NEG, Kind::FP_IS_POS})
  {
    Node bits = d_wb.word_blast(d_nm.mk_node(kind, {x}));
    auto found = constants(bits);
    std::string id = std::to_string(x.id());
    for (uint64_t sign : {0, 1})
    {
      // Just the NaN flag and the sign are fixed. The other components stay free, so the rewriter
      // can reach 0 only if the NaN flag alone decides the predicate, for either sign.
      std::unordered_map<Node, Node> subst{
          {found.at("_fp_var_" + id + "nan_component_"), bv(1, 1)},
          {found.at("_fp_var_" + id + "sign_component_"), bv(1, sign)}};
      std::unordered_map<Node, Node> cache;
      EXPECT_EQ(
          d_rewriter.rewrite(node::utils::substitute(d_nm, bits, subst, cache)),
          bv(1, 0))
          << kind << " sign " << sign;
    }
  }
}

TEST_F(WordBlasterTest, OperandWithoutTranslationIsAnInternalError)
{
  // A variable is not a constant, so no leaf is made for it, and the operator above it finds no
  // translation of its operand.
  Node var = d_nm.mk_var(d_nm.mk_fp_type(5, 11));
  Node abs = d_nm.mk_node(Kind::FP_ABS, {var});
  try
  {
    d_wb.word_blast(abs);
    FAIL() << "translated";
  }
  catch (const Error& e)
  {
    EXPECT_EQ(e.msg(), "no translation of operand " + var.str()
                           + " in the word blaster");
  }
  // What was translated before stays.
  Node x = fp_const(5, 11);
  // Here x is translated before the failing addition uses it; the exception must leave that entry
  // as it was.
  Node bits = d_wb.word_blast(x);
  EXPECT_THROW(d_wb.word_blast(d_nm.mk_node(Kind::FP_ADD, {rne(), x, var})),
               Error);
  EXPECT_EQ(d_wb.word_blast(x), bits);
}

}  // namespace vorx::fp::test
