// The rule list of every node kind, written out here apart from the
// rewriter's dispatch table: the rules in the order they are tried, each with
// the levels it runs at.
#include <sstream>
#include <string>
#include <vector>

#include "rewrite_test_util.h"

namespace vorx::test {
namespace {

using node::Kind;

/** Levels: every level, from 1, from 2, level 1 only, level 3 only. */
enum class At
{
  ALL,
  FROM1,
  FROM2,
  AT1,
  AT3,
};

struct Listed
{
  At at;
  const char* rule;
};

struct Row
{
  Kind kind;
  std::vector<Listed> rules;
};

// clang-format off
const std::vector<Row> s_rows = {
    {Kind::DISTINCT, {{At::FROM1, "DISTINCT_CARD"}, {At::ALL, "DISTINCT_ELIM"}}},
    {Kind::EQUAL, {{At::FROM1, "EQUAL_EVAL"}, {At::FROM1, "EQUAL_SPECIAL_CONST"},
                   {At::FROM1, "EQUAL_CONST"}, {At::FROM1, "EQUAL_TRUE"},
                   {At::FROM1, "EQUAL_ITE"}, {At::FROM1, "EQUAL_FALSE"},
                   {At::FROM1, "EQUAL_INV"}, {At::FROM1, "EQUAL_CONST_BV_ADD"},
                   {At::FROM1, "EQUAL_CONST_BV_MUL"}, {At::FROM1, "EQUAL_CONST_BV_NOT"},
                   {At::FROM2, "EQUAL_BV_ADD"}, {At::FROM2, "EQUAL_BV_ADD_ADD"},
                   {At::FROM2, "EQUAL_BV_SUB"}, {At::FROM2, "EQUAL_EQUAL_CONST_BV1"},
                   {At::FROM2, "EQUAL_ITE_SAME"}, {At::FROM2, "EQUAL_ITE_INVERTED"},
                   {At::FROM2, "EQUAL_ITE_DIS_BV1"}, {At::FROM2, "EQUAL_ITE_LIFT_COND"},
                   {At::FROM2, "EQUAL_BV_UDIV1"}}},
    {Kind::ITE, {{At::FROM1, "ITE_EVAL"}, {At::FROM1, "ITE_SAME"},
                 {At::FROM1, "ITE_THEN_ITE1"}, {At::FROM1, "ITE_THEN_ITE2"},
                 {At::FROM1, "ITE_THEN_ITE3"}, {At::FROM1, "ITE_ELSE_ITE1"},
                 {At::FROM1, "ITE_ELSE_ITE2"}, {At::FROM1, "ITE_ELSE_ITE3"},
                 {At::FROM1, "ITE_BOOL"}, {At::FROM2, "ITE_BV_CONCAT"},
                 {At::FROM2, "ITE_BV_OP"}}},
    {Kind::AND, {{At::FROM1, "AND_EVAL"}, {At::FROM1, "AND_SPECIAL_CONST"},
                 {At::FROM1, "AND_CONST"}, {At::FROM1, "AND_IDEM1"},
                 {At::FROM1, "AND_IDEM2"}, {At::FROM1, "AND_IDEM3"},
                 {At::FROM1, "AND_CONTRA1"}, {At::FROM1, "AND_CONTRA2"},
                 {At::FROM1, "AND_CONTRA3"}, {At::FROM1, "AND_RESOL1"},
                 {At::FROM1, "AND_SUBSUM1"}, {At::FROM1, "AND_SUBSUM2"},
                 {At::FROM1, "AND_NOT_AND1"}, {At::FROM1, "AND_NOT_AND2"},
                 {At::FROM1, "AND_BV_LT_FALSE"}, {At::FROM1, "AND_BV_LT"}}},
    {Kind::IMPLIES, {{At::ALL, "IMPLIES_ELIM"}}},
    {Kind::NOT, {{At::FROM1, "NOT_EVAL"}, {At::FROM1, "NOT_NOT"},
                 {At::FROM1, "NOT_XOR"}, {At::FROM1, "NOT_EQUAL_BV1_BOOL"}}},
    {Kind::OR, {{At::ALL, "OR_ELIM"}}},
    {Kind::XOR, {{At::ALL, "XOR_ELIM"}}},
    {Kind::FP_ABS, {{At::FROM1, "FP_ABS_EVAL"}, {At::FROM1, "FP_ABS_ABS_NEG"}}},
    {Kind::FP_ADD, {{At::FROM1, "FP_ADD_EVAL"}}},
    {Kind::FP_DIV, {{At::FROM1, "FP_DIV_EVAL"}}},
    {Kind::FP_EQUAL, {{At::ALL, "FP_EQUAL_ELIM"}}},
    {Kind::FP_FMA, {{At::FROM1, "FP_FMA_EVAL"}}},
    {Kind::FP_FP, {{At::ALL, "FP_FP_ELIM"}}},
    {Kind::FP_GEQ, {{At::ALL, "FP_GEQ_ELIM"}}},
    {Kind::FP_GT, {{At::ALL, "FP_GT_ELIM"}}},
    {Kind::FP_IS_INF, {{At::FROM1, "FP_IS_INF_EVAL"}, {At::FROM1, "FP_IS_INF_ABS_NEG"}}},
    {Kind::FP_IS_NAN, {{At::FROM1, "FP_IS_NAN_EVAL"}, {At::FROM1, "FP_IS_NAN_ABS_NEG"}}},
    {Kind::FP_IS_NEG, {{At::FROM1, "FP_IS_NEG_EVAL"}}},
    {Kind::FP_IS_NORMAL, {{At::FROM1, "FP_IS_NORM_EVAL"}, {At::FROM1, "FP_IS_NORM_ABS_NEG"}}},
    {Kind::FP_IS_POS, {{At::FROM1, "FP_IS_POS_EVAL"}}},
    {Kind::FP_IS_SUBNORMAL, {{At::FROM1, "FP_IS_SUBNORM_EVAL"},
                             {At::FROM1, "FP_IS_SUBNORM_ABS_NEG"}}},
    {Kind::FP_IS_ZERO, {{At::FROM1, "FP_IS_ZERO_EVAL"}, {At::FROM1, "FP_IS_ZERO_ABS_NEG"}}},
    {Kind::FP_LEQ, {{At::FROM1, "FP_LEQ_EVAL"}, {At::FROM1, "FP_LEQ_EQ"}}},
    {Kind::FP_LT, {{At::FROM1, "FP_LT_EVAL"}, {At::FROM1, "FP_LT_EQ"}}},
    {Kind::FP_MAX, {{At::FROM1, "FP_MAX_EQ"}}},
    {Kind::FP_MIN, {{At::FROM1, "FP_MIN_EQ"}}},
    {Kind::FP_MUL, {{At::FROM1, "FP_MUL_EVAL"}}},
    {Kind::FP_NEG, {{At::FROM1, "FP_NEG_EVAL"}, {At::FROM1, "FP_NEG_NEG"}}},
    {Kind::FP_REM, {{At::FROM1, "FP_REM_EVAL"}, {At::FROM1, "FP_REM_SAME_DIV"},
                    {At::FROM1, "FP_REM_ABS_NEG"}, {At::FROM1, "FP_REM_NEG"}}},
    {Kind::FP_RTI, {{At::FROM1, "FP_RTI_EVAL"}}},
    {Kind::FP_SQRT, {{At::FROM1, "FP_SQRT_EVAL"}}},
    {Kind::FP_SUB, {{At::ALL, "FP_SUB_ELIM"}}},
    {Kind::FP_TO_FP_FROM_BV, {{At::FROM1, "FP_TO_FP_FROM_BV_EVAL"}}},
    {Kind::FP_TO_FP_FROM_FP, {{At::FROM1, "FP_TO_FP_FROM_FP_EVAL"}}},
    {Kind::FP_TO_FP_FROM_SBV, {{At::FROM1, "FP_TO_FP_FROM_SBV_EVAL"},
                               {At::FROM1, "FP_TO_FP_FROM_SBV_BV1_ELIM"}}},
    {Kind::FP_TO_FP_FROM_UBV, {{At::FROM1, "FP_TO_FP_FROM_UBV_EVAL"}}},
    {Kind::SELECT, {{At::FROM1, "ARRAY_PROP_SELECT"}}},
    {Kind::STORE, {}},
    {Kind::EXISTS, {{At::ALL, "EXISTS_ELIM"}}},
    {Kind::FORALL, {}},
    {Kind::APPLY, {}},
    {Kind::LAMBDA, {}},
};
// clang-format on

std::string
levels(uint8_t min, uint8_t max)
{
  if (min == 0 && max == 3) return "ALL";
  if (max == 3) return "FROM" + std::to_string(min);
  if (min == max) return "AT" + std::to_string(min);
  return std::to_string(min) + ".." + std::to_string(max);
}

std::string
levels(At at)
{
  switch (at)
  {
    case At::ALL: return "ALL";
    case At::FROM1: return "FROM1";
    case At::FROM2: return "FROM2";
    case At::AT1: return "AT1";
    case At::AT3: return "AT3";
  }
  return "";
}

/** "LEVELS RULE, ..." of the rewriter's list and of a row. */
std::string
printed(std::span<const rewrite::RuleEntry> list)
{
  std::ostringstream out;
  for (const rewrite::RuleEntry& e : list)
  {
    out << levels(e.min_level, e.max_level) << " " << e.kind << ", ";
  }
  return out.str();
}

std::string
printed(const std::vector<Listed>& list)
{
  std::string res;
  for (const Listed& l : list) res += levels(l.at) + " " + l.rule + ", ";
  return res;
}

TEST(RuleDispatch, EveryListedKindTriesItsRulesInOrderAtTheirLevels)
{
  for (const Row& row : s_rows)
  {
    EXPECT_EQ(printed(RewriterTestAccess::rules(row.kind)), printed(row.rules))
        << row.kind;
  }
}

}  // namespace
}  // namespace vorx::test
