// The solving commands: error positions, the parse-only mode and what only
// the parser's own interface shows. Scripts with fixed answers are regression
// files under test/regress.
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"

namespace vorx::parser::smt2::test {

namespace {

// Fixture for scripts that are compared as a whole: run() turns a script into one string, the
// answers printed so far followed by the parse error if one was raised, so a single comparison
// checks the output, the error text and their order. Tests that need state to last over several
// inputs build their own parser instead.
class SolveTest : public DriverTest
{
 protected:
  /** The output of a script on a fresh parser, or its parse error. */
  std::string run(const std::string& script, bool parse_only = false)
  {
    // A parser per call keeps the declarations, assertion levels and failed state of one script
    // out of the next; the term manager and the options are the fixture's and are shared.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    // Emptied before parsing, since the calls of one test share d_out and the result must hold
    // this script's output alone.
    d_out.str("");
    try
    {
      parser.parse(script, parse_only, false);
    }
    catch (const vorlanix::parser::Exception& e)
    {
      // Answers written before the error stay in front of it, so an expected "unsat\nerror: ..."
      // also proves that the check was answered before the script stopped.
      return d_out.str() + "error: " + e.msg();
    }
    return d_out.str();
  }
};

// Options come first because they are refused once something is asserted. The prefix is 50
// characters long, which shifts the error columns of the scripts appended to it.
constexpr const char* s_models =
    "(set-option :produce-models true)(set-logic QF_BV)";

}  // namespace

TEST_F(SolveTest, AnswerDifferingFromTheStatusIsAnError)
{
  // The answer is printed before it is compared with the status. Column 47 is the closing
  // parenthesis of check-sat (22 + 14 + 11 characters), and the missing "x" shows that the echo is
  // not reached.
  EXPECT_EQ(run("(set-info :status sat)(assert false)(check-sat)(echo \"x\")"),
            "unsat\nerror: <string>:1:47: 'unsat' but status is 'sat'");
  EXPECT_EQ(run("(set-info :status unsat)(check-sat)"),
            "sat\nerror: <string>:1:35: 'sat' but status is 'unsat'");
}

TEST_F(SolveTest, ParseOnlyChecksNothing)
{
  // Outside this mode the first check would print unsat and the second would contradict its
  // status; the empty output shows that neither is answered or compared.
  EXPECT_EQ(
      run("(assert false)(check-sat)(set-info :status sat)(check-sat)", true),
      "");
}

TEST_F(SolveTest, AssertAndAssumptionsMustBeFormulas)
{
  EXPECT_EQ(run("(declare-const x (_ BitVec 2))(assert x)"),
            "error: <string>:1:39: asserted term is not a formula");
  EXPECT_EQ(run("(assert)"), "error: <string>:1:8: expected expression");
  EXPECT_EQ(run("(assert 5)"), "error: <string>:1:9: expected term");
  // A bit-vector of size 1 is not a Boolean. Column 2 is the command word: a bad assumption is
  // identified by its index in the list, not by its own position.
  EXPECT_EQ(run("(check-sat-assuming ((_ bv0 1)))"),
            "error: <string>:1:2: assumption at index 0 is not a formula");
  EXPECT_EQ(run("(check-sat-assuming true)"),
            "error: <string>:1:21: missing '('");
}

TEST_F(SolveTest, PushAndPopScopeDeclarationsAndNames)
{
  EXPECT_EQ(run("(push 1)(declare-const a Bool)(pop 1)(assert a)"),
            "error: <string>:1:46: undefined symbol 'a'");
  // b is declared below the push and stays known; only the name n, given at level 1, goes with the
  // pop.
  EXPECT_EQ(run("(declare-const b Bool)(push 1)(assert (! b :named n))(pop 1)"
                "(assert n)"),
            "error: <string>:1:69: undefined symbol 'n'");
  EXPECT_EQ(run("(push 1)(pop 1)(pop 1)"),
            "error: <string>:1:17: attempting to pop '1' but only '0' have "
            "been pushed previously");
  // A count of zero is accepted and changes nothing, so it needs no level to be open.
  EXPECT_EQ(run("(push 0)(pop 0)(push 2)(pop 2)"), "");
  // 4294967296 is 2^32, one more than the largest count that is accepted.
  EXPECT_EQ(run("(push 4294967296)"),
            "error: <string>:1:7: invalid 32 bit integer '4294967296'");
  EXPECT_EQ(run("(push x)"), "error: <string>:1:7: expected 64 bit integer");

  // One parser over two inputs: the levels opened by the first are still open in the second, and
  // the list of declared functions shrinks with the pop from a and b to a.
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  parser.parse("(declare-const a Bool)(push 1)(declare-const b Bool)", false,
               false);
  EXPECT_EQ(parser.get_declared_funs().size(), 2u);
  parser.parse("(pop 1)", false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 1u);
}

// Many levels pushed at once are numbered, scoped and refused like levels
// pushed one by one; a pop inside them keeps the levels below it.
TEST_F(SolveTest, LevelsOfOnePushCountOneByOne)
{
  struct Case
  {
    const char* script;
    const char* out;
  };
  // The scripts are traced by their level. In the fourth, a is declared at level 3, the second
  // push reaches 5 and the pop of 4 leaves 1, so a is gone. In the fifth, a is declared at level 1
  // and a push and pop of 5 above it leave it usable, until the last pop reaches 0. With global
  // declarations a survives the pop of all levels, but the levels themselves are still counted.
  const Case cases[] = {
      {"(push 4294967295)(pop 4294967295)(pop 1)",
       "error: <string>:1:35: attempting to pop '1' but only '0' have been "
       "pushed previously"},
      {"(push 4294967295)(pop 4294967294)(pop 2)",
       "error: <string>:1:35: attempting to pop '2' but only '1' have been "
       "pushed previously"},
      {"(push 4294967295)(declare-const a Bool)(pop 1)(assert a)",
       "error: <string>:1:55: undefined symbol 'a'"},
      {"(push 3)(declare-const a Bool)(push 2)(pop 4)(assert a)",
       "error: <string>:1:54: undefined symbol 'a'"},
      {"(push 3)(pop 2)(declare-const a Bool)(push 5)(pop 5)(assert a)"
       "(check-sat)(pop 1)(assert a)",
       "sat\nerror: <string>:1:89: undefined symbol 'a'"},
      {"(declare-const b Bool)(push 100)(pop 99)(assert (! b :named n))"
       "(push 5)(pop 5)(assert n)(pop 1)(assert n)",
       "error: <string>:1:104: undefined symbol 'n'"},
      {"(set-option :global-declarations true)(push 4294967295)"
       "(declare-const a Bool)(pop 4294967295)(assert a)(check-sat)(pop 1)",
       "sat\nerror: <string>:1:116: attempting to pop '1' but only '0' have "
       "been pushed previously"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.script), c.out) << c.script;

  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  // a is at level 0, b at 4000000000 and c at 4000000007. Popping 3 leaves 4000000004, which drops
  // c alone; popping 4000000003 then crosses the border between the two pushes and leaves level 1,
  // which drops b. d is declared on that remaining level and goes with the last pop.
  parser.parse(
      "(declare-const a Bool)(push 4000000000)(declare-const b Bool)"
      "(push 7)(declare-const c Bool)",
      false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 3u);
  parser.parse("(pop 3)", false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 2u);
  parser.parse("(pop 4000000003)", false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 1u);
  parser.parse("(declare-const d Bool)", false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 2u);
  parser.parse("(pop 1)", false, false);
  EXPECT_EQ(parser.get_declared_funs().size(), 1u);
}

TEST_F(SolveTest, ValuesAndModelsNeedASatisfiableCheck)
{
  // The two equations are satisfiable together, so a check answers sat unless a test adds a
  // contradiction. The text is 152 characters long: "(get-value (x))" directly after it ends at
  // column 167, where its error is reported.
  std::string decls = std::string(s_models)
                      + "(declare-const x (_ BitVec 4))(declare-const y "
                        "(_ BitVec 4))(assert (= x #b0101))(assert (= y "
                        "#b0011))";
  // Nothing to read after a check that is not sat, or after a change.
  EXPECT_EQ(run(decls + "(assert false)(check-sat)(get-value (x))"),
            "unsat\nerror: <string>:1:192: cannot get value if input formula "
            "is not sat");
  EXPECT_EQ(run(decls + "(assert false)(check-sat)(get-model)"),
            "unsat\nerror: <string>:1:188: cannot get model if input formula "
            "is not sat");
  EXPECT_EQ(run(decls + "(get-value (x))"),
            "error: <string>:1:167: cannot get value if input formula is not "
            "sat");
  EXPECT_EQ(run(decls + "(check-sat)(assert (= x y))(get-value (x y))"),
            "sat\nerror: <string>:1:196: cannot get value if input formula "
            "is not sat");
  EXPECT_EQ(run(decls + "(check-sat)(push 1)(get-model)"),
            "sat\nerror: <string>:1:182: cannot get model if input formula "
            "is not sat");
  // A missing option is reported at the command word (column 35), before the arguments are read,
  // while the state errors above point to the closing parenthesis.
  EXPECT_EQ(run("(declare-const a Bool)(check-sat)(get-value (a))"),
            "sat\nerror: <string>:1:35: model generation is not enabled");
}

TEST_F(SolveTest, AutomaticModelFollowsEachSatisfiableCheck)
{
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  // The script also asks for the model itself, yet the expected output holds it once: the
  // automatic and the explicit request do not print it twice. The unsat check prints no model and
  // raises no error.
  parser.configure_auto_print_model(true);
  parser.parse(std::string(s_models)
                   + "(declare-const a Bool)(assert a)(check-sat)(get-model)"
                     "(assert (not a))(check-sat)",
               false,
               false);
  EXPECT_EQ(d_out.str(), "sat\n(\n  (define-fun a () Bool true)\n)\nunsat\n");
}

TEST_F(SolveTest, FunctionModelsListTheirParameters)
{
  std::string out = run(std::string(s_models)
                        + "(declare-fun f ((_ BitVec 2) (_ BitVec 2)) "
                          "(_ BitVec 2))(assert (= (f #b00 #b01) #b11))"
                          "(check-sat)(get-model)");
  // An engine that answers unknown has no model to inspect, so the test is skipped rather than
  // failed.
  if (out.rfind("unknown\n", 0) == 0)
  {
    GTEST_SKIP() << "functions not decided by the engine";
  }
  // rfind with start position 0 can match only at the front, which makes it a prefix test. The
  // parameter names are not fixed here, so the checks below look at the text around them: the
  // border between two parameters, then the end of the list with the result sort.
  ASSERT_EQ(out.rfind("sat\n(\n  (define-fun f ((", 0), 0u) << out;
  EXPECT_NE(out.find(" (_ BitVec 2)) ("), std::string::npos) << out;
  EXPECT_NE(out.find(")) (_ BitVec 2) "), std::string::npos) << out;
  // The prefix matched above is longer than four characters, so the subtraction cannot wrap
  // around.
  EXPECT_EQ(out.substr(out.size() - 4), ")\n)\n") << out;
}

TEST_F(SolveTest, UnsatCoresNameTheirFormulas)
{
  std::string script =
      "(set-option :produce-unsat-cores true)(declare-const x (_ BitVec 2))"
      "(declare-const y (_ BitVec 2))(assert (= x #b00))"
      "(assert (! (= x y) :named a1))(assert (! (not (= x y)) :named a2))"
      "(check-sat)(get-unsat-core)";
  std::string out = run(script);
  // The two named formulas contradict each other in either order of listing; the unnamed equation
  // on x must not appear.
  EXPECT_TRUE(out == "unsat\n(a1 a2)\n" || out == "unsat\n(a2 a1)\n") << out;
  EXPECT_EQ(run("(assert false)(check-sat)(get-unsat-core)"),
            "unsat\nerror: <string>:1:41: unsat core production is not "
            "enabled");
  EXPECT_EQ(run("(set-option :produce-unsat-cores true)(check-sat)"
                "(get-unsat-core)"),
            "sat\nerror: <string>:1:65: cannot get unsat core if input formula "
            "is not unsat");
}

TEST_F(SolveTest, UnsatAssumptionsAreWrittenAsRead)
{
  // p, (not q) and the asserted implication conflict, and both assumptions are needed for it. The
  // two spaces inside "(not  q)" come back as one.
  std::string out =
      run("(set-option :produce-unsat-assumptions true)(declare-const p Bool)"
          "(declare-const q Bool)(assert (=> p q))"
          "(check-sat-assuming (p (not  q)))(get-unsat-assumptions)");
  EXPECT_TRUE(out == "unsat\n(p (not q))\n" || out == "unsat\n((not q) p)\n")
      << out;
  // The answer is sat as well, but the disabled option is what gets reported; with the option on,
  // the next script reaches the complaint about the answer.
  EXPECT_EQ(run("(declare-const p Bool)(check-sat-assuming (p))"
                "(get-unsat-assumptions)"),
            "sat\nerror: <string>:1:69: unsat assumptions production not "
            "enabled");
  EXPECT_EQ(run("(set-option :produce-unsat-assumptions true)"
                "(declare-const p Bool)(check-sat-assuming (p))"
                "(get-unsat-assumptions)"),
            "sat\nerror: <string>:1:113: cannot get unsat assumptions if input "
            "formula is not unsat");
}

}  // namespace vorx::parser::smt2::test
