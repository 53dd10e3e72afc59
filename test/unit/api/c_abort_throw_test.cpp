// A C++ host's abort callback that throws: the exception reaches the caller
// of the refused C function, carrying the text a returning callback gets,
// and the refused call leaves everything as a returning callback would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "c_factoring.h"
#include "vorlanix/c/vorlanix.h"

namespace vorlanix::test {

namespace {

struct Refused
{
  std::string text;
};

thread_local int s_deliveries = 0;
thread_local std::string s_recorded;

void
throwing(const char* msg)
{
  ++s_deliveries;
  throw Refused{msg};
}

void
recording(const char* msg)
{
  ++s_deliveries;
  s_recorded = msg;
}

/** The text the callback received, or empty when nothing was refused. */
std::string
thrown_text(const std::function<void()>& call)
{
  vorlanix_set_abort_callback(throwing);
  try
  {
    call();
  }
  catch (const Refused& refused)
  {
    return refused.text;
  }
  return "";
}

std::string
recorded_text(const std::function<void()>& call)
{
  s_recorded.clear();
  vorlanix_set_abort_callback(recording);
  call();
  return s_recorded;
}

}  // namespace

class CAbortThrowTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    d_tm = vorlanix_term_manager_new();
    d_options = vorlanix_options_new();
    vorlanix_set_option(d_options, VORLANIX_OPT_PRODUCE_MODELS, 1);
    d_solver = vorlanix_new(d_tm, d_options);
    d_bv8 = vorlanix_mk_bv_sort(d_tm, 8);
    d_x = vorlanix_mk_const(d_tm, d_bv8, "x");
  }
  void TearDown() override
  {
    vorlanix_set_abort_callback(nullptr);
    vorlanix_delete(d_solver);
    vorlanix_options_delete(d_options);
    vorlanix_term_manager_delete(d_tm);
  }

  /** x * 13 = 143 with x odd: SAT, x = 11; the solver works. */
  void expect_working()
  {
    vorlanix_push(d_solver, 1);
    VorlanixTerm c13 = vorlanix_mk_bv_value_uint64(d_tm, d_bv8, 13);
    VorlanixTerm c143 = vorlanix_mk_bv_value_uint64(d_tm, d_bv8, 143);
    VorlanixTerm prod = vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_MUL, d_x, c13);
    vorlanix_assert(d_solver,
                    vorlanix_mk_term2(d_tm, VORLANIX_KIND_EQUAL, prod, c143));
    ASSERT_EQ(vorlanix_check_sat(d_solver), VORLANIX_SAT);
    VorlanixTerm value = vorlanix_get_value(d_solver, d_x);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(vorlanix_term_value_get_str(value), "00001011");
    vorlanix_pop(d_solver, 1);
  }

  VorlanixTermManager* d_tm = nullptr;
  VorlanixOptions* d_options = nullptr;
  ::Vorlanix* d_solver = nullptr;
  VorlanixSort d_bv8 = nullptr;
  VorlanixTerm d_x = nullptr;
};

TEST_F(CAbortThrowTest, ExceptionReachesTheCallerWithTheDeliveredText)
{
  ::Vorlanix* none = nullptr;
  size_t size = 0;
  VorlanixTerm* null_terms = nullptr;
  VorlanixTerm with_null[] = {d_x, nullptr};
  // Refusals of the C layer, of the public interface below it and of the
  // option registry; the text of a returning callback is the oracle.
  std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"bv sort of size 0", [&] { vorlanix_mk_bv_sort(d_tm, 0); }},
      {"null solver", [&] { vorlanix_push(none, 1); }},
      {"pop below level 0", [&] { vorlanix_pop(d_solver, 3); }},
      {"non-Boolean formula", [&] { vorlanix_assert(d_solver, d_x); }},
      {"null assumption array",
       [&] { vorlanix_check_sat_assuming(d_solver, 1, null_terms); }},
      {"null assumption",
       [&] { vorlanix_check_sat_assuming(d_solver, 2, with_null); }},
      {"core not enabled", [&] { vorlanix_get_unsat_core(d_solver, &size); }},
      {"value before a check", [&] { vorlanix_get_value(d_solver, d_x); }},
      {"numeric option out of range",
       [&] { vorlanix_set_option(d_options, VORLANIX_OPT_VERBOSITY, 99); }},
      {"unknown mode",
       [&] {
         vorlanix_set_option_mode(d_options, VORLANIX_OPT_SAT_SOLVER, "none");
       }},
      {"width of a Boolean term",
       [&] { vorlanix_term_bv_get_size(vorlanix_mk_true(d_tm)); }},
  };
  for (const auto& [name, call] : cases)
  {
    SCOPED_TRACE(name);
    s_deliveries = 0;
    std::string thrown = thrown_text(call);
    EXPECT_EQ(s_deliveries, 1);
    std::string recorded = recorded_text(call);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(thrown, recorded);
    // The next call works, and the throwing callback stays installed.
    vorlanix_set_abort_callback(throwing);
    expect_working();
    EXPECT_EQ(thrown_text([&] { vorlanix_mk_bv_sort(d_tm, 0); }),
              recorded_text([&] { vorlanix_mk_bv_sort(d_tm, 0); }));
  }
  // Option setters refused above changed nothing.
  vorlanix_set_abort_callback(throwing);
  EXPECT_EQ(vorlanix_get_option(d_options, VORLANIX_OPT_VERBOSITY), 0u);
  EXPECT_STREQ(vorlanix_get_option_mode(d_options, VORLANIX_OPT_SAT_SOLVER),
               "cadical");
}

TEST_F(CAbortThrowTest, RefusedBufferFunctionsKeepTheirBuffers)
{
  VorlanixTerm sum = vorlanix_mk_term2(d_tm, VORLANIX_KIND_BV_ADD, d_x, d_x);
  const char* text = vorlanix_term_to_string(sum);
  ASSERT_STREQ(text, "(bvadd x x)");
  EXPECT_FALSE(thrown_text([&] { vorlanix_term_to_string(nullptr); }).empty());
  EXPECT_STREQ(text, "(bvadd x x)");
  size_t n = 0;
  VorlanixTerm* kids = vorlanix_term_get_children(sum, &n);
  ASSERT_EQ(n, 2u);
  EXPECT_FALSE(
      thrown_text([&] { vorlanix_term_get_children(nullptr, &n); }).empty());
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(kids[0], d_x);
  EXPECT_EQ(kids[1], d_x);
}

namespace {

struct Deleting
{
  ::Vorlanix* solver;
  int polls = 0;
};

/** Deletes its own solver record: refused while the callback runs. */
int32_t
delete_own_record(void* state)
{
  auto* deleting = static_cast<Deleting*>(state);
  ++deleting->polls;
  vorlanix_delete(deleting->solver);
  return 0;
}

int32_t
never_stop(void*)
{
  return 0;
}

}  // namespace

TEST_F(CAbortThrowTest, ExceptionFromInsideATerminationCallbackPassesOnce)
{
  VorlanixTerm y = vorlanix_mk_const(d_tm, d_bv8, "y");
  assert_c_factoring(d_tm, d_solver, d_x, y);
  Deleting deleting{d_solver};
  vorlanix_set_termination_callback(d_solver, delete_own_record, &deleting);
  s_deliveries = 0;
  std::string text = thrown_text([&] { vorlanix_check_sat(d_solver); });
  EXPECT_EQ(deleting.polls, 1);
  // Delivered once, by the refused deletion; the check let it pass as it is.
  EXPECT_EQ(s_deliveries, 1);
  EXPECT_NE(text.find("vorlanix_delete"), std::string::npos) << text;
  EXPECT_NE(text.find("not allowed from inside the terminator"),
            std::string::npos)
      << text;
  // The record survived and checks again.
  vorlanix_set_termination_callback(d_solver, never_stop, nullptr);
  ASSERT_EQ(vorlanix_check_sat(d_solver), VORLANIX_SAT);
  VorlanixTerm xv = vorlanix_get_value(d_solver, d_x);
  VorlanixTerm yv = vorlanix_get_value(d_solver, y);
  uint64_t xn = std::stoull(vorlanix_term_value_get_str(xv), nullptr, 2);
  uint64_t yn = std::stoull(vorlanix_term_value_get_str(yv), nullptr, 2);
  EXPECT_EQ(xn * yn % 256, 143u);
}

namespace {

struct Refusing
{
  VorlanixParser* parser;
  int polls = 0;
};

/** Deletes the parser whose script runs the check: refused. */
int32_t
delete_own_parser(void* state)
{
  auto* refusing = static_cast<Refusing*>(state);
  if (refusing->polls++ == 0) vorlanix_parser_delete(refusing->parser);
  return 0;
}

constexpr const char* s_refused_delete =
    "invalid call to 'void vorlanix_parser_delete(VorlanixParser*)', not "
    "allowed from inside the terminator of this solver";

}  // namespace

TEST_F(CAbortThrowTest, RefusalThatThrowsFromACheckFailsTheParse)
{
  for (const char* lang : {"smt2", "btor2"})
  {
    for (bool throws : {true, false})
    {
      SCOPED_TRACE(std::string(lang) + (throws ? ", throwing" : ", returning"));
      const std::string out = ::testing::TempDir() + "c_abort_throw.out";
      VorlanixParser* parser =
          vorlanix_parser_new(d_tm, d_options, lang, 2, out.c_str());
      const bool smt2 = std::string(lang) == "smt2";
      const char* error = "unset";
      if (smt2)
      {
        // The parser makes its solver object with the first input.
        vorlanix_parser_parse(parser, "(set-logic QF_BV)", false, false,
                              &error);
        ASSERT_EQ(error, nullptr);
      }
      Refusing refusing{parser};
      ::Vorlanix* solver = vorlanix_parser_get_vorlanix(parser);
      vorlanix_set_termination_callback(solver, delete_own_parser, &refusing);
      const std::string script =
          smt2 ? "(declare-const x (_ BitVec 8))(declare-const y (_ BitVec 8))"
                 "(assert (= (bvmul x y) #x8f))(assert (distinct x #x01))"
                 "(assert (distinct y #x01))(check-sat)"
               : "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n"
                 "4 constd 1 143\n5 constd 1 1\n6 mul 1 2 3\n"
                 "7 sort bitvec 1\n8 eq 7 6 4\n9 neq 7 2 5\n10 neq 7 3 5\n"
                 "11 constraint 9\n12 constraint 10\n13 bad 8\n";
      s_deliveries = 0;
      error = "unset";
      auto parse = [&] {
        vorlanix_parser_parse(parser, script.c_str(), false, false, &error);
      };
      std::string text = throws ? thrown_text(parse) : recorded_text(parse);
      EXPECT_GT(refusing.polls, 0);
      EXPECT_EQ(s_deliveries, 1);
      EXPECT_EQ(text,
                "vorlanix: error:  " + std::string(s_refused_delete) + "\n");
      vorlanix_set_abort_callback(recording);
      s_recorded.clear();
      const char* again = smt2 ? "(check-sat)" : "14 bad 8\n";
      if (throws)
      {
        // As an exception that leaves a C++ terminator: the parse is over
        // and the parser failed, with the refusal as its failure.
        EXPECT_STREQ(error, "unset");
        EXPECT_STREQ(vorlanix_parser_get_error_msg(parser), s_refused_delete);
        vorlanix_parser_parse(parser, again, false, false, &error);
        EXPECT_STREQ(error, "parser in unsafe state after parse error");
      }
      else
      {
        // The refusal changed nothing: the check answered, and the parser
        // reads on.
        EXPECT_EQ(error, nullptr);
        EXPECT_STREQ(vorlanix_parser_get_error_msg(parser), "");
        vorlanix_parser_parse(parser, again, false, false, &error);
        EXPECT_EQ(error, nullptr);
      }
      EXPECT_TRUE(s_recorded.empty()) << s_recorded;
      // The parser goes as usual, and the solver is free for other parsers.
      vorlanix_parser_delete(parser);
      EXPECT_TRUE(s_recorded.empty()) << s_recorded;
      std::remove(out.c_str());
    }
  }
  expect_working();
}

}  // namespace vorlanix::test
