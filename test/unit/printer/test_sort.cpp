// SMT-LIB text of sorts.
#include <gtest/gtest.h>

#include <sstream>

#include "printer/printer.h"
#include "type/type.h"
#include "type/type_manager.h"

namespace vorx {
namespace {

// Printing goes through a stream, so the tests compare exactly the characters Printer::print
// writes.
std::string
text(const Type& type)
{
  std::stringstream ss;
  Printer::print(ss, type);
  return ss.str();
}

TEST(PrinterSort, Texts)
{
  type::TypeManager tm;
  Type b = tm.mk_bool_type();
  Type bv8 = tm.mk_bv_type(8);
  Type u = tm.mk_uninterpreted_type("U");
  Type nameless = tm.mk_uninterpreted_type();
  // In a function type the last list element is the result: {bv8, b, b} prints two argument sorts,
  // then the arrow and Bool. Names get bars only where needed: "Array" stays bare, while the
  // reserved word "let" and the leading digit of "8bit" force quoting.
  const std::pair<Type, std::string> cases[] = {
      {b, "Bool"},
      {bv8, "(_ BitVec 8)"},
      {tm.mk_fp_type(5, 11), "(_ FloatingPoint 5 11)"},
      {tm.mk_rm_type(), "RoundingMode"},
      {tm.mk_array_type(bv8, tm.mk_array_type(b, bv8)),
       "(Array (_ BitVec 8) (Array Bool (_ BitVec 8)))"},
      {tm.mk_fun_type({bv8, b, b}), "(_ BitVec 8) Bool -> Bool"},
      {tm.mk_fun_type({u, bv8}), "U -> (_ BitVec 8)"},
      {u, "U"},
      {nameless, "@vorx.sort" + std::to_string(nameless.id())},
      {tm.mk_uninterpreted_type("a b"), "|a b|"},
      {tm.mk_uninterpreted_type("Array"), "Array"},
      {tm.mk_uninterpreted_type("let"), "|let|"},
      {tm.mk_uninterpreted_type("8bit"), "|8bit|"},
  };
  for (const auto& [type, expected] : cases)
  {
    EXPECT_EQ(text(type), expected);
  }
  // A bar cannot stand inside a quoted symbol, so this name has no valid text.
  EXPECT_THROW(text(tm.mk_uninterpreted_type("a|b")), printer::Exception);
}

TEST(PrinterSort, DeeplyNestedArrayNeedsNoRecursion)
{
  type::TypeManager tm;
  const Type b = tm.mk_bool_type();
  Type t = b;
  // Nesting is in the index position; depth 2 would print "(Array (Array Bool Bool) Bool)". A
  // printer that recursed per level could exhaust the call stack.
  const size_t depth = 100000;
  for (size_t i = 0; i < depth; ++i) t = tm.mk_array_type(t, b);
  std::string expected;
  for (size_t i = 0; i < depth; ++i) expected += "(Array ";
  expected += "Bool";
  for (size_t i = 0; i < depth; ++i) expected += " Bool)";
  EXPECT_EQ(text(t), expected);
}

}  // namespace
}  // namespace vorx
