// Deep terms print without exhausting the call stack.
#include "printer_fixture.h"

namespace vorx::test {
namespace {

constexpr size_t s_chain = 100000;

class PrinterDeep : public PrinterTest
{};

TEST_F(PrinterDeep, SharedChainWithLets)
{
  Node t = d_x;
  for (size_t i = 0; i < s_chain; ++i)
  {
    t = mk(Kind::BV_ADD, {t, t});
  }
  const std::string text = str(mk(Kind::BV_SUB, {t, t}));
  // One let per node of the chain, each over the previous name.
  std::string expected = "(let ((_let0 (bvadd x x))) ";
  for (size_t i = 1; i < s_chain; ++i)
  {
    const std::string prev = "_let" + std::to_string(i - 1);
    expected += "(let ((_let" + std::to_string(i) + " (bvadd " + prev + " "
                + prev + "))) ";
  }
  const std::string last = "_let" + std::to_string(s_chain - 1);
  expected += "(bvsub " + last + " " + last + ")";
  expected += std::string(s_chain, ')');
  EXPECT_EQ(text, expected);

  std::stringstream ss;
  Printer::print_formula(ss, {mk(Kind::BV_ULT, {t, t})});
  const std::string formula = ss.str();
  EXPECT_NE(formula.find("(define-fun @def99999 () (_ BitVec 8) "
                         "(bvadd @def99998 @def99998))\n"
                         "(assert (bvult @def99999 @def99999))\n"),
            std::string::npos);
}

TEST_F(PrinterDeep, UnsharedChain)
{
  Node t = d_x;
  for (size_t i = 0; i < s_chain; ++i) t = mk(Kind::BV_NOT, {t});
  std::string expected;
  for (size_t i = 0; i < s_chain; ++i) expected += "(bvnot ";
  expected += "x" + std::string(s_chain, ')');
  EXPECT_EQ(str(t, util::set_letify(false)), expected);
  EXPECT_EQ(str(t), expected);
}

// Binder bodies are let-bound apart, but not by recursion. Without lets the
// nesting is linear; with lets every body is counted again, so it is kept
// smaller there.
TEST_F(PrinterDeep, NestedBinders)
{
  for (const auto& [depth, letify] : {std::pair<size_t, bool>{s_chain, false},
                                      std::pair<size_t, bool>{1000, true}})
  {
    Node body = mk(Kind::BV_ULT, {d_x, d_y});
    std::vector<Node> vars;
    for (size_t i = 0; i < depth; ++i)
    {
      vars.push_back(
          d_nm.mk_var(d_bv8, std::string("v").append(std::to_string(i))));
      body = mk(Kind::FORALL, {vars.back(), body});
    }
    std::string expected;
    for (size_t i = depth; i-- > 0;)
    {
      expected += "(forall ((v" + std::to_string(i) + " (_ BitVec 8))) ";
    }
    expected += "(bvult x y)" + std::string(depth, ')');
    EXPECT_EQ(str(body, util::set_letify(letify)), expected);
  }
}

}  // namespace
}  // namespace vorx::test
