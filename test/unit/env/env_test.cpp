// The environment: options copy, services and the terminator.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"

namespace vorx {
namespace {

using option::Option;

// Answers with d_answer and counts the calls, so a test can tell an environment that asked and got
// false from one that never asked.
class FixedTerminator : public Terminator
{
 public:
  bool terminate() override
  {
    ++d_calls;
    return d_answer;
  }
  bool d_answer = true;
  int d_calls = 0;
};

// Stands for a client whose callback fails, to show that the exception leaves Env::terminate()
// with its type intact.
class ThrowingTerminator : public Terminator
{
 public:
  bool terminate() override { throw std::runtime_error("client failure"); }
};

class EnvTest : public ::testing::Test
{
 protected:
  NodeManager d_nm;
  option::Options d_options;
};

TEST_F(EnvTest, ServicesAreThoseGiven)
{
  Env env(d_nm, d_options, "main");
  EXPECT_EQ(&env.nm(), &d_nm);
  // The addresses differ because the environment works on its own copy of the options, while the
  // node manager is shared by reference.
  EXPECT_NE(&env.options(), &d_options);
  EXPECT_EQ(&env.rewriter().nm(), &d_nm);
  EXPECT_EQ(env.terminator(), nullptr);
}

TEST_F(EnvTest, LogPrefixIsTheName)
{
  Env named(d_nm, d_options, "main");
  Env nameless(d_nm, d_options, "");
  EXPECT_EQ(named.logger().prefix(), "(main)");
  EXPECT_EQ(nameless.logger().prefix(), "");

  // Capturing has to start before the log calls. The expected text shows one space after a prefix,
  // two spaces of indent for the nameless level 2 line, and a line end the callers never write.
  testing::internal::CaptureStdout();
  named.logger().log(1) << "hello";
  nameless.logger().log(2) << "world";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "(main) hello\n  world\n");
}

TEST_F(EnvTest, LoggerLevelsComeFromOptions)
{
  // The two limits are set apart on purpose: level 2 is enabled for messages but not for the log,
  // so swapped options would fail.
  d_options.set(Option::VERBOSITY, uint64_t{2});
  d_options.set(Option::LOG_LEVEL, uint64_t{1});
  Env env(d_nm, d_options);
  EXPECT_TRUE(env.logger().is_msg_enabled(2));
  EXPECT_FALSE(env.logger().is_msg_enabled(3));
  EXPECT_TRUE(env.logger().is_log_enabled(1));
  EXPECT_FALSE(env.logger().is_log_enabled(2));
}

TEST_F(EnvTest, OptionsAreAFinalisedCopy)
{
  // Asking for unsat assumptions turns unsat cores on in the copy only, and the derived option
  // does not count as set by the user.
  d_options.set(Option::PRODUCE_UNSAT_ASSUMPTIONS, true);
  d_options.set(Option::SEED, uint64_t{42});
  Env env(d_nm, d_options);
  EXPECT_TRUE(env.options().get<bool>(Option::PRODUCE_UNSAT_CORES));
  EXPECT_FALSE(env.options().is_set_by_user(Option::PRODUCE_UNSAT_CORES));
  EXPECT_EQ(env.options().get<uint64_t>(Option::SEED), 42u);
  EXPECT_TRUE(env.options().is_set_by_user(Option::SEED));
  EXPECT_FALSE(d_options.get<bool>(Option::PRODUCE_UNSAT_CORES));
  // The caller's registry stays reusable for further environments.
  d_options.set(Option::PRODUCE_UNSAT_ASSUMPTIONS, false);
  Env other(d_nm, d_options);
  EXPECT_FALSE(other.options().get<bool>(Option::PRODUCE_UNSAT_CORES));
}

TEST_F(EnvTest, FinalisingHonoursUserMarksOfTheOriginal)
{
  // Turning PREPROCESS off also clears PP_FLATTEN_AND, which was left at its default, but not
  // PP_EMBEDDED, which the user set explicitly.
  d_options.set(Option::PREPROCESS, false);
  d_options.set(Option::PP_EMBEDDED, true);
  Env env(d_nm, d_options);
  EXPECT_TRUE(env.options().get<bool>(Option::PP_EMBEDDED));
  EXPECT_FALSE(env.options().get<bool>(Option::PP_FLATTEN_AND));
  EXPECT_TRUE(d_options.get<bool>(Option::PP_FLATTEN_AND));
}

TEST_F(EnvTest, RewriterLevelComesFromOptions)
{
  for (uint64_t level : {0, 1, 2})
  {
    d_options.set(Option::REWRITE_LEVEL, level);
    Env env(d_nm, d_options);
    EXPECT_EQ(env.rewriter().level(), level);
  }
}

TEST_F(EnvTest, RewriterRegistersItsStatistics)
{
  Env env(d_nm, d_options);
  auto stats = env.statistics().get();
  EXPECT_EQ(stats.at("rewriter::num_rewrites"), "0");
  EXPECT_EQ(stats.at("rewriter::num_evals"), "0");
  // A second rewriter on the same environment puts its name into its statistics' keys, so two
  // entries per rewriter make four in all.
  Rewriter normalize(env, 3, "normalize");
  stats = env.statistics().get();
  EXPECT_EQ(stats.at("rewriter::(normalize)::num_rewrites"), "0");
  EXPECT_EQ(stats.size(), 4u);
}

TEST_F(EnvTest, TerminateAsksTheInstalledTerminator)
{
  Env env(d_nm, d_options);
  EXPECT_FALSE(env.terminate());
  FixedTerminator t;
  env.configure_terminator(&t);
  EXPECT_EQ(env.terminator(), &t);
  EXPECT_TRUE(env.terminate());
  EXPECT_TRUE(env.terminate());
  // The environment keeps the pointer, so a changed answer shows at the next call without
  // installing the terminator again.
  t.d_answer = false;
  EXPECT_FALSE(env.terminate());
  EXPECT_EQ(t.d_calls, 3);
  // Set back to true first, so that a terminator still being asked after its removal would show
  // both in the answer and in the count.
  t.d_answer = true;
  env.configure_terminator(nullptr);
  EXPECT_FALSE(env.terminate());
  EXPECT_EQ(t.d_calls, 3);
}

TEST_F(EnvTest, TerminatorFailurePassesThrough)
{
  Env env(d_nm, d_options);
  ThrowingTerminator t;
  env.configure_terminator(&t);
  EXPECT_THROW(env.terminate(), std::runtime_error);
}

}  // namespace
}  // namespace vorx
