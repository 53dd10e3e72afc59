// The BTOR2 run: one answer, or one line per bad property, the model lines
// of the inputs, inputs read one after another by one parser, parse_term and
// parse_sort, the closing message and the ways a run fails.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "btor2_fixture.h"
#include "vorlanix/option.h"
#include "vorlanix/terminator.h"

namespace vorx::parser::btor2::test {
namespace {

/** x * y = 143 over 8 bits with x, y > 1: the SAT solver must run. */
const char* s_factor =
    "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n4 mul 1 2 3\n"
    "5 constd 1 143\n6 eq 1 4 5\n7 one 1\n8 ugt 1 2 7\n9 ugt 1 3 7\n"
    "10 and 1 8 9\n11 constraint 10\n";

class Btor2Driver : public Btor2Test
{
 protected:
  void SetUp() override
  {
    d_options.set(vorlanix::Option::PRODUCE_MODELS, uint64_t{1});
  }

  /** A parser over d_options as they are now, printing models. */
  std::unique_ptr<vorlanix::parser::Parser> model_parser()
  {
    auto p = std::make_unique<vorlanix::parser::Parser>(d_tm, d_options,
                                                        "btor2", &d_out);
    p->configure_auto_print_model(true);
    return p;
  }
};

TEST_F(Btor2Driver, OneAnswerWithoutBadProperties)
{
  const struct
  {
    const char* input;
    const char* answer;
  } cases[] = {
      {"", "sat\n"},
      {"  \n\t\n", "sat\n"},
      {"; only a comment\n\n  ; and another\n", "sat\n"},
      {"1 sort bitvec 1\n2 zero 1\n3 constraint 2\n", "unsat\n"},
      {"1 sort bitvec 1\n2 zero 1\n3 constraint -2\n", "sat\n"},
      {"1 sort bitvec 4\n2 input 1\n3 ult 1 2 2\n4 constraint 3\n", "unsat\n"},
      // A last line that is a comment, without a newline.
      {"1 sort bitvec 1\n2 zero 1\n3 constraint 2 ; false", "unsat\n"},
      {"1 sort bitvec 1\n2 zero 1\n3 constraint -2\n; end", "sat\n"},
  };
  for (const auto& c : cases)
  {
    vorlanix::TermManager tm;
    std::stringstream out;
    vorlanix::parser::Parser p(tm, d_options, "btor2", &out);
    std::stringstream in(c.input);
    p.parse("in", in, false);
    EXPECT_EQ(out.str(), c.answer) << c.input;
  }
}

TEST_F(Btor2Driver, ParseOnlyChecksNothing)
{
  d_parser.parse("1 sort bitvec 1\n2 zero 1\n3 constraint 2\n4 bad -2\n", true,
                 false);
  EXPECT_EQ(d_out.str(), "");
  EXPECT_EQ(d_parser.vorlanix()->get_assertions().size(), 1u);
  // The unchecked property is not taken for the next input's.
  d_parser.parse("5 sort bitvec 1\n", false, false);
  EXPECT_EQ(d_out.str(), "unsat\n");
}

TEST_F(Btor2Driver, OneLinePerBadPropertyWithModels)
{
  auto p = model_parser();
  p->parse(
      "1 sort bitvec 4\n2 input 1 x\n3 input 1\n4 constd 1 5\n5 eq 1 2 4\n"
      "6 constraint 5\n7 consth 1 c\n8 eq 1 3 7\n9 bad 8 p\n10 neq 1 2 4\n"
      "11 bad 10\n12 bad 5\n",
      false, false);
  // Input 3 is free in the last model.
  const std::regex expected(
      "Bad property 9 \\(p\\) satisfiable.\n2 0101 x\n3 1100\n"
      "Bad property 11 unsatisfiable.\n"
      "Bad property 12 satisfiable.\n2 0101 x\n3 [01]{4}\n");
  EXPECT_TRUE(std::regex_match(d_out.str(), expected)) << d_out.str();
  // Every level pushed for a property is gone.
  EXPECT_EQ(p->vorlanix()->get_assertions().size(), 1u);
}

TEST_F(Btor2Driver, ModelLinesOfBitVectorsAndArrays)
{
  // A width-4 input x of value 5 and an array input 3 without a symbol
  // that holds 1 at index 2; no blank between an array's id and "[".
  auto p = model_parser();
  p->parse(
      "1 sort bitvec 4\n2 input 1 x\n4 sort array 1 1\n3 input 4\n"
      "5 constd 1 5\n6 eq 1 2 5\n7 constraint 6\n8 one 1\n9 constd 1 2\n"
      "10 read 1 3 9\n11 eq 1 10 8\n12 constraint 11\n",
      false, false);
  EXPECT_EQ(d_out.str(), "sat\n2 0101 x\n3[0010] 0001\n3[*] 0000\n");
}

TEST_F(Btor2Driver, ArraysOfArraysHaveNoModelLines)
{
  // Their elements are arrays, which a model line cannot show.
  auto p = model_parser();
  p->parse(
      "1 sort bitvec 2\n2 sort array 1 1\n3 sort array 1 2\n4 input 3 nest\n"
      "5 input 1 i\n6 read 2 4 5\n7 input 2 inner\n8 eq 1 6 7\n"
      "9 constraint 8\n10 zero 1\n11 eq 1 5 10\n12 constraint 11\n",
      false, false);
  EXPECT_EQ(d_out.str().substr(0, 9), "sat\n5 00 ");
  EXPECT_EQ(d_out.str().find("4["), std::string::npos);
  EXPECT_NE(d_out.str().find("7[*] "), std::string::npos);
}

TEST_F(Btor2Driver, ModelWithoutModelProduction)
{
  vorlanix::Options options;
  vorlanix::parser::Parser p(d_tm, options, "btor2", &d_out);
  p.configure_auto_print_model(true);
  try
  {
    p.parse("1 sort bitvec 1\n2 input 1 x\n3 bad 2\n", false, false);
    ADD_FAILURE() << "no error";
  }
  catch (const vorlanix::parser::Exception& e)
  {
    EXPECT_EQ(e.msg(), "model generation is not enabled");
  }
  EXPECT_EQ(d_out.str(), "Bad property 3 satisfiable.\n");
  // The solver object is shared: no level holds the property any more.
  std::shared_ptr<vorlanix::Vorlanix> solver = p.vorlanix();
  EXPECT_TRUE(solver->get_assertions().empty());
  EXPECT_NO_THROW(solver->pop(0));
  EXPECT_THROW(solver->pop(1), vorlanix::Exception);
  // Without bad properties the same failure follows the answer.
  vorlanix::parser::Parser q(d_tm, options, "btor2", &d_out);
  q.configure_auto_print_model(true);
  try
  {
    q.parse("1 sort bitvec 1\n", false, false);
    ADD_FAILURE() << "no error";
  }
  catch (const vorlanix::parser::Exception& e)
  {
    EXPECT_EQ(e.msg(), "model generation is not enabled");
  }
}

TEST_F(Btor2Driver, InputsOneAfterAnother)
{
  d_parser.parse("1 sort bitvec 2\n2 input 1 x\n3 redand 1 2\n4 bad 3\n", false,
                 false);
  d_parser.parse("5 constraint -3\n6 bad 3 again\n", false, false);
  EXPECT_EQ(d_out.str(),
            "Bad property 4 satisfiable.\nBad property 6 (again) "
            "unsatisfiable.\n");
  d_parser.parse("7 redor 1 2\n", false, false);
  EXPECT_EQ(d_out.str().substr(d_out.str().size() - 4), "sat\n");
  EXPECT_EQ(error_of_text("7 not 1 2\n"),
            "<string>:1:9: invalid term id '7', already defined");
}

TEST_F(Btor2Driver, StreamsOneAfterAnother)
{
  std::stringstream first("1 sort bitvec 1\n2 zero 1\n");
  std::stringstream second("3 constraint 2\n");
  d_parser.parse("first", first, false);
  d_parser.parse("second", second, false);
  EXPECT_EQ(d_out.str(), "sat\nunsat\n");
}

TEST_F(Btor2Driver, FailedParserKeepsParsingTermsAndSorts)
{
  EXPECT_EQ(error_of_text("1 sort bitvec 8\n2 foo\n"),
            "<string>:2:3: expected operator, got 'foo'");
  EXPECT_EQ(error_of_text("3 input 1\n"),
            "parser in unsafe state after parse error");
  EXPECT_TRUE(d_parser.parse_term("3 input 1").sort().is_bv());
  EXPECT_TRUE(d_parser.parse_sort("4 sort bitvec 2").is_bv());
  EXPECT_EQ(error_of_text("5 input 4\n"),
            "parser in unsafe state after parse error");
  EXPECT_EQ(d_out.str(), "");
}

TEST_F(Btor2Driver, ParseTermAndParseSort)
{
  d_parser.parse("1 sort bitvec 8\n2 input 1\n3 input 1\n4 ult 1 2 3\n", true,
                 false);
  const vorlanix::Term t = d_parser.parse_term("5 add 1 2 3");
  EXPECT_EQ(t.kind(), vorlanix::Kind::BV_ADD);
  const auto error_of = [&](auto call) {
    try
    {
      call();
    }
    catch (const vorlanix::parser::Exception& e)
    {
      return e.msg();
    }
    return std::string("<no error>");
  };
  EXPECT_EQ(error_of([&] { d_parser.parse_term("5 add 1 2 3"); }),
            "<string>:1:11: invalid term id '5', already defined");
  EXPECT_EQ(error_of([&] { d_parser.parse_term("6 sort bitvec 2"); }),
            "expected string that represents term");
  EXPECT_EQ(error_of([&] { d_parser.parse_term("   \t "); }),
            "expected string that represents term");
  EXPECT_EQ(error_of([&] { d_parser.parse_term("7 constraint -4"); }),
            "expected string that represents term");
  EXPECT_EQ(error_of([&] { d_parser.parse_sort("8 not 1 2"); }),
            "expected string that represents sort declaration");
  // Only the first line counts, and it takes effect like a line of a file.
  EXPECT_TRUE(d_parser.parse_sort("9 sort bitvec 3\n10 foo").is_bv());
  EXPECT_EQ(d_parser.parse_term("11 input 9").sort().bv_size(), 3u);
  EXPECT_EQ(d_parser.vorlanix()->get_assertions().size(), 1u);
}

TEST_F(Btor2Driver, InputJoinsOnlyOnceItsLineSucceeded)
{
  EXPECT_EQ(error_of_text("1 sort bitvec 1\n2 input 1 x\n2 input 1 w\n"),
            "<string>:3:11: invalid term id '2', already defined");
  const std::vector<vorlanix::Term> funs = d_parser.get_declared_funs();
  ASSERT_EQ(funs.size(), 1u);
  EXPECT_EQ(funs[0].symbol()->get(), "x");
}

TEST_F(Btor2Driver, ClosingMessageAtVerbosityOne)
{
  d_options.set(vorlanix::Option::VERBOSITY, uint64_t{1});
  std::stringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  {
    vorlanix::parser::Parser p(d_tm, d_options, "btor2", &d_out);
    p.parse(
        "; seven lines\n1 sort bitvec 8\n2 input 1\n3 input 1\n"
        "4 add 1 2 3\n5 eq 1 2 3\n6 bad 5\n7 constraint 5\n",
        true, false);
    p.parse("8 not 1 2\n", true, false);
  }
  std::cout.rdbuf(old);
  const std::string text = captured.str();
  const std::regex msg(
      R"(\[vorx\] parsed 7 lines in \d+(\.\d+)?(e-?\d+)? seconds\n)"
      R"(\[vorx\] parsed 8 lines in .* seconds\n)");
  EXPECT_TRUE(std::regex_search(text, msg)) << text;
}

/** Whether `term` has a subterm of `kind`. */
bool
holds_kind(const vorlanix::Term& term, vorlanix::Kind kind)
{
  std::vector<vorlanix::Term> visit{term};
  while (!visit.empty())
  {
    vorlanix::Term cur = visit.back();
    visit.pop_back();
    if (cur.kind() == kind) return true;
    for (const vorlanix::Term& child : cur.children()) visit.push_back(child);
  }
  return false;
}

/** Stops every check at once. */
class StopAll : public vorlanix::Terminator
{
 public:
  bool terminate() override { return true; }
};

/** Raises from inside the check. */
class Throwing : public vorlanix::Terminator
{
 public:
  bool terminate() override { throw std::runtime_error("stop"); }
};

TEST_F(Btor2Driver, UnknownPropertyHasALineOfItsOwn)
{
  StopAll stop;
  d_parser.vorlanix()->configure_terminator(&stop);
  d_parser.parse(std::string(s_factor) + "12 bad 6 p\n13 bad 10\n", false,
                 false);
  EXPECT_EQ(d_out.str(),
            "Bad property 12 (p) unknown.\nBad property 13 unknown.\n");
}

TEST_F(Btor2Driver, ExceptionOfACheckPassesOutAndFailsTheParser)
{
  Throwing throwing;
  std::shared_ptr<vorlanix::Vorlanix> solver = d_parser.vorlanix();
  solver->configure_terminator(&throwing);
  EXPECT_THROW(
      d_parser.parse(std::string(s_factor) + "12 bad 6\n", false, false),
      std::runtime_error);
  solver->configure_terminator(nullptr);
  // The property's level is gone; the constraint stays, in the form that
  // preprocessing gave it.
  std::vector<vorlanix::Term> kept = solver->get_assertions();
  EXPECT_FALSE(kept.empty());
  for (const vorlanix::Term& a : kept)
  {
    EXPECT_FALSE(holds_kind(a, vorlanix::Kind::BV_MUL)) << a;
  }
  EXPECT_EQ(error_of_text("13 bad 6\n"),
            "parser in unsafe state after parse error");
}

/** Calls back into its solver, refused, and lets the refusal go on. */
class Reentering : public vorlanix::Terminator
{
 public:
  explicit Reentering(vorlanix::Vorlanix& solver) : d_solver(solver) {}
  bool terminate() override
  {
    d_solver.push(1);
    return false;
  }

 private:
  vorlanix::Vorlanix& d_solver;
};

TEST_F(Btor2Driver, RefusalInACheckStandsWhereTheCheckIs)
{
  // A property's check stands at the last token of its line; the one
  // check of an input without properties where the input ends.
  const struct
  {
    std::string text;
    const char* at;
  } cases[] = {
      {std::string(s_factor) + "12 bad 6\n", "<string>:12:8: "},
      {std::string(s_factor) + "12 bad 6 p\n", "<string>:12:10: "},
      {std::string(s_factor) + "12 bad 6\n13 bad -6\n", "<string>:12:8: "},
      {s_factor, "<string>:12:1: "},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.text);
    vorlanix::parser::Parser parser(d_tm, d_options, "btor2", &d_out);
    std::shared_ptr<vorlanix::Vorlanix> solver = parser.vorlanix();
    Reentering reentering(*solver);
    solver->configure_terminator(&reentering);
    std::string error = "<no error>";
    try
    {
      parser.parse(c.text, false, false);
    }
    catch (const vorlanix::parser::Exception& e)
    {
      error = e.msg();
    }
    EXPECT_EQ(error, std::string(c.at)
                         + "not allowed from inside the terminator of this "
                           "solver");
    solver->configure_terminator(nullptr);
    EXPECT_THROW(parser.parse("20 bad 6\n", false, false),
                 vorlanix::parser::Exception);
  }
}

TEST_F(Btor2Driver, FailedStandardInputIsRefused)
{
  std::cin.setstate(std::ios::failbit);
  std::string error;
  try
  {
    d_parser.parse("<stdin>", false, true);
  }
  catch (const vorlanix::Exception& e)
  {
    error = e.msg();
  }
  std::cin.clear();
  EXPECT_EQ(error,
            "invalid call to 'virtual bool vorx::parser::btor2::Parser::parse("
            "const string&, std::istream&, bool)', invalid input stream");
  EXPECT_EQ(d_out.str(), "");
}

}  // namespace
}  // namespace vorx::parser::btor2::test
