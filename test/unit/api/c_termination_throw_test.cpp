// A C++ host's termination callback that throws: its text reaches the abort
// callback, the check answers unknown, and the record stays usable, also
// for the calls refused while a callback runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "c_factoring.h"
#include "vorlanix/c/vorlanix.h"

namespace vorlanix::test {

namespace {

thread_local int s_deliveries = 0;
thread_local std::string s_recorded;

void
recording(const char* msg)
{
  ++s_deliveries;
  s_recorded = msg;
}

struct Thrower
{
  std::function<void()> raise;
  int polls = 0;
};

int32_t
throw_once(void* state)
{
  auto* t = static_cast<Thrower*>(state);
  if (t->polls++ == 0) t->raise();
  return 0;
}

struct ThrowCase
{
  const char* name;
  std::function<void()> raise;
  const char* delivered;
  /** What a parse that the exception cut short keeps as its message. */
  const char* kept;
};

const ThrowCase s_cases[] = {
    {"std::exception", [] { throw std::runtime_error("stop here"); },
     "vorlanix: error:  stop here\n", "stop here"},
    {"anything else", [] { throw 7; }, "vorlanix: error:  unknown exception\n",
     "unknown exception"},
};

class CTerminationThrowTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    d_tm = vorlanix_term_manager_new();
    vorlanix_set_abort_callback(recording);
    s_deliveries = 0;
  }
  void TearDown() override
  {
    vorlanix_term_manager_delete(d_tm);
    vorlanix_set_abort_callback(nullptr);
  }

  void assert_factoring(::Vorlanix* solver)
  {
    VorlanixSort bv8 = vorlanix_mk_bv_sort(d_tm, 8);
    assert_c_factoring(d_tm, solver, vorlanix_mk_const(d_tm, bv8, "x"),
                       vorlanix_mk_const(d_tm, bv8, "y"));
  }

  VorlanixTermManager* d_tm = nullptr;
};

}  // namespace

TEST_F(CTerminationThrowTest, TextReachesTheAbortCallbackAndTheCheckIsUnknown)
{
  for (const ThrowCase& c : s_cases)
  {
    for (bool check_again : {true, false})
    {
      SCOPED_TRACE(std::string(c.name)
                   + (check_again ? ", checked again" : ""));
      ::Vorlanix* solver = vorlanix_new(d_tm, nullptr);
      assert_factoring(solver);
      Thrower thrower{c.raise};
      vorlanix_set_termination_callback(solver, throw_once, &thrower);
      s_deliveries = 0;
      EXPECT_EQ(vorlanix_check_sat(solver), VORLANIX_UNKNOWN);
      EXPECT_EQ(thrower.polls, 1);
      EXPECT_EQ(s_deliveries, 1);
      EXPECT_EQ(s_recorded, c.delivered);
      if (check_again)
      {
        // The same callback, no longer throwing, polled by the next check.
        EXPECT_EQ(vorlanix_check_sat(solver), VORLANIX_SAT);
        EXPECT_GT(thrower.polls, 1);
      }
      // The callback is no longer running: the record may go.
      s_deliveries = 0;
      vorlanix_delete(solver);
      EXPECT_EQ(s_deliveries, 0) << s_recorded;
    }
  }
}

TEST_F(CTerminationThrowTest, ParseEndsThereAndTheParserStaysFailed)
{
  // x * y = 143 over 8 bits with neither factor 1: the check polls. An
  // SMT-LIB v2 parser makes its solver with its first input.
  const struct
  {
    const char* lang;
    const char* before;
    const char* check;
    const char* again;
  } langs[] = {
      {"smt2",
       "(declare-const x (_ BitVec 8))(declare-const y (_ BitVec 8))"
       "(assert (= (bvmul x y) #x8f))(assert (distinct x #x01))"
       "(assert (distinct y #x01))",
       "(check-sat)", "(check-sat)"},
      {"btor2", nullptr,
       "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n4 constd 1 143\n"
       "5 constd 1 1\n6 mul 1 2 3\n7 sort bitvec 1\n8 eq 7 6 4\n"
       "9 neq 7 2 5\n10 neq 7 3 5\n11 constraint 9\n12 constraint 10\n"
       "13 bad 8\n",
       "14 bad 8\n"},
  };
  for (const auto& l : langs)
  {
    for (const ThrowCase& c : s_cases)
    {
      SCOPED_TRACE(std::string(l.lang) + ", " + c.name);
      VorlanixOptions* options = vorlanix_options_new();
      const std::string out = ::testing::TempDir() + "c_termination_throw.out";
      VorlanixParser* parser =
          vorlanix_parser_new(d_tm, options, l.lang, 2, out.c_str());
      const char* error = "unset";
      if (l.before != nullptr)
      {
        vorlanix_parser_parse(parser, l.before, false, false, &error);
        ASSERT_EQ(error, nullptr);
      }
      EXPECT_STREQ(vorlanix_parser_get_error_msg(parser), "");
      Thrower thrower{c.raise};
      ::Vorlanix* solver = vorlanix_parser_get_vorlanix(parser);
      vorlanix_set_termination_callback(solver, throw_once, &thrower);
      s_deliveries = 0;
      error = "unset";
      vorlanix_parser_parse(parser, l.check, false, false, &error);
      EXPECT_EQ(s_deliveries, 1);
      EXPECT_EQ(s_recorded, c.delivered);
      EXPECT_STREQ(error, "unset");
      // The parser keeps the failure's message.
      EXPECT_STREQ(vorlanix_parser_get_error_msg(parser), c.kept);
      // The input was cut short, as by a failure of the input.
      vorlanix_parser_parse(parser, l.again, false, false, &error);
      EXPECT_STREQ(error, "parser in unsafe state after parse error");
      EXPECT_STREQ(vorlanix_parser_get_error_msg(parser),
                   "parser in unsafe state after parse error");
      s_deliveries = 0;
      vorlanix_parser_delete(parser);
      EXPECT_EQ(s_deliveries, 0) << s_recorded;
      vorlanix_options_delete(options);
      std::remove(out.c_str());
    }
  }
}

}  // namespace vorlanix::test
