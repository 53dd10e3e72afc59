// What the command loop and the set-up commands do: output, logic names,
// option settings, input in pieces, and the closing messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "driver_fixture.h"

namespace vorx::parser::smt2::test {

namespace {

// Reads a whole file with its white space and newlines, so that a channel file can be compared
// exactly. A file that cannot be opened gives an empty string, which the comparisons then show as
// a difference.
std::string
read_file(const std::string& path)
{
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(DriverTest, EmptyInputsAndCommentsParse)
{
  for (const char* text : {" ", "\n\n", "; a comment\n", "; one\n  ; two\n"})
  {
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    EXPECT_NO_THROW(parser.parse(text, false, false)) << text;
  }
  EXPECT_EQ(d_out.str(), "");
}

// A quote inside a string is written as two quotes, and echo prints both again: the text comes out
// as it stood in the script, not unescaped.
TEST_F(DriverTest, EchoWritesTheStringWithItsQuotes)
{
  d_parser.parse("(echo \"hello\")(echo \"say \"\"hi\"\"\")", false, false);
  EXPECT_EQ(d_out.str(), "\"hello\"\n\"say \"\"hi\"\"\"\n");
}

TEST_F(DriverTest, PrintSuccessAcknowledgesAllButEcho)
{
  // An option takes effect before its own command is acknowledged: turning print-success on is
  // answered with success, turning it off is not. Three lines remain for the option, the logic and
  // the info; exit prints nothing because the option is off by then.
  d_parser.parse(
      "(set-option :print-success true)(set-logic QF_BV)"
      "(set-info :source |any text|)(echo \"e\")(set-option :print-success "
      "false)(exit)",
      false, false);
  EXPECT_EQ(d_out.str(), "success\nsuccess\nsuccess\n\"e\"\n");
}

TEST_F(DriverTest, ExitStopsReading)
{
  // (foo) would be an error if it were read, so the parse succeeding at all shows that the rest of
  // the input is dropped.
  d_parser.parse("(exit) (foo)", false, false);
  // The next input is read again.
  d_parser.parse("(echo \"next\")", false, false);
  EXPECT_EQ(d_out.str(), "\"next\"\n");
}

TEST_F(DriverTest, SettingsCarryOverToTheNextInput)
{
  d_parser.parse("(set-option :print-success true)", false, false);
  d_parser.parse("(set-info :status sat)", false, false);
  EXPECT_EQ(d_out.str(), "success\nsuccess\n");
}

TEST_F(DriverTest, SetInfoSkipsNestedValues)
{
  // The unknown attribute is followed by two values, one of them nested, and everything up to the
  // matching parenthesis has to be skipped. The echo proves that reading resumed at the right
  // place. A status without a check after it is compared with nothing.
  d_parser.parse(
      "(set-info :unknown-attribute (a (b c)) d)(set-info :status unsat)"
      "(set-info :smt-lib-version 2.6)(echo \"after\")",
      false, false);
  EXPECT_EQ(d_out.str(), "\"after\"\n");
}

TEST_F(DriverTest, SupportedLogicNames)
{
  // Besides the usual names the list holds unusual ones that must pass: "QF_" with no theory
  // behind the prefix, and a name in which FP occurs twice.
  for (const char* logic : {"QF_BV", "QF_ABV", "QF_AUFBV", "QF_UFFP", "QF_BVFP",
                            "QF_FPLRA", "BV", "ALL", "QF_", "QF_FPLRAFP", "UF"})
  {
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    EXPECT_NO_THROW(
        parser.parse(std::string("(set-logic ") + logic + ")", false, false))
        << logic;
  }
}

TEST_F(DriverTest, LogicEnablesTheSortsOfItsTheories)
{
  struct Case
  {
    const char* logic;
    bool arrays, bv, fp;
  };
  // Floating point declares the bit-vector sorts too (to_fp reads them).
  const Case cases[] = {
      {"QF_BV", false, true, false},    {"QF_ABV", true, true, false},
      {"QF_FP", false, true, true},     {"QF_UF", false, false, false},
      {"QF_AUFBVFP", true, true, true}, {"ALL", true, true, true},
  };
  for (const Case& c : cases)
  {
    // A logic restricts the parser it is set on, so each case needs a new one.
    vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
    parser.parse(std::string("(set-logic ") + c.logic + ")", false, false);
    // Tells whether a sort can be read under the current logic. The same parser is asked three
    // times: a sort that is refused as text does not put it into the failed state, so a refused
    // array sort does not spoil the bit-vector question after it.
    const auto reads = [&](const char* sort) {
      try
      {
        parser.parse_sort(sort);
        return true;
      }
      catch (const vorlanix::parser::Exception&)
      {
        return false;
      }
    };
    EXPECT_EQ(reads("(Array Bool Bool)"), c.arrays) << c.logic;
    EXPECT_EQ(reads("(_ BitVec 3)"), c.bv) << c.logic;
    EXPECT_EQ(reads("RoundingMode"), c.fp) << c.logic;
  }
}

TEST_F(DriverTest, SortsWithoutALogicHaveEveryTheory)
{
  // parse_sort reads one sort and leaves the text behind it alone.
  EXPECT_EQ(d_parser.parse_sort("(_ BitVec 8) trailing"), d_tm.mk_bv_sort(8));
  // The short names give the total width, and the pair of sizes adds up to it: 8 + 24 = 32, 5 + 11
  // = 16, 11 + 53 = 64 and 15 + 113 = 128.
  EXPECT_EQ(d_parser.parse_sort("Float32"),
            d_parser.parse_sort("(_ FloatingPoint 8 24)"));
  EXPECT_EQ(d_parser.parse_sort("Float16"), d_tm.mk_fp_sort(5, 11));
  EXPECT_EQ(d_parser.parse_sort("Float64"), d_tm.mk_fp_sort(11, 53));
  EXPECT_EQ(d_parser.parse_sort("Float128"), d_tm.mk_fp_sort(15, 113));
  // Both sizes are at their minimum, as 1 is refused for either.
  EXPECT_EQ(d_parser.parse_sort("(_ FloatingPoint 2 2)"),
            d_tm.mk_fp_sort(2, 2));
  EXPECT_EQ(d_parser.parse_sort("RoundingMode"), d_tm.mk_rm_sort());
  const vorlanix::Sort bv2 = d_tm.mk_bv_sort(2);
  EXPECT_EQ(
      d_parser.parse_sort("(Array (_ BitVec 2) (Array (_ BitVec 2) Bool))"),
      d_tm.mk_array_sort(bv2, d_tm.mk_array_sort(bv2, d_tm.mk_bool_sort())));
}

TEST_F(DriverTest, ModeOptionsNeedQuotedValues)
{
  vorlanix::Options expected;
  expected.set("bv-solver", "prop");
  // Were the default already "prop", the last check could not tell a copied option from a changed
  // one, so the test stops here in that case.
  ASSERT_NE(d_options.get_mode(vorlanix::Option::BV_SOLVER), "prop");
  // The unknown option foo is passed over without an error.
  d_parser.parse("(set-option :bv-solver \"prop\")(set-option :foo 1)", false,
                 false);
  // The client's options are copied, never changed.
  EXPECT_NE(d_options.get_mode(vorlanix::Option::BV_SOLVER), "prop");
}

TEST_F(DriverTest, RegularOutputChannelRedirectsAnswers)
{
  const std::string path = ::testing::TempDir() + "driver_channel.out";
  // The channel is switched before print-success is turned on, so its own command leaves no line.
  // The acknowledgement of the second option and the echo both go to the file.
  d_parser.parse("(set-option :regular-output-channel \"" + path
                     + "\")(set-option :print-success true)(echo \"x\")",
                 false, false);
  EXPECT_EQ(d_out.str(), "");
  // Read while the parser still exists, so the output must have reached the file by the end of the
  // parse, not only when the parser is destroyed.
  EXPECT_EQ(read_file(path), "success\n\"x\"\n");
  std::remove(path.c_str());
}

TEST_F(DriverTest, RegularOutputChannelReplacesAnEarlierFile)
{
  const std::string first = ::testing::TempDir() + "driver_channel1.out";
  const std::string second = ::testing::TempDir() + "driver_channel2.out";
  // Each file must hold the echo made while it was the channel: switching may neither lose the
  // first text nor send the second one there as well.
  d_parser.parse("(set-option :regular-output-channel \"" + first
                     + "\")(echo \"1\")(set-option :regular-output-channel \""
                     + second + "\")(echo \"2\")",
                 false, false);
  EXPECT_EQ(read_file(first), "\"1\"\n");
  EXPECT_EQ(read_file(second), "\"2\"\n");
  std::remove(first.c_str());
  std::remove(second.c_str());
}

TEST_F(DriverTest, RegularOutputChannelNamesTheStandardStreams)
{
  ::testing::internal::CaptureStdout();
  // The stream names are accepted with quotes, as here, and as a bare symbol, as with stderr
  // below. The second input also shows that a redirected channel can be redirected again.
  d_parser.parse("(set-option :regular-output-channel \"stdout\")(echo \"o\")",
                 false, false);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\"o\"\n");
  ::testing::internal::CaptureStderr();
  d_parser.parse("(set-option :regular-output-channel stderr)(echo \"e\")",
                 false, false);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\"e\"\n");
  EXPECT_EQ(d_out.str(), "");
}

TEST_F(DriverTest, UncreatableOutputChannel)
{
  // Column 37 is the path, the argument at fault, not the option name.
  EXPECT_EQ(
      error_of_text("(set-option :regular-output-channel \"no/such/dir/x\")"),
      "<string>:1:37: cannot create 'no/such/dir/x'");
}

TEST_F(DriverTest, ExceptionDuringAParseMarksTheParserFailed)
{
  // The term manager refuses an index sort the parser lets pass.
  std::string refused;
  try
  {
    // The text is well formed, so the error comes from building the sort once the outer
    // parenthesis closes at column 30. Unlike an error in the text of a sort, it marks the parser
    // as failed, and later calls to parse are refused too, without a position.
    d_parser.parse_sort("(Array (Array Bool Bool) Bool)");
  }
  catch (const vorlanix::parser::Exception& e)
  {
    refused = e.msg();
  }
  // Located, and without the signature of the refusing call.
  EXPECT_EQ(refused,
            "<string>:1:30: array sorts not supported as index sort of array");
  EXPECT_EQ(error_of_text("(exit)"),
            "parser in unsafe state after parse error");
}

// Fixture for what the parser logs. These messages go to standard output while answers go to
// d_out, so the tests capture the former and compare it as text.
class DriverMessages : public DriverTest
{
 protected:
  // Returns what one input prints on standard output. A parse error is swallowed, because the
  // capture has to be ended on that path too and the messages of a failing input are themselves
  // under test.
  std::string parse_capturing(vorlanix::parser::Parser& parser,
                              const std::string& text)
  {
    ::testing::internal::CaptureStdout();
    try
    {
      parser.parse(text, false, false);
    }
    catch (const vorlanix::parser::Exception&)
    {
    }
    return ::testing::internal::GetCapturedStdout();
  }

  /** The output without the closing line, which holds a time. */
  static std::string without_last_line(const std::string& out,
                                       const std::string& last_prefix)
  {
    // Searching from the back finds the closing line even if the prefix also occurred earlier.
    const size_t pos = out.rfind(last_prefix);
    EXPECT_NE(pos, std::string::npos) << out;
    // The expectation above does not end the function, and substr would throw for npos, so the
    // output is returned whole and the caller's comparison shows it.
    if (pos == std::string::npos) return out;
    const std::string last = out.substr(pos);
    EXPECT_EQ(last.back(), '\n');
    EXPECT_NE(last.find(" seconds"), std::string::npos) << last;
    return out.substr(0, pos);
  }
};

TEST_F(DriverMessages, WarnsOfMissingCommandsAtVerbosityOne)
{
  // Set before the parser is constructed, since the parser works on its own copy of the options.
  d_options.set(vorlanix::Option::VERBOSITY, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  const std::string out = parse_capturing(parser, "(set-info :status sat)");
  // Each of the four commands that a script is expected to have is missed on its own; set-info
  // counts as a command but satisfies none of them.
  EXPECT_EQ(without_last_line(out, "[vorx] parsed 1 commands in "),
            "[vorx] parsed status 'sat'\n"
            "[vorx] warning: no 'set-logic' command in '<string>'\n"
            "[vorx] warning: no 'assert' command in '<string>'\n"
            "[vorx] warning: no 'check-sat' command in '<string>'\n"
            "[vorx] warning: no 'exit' command in '<string>'\n");
}

TEST_F(DriverMessages, WarnsOfAnEmptyInput)
{
  d_options.set(vorlanix::Option::VERBOSITY, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  const std::string out = parse_capturing(parser, "; nothing\n");
  // With no command at all a single warning stands in for the four separate ones.
  EXPECT_EQ(without_last_line(out, "[vorx] parsed 0 commands in "),
            "[vorx] warning: no commands in '<string>'\n");
}

TEST_F(DriverMessages, CountsOverTheParsersLifetime)
{
  d_options.set(vorlanix::Option::VERBOSITY, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  parse_capturing(parser, "(set-logic QF_BV)(exit)");
  // The count is 2 from the first input plus 1. What was seen also carries over: set-logic is
  // reported as an additional one, and no warning about exit appears although this input has none.
  const std::string out = parse_capturing(parser, "(set-logic QF_BV)");
  EXPECT_EQ(without_last_line(out, "[vorx] parsed 3 commands in "),
            "[vorx] logic QF_BV\n"
            "[vorx] warning: additional 'set-logic' command\n"
            "[vorx] warning: no 'assert' command in '<string>'\n"
            "[vorx] warning: no 'check-sat' command in '<string>'\n");
}

TEST_F(DriverMessages, FailedInputReportsOnlyTheCount)
{
  d_options.set(vorlanix::Option::VERBOSITY, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  // The command word has been read when the 0 is refused, so it counts as 1. The warnings about
  // missing commands are left out for an input that failed.
  const std::string out = parse_capturing(parser, "(exit 0)");
  EXPECT_EQ(without_last_line(out, "[vorx] parsed 1 commands in "), "");
}

TEST_F(DriverMessages, VerbosityZeroIsSilent)
{
  // The unknown option would give a warning at verbosity 1; at the default level neither it nor
  // the logic is reported.
  EXPECT_EQ(parse_capturing(d_parser, "(set-option :foo 1)(set-logic ALL)"),
            "");
}

TEST_F(DriverMessages, SetOptionVerbosityEnablesTheWarnings)
{
  const std::string out =
      parse_capturing(d_parser, "(set-option :verbosity 1)(set-option :foo 1)");
  // The logger keeps its level: only the end-of-input warnings appear.
  EXPECT_EQ(out,
            "[vorx] warning: no 'set-logic' command in '<string>'\n"
            "[vorx] warning: no 'assert' command in '<string>'\n"
            "[vorx] warning: no 'check-sat' command in '<string>'\n"
            "[vorx] warning: no 'exit' command in '<string>'\n");
}

TEST_F(DriverMessages, UnsupportedOptionWarns)
{
  d_options.set(vorlanix::Option::VERBOSITY, 1);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  const std::string out = parse_capturing(parser, "(set-option :foo 1)");
  // Only the first line is compared. Without a newline, npos + 1 wraps to 0 and the empty string
  // fails the comparison.
  EXPECT_EQ(out.substr(0, out.find('\n') + 1),
            "[vorx] warning: unsupported option 'foo'\n");
}

}  // namespace vorx::parser::smt2::test

namespace vorx::parser::smt2::test {

TEST_F(DriverTest, FailedStandardInputIsRefusedByTheDriver)
{
  // Standard input is shared by the whole test program, so its state is saved before it is made to
  // fail.
  const std::ios::iostate state = std::cin.rdstate();
  std::cin.setstate(std::ios::failbit);
  std::string msg;
  try
  {
    d_parser.parse("<stdin>", false, true);
  }
  catch (const vorlanix::parser::Exception& e)
  {
    // The tag shows which handler ran. The expected text has none, so the refusal must arrive as
    // the general exception and not as a parse error.
    msg = "<parser exception> " + e.msg();
  }
  catch (const vorlanix::Exception& e)
  {
    msg = e.msg();
  }
  // Restored before the checks, so that a failing expectation cannot leave the stream broken for
  // later tests.
  std::cin.clear(state);
  EXPECT_EQ(msg,
            "invalid call to 'virtual bool vorx::parser::smt2::Parser::parse("
            "const string&, std::istream&, bool)', invalid input stream");
  // Not an error of the input: the parser stays usable.
  EXPECT_EQ(error_of_text("(exit)"), "<no error>");
}

}  // namespace vorx::parser::smt2::test

namespace vorx::parser::smt2::test {

TEST_F(DriverMessages, LogsInputsAndCommandsAtLogLevelTwo)
{
  // The verbosity is left alone, so the output holds the log lines without the warnings and the
  // closing count.
  d_options.set(vorlanix::Option::LOG_LEVEL, 2);
  vorlanix::parser::Parser parser(d_tm, d_options, "smt2", &d_out);
  EXPECT_EQ(parse_capturing(parser, "(set-logic QF_BV)(exit)"),
            "  parse <string>\n"
            "  parse command 'set-logic'\n"
            "  parse command 'exit'\n");
}

}  // namespace vorx::parser::smt2::test
