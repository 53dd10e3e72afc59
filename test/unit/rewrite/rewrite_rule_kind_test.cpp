/*
 * Pins the printed names of the rewrite rule kinds to their numbers: a helper casts a number to
 * the enum and prints it, and the tests check chosen numbers, numbers past the end, and that no
 * name is empty or used twice.
 */
#include "rewrite/rewrite_rule_kind.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace vorx {
namespace {

std::string
printed(uint16_t number)
{
  std::ostringstream out;
  out << static_cast<RewriteRuleKind>(number);
  return out.str();
}

TEST(RewriteRuleKind, NamesAtFixedNumbers)
{
  const std::pair<uint16_t, const char*> cases[] = {
      {0, "AND_SPECIAL_CONST"},     {14, "AND_BV_LT"},
      {48, "NORMALIZE_COMM"},       {49, "DISTINCT_ELIM"},
      {61, "BV_ADD_SPECIAL_CONST"}, {141, "BV_DEC_ELIM"},
      {177, "BV_COMP_ELIM"},        {178, "BV_ADD_EVAL"},
      {227, "BV_ZERO_EXTEND_EVAL"}, {228, "FP_ABS_EVAL"},
      {267, "FP_EQUAL_ELIM"},       {272, "ARRAY_PROP_SELECT"},
      {273, "EXISTS_ELIM"},
  };
  for (const auto& [number, name] : cases)
  {
    EXPECT_EQ(printed(number), name) << number;
  }
}

TEST(RewriteRuleKind, OutOfRangePrintsNothing)
{
  // 273 is the last rule, so 274 is the first number past the end; 65535 is the largest uint16_t.
  EXPECT_EQ(printed(274), "");
  EXPECT_EQ(printed(65535), "");
}

TEST(RewriteRuleKind, NamesAreDistinctAndNonEmpty)
{
  std::set<std::string> names;
  for (uint16_t i = 0; i < s_num_rewrite_rule_kinds; ++i)
  {
    std::string name = printed(i);
    EXPECT_FALSE(name.empty()) << i;
    names.insert(name);
  }
  // The set drops repeats, so a shared name would make it smaller than 274.
  EXPECT_EQ(names.size(), 274u);
}

}  // namespace
}  // namespace vorx
