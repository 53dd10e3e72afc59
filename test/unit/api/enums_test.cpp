/*
 * Pins the numbers behind Kind, RoundingMode and Result and the names they print as, through
 * std::to_string and, for rounding modes, stream insertion too. Numbers that belong to no
 * enumerator must raise, which is checked with a table of calls and messages run through error_of.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "error_of.h"
#include "vorlanix/kind.h"
#include "vorlanix/result.h"
#include "vorlanix/rounding_mode.h"

namespace vorlanix::test {

TEST(Enums, KindNames)
{
  EXPECT_EQ(std::to_string(Kind::IFF), "IFF");
  EXPECT_EQ(std::to_string(Kind::BV_SHR), "BV_SHR");
  EXPECT_EQ(std::to_string(Kind::CONSTANT), "CONSTANT");
  EXPECT_EQ(std::to_string(Kind::FP_TO_UBV), "FP_TO_UBV");
  // The two neighbours are pinned by number as well as by name, so swapping them in the enum fails
  // here even if their names move along.
  EXPECT_EQ(static_cast<int>(Kind::BV_SDIVO), 39);
  EXPECT_EQ(static_cast<int>(Kind::BV_SDIV), 40);
  EXPECT_EQ(std::to_string(Kind::BV_SDIVO), "BV_SDIVO");
  EXPECT_EQ(std::to_string(Kind::BV_SDIV), "BV_SDIV");
  std::set<std::string> names;
  // The set drops duplicates: two kinds sharing a name would leave fewer than 100 entries.
  for (uint32_t k = 0; k < 100; ++k)
  {
    names.insert(std::to_string(static_cast<Kind>(k)));
  }
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(names.count(""), 0u);
}

TEST(Enums, RoundingModeNamesAndNumbers)
{
  EXPECT_EQ(static_cast<int>(RoundingMode::RNE), 0);
  EXPECT_EQ(static_cast<int>(RoundingMode::RNA), 1);
  const std::pair<RoundingMode, const char*> cases[] = {
      {RoundingMode::RNE, "RNE"},
      {RoundingMode::RNA, "RNA"},
      {RoundingMode::RTN, "RTN"},
      {RoundingMode::RTP, "RTP"},
      {RoundingMode::RTZ, "RTZ"}};
  for (const auto& [rm, name] : cases)
  {
    EXPECT_EQ(std::to_string(rm), name);
    std::stringstream ss;
    ss << rm;
    EXPECT_EQ(ss.str(), name);
  }
}

TEST(Enums, ResultNamesAndNumbers)
{
  // The values have gaps, which is why 1 can serve as an invalid result in the next test.
  EXPECT_EQ(static_cast<int>(Result::UNKNOWN), 0);
  EXPECT_EQ(static_cast<int>(Result::SAT), 10);
  EXPECT_EQ(static_cast<int>(Result::UNSAT), 20);
  EXPECT_EQ(std::to_string(Result::SAT), "sat");
  EXPECT_EQ(std::to_string(Result::UNSAT), "unsat");
  EXPECT_EQ(std::to_string(Result::UNKNOWN), "unknown");
}

TEST(Enums, PrintingInvalidNumbersRaises)
{
  std::stringstream ss;
  const ErrorCase cases[] = {
      {"kind", [&] { ss << static_cast<Kind>(100); }, "invalid term kind"},
      {"kind str", [] { (void)std::to_string(static_cast<Kind>(100)); },
       "invalid term kind"},
      {"rm", [&] { ss << static_cast<RoundingMode>(5); },
       "invalid rounding mode"},
      {"rm str", [] { (void)std::to_string(static_cast<RoundingMode>(5)); },
       "invalid rounding mode"},
      {"result", [&] { ss << static_cast<Result>(1); }, "invalid result"},
      {"result str", [] { (void)std::to_string(static_cast<Result>(1)); },
       "invalid result"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  // The streaming cases all share `ss`, so an empty text shows that each refusal came before
  // anything was written.
  EXPECT_EQ(ss.str(), "");
}

}  // namespace vorlanix::test
