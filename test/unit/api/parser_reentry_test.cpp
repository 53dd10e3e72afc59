// Calls into a parser from inside the terminator of a check that one of its
// parses runs: every read of input is refused, and neither that refusal nor
// a refusal of the solver object changes the parser or the running parse.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "error_of.h"
#include "parser_signatures.h"
#include "vorlanix/parser.h"
#include "vorlanix/solver.h"

namespace vorlanix::test {

namespace {

constexpr const char* s_reentered =
    "not allowed from inside the terminator of this solver";

/** x * y = 143 over 8 bits with neither factor 1: the check polls. */
constexpr const char* s_factoring =
    "(declare-const x (_ BitVec 8))(declare-const y (_ BitVec 8))"
    "(assert (= (bvmul x y) #x8f))(assert (distinct x #x01))"
    "(assert (distinct y #x01))";

/** The same in BTOR2: a bad state that holds when x * y = 143. */
constexpr const char* s_factoring_btor2 =
    "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n4 mul 1 2 3\n"
    "5 constd 1 143\n6 sort bitvec 1\n7 eq 6 4 5\n8 one 1\n9 neq 6 2 8\n"
    "10 neq 6 3 8\n11 and 6 9 10\n12 and 6 7 11\n13 bad 12\n";

/** Makes one call at its first poll, keeps its error, answers false. */
class CallingTerminator : public Terminator
{
 public:
  explicit CallingTerminator(std::function<void()> call)
      : d_call(std::move(call))
  {
  }
  bool terminate() override
  {
    if (d_polled) return false;
    d_polled = true;
    try
    {
      d_call();
      d_error = "<no exception>";
    }
    catch (const parser::Exception& e)
    {
      d_error = "<parser exception> " + e.msg();
    }
    catch (const Exception& e)
    {
      d_error = e.msg();
    }
    return false;
  }
  std::function<void()> d_call;
  bool d_polled = false;
  std::string d_error;
};

class ParserReentry : public ::testing::Test
{
 protected:
  /** Runs "(check-sat)" with `call` made from inside its check. */
  std::string check_calling(parser::Parser& p, std::function<void()> call)
  {
    CallingTerminator terminator(std::move(call));
    std::shared_ptr<Vorlanix> solver = p.vorlanix();
    solver->configure_terminator(&terminator);
    d_out.str("");
    p.parse("(check-sat)", false, false);
    solver->configure_terminator(nullptr);
    EXPECT_TRUE(terminator.d_polled);
    return terminator.d_error;
  }

  /** The parser still answers, and sees what it saw before. */
  void expect_sound(parser::Parser& p)
  {
    d_out.str("");
    EXPECT_NO_THROW(p.parse("(check-sat)", false, false));
    EXPECT_EQ(d_out.str(), "sat\n");
    EXPECT_EQ(p.get_declared_funs().size(), 2u);
    EXPECT_TRUE(p.parse_term("(bvmul x y)").sort().is_bv());
    EXPECT_TRUE(p.parse_sort("(_ BitVec 3)").is_bv());
  }

  TermManager d_tm;
  Options d_options;
  std::stringstream d_out;
};

}  // namespace

TEST_F(ParserReentry, EveryReadOfInputIsRefusedAndChangesNothing)
{
  parser::Parser p(d_tm, d_options, "smt2", &d_out);
  p.parse(s_factoring, false, false);
  std::stringstream stream("(echo \"stream\")");
  const ErrorCase cases[] = {
      {"echo", [&] { p.parse("(echo \"hi\")", false, false); }, s_sig_parse},
      {"set-info", [&] { p.parse("(set-info :status unsat)", false, false); },
       s_sig_parse},
      {"declare-const",
       [&] { p.parse("(declare-const z (_ BitVec 8))", false, false); },
       s_sig_parse},
      {"exit", [&] { p.parse("(exit)", false, false); }, s_sig_parse},
      {"reset", [&] { p.parse("(reset)", false, false); }, s_sig_parse},
      {"reset-assertions", [&] { p.parse("(reset-assertions)", false, false); },
       s_sig_parse},
      {"assert", [&] { p.parse("(assert false)", false, false); }, s_sig_parse},
      {"check-sat", [&] { p.parse("(check-sat)", false, false); }, s_sig_parse},
      {"push", [&] { p.parse("(push 1)", false, false); }, s_sig_parse},
      {"pop", [&] { p.parse("(pop 1)", false, false); }, s_sig_parse},
      {"get-info", [&] { p.parse("(get-info :name)", false, false); },
       s_sig_parse},
      {"syntax error", [&] { p.parse("(foo)", false, false); }, s_sig_parse},
      {"empty input", [&] { p.parse("", false, false); }, s_sig_parse},
      {"missing file", [&] { p.parse("no/such/file", false, true); },
       s_sig_parse},
      {"stream", [&] { p.parse("in", stream, false); }, s_sig_parse_stream},
      {"term", [&] { p.parse_term("(bvadd x y)"); }, s_sig_parse_term},
      {"sort", [&] { p.parse_sort("Bool"); }, s_sig_parse_sort},
  };
  for (const ErrorCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Not a parser::Exception: a misuse, not a problem of the input.
    EXPECT_EQ(check_calling(p, c.call), framed(c.expected, s_reentered));
    // The running parse gave its own answer and nothing of the inner one.
    EXPECT_EQ(d_out.str(), "sat\n");
    expect_sound(p);
  }
  EXPECT_EQ(stream.tellg(), 0);
}

TEST_F(ParserReentry, Btor2ParserRefusesToo)
{
  // A parser without a terminator gives the answers to compare with.
  const char* later = "14 bad 7\n";
  std::stringstream expected;
  parser::Parser control(d_tm, d_options, "btor2", &expected);
  control.parse(s_factoring_btor2, false, false);
  control.parse(later, false, false);
  ASSERT_FALSE(expected.str().empty());

  parser::Parser p(d_tm, d_options, "btor2", &d_out);
  CallingTerminator terminator(
      [&] { p.parse("20 sort bitvec 1\n21 zero 20\n", false, false); });
  p.vorlanix()->configure_terminator(&terminator);
  p.parse(s_factoring_btor2, false, false);
  p.vorlanix()->configure_terminator(nullptr);
  ASSERT_TRUE(terminator.d_polled);
  EXPECT_EQ(terminator.d_error, framed(s_sig_parse, s_reentered));
  EXPECT_NO_THROW(p.parse(later, false, false));
  EXPECT_EQ(d_out.str(), expected.str());
}

TEST_F(ParserReentry, RefusalsOfTheSolverLeaveTheParseAlone)
{
  parser::Parser p(d_tm, d_options, "smt2", &d_out);
  p.parse(s_factoring, false, false);
  Vorlanix& s = *p.vorlanix();
  Term f = d_tm.mk_false();
  const std::string cls = "vorlanix::Vorlanix::";
  const ErrorCase cases[] = {
      {"assert", [&] { s.assert_formula(f); },
       "void " + cls + "assert_formula(const vorlanix::Term&)"},
      {"check-sat", [&] { s.check_sat(); },
       "vorlanix::Result " + cls
           + "check_sat(const std::vector<vorlanix::Term>&)"},
      {"push", [&] { s.push(1); }, "void " + cls + "push(uint32_t)"},
      {"pop", [&] { s.pop(1); }, "void " + cls + "pop(uint32_t)"},
  };
  for (const ErrorCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check_calling(p, c.call), framed(c.expected, s_reentered));
    EXPECT_EQ(d_out.str(), "sat\n");
    expect_sound(p);
  }
  // What the parser may be asked from there: its declarations, its solver.
  std::vector<Term> funs;
  EXPECT_EQ(check_calling(p,
                          [&] {
                            funs = p.get_declared_funs();
                            EXPECT_EQ(p.vorlanix().get(), &s);
                          }),
            "<no exception>");
  EXPECT_EQ(funs.size(), 2u);
  expect_sound(p);
}

TEST_F(ParserReentry, AnotherParserMayBeUsedFromInside)
{
  parser::Parser p(d_tm, d_options, "smt2", &d_out);
  p.parse(s_factoring, false, false);
  std::stringstream other_out;
  parser::Parser other(d_tm, d_options, "smt2", &other_out);
  EXPECT_EQ(check_calling(p,
                          [&] {
                            other.parse(s_factoring, false, false);
                            other.parse("(check-sat)", false, false);
                          }),
            "<no exception>");
  EXPECT_EQ(other_out.str(), "sat\n");
  EXPECT_EQ(d_out.str(), "sat\n");
}

}  // namespace vorlanix::test
