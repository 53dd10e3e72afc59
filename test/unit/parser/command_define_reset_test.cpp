// define-fun, reset and reset-assertions.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "driver_fixture.h"
#include "vorlanix/kind.h"

namespace vorx::parser::smt2::test {

TEST_F(DriverTest, DefineFunRefusesMalformedDefinitions)
{
  const TextCase cases[] = {
      {"(define-fun f ((x Bool) (x Bool)) Bool x)",
       "<string>:1:26: symbol 'x' already defined as argument to function "
       "'f'"},
      {"(define-fun f ((x Bool) (|x| Bool)) Bool x)",
       "<string>:1:26: symbol '|x|' already defined as argument to function "
       "'f'"},
      {"(define-fun f ((x (_ BitVec 4))) Bool x)",
       "<string>:1:17: expected term of sort 'Bool' but got '(_ BitVec 4)'"},
      {"(define-fun f () Bool #b0)",
       "<string>:1:2: expected term of sort 'Bool' but got '(_ BitVec 1)'"},
      {"(define-fun f () Bool 5)", "<string>:1:23: expected term"},
      {"(define-fun f () Bool and)", "<string>:1:23: expected term"},
      {"(define-fun 1 () Bool true)",
       "<string>:1:13: expected symbol after 'define-fun'"},
      {"(define-fun f (x Bool) Bool x)", "<string>:1:16: missing '('"},
      {"(define-fun f ((1 Bool)) Bool true)",
       "<string>:1:17: expected symbol in sorted var"},
      {"(define-fun f () Bool true true)", "<string>:1:28: missing ')'"},
  };
  for (const TextCase& c : cases)
  {
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    std::string msg = "<no error>";
    try
    {
      parser.parse(c.input, false, false);
    }
    catch (const vorlanix::parser::Exception& e)
    {
      msg = e.msg();
    }
    EXPECT_EQ(msg, c.expected) << c.input;
  }
}

TEST_F(DriverTest, DefinedFunctionsApplyAndParametersGoOutOfScope)
{
  d_parser.parse(
      "(declare-const x (_ BitVec 4))"
      "(define-fun inc ((x (_ BitVec 4))) (_ BitVec 4) (bvadd x #x1))"
      "(define-fun two () (_ BitVec 4) #x2)",
      false, false);
  vorlanix::Term inc = d_parser.parse_term("inc");
  EXPECT_EQ(inc.kind(), vorlanix::Kind::LAMBDA);
  EXPECT_EQ(d_parser.parse_term("two").value<std::string>(10), "2");
  EXPECT_EQ(d_parser.parse_term("(inc x)").kind(), vorlanix::Kind::APPLY);
  // The global x is visible again after the definition.
  EXPECT_TRUE(d_parser.parse_term("x").is_const());
  EXPECT_EQ(d_parser.get_declared_funs().size(), 1u);
}

TEST_F(DriverTest, DeclaredListsSkipDefinitions)
{
  d_parser.parse(
      "(declare-const a Bool) (define-fun b () Bool a) (declare-sort S 0) "
      "(define-sort T () S)",
      false, false);
  auto funs = d_parser.get_declared_funs();
  auto sorts = d_parser.get_declared_sorts();
  ASSERT_EQ(funs.size(), 1u);
  EXPECT_EQ(funs[0], d_parser.parse_term("a"));
  ASSERT_EQ(sorts.size(), 1u);
  EXPECT_EQ(sorts[0], d_parser.parse_sort("T"));
}

TEST_F(DriverTest, ResetForgetsDeclarationsAndSettings)
{
  d_parser.parse(
      "(set-logic QF_BV)(set-option :print-success true)"
      "(declare-const a Bool)(declare-sort S 0)(reset)",
      false, false);
  // Only the acknowledgements before and of the reset itself.
  EXPECT_EQ(d_out.str(), "success\nsuccess\nsuccess\nsuccess\n");
  EXPECT_TRUE(d_parser.get_declared_funs().empty());
  EXPECT_TRUE(d_parser.get_declared_sorts().empty());
  // No logic after the reset: the default enables every theory again.
  d_parser.parse("(declare-const f Float32)(declare-const b Bool)", false,
                 false);
  EXPECT_EQ(d_out.str(), "success\nsuccess\nsuccess\nsuccess\n");
  EXPECT_EQ(d_parser.get_declared_funs().size(), 1u + 1u);
  // The old a is gone.
  EXPECT_THROW(d_parser.parse_term("a"), vorlanix::parser::Exception);
}

TEST_F(DriverTest, ResetSendsOutputBackToTheClient)
{
  std::string path = ::testing::TempDir() + "vorx_reset_out.txt";
  d_parser.parse("(set-option :regular-output-channel \"" + path
                     + "\")(echo \"in file\")(reset)(echo \"back\")",
                 false, false);
  std::ifstream in(path);
  std::string file((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  EXPECT_EQ(file, "\"in file\"\n");
  EXPECT_EQ(d_out.str(), "\"back\"\n");
  std::remove(path.c_str());
}

TEST_F(DriverTest, ResetAssertionsKeepsGlobalDeclarationsOnly)
{
  d_parser.parse("(declare-const a Bool)(reset-assertions)", false, false);
  EXPECT_TRUE(d_parser.get_declared_funs().empty());
  EXPECT_THROW(d_parser.parse_term("a"), vorlanix::parser::Exception);

  vorlanix::parser::Parser global(d_tm, d_options, "smt2", &d_out);
  global.parse(
      "(set-option :global-declarations true)(set-logic QF_BV)"
      "(declare-const x (_ BitVec 2))(reset-assertions)",
      false, false);
  EXPECT_EQ(global.get_declared_funs().size(), 1u);
  EXPECT_EQ(global.parse_term("(bvadd x x)").sort().bv_size(), 2u);
}

}  // namespace vorx::parser::smt2::test
