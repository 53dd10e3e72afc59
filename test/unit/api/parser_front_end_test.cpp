// The parser front end through the shared library: its argument refusals,
// the refusal of unopenable files and of a parser that failed once, and the
// BTOR2 parser's solver object made at construction.
#include "vorlanix/parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "error_of.h"
#include "parser_signatures.h"
#include "vorlanix/solver.h"

namespace vorlanix::test {

namespace {

// Compared as part of whole messages, so it has to follow the constructor's declaration exactly.
constexpr const char* s_sig_ctor =
    "vorlanix::parser::Parser::Parser(vorlanix::TermManager&, "
    "vorlanix::Options&, const string&, std::ostream*)";
constexpr const char* s_sig_vorlanix =
    "std::shared_ptr<vorlanix::Vorlanix> vorlanix::parser::Parser::vorlanix()";
constexpr const char* s_empty_input =
    "argument 'input' must not be an empty string";

/** The message of a parser::Exception, or why there was none. */
std::string
parse_error_of(const std::function<void()>& call)
{
  // Handlers are tried in order, so the parser's own type stands before the general one. Any other
  // Exception comes back with a prefix, which makes a comparison with a plain parser message fail.
  // Exceptions of other types pass through to the test framework.
  try
  {
    call();
  }
  catch (const parser::Exception& e)
  {
    return e.msg();
  }
  catch (const Exception& e)
  {
    return "<not a parser exception> " + e.msg();
  }
  return "<no exception>";
}

class ParserFrontEnd : public ::testing::Test
{
 protected:
  // Members are built in this order and destroyed in reverse. The parser is given the three
  // objects above it, so it has to stay last.
  TermManager d_tm;
  Options d_options;
  std::stringstream d_out;
  parser::Parser d_parser{d_tm, d_options, "smt2", &d_out};
};

}  // namespace

TEST(ParserFrontEndConstruction, RefusesLanguagesAndNullStream)
{
  TermManager tm;
  Options options;
  std::stringstream out;
  const std::string bad_language =
      "invalid input language, expected 'smt2' or 'btor2'";
  // Language names are case-sensitive, and an empty one gets the language message rather than one
  // about empty arguments. The third row breaks both rules at once to show that the language is
  // checked before the stream.
  const ErrorCase cases[] = {
      {"upper case", [&] { parser::Parser p(tm, options, "SMT2", &out); },
       framed(s_sig_ctor, bad_language)},
      {"empty", [&] { parser::Parser p(tm, options, "", &out); },
       framed(s_sig_ctor, bad_language)},
      {"language before stream",
       [&] { parser::Parser p(tm, options, "smt", nullptr); },
       framed(s_sig_ctor, bad_language)},
      {"null stream", [&] { parser::Parser p(tm, options, "smt2", nullptr); },
       framed(s_sig_ctor, "expected non-null object")},
  };
  for (const ErrorCase& c : cases)
  {
    EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  }
}

TEST(ParserFrontEndConstruction, Btor2ParserHasItsSolverAtOnce)
{
  TermManager tm;
  Options options;
  std::stringstream out;
  parser::Parser p(tm, options, "btor2", &out);
  // An smt2 parser refuses this call before its first parse, as the "no solver yet" row further
  // down shows.
  std::shared_ptr<Vorlanix> solver = p.vorlanix();
  ASSERT_NE(solver, nullptr);
  EXPECT_EQ(&solver->term_mgr(), &tm);
  // The parser's checks run on that same object.
  p.parse("1 sort bitvec 1\n2 zero 1\n3 constraint 2\n", false, false);
  EXPECT_EQ(out.str(), "unsat\n");
  EXPECT_EQ(solver->get_assertions().size(), 1u);
}

TEST_F(ParserFrontEnd, RefusesEmptyArgumentsAndBadStreams)
{
  // The two state bits are tested on separate streams, since either one alone must be enough for a
  // refusal.
  std::stringstream failed;
  failed.setstate(std::ios::failbit);
  std::stringstream bad;
  bad.setstate(std::ios::badbit);
  // An empty file name gets the same message as empty input text. The last row also shows that
  // none of the refused calls before it created a solver.
  const ErrorCase cases[] = {
      {"empty input", [&] { d_parser.parse("", false, false); },
       framed(s_sig_parse, s_empty_input)},
      {"empty file name", [&] { d_parser.parse("", true, true); },
       framed(s_sig_parse, s_empty_input)},
      {"empty stream name",
       [&] {
         std::stringstream in("(exit)");
         d_parser.parse("", in, false);
       },
       framed(s_sig_parse_stream,
              "argument 'infile_name' must not be an empty string")},
      {"fail bit", [&] { d_parser.parse("in", failed, false); },
       framed(s_sig_parse_stream, "invalid input stream")},
      {"bad bit", [&] { d_parser.parse("in", bad, false); },
       framed(s_sig_parse_stream, "invalid input stream")},
      {"empty term", [&] { d_parser.parse_term(""); },
       framed(s_sig_parse_term, s_empty_input)},
      {"empty sort", [&] { d_parser.parse_sort(""); },
       framed(s_sig_parse_sort, s_empty_input)},
      {"no solver yet", [&] { d_parser.vorlanix(); },
       framed(s_sig_vorlanix, "Vorlanix instance not yet initialized")},
  };
  for (const ErrorCase& c : cases)
  {
    EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  }
  // Refused arguments do not fail the parser.
  EXPECT_NO_THROW(d_parser.parse("(exit)", false, false));
}

TEST_F(ParserFrontEnd, StreamAtEndWithoutFailBitIsAnEmptyInput)
{
  std::stringstream in("");
  in.peek();
  ASSERT_TRUE(in.eof());
  // clear() replaces the whole state, leaving the end-of-file bit alone. With the fail bit set
  // too, the stream would be refused as invalid.
  in.clear(std::ios::eofbit);
  EXPECT_NO_THROW(d_parser.parse("in", in, false));
  EXPECT_EQ(d_out.str(), "");
}

TEST_F(ParserFrontEnd, TextTakenAsFileNameFailsToOpen)
{
  // The last argument makes parse() take its text as a path, even when it looks like a command.
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("(check-sat)", false, true); }),
            "failed to open '(check-sat)'");
}

TEST_F(ParserFrontEnd, RefusesADirectory)
{
  // On Linux a directory can be opened for reading and fails only once it is read, so a successful
  // open is not enough to tell it from a file.
  const std::string dir = ::testing::TempDir();
  EXPECT_EQ(parse_error_of([&] { d_parser.parse(dir, false, true); }),
            "failed to open '" + dir + "'");
}

TEST_F(ParserFrontEnd, ReadsAFileUnderItsName)
{
  const std::string path = ::testing::TempDir() + "parser_front_end.smt2";
  {
    // The inner scope closes the file, so its content is written out before the parser opens it.
    std::ofstream file(path);
    file << "(echo \"one\")\n  (foo)\n";
  }
  EXPECT_EQ(parse_error_of([&] { d_parser.parse(path, false, true); }),
            path + ":2:4: expected command at 'foo'");
  // Commands run as they are read, so the echo has printed before the error on the next line.
  EXPECT_EQ(d_out.str(), "\"one\"\n");
  std::remove(path.c_str());
}

TEST_F(ParserFrontEnd, FailedParserRefusesFurtherInput)
{
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("(foo)", false, false); }),
            "<string>:1:2: expected command at 'foo'");
  const std::string unsafe = "parser in unsafe state after parse error";
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("(exit)", false, false); }),
            unsafe);
  std::stringstream in("(exit)");
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("in", in, false); }), unsafe);
  // Sorts are still read.
  EXPECT_TRUE(d_parser.parse_sort("Bool").is_bool());
  // The column is that of the size: the 0 is the eleventh character of the text.
  EXPECT_EQ(parse_error_of([&] { d_parser.parse_sort("(_ BitVec 0)"); }),
            "<string>:1:11: invalid bit-vector size '0'");
  // Neither the good nor the bad sort in between lifts the refusal.
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("(exit)", false, false); }),
            unsafe);
}

TEST_F(ParserFrontEnd, FailedFileOpenFailsTheParser)
{
  // Unlike an empty argument, a file that cannot be opened counts as a parse error and fails the
  // parser for good.
  EXPECT_EQ(
      parse_error_of([&] { d_parser.parse("no/such/file", false, true); }),
      "failed to open 'no/such/file'");
  // error_of is used here because this refusal is a framed message about the call, not a parser
  // error.
  EXPECT_EQ(error_of([&] { d_parser.vorlanix(); }),
            framed(s_sig_vorlanix, "Vorlanix instance not yet initialized"));
  EXPECT_EQ(parse_error_of([&] { d_parser.parse("(exit)", false, false); }),
            "parser in unsafe state after parse error");
}

}  // namespace vorlanix::test
