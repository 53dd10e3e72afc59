// The errors of the command loop and of the set-up commands, as exact texts
// with their positions.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace vorx::parser::smt2::test {

// Each case checks where an error is placed: at the offending token if there is one, or one past
// the last character if the input ends, as "(" does at column 2.
TEST_F(DriverTest, ErrorsOfTheCommandLoop)
{
  const TextCase cases[] = {
      {"(foo)", "<string>:1:2: expected command at 'foo'"},
      {"(get-info :name)", "<string>:1:2: unsupported command 'get-info'"},
      {"(get-proof)", "<string>:1:2: unsupported command 'get-proof'"},
      {"assert", "<string>:1:1: missing '('"},
      {")", "<string>:1:1: missing '('"},
      {"(", "<string>:1:2: unexpected end of file"},
      {"((exit)", "<string>:1:2: expected command at '('"},
      {"(#x1)", "<string>:1:2: expected command at '#x1'"},
      {"{", "<string>:1:1: illegal character '{'"},
      {"(echo \"x\") (\n  #b2", "<string>:2:5: expected '0' or '1' after '#b'"},
      {"\n\n   (foo)", "<string>:3:5: expected command at 'foo'"},
      {"(echo \"a\")(foo)", "<string>:1:12: expected command at 'foo'"},
  };
  for (const TextCase& c : cases)
  {
    // The parser does not survive a parse error, so reusing one would report its failed state from
    // the second case on.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    try
    {
      parser.parse(c.input, false, false);
      // Records a case that parsed without complaint and lets the loop go on.
      ADD_FAILURE() << "no error for " << c.input;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      EXPECT_EQ(e.msg(), c.expected) << c.input;
    }
  }
}

TEST_F(DriverTest, ErrorsOfSetUpCommands)
{
  std::string refused;
  try
  {
    // The expected text is taken from the registry itself by giving it the same bad value
    // directly, so the test does not repeat its wording.
    vorlanix::Options().set("produce-models", "maybe");
  }
  catch (const vorlanix::Exception& e)
  {
    refused = e.msg();
  }
  // The registry's own text, without the frame of the call that raised it.
  const std::string frame = "', ";
  // The message is cut behind the first "', ", which ends the quoted signature. If that mark were
  // missing, the position would be npos and the cut below meaningless, so the test stops.
  ASSERT_NE(refused.find(frame), std::string::npos) << refused;
  // Column 29 is the value: "(set-option :produce-models " takes 28 characters.
  const std::string registry =
      "<string>:1:29: " + refused.substr(refused.find(frame) + frame.size());
  // The table holds bare character pointers; the one from registry.c_str() stays valid because the
  // string is declared before the table and is not changed. The cases also pin down the kind of
  // argument: Boolean options refuse a quoted "true", while bv-solver refuses a value without
  // quotes.
  const TextCase cases[] = {
      {"(set-logic)", "<string>:1:11: expected symbol after 'set-logic'"},
      {"(set-logic \"QF_BV\")",
       "<string>:1:12: expected symbol after 'set-logic'"},
      {"(set-logic QF_LIA)", "<string>:1:12: unsupported logic 'QF_LIA'"},
      {"(set-logic QF_BVA)", "<string>:1:12: unsupported logic 'QF_BVA'"},
      {"(set-logic A)", "<string>:1:12: unsupported logic 'A'"},
      {"(set-logic QF_BV", "<string>:1:17: missing ')'"},
      {"(set-logic QF_BV QF_FP)", "<string>:1:18: missing ')'"},
      {"(set-option)", "<string>:1:12: missing keyword after 'set-option'"},
      {"(set-option", "<string>:1:12: unexpected end of file"},
      {"(set-option :print-success 1)",
       "<string>:1:28: expected Boolean argument at '1'"},
      {"(set-option :global-declarations \"true\")",
       "<string>:1:34: expected Boolean argument at '\"true\"'"},
      {"(set-option :bv-solver prop)",
       "<string>:1:24: expected string argument to option 'bv-solver'"},
      {"(set-option :produce-models maybe)", registry.c_str()},
      {"(set-option :foo (1))", "<string>:1:19: missing ')'"},
      {"(set-info)", "<string>:1:10: missing keyword after 'set-info'"},
      {"(set-info foo)", "<string>:1:11: missing keyword after 'set-info'"},
      {"(set-info :status)", "<string>:1:18: missing value for ':status'"},
      {"(set-info :status \"sat\")",
       "<string>:1:19: invalid value '\"sat\"' for ':status'"},
      {"(set-info :status satisfiable)",
       "<string>:1:19: invalid value 'satisfiable' for ':status'"},
      {"(set-info :source (a b", "<string>:1:23: missing ')' at end of file"},
      {"(echo foo)", "<string>:1:7: expected string after 'echo'"},
      {"(echo \"a\" \"b\")", "<string>:1:11: missing ')'"},
      {"(exit 1)", "<string>:1:7: missing ')'"},
  };
  for (const TextCase& c : cases)
  {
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

TEST_F(DriverTest, ErrorsOfSorts)
{
  // 99999999999999999999 lies above 2^64 - 1 = 18446744073709551615 and is refused as a number,
  // whereas 0 is read and then refused as a size. BitVec alone is a reserved word and cannot start
  // a sort; S is an ordinary symbol and is looked up as a sort name first.
  const TextCase cases[] = {
      {"(_ BitVec 0)", "<string>:1:11: invalid bit-vector size '0'"},
      {"(_ BitVec x)", "<string>:1:11: expected 64 bit integer"},
      {"(_ BitVec 99999999999999999999)",
       "<string>:1:11: invalid 64 bit integer '99999999999999999999'"},
      {"(_ BitVec 8 8)", "<string>:1:13: missing ')'"},
      {"(_ FloatingPoint 1 24)",
       "<string>:1:18: invalid exponent size '1', must be > 1"},
      {"(_ FloatingPoint 8 1)",
       "<string>:1:20: invalid significand size '1', must be > 1"},
      {"(_ Foo 3)", "<string>:1:4: expected 'BitVec' or 'FloatingPoint'"},
      {"(foo Bool)", "<string>:1:2: expected '_' or 'Array'"},
      {"BitVec", "<string>:1:1: expected '(' or sort keyword"},
      {")", "<string>:1:1: expected '(' or sort keyword"},
      {"S", "<string>:1:1: invalid sort 'S'"},
      {"(Array Bool", "<string>:1:12: unexpected end of file"},
  };
  for (const TextCase& c : cases)
  {
    try
    {
      // One parser serves the whole table: a sort refused for its text does not mark it as failed,
      // so the next case still gets its own error.
      d_parser.parse_sort(c.input);
      ADD_FAILURE() << "no error for " << c.input;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      EXPECT_EQ(e.msg(), c.expected) << c.input;
    }
  }
}

TEST_F(DriverTest, SortErrorsUnderALogicWithoutTheories)
{
  // The logic set by this input holds for the later calls to parse_sort.
  d_parser.parse("(set-logic QF_UF)", false, false);
  // Array is still recognised and gets a hint that arrays are off, while foo is told that only '_'
  // may follow. Float32 loses its meaning as a keyword and is treated as an unknown sort name.
  const TextCase cases[] = {
      {"(_ BitVec 8)", "<string>:1:4: expected 'BitVec' or 'FloatingPoint'"},
      {"(Array Bool Bool)", "<string>:1:2: expected '_' (arrays not enabled)"},
      {"(foo Bool)", "<string>:1:2: expected '_'"},
      {"Float32", "<string>:1:1: invalid sort 'Float32'"},
  };
  for (const TextCase& c : cases)
  {
    try
    {
      d_parser.parse_sort(c.input);
      ADD_FAILURE() << "no error for " << c.input;
    }
    catch (const vorlanix::parser::Exception& e)
    {
      EXPECT_EQ(e.msg(), c.expected) << c.input;
    }
  }
}

TEST_F(DriverTest, RefusalsReachingThePublicInterfaceAreLocated)
{
  // One script per kind of refusal that the parser leaves to the public
  // interface or to the state of the solver object.
  const TextCase cases[] = {
      {"(declare-const b (_ BitVec 8))(assert (= b ((_ repeat 0) b)))",
       "<string>:1:45: argument 'indices[0]' must be > 0"},
      {"(declare-const b (_ BitVec 8))(assert (= b (_ bv256 8)))",
       "<string>:1:45: value '256' does not fit into a bit-vector of size '8'"},
      {"(declare-const w (_ BitVec 2147483647))(assert (= w (concat w w)))",
       "<string>:1:54: resulting bit-vector size exceeds maximum bit-vector "
       "size of 2147483647"},
      {"(declare-const x (_ BitVec 4294967296))",
       "<string>:1:28: invalid bit-vector size '4294967296', must be <= "
       "2147483647"},
      {"(declare-const m (Array (Array Bool Bool) Bool))",
       "<string>:1:16: array sorts not supported as index sort of array"},
      {"(set-option :bv-solver \"xyz\")",
       "<string>:1:24: invalid option value for option with modes"},
      {"(set-option :rewrite-level 9)",
       "<string>:1:28: invalid option value, expected value <= 2"},
      {"(set-option :seed -)",
       "<string>:1:19: invalid option value for numeric option"},
      {"(check-sat)(get-unsat-assumptions)",
       "<string>:1:34: unsat assumptions production not enabled"},
      {"(set-option :produce-models true)(declare-const a Bool)(get-value (a))",
       "<string>:1:70: cannot get value if input formula is not sat"},
      {"(set-option :produce-models true)(assert false)(check-sat)"
       "(get-model)",
       "<string>:1:69: cannot get model if input formula is not sat"},
      {"(set-option :produce-unsat-cores true)(check-sat)(get-unsat-core)",
       "<string>:1:65: cannot get unsat core if input formula is not unsat"},
      {"(set-option :produce-unsat-assumptions true)(check-sat-assuming (true))"
       "(get-unsat-assumptions)",
       "<string>:1:94: cannot get unsat assumptions if input formula is not "
       "unsat"},
      {"(declare-const a Bool)(assert a)(set-option :produce-models true)",
       "<string>:1:45: cannot set option ':produce-models' after the first "
       "assertion, push, pop or check"},
      {"(push 1)(set-option :seed 3)",
       "<string>:1:21: cannot set option ':seed' after the first assertion, "
       "push, pop or check"},
  };
  for (const TextCase& c : cases)
  {
    // New for each case, as an earlier option, assertion or error would change what the next
    // script is allowed to do.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    // Stays in place if nothing is raised, so a script that wrongly succeeds fails the comparison
    // with a readable text.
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
    // The interface puts the signature of the refusing call in front of its message. This catches
    // a table entry that was written with that frame by mistake, which the comparison alone would
    // accept.
    EXPECT_EQ(msg.find("invalid call to"), std::string::npos) << c.input;
  }
}

TEST_F(DriverTest, OptionsBeforeTheSolverStartsTakeEffect)
{
  // Set after an earlier input made the solver object, before any use.
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  parser.parse("(declare-const a Bool)", false, false);
  // Makes sure the solver object exists already; otherwise the test would only show options set
  // before its creation.
  ASSERT_TRUE(parser.vorlanix());
  // The option is accepted because a declaration does not count as use: only an assertion, push,
  // pop or check closes the time for it. The value read at the end proves that it reached the
  // solver.
  parser.parse(
      "(set-option :produce-models true)(assert a)(check-sat)"
      "(get-value (a))",
      false, false);
  EXPECT_EQ(d_out.str(), "sat\n((a true))\n");
  // And again after reset-assertions, which starts a new solver object.
  d_out.str("");
  // The assertion and the check above would make set-option an error, so the reset has to come
  // first. false is contradictory by itself, which leaves f as the one name in the core.
  parser.parse(
      "(reset-assertions)(set-option :produce-unsat-cores true)"
      "(assert (! false :named f))(check-sat)(get-unsat-core)",
      false, false);
  EXPECT_EQ(d_out.str(), "unsat\n(f)\n");
}

}  // namespace vorx::parser::smt2::test
