// Deep terms print without exhausting the call stack.
#include "printer_fixture.h"

namespace vorx::test {
namespace {

constexpr size_t s_chain = 100000;

class PrinterDeep : public PrinterTest
{
};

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

}  // namespace
}  // namespace vorx::test
