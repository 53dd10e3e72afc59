// The commands that reach the solver object: push, pop, check-sat, and the
// solver object the parser makes.
#include <gtest/gtest.h>

#include "driver_fixture.h"
#include "vorlanix/solver.h"

namespace vorx::parser::smt2::test {

// Runs the level, check-sat and model commands through a real parser and compares the text left in
// d_out, or the message of the parse error, with exact strings. A parser keeps its levels,
// declarations and last answer from input to input, so several tests split a script over calls of
// parse and look at the state in between. Where leftover state or an option matters, a test builds
// its own parser over the same term manager and stream. gtest makes a new fixture for each test,
// so d_out starts out empty.
TEST_F(DriverTest, SolverObjectExistsAfterAnyReadInput)
{
  d_parser.parse(" ", false, false);
  EXPECT_NE(d_parser.vorlanix(), nullptr);

  vorlanix::parser::Parser failed(d_tm, d_options, "smt2", &d_out);
  EXPECT_THROW(failed.parse("(foo)", false, false),
               vorlanix::parser::Exception);
  EXPECT_NE(failed.vorlanix(), nullptr);
}

TEST_F(DriverTest, SolverObjectOutlivesTheParser)
{
  // Declared outside the block so that this pointer keeps the solver once the parser is gone; the
  // level from (push 1) is still there for pop(1) to remove.
  std::shared_ptr<vorlanix::Vorlanix> solver;
  {
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    parser.parse("(push 1)", false, false);
    solver = parser.vorlanix();
  }
  EXPECT_NO_THROW(solver->pop(1));
}

TEST_F(DriverTest, CheckSatAnswers)
{
  d_parser.parse("(check-sat)(push 2)(check-sat)(pop 1)(check-sat)", false,
                 false);
  EXPECT_EQ(d_out.str(), "sat\nsat\nsat\n");
}

TEST_F(DriverTest, ParseOnlySkipsTheCheck)
{
  d_parser.parse("(check-sat)", true, false);
  EXPECT_EQ(d_out.str(), "");
  // An earlier answer is repeated.
  d_parser.parse("(check-sat)", false, false);
  d_parser.parse("(check-sat)", true, false);
  EXPECT_EQ(d_out.str(), "sat\nsat\n");
}

TEST_F(DriverTest, StatusMismatchFailsAfterTheAnswer)
{
  // 2:11 is the closing parenthesis of (check-sat): the comparison comes once the command is read,
  // and sat is already in the output when it fails.
  EXPECT_EQ(error_of_text("(set-info :status unsat)\n(check-sat)"),
            "<string>:2:11: 'sat' but status is 'unsat'");
  EXPECT_EQ(d_out.str(), "sat\n");
}

TEST_F(DriverTest, PushAndPopWithSuccess)
{
  // Five lines for five commands: the set-option that turns the reports on is answered too, and so
  // are a push and a pop of 0 levels.
  d_parser.parse("(set-option :print-success true)(push 0)(pop 0)(push 1)"
                 "(pop 1)",
                 false,
                 false);
  EXPECT_EQ(d_out.str(), "success\nsuccess\nsuccess\nsuccess\nsuccess\n");
}

TEST_F(DriverTest, ErrorsOfPushAndPop)
{
  const TextCase cases[] = {
      {"(push 1)(pop 1)(pop 1)",
       "<string>:1:17: attempting to pop '1' but only '0' have been pushed "
       "previously"},
      {"(set-option :global-declarations true)(push 1)(pop 2)",
       "<string>:1:48: attempting to pop '2' but only '1' have been pushed "
       "previously"},
      {"(push)", "<string>:1:6: expected 64 bit integer"},
      {"(pop x)", "<string>:1:6: expected 64 bit integer"},
      {"(push 1 2)", "<string>:1:9: missing ')'"},
      {"(push 4294967296)",
       "<string>:1:7: invalid number of levels '4294967296', expected at "
       "most 4294967295"},
      {"(check-sat 1)", "<string>:1:12: missing ')'"},
  };
  for (const TextCase& c : cases)
  {
    // A parser per case, because levels outlast an input: the second case pushes a level that
    // could change the count in a later pop message.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    try
    {
      parser.parse(c.input, false, false);
      ADD_FAILURE() << "no error for " << c.input;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      EXPECT_EQ(e.msg(), c.expected) << c.input;
    }
  }
}

TEST_F(DriverTest, PopRemovesTheDeclarationsOfItsLevels)
{
  d_parser.parse("(declare-const a Bool)(push 1)(declare-const b Bool)(pop 1)",
                 false,
                 false);
  ASSERT_EQ(d_parser.get_declared_funs().size(), 1u);
  // b is free again, a is not.
  d_parser.parse("(declare-const b Bool)", false, false);
  // Both positions are column 16, since the first a stood at the same place in its own input.
  EXPECT_EQ(error_of_text("(declare-const a Bool)"),
            "<string>:1:16: symbol 'a' already defined at line 1 column 16");
}

TEST_F(DriverTest, GlobalDeclarationsSurvivePop)
{
  d_parser.parse(
      "(set-option :global-declarations true)(push 1)(declare-sort S 0)"
      "(pop 1)",
      false,
      false);
  EXPECT_EQ(d_parser.get_declared_sorts().size(), 1u);
}

TEST_F(DriverTest, LevelsCarryOverBetweenInputs)
{
  d_parser.parse("(push 1)", false, false);
  d_parser.parse("(declare-const a Bool)", false, false);
  EXPECT_EQ(d_parser.parse_sort("Bool"), d_tm.mk_bool_sort());
  d_parser.parse("(pop 1)", false, false);
  EXPECT_TRUE(d_parser.get_declared_funs().empty());
  d_parser.parse("(declare-const a Bool)", false, false);
  EXPECT_EQ(error_of_text("(pop 1)"),
            "<string>:1:2: attempting to pop '1' but only '0' have been "
            "pushed previously");
}

TEST_F(DriverTest, AutomaticModelAfterSat)
{
  d_options.set(vorlanix::Option::PRODUCE_MODELS, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  parser.configure_auto_print_model(true);
  parser.parse("(declare-const x (_ BitVec 4))(check-sat)", false, false);
  const std::string out = d_out.str();
  const std::string head = "sat\n(\n  (define-fun x () (_ BitVec 4) #b";
  ASSERT_EQ(out.substr(0, head.size()), head) << out;
  // Skips the four digits of x, which the solver is free to choose: with nothing asserted, each
  // 4-bit value is a model.
  EXPECT_EQ(out.substr(head.size() + 4), ")\n)\n") << out;
}

TEST_F(DriverTest, AutomaticModelNeedsModels)
{
  d_parser.configure_auto_print_model(true);
  EXPECT_EQ(error_of_text("(check-sat)"),
            "<string>:1:11: model generation is not enabled");
  EXPECT_EQ(d_out.str(), "sat\n");
}

}  // namespace vorx::parser::smt2::test
