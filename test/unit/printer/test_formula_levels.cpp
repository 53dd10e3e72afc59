// Scripts of print_formula over assertion stacks with levels.
#include "backtrack/assertion_stack.h"
#include "backtrack/backtrack_manager.h"
#include "printer_fixture.h"

namespace vorx::test {
namespace {

// Prints through the view of an assertion stack, which carries a level for each assertion, where a
// plain node list has none.
class PrinterFormulaLevels : public PrinterTest
{
 protected:
  static std::string script(backtrack::AssertionStack& stack)
  {
    std::stringstream ss;
    Printer::print_formula(ss, stack.view());
    return ss.str();
  }
};

TEST_F(PrinterFormulaLevels, ExampleScript)
{
  backtrack::BacktrackManager bm;
  // The stack follows the manager it is given: bm.push() opens the level that later push_back
  // calls land on. Declared second, it is destroyed before the manager.
  backtrack::AssertionStack stack(&bm);
  Node s = mk(Kind::BV_ADD, {d_x, d_y});
  stack.push_back(mk(Kind::BV_ULT, {s, mk(Kind::BV_MUL, {s, d_x})}));
  bm.push();
  stack.push_back(mk(Kind::EQUAL, {d_x, bv(8, 1)}));
  EXPECT_EQ(script(stack),
            "(set-logic QF_BV)\n"
            "(declare-const x (_ BitVec 8))\n"
            "(declare-const y (_ BitVec 8))\n"
            "(define-fun @def0 () (_ BitVec 8) (bvadd x y))\n"
            "(assert (bvult @def0 (bvmul @def0 x)))\n"
            "(push 1)\n"
            "(assert (= x #b00000001))\n"
            "(check-sat)\n"
            "(exit)\n");
}

TEST_F(PrinterFormulaLevels, TrueAssertionsAndLevels)
{
  backtrack::BacktrackManager bm;
  backtrack::AssertionStack stack(&bm);
  stack.push_back(d_p);
  bm.push();
  // The true assertion sits alone at level 1 and is expected to vanish together with its push. The
  // next printed assertion is at level 1 + 2 = 3, so the pushes merge into (push 3).
  stack.push_back(d_nm.mk_value(true));
  bm.push();
  bm.push();
  stack.push_back(mk(Kind::NOT, {d_p}));
  EXPECT_EQ(script(stack),
            "(set-logic ALL)\n"
            "(declare-const p Bool)\n"
            "(assert p)\n"
            "(push 3)\n"
            "(assert (not p))\n"
            "(check-sat)\n"
            "(exit)\n");
}

}  // namespace
}  // namespace vorx::test
