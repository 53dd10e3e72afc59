/*
 * Checks a registry that hands out references to named counters, timers and histograms and turns
 * them into text on request. Callers update a statistic through its reference, and get() or
 * print() reads the current values later, so references must stay valid while the registry grows.
 * Timers are also tested on their own, both with start() and stop() and through the scoped Timer.
 * Histograms are filled with an enumeration that has a gap and with plain integers.
 */
#include "util/statistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <variant>

#include "capture_stdout.h"

namespace vorx::util {
namespace {

using Texts = std::map<std::string, std::string>;

// The values 0 to 7 are dense and FAR lies at 100, so counting FAR forces a histogram to grow past
// a wide gap.
enum class Colour
{
  RED,
  GREEN,
  BLUE,
  C3,
  C4,
  C5,
  C6,
  VIOLET,
  FAR = 100,
};

// The histogram tests expect these texts as the last part of the bucket names.
std::ostream&
operator<<(std::ostream& out, Colour c)
{
  switch (c)
  {
    case Colour::RED: return out << "RED";
    case Colour::GREEN: return out << "GREEN";
    case Colour::BLUE: return out << "BLUE";
    case Colour::C3: return out << "C3";
    case Colour::C4: return out << "C4";
    case Colour::C5: return out << "C5";
    case Colour::C6: return out << "C6";
    case Colour::VIOLET: return out << "VIOLET";
    case Colour::FAR: return out << "FAR";
  }
  return out;
}

TEST(StatisticsTest, EmptyRegistryListsNothing)
{
  Statistics stats;
  EXPECT_TRUE(stats.get().empty());
}

TEST(StatisticsTest, CountersAndRegistration)
{
  Statistics stats;
  uint64_t& count = stats.register_statistic<uint64_t>("solver::num_checks");
  count = 4;
  // Registering a known name with the same type returns the existing entry and keeps its value of
  // 4.
  uint64_t& again = stats.register_statistic<uint64_t>("solver::num_checks");
  EXPECT_EQ(&count, &again);
  ++again;
  // Many later insertions must not move the first entry.
  for (int i = 0; i < 100; ++i)
  {
    stats.register_statistic<uint64_t>(
        std::string("x").append(std::to_string(i)));
  }
  ++count;
  // 4, raised once through each reference, gives 6.
  EXPECT_EQ(stats.get().at("solver::num_checks"), "6");
  EXPECT_EQ(stats.get().size(), 101u);

  // Asking for a known name with another type throws and leaves the entry as it was.
  EXPECT_THROW(stats.register_statistic<TimerStatistic>("solver::num_checks"),
               std::bad_variant_access);
  EXPECT_THROW(
      stats.register_statistic<HistogramStatistic>("solver::num_checks"),
      std::bad_variant_access);
  EXPECT_EQ(stats.get().at("solver::num_checks"), "6");
}

TEST(StatisticsTest, TimerTexts)
{
  Statistics stats;
  stats.register_statistic<TimerStatistic>("sat::time_never");
  TimerStatistic& timer =
      stats.register_statistic<TimerStatistic>("sat::time_solve");

  // The outer span starts before the timer and ends after it, which makes it an upper bound
  // however long the sleep takes.
  auto outer_start = std::chrono::steady_clock::now();
  timer.start();
  // At least 1.9 ms in whole milliseconds gives 1 or more.
  std::this_thread::sleep_for(std::chrono::microseconds(1900));
  timer.stop();
  auto outer = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - outer_start)
                   .count();

  // Truncated, so never more than the enclosing span in whole milliseconds.
  EXPECT_GE(timer.elapsed(), 1u);
  EXPECT_LE(timer.elapsed(), static_cast<uint64_t>(outer));
  Texts texts = stats.get();
  EXPECT_EQ(texts.at("sat::time_solve"),
            std::to_string(timer.elapsed()) + "ms");
  EXPECT_EQ(texts.at("sat::time_never"), "0ms");
}

TEST(StatisticsTest, TimerAccumulatesAndCountsOpenSpan)
{
  TimerStatistic timer;
  EXPECT_FALSE(timer.running());
  EXPECT_EQ(timer.elapsed(), 0u);
  timer.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_TRUE(timer.running());
  // The timer has not been stopped: elapsed() includes the span still open.
  EXPECT_GE(timer.elapsed(), 3u);
  timer.stop();
  uint64_t first = timer.elapsed();
  timer.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  timer.stop();
  // The second span adds to the first; the bound leaves 1 ms of slack below the sleep of 3 ms.
  EXPECT_GE(timer.elapsed(), first + 2);
}

TEST(StatisticsTest, ScopeTimersNestByRunningState)
{
  TimerStatistic stat;
  {
    Timer outer(stat);
    EXPECT_TRUE(stat.running());
    {
      Timer inner(stat);
      EXPECT_TRUE(stat.running());
    }
    // The inner timer ends the measurement.
    EXPECT_FALSE(stat.running());
  }
  EXPECT_FALSE(stat.running());

  stat.start();
  {
    // The scoped timer stops the statistic at its end even though start() was called outside it.
    Timer scoped(stat);
  }
  EXPECT_FALSE(stat.running());
}

TEST(StatisticsTest, HistogramBuckets)
{
  Statistics stats;
  HistogramStatistic& hist =
      stats.register_statistic<HistogramStatistic>("rewriter::rules");
  hist << Colour::VIOLET << Colour::VIOLET;
  EXPECT_EQ(stats.get(), (Texts{{"rewriter::rules::VIOLET", "2"}}));

  hist << Colour::RED << Colour::FAR;
  // Buckets are indexed by the enumerator's value, so FAR at 100 needs 101 of them.
  EXPECT_EQ(hist.counts().size(), 101u);
  EXPECT_EQ(hist.names().size(), 101u);
  // Index 1 is GREEN, which was not counted: a name is filled in when its value is first counted,
  // and empty buckets are not listed.
  EXPECT_EQ(hist.names()[1], "");
  EXPECT_EQ(stats.get(), (Texts{{"rewriter::rules::FAR", "1"},
                                {"rewriter::rules::RED", "1"},
                                {"rewriter::rules::VIOLET", "2"}}));

  HistogramStatistic& sizes =
      stats.register_statistic<HistogramStatistic>("aig::sizes");
  stats.register_statistic<HistogramStatistic>("empty");
  sizes << uint64_t{42} << uint64_t{3} << uint64_t{42};
  Texts texts = stats.get();
  EXPECT_EQ(texts.at("aig::sizes::42"), "2");
  EXPECT_EQ(texts.at("aig::sizes::3"), "1");
  // Three buckets of rewriter::rules and two of aig::sizes; the empty histogram adds no entry.
  EXPECT_EQ(texts.size(), 5u);
}

TEST(StatisticsTest, FirstTextOfADuplicateKeyStays)
{
  Statistics stats;
  // The BLUE bucket of "a" gets the same key as the counter "a::BLUE". The histogram's text comes
  // first and stays, so the 7 does not show.
  stats.register_statistic<HistogramStatistic>("a") << Colour::BLUE;
  stats.register_statistic<uint64_t>("a::BLUE") = 7;
  EXPECT_EQ(stats.get(), (Texts{{"a::BLUE", "1"}}));
}

TEST(StatisticsTest, PrintInNameOrder)
{
  Statistics stats;
  stats.register_statistic<uint64_t>("b::count") = 3;
  stats.register_statistic<uint64_t>("B::count") = 1;
  stats.register_statistic<TimerStatistic>("c::time");
  stats.register_statistic<HistogramStatistic>("a::kinds")
      << Colour::GREEN << Colour::RED << Colour::GREEN;
  vorx::test::CaptureStdout out;
  stats.print();
  // Names sort by character code, so "B" comes before "a". Buckets within a histogram follow their
  // values instead: RED (0) precedes GREEN (1), although GREEN sorts first as text.
  EXPECT_EQ(out.take(),
            "B::count: 1\n"
            "a::kinds::RED: 1\n"
            "a::kinds::GREEN: 2\n"
            "b::count: 3\n"
            "c::time: 0ms\n");
}

}  // namespace
}  // namespace vorx::util
