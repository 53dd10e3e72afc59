/*
 * Streams each rounding mode and compares the text, then pins the numeric values of RNA and RTZ.
 */
#include "fp/rounding_mode.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorx {
namespace {

TEST(RoundingModeTest, Printing)
{
  const std::pair<RoundingMode, const char*> cases[] = {
      {RoundingMode::RNA, "RNA"}, {RoundingMode::RNE, "RNE"},
      {RoundingMode::RTN, "RTN"}, {RoundingMode::RTP, "RTP"},
      {RoundingMode::RTZ, "RTZ"}, {static_cast<RoundingMode>(5), ""}};
  for (const auto& [rm, text] : cases)
  {
    std::ostringstream out;
    // The bar proves that the stream still takes output after a value that prints nothing.
    out << rm << "|";
    EXPECT_EQ(out.str(), std::string(text) + "|");
  }
  EXPECT_EQ(static_cast<uint32_t>(RoundingMode::RNA), 0u);
  EXPECT_EQ(static_cast<uint32_t>(RoundingMode::RTZ), 4u);
}

}  // namespace
}  // namespace vorx
