// The errors of the command loop and of the set-up commands, as exact texts
// with their positions.
#include <gtest/gtest.h>

#include "driver_fixture.h"

namespace vorx::parser::smt2::test {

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
      {"; only a comment", "<string>:1:17: unexpected end of file in comment"},
      {"\n\n   (foo)", "<string>:3:5: expected command at 'foo'"},
      {"(echo \"a\")(foo)", "<string>:1:12: expected command at 'foo'"},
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

TEST_F(DriverTest, ErrorsOfSetUpCommands)
{
  std::string refused;
  try
  {
    vorlanix::Options().set("produce-models", "maybe");
  }
  catch (const vorlanix::Exception& e)
  {
    refused = e.msg();
  }
  ASSERT_FALSE(refused.empty());
  const std::string registry = "<string>:1:29: " + refused;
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
      {"(set-info :source (a b",
       "<string>:1:23: missing ')' at end of file"},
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
  d_parser.parse("(set-logic QF_UF)", false, false);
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

}  // namespace vorx::parser::smt2::test
