/*
 * Checks that the conversions between the public enums and their internal counterparts are checked
 * mappings and not plain casts. Each test walks public values by number, sends them through
 * to_internal and back through to_public, and compares single values with fixed internal numbers.
 * Values without a partner on the other side must raise std::out_of_range. Because the numbers are
 * spelled out here, reordering an enum on either side makes these tests fail.
 */
#include "api/cpp/enum_conversion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "option/options.h"

namespace vorlanix::test {

using detail::to_internal;
using detail::to_public;

TEST(EnumConversion, KindsRoundTripAndKeepTheirNames)
{
  for (uint32_t k = 0; k < 100; ++k)
  {
    Kind kind = static_cast<Kind>(k);
    // IFF is the one public kind below 100 with no internal partner, so it has to throw and cannot
    // take part in the round trip.
    if (kind == Kind::IFF)
    {
      EXPECT_THROW(to_internal(kind), std::out_of_range);
      continue;
    }
    vorx::node::Kind internal = to_internal(kind);
    EXPECT_EQ(to_public(internal), kind);
    // The internal kind's stream output must equal the public name, so a renamed kind has to
    // change on both sides.
    std::stringstream name;
    name << internal;
    EXPECT_EQ(name.str(), std::to_string(kind));
  }
  EXPECT_THROW(to_public(vorx::node::Kind::NULL_NODE), std::out_of_range);
  EXPECT_THROW(to_internal(static_cast<Kind>(100)), std::out_of_range);
}

TEST(EnumConversion, KindNumbers)
{
  // Spot checks where public and internal orders differ.
  const std::pair<Kind, uint32_t> cases[] = {
      {Kind::CONSTANT, 1},   {Kind::CONST_ARRAY, 93}, {Kind::AND, 7},
      {Kind::ITE, 6},        {Kind::BV_INC, 19},      {Kind::BV_SDIVO, 37},
      {Kind::BV_SDIV, 36},   {Kind::BV_EXTRACT, 18},  {Kind::FP_ABS, 62},
      {Kind::FP_TO_UBV, 92}, {Kind::LAMBDA, 99},      {Kind::BV_SHR, 41}};
  for (const auto& [kind, internal] : cases)
  {
    EXPECT_EQ(static_cast<uint32_t>(to_internal(kind)), internal)
        << std::to_string(kind);
  }
}

TEST(EnumConversion, RoundingModesAndResults)
{
  EXPECT_EQ(to_internal(RoundingMode::RNE), vorx::RoundingMode::RNE);
  // The two enums order rounding modes differently: internally RNA is 0 and RNE is 1.
  EXPECT_EQ(static_cast<int>(to_internal(RoundingMode::RNE)), 1);
  EXPECT_EQ(static_cast<int>(to_internal(RoundingMode::RNA)), 0);
  for (uint32_t i = 0; i < 5; ++i)
  {
    auto rm = static_cast<RoundingMode>(i);
    EXPECT_EQ(to_public(to_internal(rm)), rm);
  }
  EXPECT_EQ(to_public(vorx::Result::SAT), Result::SAT);
  EXPECT_EQ(to_public(vorx::Result::UNSAT), Result::UNSAT);
  EXPECT_EQ(to_public(vorx::Result::UNKNOWN), Result::UNKNOWN);
  EXPECT_THROW(to_internal(static_cast<Result>(1)), std::out_of_range);
}

TEST(EnumConversion, OptionNumbers)
{
  // The internal number of each public option 0 to 54.
  const uint32_t internal[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                               11, 12, 18, 19, 13, 14, 20, 15, 17, 16, 21,
                               22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                               33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                               44, 45, 46, 49, 50, 48, 51, 52, 53, 54, 55};
  vorx::option::Options registry;
  // Index 13 must give 18 and index 15 must give 13. No entry holds 47, which is why converting 47
  // back throws below.
  for (uint32_t i = 0; i < 55; ++i)
  {
    auto opt = static_cast<Option>(i);
    EXPECT_EQ(static_cast<uint32_t>(to_internal(opt)), internal[i]) << i;
    EXPECT_EQ(to_public(to_internal(opt)), opt) << i;
  }
  EXPECT_STREQ(registry.lng(to_internal(Option::PROP_NPROPS)), "prop-nprops");
  EXPECT_STREQ(registry.lng(to_internal(Option::PP_VARIABLE_SUBST_NORM_EQ)),
               "pp-variable-subst-norm-eq");
  EXPECT_THROW(to_public(static_cast<vorx::option::Option>(47)),
               std::out_of_range);
  EXPECT_THROW(to_internal(static_cast<Option>(55)), std::out_of_range);
}

}  // namespace vorlanix::test
