/*
 * Checks a logger that keeps separate thresholds for log lines and messages, and whose line ends
 * when the object returned by log(), msg() or warn() is destroyed. The output tests capture
 * standard output and compare the exact text. Lines go through the shared std::cout, so the last
 * two tests check that format flags and the depth setting do not outlive a line.
 */
#include "util/logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "capture_stdout.h"
#include "util/stream_settings.h"

namespace vorx::util {
namespace {

using vorx::test::CaptureStdout;

TEST(LoggerTest, LevelsEnableUpToTheirValue)
{
  // The log threshold is 0 and the message threshold 2; a level is enabled when it does not exceed
  // its threshold.
  Logger quiet(0, 2, "");
  EXPECT_TRUE(quiet.is_log_enabled(0));
  EXPECT_FALSE(quiet.is_log_enabled(1));
  for (uint64_t level : {0, 1, 2}) EXPECT_TRUE(quiet.is_msg_enabled(level));
  EXPECT_FALSE(quiet.is_msg_enabled(3));

  quiet.set_verbosity_level(0);
  EXPECT_TRUE(quiet.is_msg_enabled(0));
  EXPECT_FALSE(quiet.is_msg_enabled(1));
}

TEST(LoggerTest, LineForms)
{
  Logger main(3, 3, "(main)");
  Logger bare(3, 3, "");
  struct Case
  {
    const char* what;
    std::function<void()> write;
    const char* expected;
  };
  // From level 1 on, the indent is two spaces per level above 1, so level 3 gets four; level 0
  // gets one space. A nonempty prefix adds a separating space of its own.
  const Case cases[] = {
      {"msg 0", [&] { main.msg(0) << "text"; }, "[vorx]  text\n"},
      {"msg 1", [&] { main.msg(1) << "text"; }, "[vorx] text\n"},
      {"msg 2", [&] { main.msg(2) << "text"; }, "[vorx]   text\n"},
      {"msg 3", [&] { main.msg(3) << "text"; }, "[vorx]     text\n"},
      {"warn", [&] { main.warn() << "model check failed"; },
       "[vorx] warning: model check failed\n"},
      {"log 1", [&] { main.log(1) << "text " << 42; }, "(main) text 42\n"},
      {"log 2", [&] { main.log(2) << "text"; }, "(main)   text\n"},
      {"bare log 0", [&] { bare.log(0) << "text"; }, " text\n"},
      {"bare log 1", [&] { bare.log(1) << "text"; }, "text\n"},
      {"bare log 3", [&] { bare.log(3) << "text"; }, "    text\n"},
      {"empty msg", [&] { main.msg(1); }, "[vorx] \n"},
      {"via stream", [&] { main.msg(1).stream() << "a" << 'b'; },
       "[vorx] ab\n"},
  };
  for (const Case& c : cases)
  {
    CaptureStdout out;
    c.write();
    EXPECT_EQ(out.take(), c.expected) << c.what;
  }
}

TEST(LoggerTest, WarningIgnoresVerbosity)
{
  Logger logger(0, 0, "(chkmodel)");
  CaptureStdout out;
  logger.warn() << "unsat core check failed";
  EXPECT_EQ(out.take(), "[vorx] warning: unsat core check failed\n");
}

TEST(LoggerTest, FormatFlagsDoNotLeak)
{
  Logger logger(1, 1, "");
  CaptureStdout out;
  logger.msg(1) << std::hex << std::showbase << 255;
  // This would print 0xff if hex and showbase survived the previous line.
  std::cout << 255 << std::endl;
  EXPECT_EQ(out.take(), "[vorx] 0xff\n255\n");
}

TEST(LoggerTest, TermsInsideLinePrintAtDepthOne)
{
  Logger logger(1, 1, "");
  const int idx = set_depth::s_stream_index_maximum_depth;
  CaptureStdout out;
  EXPECT_EQ(std::cout.iword(idx), 0);
  {
    // The named object keeps the line open until the closing brace, and the depth word is 1 for
    // that span.
    Logger::Line line = logger.log(1);
    EXPECT_EQ(std::cout.iword(idx), 1);
  }
  EXPECT_EQ(std::cout.iword(idx), 0);
}

}  // namespace
}  // namespace vorx::util
