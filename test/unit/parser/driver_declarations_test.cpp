// Declarations of sorts and constants, and the lists the parser hands out.
#include <gtest/gtest.h>

#include "driver_fixture.h"
#include "vorlanix/solver.h"

namespace vorx::parser::smt2::test {

// Constants and functions share one list in the order of their declaration, and only declare-sort
// adds to the list of sorts: S is listed, while the defined T is not.
TEST_F(DriverTest, DeclarationsAreHandedOutInOrder)
{
  d_parser.parse(
      "(declare-const a Bool)(declare-sort S 0)(define-sort T () S)"
      "(declare-fun f ((_ BitVec 4) T) S)(declare-const b T)",
      false, false);
  const std::vector<vorlanix::Sort> sorts = d_parser.get_declared_sorts();
  ASSERT_EQ(sorts.size(), 1u);
  EXPECT_TRUE(sorts[0].is_uninterpreted());
  const std::vector<vorlanix::Term> funs = d_parser.get_declared_funs();
  ASSERT_EQ(funs.size(), 3u);
  EXPECT_EQ(funs[0].sort(), d_tm.mk_bool_sort());
  EXPECT_EQ(funs[0].symbol()->get(), "a");
  // T is replaced by the sort it stands for when it is read, so f has S as its second parameter
  // sort and no trace of the alias.
  EXPECT_EQ(funs[1].sort(),
            d_tm.mk_fun_sort({d_tm.mk_bv_sort(4), sorts[0]}, sorts[0]));
  EXPECT_EQ(funs[1].symbol()->get(), "f");
  // The defined sort stands for the declared one.
  EXPECT_EQ(funs[2].sort(), sorts[0]);
  EXPECT_EQ(d_parser.parse_sort("T"), sorts[0]);
  // Bars around a plain name do not make a different symbol.
  EXPECT_EQ(d_parser.parse_sort("|S|"), sorts[0]);
}

TEST_F(DriverTest, DeclarationsSurviveIntoTheNextInput)
{
  d_parser.parse("(declare-sort S 0)", false, false);
  d_parser.parse("(declare-const x S)", false, false);
  // at() throws on an empty list, so a lost declaration fails the test instead of reading past the
  // end.
  EXPECT_EQ(d_parser.get_declared_funs().at(0).sort(),
            d_parser.get_declared_sorts().at(0));
}

TEST_F(DriverTest, PrintSuccessAfterDeclarations)
{
  // Five commands give five lines, since the option that turns the acknowledgement on is
  // acknowledged itself.
  d_parser.parse(
      "(set-option :print-success true)(declare-sort S 0)"
      "(define-sort T () S)(declare-const x T)(declare-fun f (T) Bool)",
      false, false);
  EXPECT_EQ(d_out.str(), "success\nsuccess\nsuccess\nsuccess\nsuccess\n");
}

// Between bars a reserved word, command or keyword is an ordinary symbol;
// without bars it stays the word, also once such a symbol is declared.
TEST_F(DriverTest, QuotedWordsAreSymbols)
{
  // Inside the first assertion |let| is bound by a real let to |assert|, and |_| and |exit| are
  // used as formulas next to a real :named. The bare exit near the end must still act as the
  // command, so the last assertion is not read.
  d_parser.parse(
      "(set-option :print-success true)(declare-const |exit| Bool)"
      "(declare-const |let| Bool)(declare-fun |_| () Bool)"
      "(declare-const |:named| Bool)(declare-const |assert| Bool)"
      "(assert (! (and |exit| (let ((|let| |assert|)) |let|) |_|) :named n))"
      "(assert |:named|)(exit)(assert |exit|)",
      false, false);
  // Nine lines: the option, five declarations, two assertions and exit, which is acknowledged
  // before it stops the input.
  EXPECT_EQ(d_out.str(),
            "success\nsuccess\nsuccess\nsuccess\nsuccess\n"
            "success\nsuccess\nsuccess\nsuccess\n");
  const std::vector<vorlanix::Term> funs = d_parser.get_declared_funs();
  ASSERT_EQ(funs.size(), 5u);
  // The bars are part of the stored name here, since without them the text would be the command
  // word.
  EXPECT_EQ(funs[0].symbol()->get(), "|exit|");
  EXPECT_EQ(d_parser.parse_term("|exit|"), funs[0]);
  EXPECT_EQ(d_parser.parse_term("|:named|"), funs[3]);
  // Two and not three, which confirms that nothing after exit was asserted.
  EXPECT_EQ(d_parser.vorlanix()->get_assertions().size(), 2u);
}

TEST_F(DriverTest, ErrorsOfDeclarations)
{
  // A second definition is refused at its own place and names the place of the first: |a| at
  // column 36 clashes with a at column 16. Input that ends early gives two texts: inside the
  // parameter list the end of file itself is reported, while after the result sort the missing
  // parenthesis is.
  const TextCase cases[] = {
      {"(declare-sort S 1)",
       "<string>:1:17: 'declare-sort' of arity > 0 not supported"},
      {"(declare-sort S x)", "<string>:1:17: expected 64 bit integer"},
      {"(declare-sort S 0)\n  (declare-const S Bool)",
       "<string>:2:18: symbol 'S' already defined at line 1 column 15"},
      {"(declare-const a Bool)(declare-fun |a| () Bool)",
       "<string>:1:36: symbol 'a' already defined at line 1 column 16"},
      {"(declare-sort)", "<string>:1:14: expected symbol after 'declare-sort'"},
      {"(define-sort 1 () Bool)",
       "<string>:1:14: expected symbol after 'define-sort'"},
      {"(declare-fun true () Bool)",
       "<string>:1:14: expected symbol after 'declare-fun'"},
      {"(declare-const and Bool)",
       "<string>:1:16: expected symbol after 'declare-const'"},
      {"(define-sort T (X) Bool)",
       "<string>:1:17: parameterized 'define-sort' not supported, expected "
       "')'"},
      {"(define-sort T Bool)", "<string>:1:16: missing '('"},
      {"(declare-fun f Bool Bool)", "<string>:1:16: missing '('"},
      {"(declare-fun f (Bool) Bool", "<string>:1:27: missing ')'"},
      {"(declare-fun f (Bool", "<string>:1:21: unexpected end of file"},
      {"(declare-const x S)", "<string>:1:18: invalid sort 'S'"},
      {"(declare-const x Bool) (declare-const y x)",
       "<string>:1:41: invalid sort 'x'"},
      {"(set-logic QF_UF)(declare-const x (_ BitVec 8))",
       "<string>:1:38: expected 'BitVec' or 'FloatingPoint'"},
  };
  for (const TextCase& c : cases)
  {
    // A new parser for each case, because a failed one refuses further input and the symbols S, a
    // and x recur in the table.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    try
    {
      parser.parse(c.input, false, false);
      // Reached only when the parse raised nothing. The failure is recorded without leaving the
      // loop, so the other cases still run.
      ADD_FAILURE() << "no error for " << c.input;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      EXPECT_EQ(e.msg(), c.expected) << c.input;
    }
  }
}

TEST_F(DriverTest, TermManagerRefusalInACommandFailsTheParser)
{
  std::string refused;
  try
  {
    // In a declaration the refusal is located at the declared symbol, column 16, whereas
    // parse_sort reports it at the closing parenthesis of the sort.
    d_parser.parse("(declare-const m (Array (Array Bool Bool) Bool))", false,
                   false);
  }
  catch (const vorlanix::parser::Exception& e)
  {
    refused = e.msg();
  }
  EXPECT_EQ(refused,
            "<string>:1:16: array sorts not supported as index sort of array");
  EXPECT_EQ(error_of_text("(declare-const ok Bool)"),
            "parser in unsafe state after parse error");
  // Neither the refused m nor the later ok was entered.
  EXPECT_TRUE(d_parser.get_declared_funs().empty());
}

}  // namespace vorx::parser::smt2::test

namespace vorx::parser::smt2::test {

TEST_F(DriverTest, DeeplyNestedArraySortsNeedNoCallStack)
{
  // Deep enough that a reader calling itself once for each level would need 200000 nested calls
  // and could exhaust the stack.
  constexpr size_t depth = 200000;
  std::string text;
  // Nesting is in the element position, as an array is refused as index sort: two rounds give
  // "(Array Bool (Array Bool Bool))" once the inner sort and the parentheses are added.
  for (size_t i = 0; i < depth; ++i) text += "(Array Bool ";
  text += "Bool";
  text += std::string(depth, ')');
  vorlanix::Sort sort = d_parser.parse_sort(text);
  size_t levels = 0;
  // Peels off one array at a time. The count proves that no level was lost or added, and the walk
  // itself is a loop for the same reason as the reading.
  while (sort.is_array())
  {
    EXPECT_TRUE(sort.array_index().is_bool());
    sort = sort.array_element();
    ++levels;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_TRUE(sort.is_bool());
}

TEST_F(DriverTest, ArraySortsInDeclarations)
{
  d_parser.parse(
      "(declare-const m (Array (_ BitVec 2) (Array (_ BitVec 2) Bool)))", false,
      false);
  const vorlanix::Sort bv2 = d_tm.mk_bv_sort(2);
  EXPECT_EQ(
      d_parser.get_declared_funs().at(0).sort(),
      d_tm.mk_array_sort(bv2, d_tm.mk_array_sort(bv2, d_tm.mk_bool_sort())));
  // The third sort, at column 35, stands where the array sort has to close.
  EXPECT_EQ(error_of_text("(declare-const n (Array Bool Bool Bool))"),
            "<string>:1:35: missing ')'");
}

}  // namespace vorx::parser::smt2::test
