#include "node/kind.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace vorx::node {
namespace {

std::string
to_string(Kind kind)
{
  std::ostringstream out;
  out << kind;
  return out.str();
}

TEST(KindTest, TableShape)
{
  EXPECT_EQ(s_info.size, 100u);
  EXPECT_EQ(static_cast<int>(Kind::BV_ADD), 12);
  EXPECT_EQ(static_cast<int>(Kind::BV_ZERO_EXTEND), 61);
  EXPECT_EQ(static_cast<int>(Kind::FP_ABS), 62);
  EXPECT_EQ(static_cast<int>(Kind::FP_TO_UBV), 92);
  EXPECT_EQ(static_cast<int>(Kind::LAMBDA), 99);
  std::set<std::string> names;
  for (const KindInfo& info : s_info.rows) names.insert(info.enum_name);
  EXPECT_EQ(names.size(), 100u);
}

TEST(KindTest, BitVectorAndFloatingPointGroupsAreSorted)
{
  for (int k = 13; k <= 61; ++k)
  {
    EXPECT_LT(std::string(s_info.rows[k - 1].enum_name),
              std::string(s_info.rows[k].enum_name));
  }
  for (int k = 63; k <= 92; ++k)
  {
    EXPECT_LT(std::string(s_info.rows[k - 1].enum_name),
              std::string(s_info.rows[k].enum_name));
  }
}

TEST(KindTest, Attributes)
{
  EXPECT_EQ(s_info[Kind::BV_CONCAT].attribute, KindAttribute::LEFT_ASSOC);
  EXPECT_FALSE(s_info[Kind::BV_CONCAT].commutative);
  for (Kind k : {Kind::BV_NAND, Kind::BV_NOR, Kind::BV_XNOR})
  {
    EXPECT_EQ(s_info[k].attribute, KindAttribute::NONE);
    EXPECT_TRUE(s_info[k].commutative);
  }
  EXPECT_EQ(s_info[Kind::IMPLIES].attribute, KindAttribute::RIGHT_ASSOC);
  for (Kind k : {Kind::FP_EQUAL, Kind::FP_GEQ, Kind::FP_GT, Kind::FP_LEQ, Kind::FP_LT})
  {
    EXPECT_EQ(s_info[k].attribute, KindAttribute::CHAINABLE);
    EXPECT_FALSE(s_info[k].commutative);
  }
  int pairwise = 0, nary = 0;
  for (const KindInfo& info : s_info.rows)
  {
    pairwise += info.attribute == KindAttribute::PAIRWISE;
    nary += info.is_nary();
  }
  EXPECT_EQ(pairwise, 1);
  EXPECT_EQ(nary, 2);
  EXPECT_TRUE(s_info[Kind::APPLY].is_nary());
  EXPECT_TRUE(s_info[Kind::DISTINCT].is_nary());
  EXPECT_EQ(s_info[Kind::AND].num_children, 2);
}

TEST(KindTest, Names)
{
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_BV].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_FP].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_SBV].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_UBV].smt2_name, "to_fp_unsigned");
  EXPECT_STREQ(s_info[Kind::BV_SHR].smt2_name, "bvlshr");
  for (Kind k : {Kind::CONSTANT, Kind::VALUE, Kind::VARIABLE, Kind::CONST_ARRAY,
                 Kind::APPLY, Kind::NULL_NODE})
  {
    EXPECT_STREQ(s_info[k].smt2_name, "");
  }
  EXPECT_EQ(to_string(Kind::BV_SHR), "BV_SHR");
  EXPECT_EQ(to_string(Kind::BV_EXTRACT), "BV_EXTRACT");
  EXPECT_EQ(to_string(static_cast<Kind>(200)), "");
}

TEST(KindTest, DerivedProperties)
{
  EXPECT_FALSE(s_info[Kind::VALUE].has_children());
  EXPECT_TRUE(s_info[Kind::BV_EXTRACT].is_indexed());
  EXPECT_EQ(s_info[Kind::BV_EXTRACT].num_indices, 2);
  EXPECT_FALSE(s_info[Kind::BV_ADD].is_indexed());
  EXPECT_EQ(s_info[Kind::FP_FMA].num_children, 4);
  EXPECT_EQ(s_info[Kind::FP_TO_SBV].num_indices, 1);
}

}  // namespace
}  // namespace vorx::node
