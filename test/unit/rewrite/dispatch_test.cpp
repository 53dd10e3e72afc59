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
  // Levels run from 0 to 3, and this is the one choice that includes level 0. In the table it
  // marks mainly the eliminations, which replace an operator at whatever level the rewriter runs.
  ALL,
  FROM1,
  // Covers levels 2 and 3, as FROM1 covers 1 to 3. AT1 and AT3 are single levels: an AT1 rule
  // stops at level 1, so it must not be written as FROM1.
  FROM2,
  AT1,
  AT3,
};

struct Listed
{
  At at;
  // Compared as text with the printed form of the rewriter's rule kind, so the spelling has to
  // match that form exactly, prefix included.
  const char* rule;
};

// One expected entry of the dispatch table. The position of a rule in the list is part of the
// expectation: moving a rule changes which one gets the first try on a node, even if the set of
// rules stays the same.
struct Row
{
  Kind kind;
  // An empty list is a real expectation, as for STORE or LAMBDA: the kind is known and has no
  // rules. It prints as an empty string, like an empty list from the rewriter.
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
    {Kind::NOT, {{At::FROM1, "NOT_EVAL"}, {At::FROM1, "NOT_NOT"}, {At::FROM1, "NOT_XOR"},
                 {At::FROM1, "NOT_EQUAL_BV1_BOOL"}}},
    {Kind::OR, {{At::ALL, "OR_ELIM"}}},
    {Kind::XOR, {{At::ALL, "XOR_ELIM"}}},
    {Kind::BV_ADD, {{At::FROM1, "BV_ADD_EVAL"}, {At::FROM1, "BV_ADD_SPECIAL_CONST"},
                    {At::FROM1, "BV_ADD_CONST"}, {At::FROM1, "BV_ADD_BV1"},
                    {At::FROM1, "BV_ADD_SAME"}, {At::FROM1, "BV_ADD_NOT"},
                    {At::FROM1, "BV_ADD_NEG"}, {At::FROM1, "BV_ADD_UREM"},
                    {At::FROM2, "BV_ADD_ITE1"}, {At::FROM2, "BV_ADD_ITE2"},
                    {At::FROM2, "BV_ADD_NEG_MUL"}, {At::AT3, "NORM_BV_ADD_MUL"},
                    {At::AT3, "NORM_BV_ADD_CONCAT"}}},
    {Kind::BV_AND, {{At::FROM1, "BV_AND_EVAL"}, {At::FROM1, "BV_AND_SPECIAL_CONST"},
                    {At::FROM1, "BV_AND_CONST"}, {At::FROM1, "BV_AND_IDEM1"},
                    {At::FROM1, "BV_AND_IDEM2"}, {At::FROM1, "BV_AND_IDEM3"},
                    {At::FROM1, "BV_AND_CONTRA1"}, {At::FROM1, "BV_AND_CONTRA2"},
                    {At::FROM1, "BV_AND_CONTRA3"}, {At::FROM1, "BV_AND_RESOL1"},
                    {At::FROM1, "BV_AND_SUBSUM1"}, {At::FROM1, "BV_AND_SUBSUM2"},
                    {At::FROM1, "BV_AND_NOT_AND1"}, {At::FROM1, "BV_AND_NOT_AND2"},
                    {At::FROM1, "BV_AND_CONCAT"}}},
    {Kind::BV_ASHR, {{At::FROM1, "BV_ASHR_EVAL"}, {At::FROM1, "BV_ASHR_SPECIAL_CONST"}}},
    {Kind::BV_COMP, {{At::ALL, "BV_COMP_ELIM"}}},
    {Kind::BV_CONCAT, {{At::FROM1, "BV_CONCAT_EVAL"}, {At::FROM1, "BV_CONCAT_CONST"},
                       {At::FROM1, "BV_CONCAT_EXTRACT"}, {At::FROM2, "BV_CONCAT_AND"},
                       {At::FROM2, "NORM_BV_CONCAT_BV_NOT"}}},
    {Kind::BV_DEC, {{At::ALL, "BV_DEC_ELIM"}}},
    {Kind::BV_EXTRACT, {{At::FROM1, "BV_EXTRACT_EVAL"}, {At::FROM1, "BV_EXTRACT_FULL"},
                        {At::FROM1, "BV_EXTRACT_EXTRACT"},
                        {At::AT1, "BV_EXTRACT_CONCAT_FULL_LHS"},
                        {At::AT1, "BV_EXTRACT_CONCAT_FULL_RHS"},
                        {At::FROM2, "BV_EXTRACT_CONCAT_LHS_RHS"},
                        {At::FROM2, "BV_EXTRACT_CONCAT"}, {At::FROM2, "BV_EXTRACT_AND"},
                        {At::FROM2, "BV_EXTRACT_ITE"}, {At::AT3, "BV_EXTRACT_ADD_MUL"}}},
    {Kind::BV_INC, {{At::ALL, "BV_INC_ELIM"}}},
    {Kind::BV_MUL, {{At::FROM1, "BV_MUL_EVAL"}, {At::FROM1, "BV_MUL_SPECIAL_CONST"},
                    {At::FROM1, "BV_MUL_CONST"}, {At::FROM1, "BV_MUL_BV1"},
                    {At::FROM2, "BV_MUL_CONST_ADD"}, {At::FROM2, "BV_MUL_ONES"},
                    {At::FROM2, "BV_MUL_NEG"}, {At::FROM2, "BV_MUL_ITE"}}},
    {Kind::BV_NAND, {{At::ALL, "BV_NAND_ELIM"}}},
    {Kind::BV_NEG, {{At::ALL, "BV_NEG_ELIM"}}},
    {Kind::BV_NEGO, {{At::ALL, "BV_NEGO_ELIM"}}},
    {Kind::BV_NOR, {{At::ALL, "BV_NOR_ELIM"}}},
    {Kind::BV_NOT, {{At::FROM1, "BV_NOT_EVAL"}, {At::FROM1, "BV_NOT_BV_NOT"},
                    {At::FROM2, "BV_NOT_BV_NEG"}, {At::AT3, "NORM_BV_NOT_OR_SHL"}}},
    {Kind::BV_OR, {{At::ALL, "BV_OR_ELIM"}}},
    {Kind::BV_REDAND, {{At::ALL, "BV_REDAND_ELIM"}}},
    {Kind::BV_REDOR, {{At::ALL, "BV_REDOR_ELIM"}}},
    {Kind::BV_REDXOR, {{At::ALL, "BV_REDXOR_ELIM"}}},
    {Kind::BV_REPEAT, {{At::ALL, "BV_REPEAT_ELIM"}}},
    {Kind::BV_ROL, {{At::ALL, "BV_ROL_ELIM"}}},
    {Kind::BV_ROLI, {{At::ALL, "BV_ROLI_ELIM"}}},
    {Kind::BV_ROR, {{At::ALL, "BV_ROR_ELIM"}}},
    {Kind::BV_RORI, {{At::ALL, "BV_RORI_ELIM"}}},
    {Kind::BV_SADDO, {{At::ALL, "BV_SADDO_ELIM"}}},
    {Kind::BV_SDIV, {{At::ALL, "BV_SDIV_ELIM"}}},
    {Kind::BV_SDIVO, {{At::ALL, "BV_SDIVO_ELIM"}}},
    {Kind::BV_SGE, {{At::ALL, "BV_SGE_ELIM"}}},
    {Kind::BV_SGT, {{At::ALL, "BV_SGT_ELIM"}}},
    {Kind::BV_SHL, {{At::FROM1, "BV_SHL_EVAL"}, {At::FROM1, "BV_SHL_SPECIAL_CONST"},
                    {At::FROM1, "BV_SHL_CONST"}, {At::AT3, "NORM_BV_SHL_NEG"}}},
    {Kind::BV_SHR, {{At::FROM1, "BV_SHR_EVAL"}, {At::FROM1, "BV_SHR_SPECIAL_CONST"},
                    {At::FROM1, "BV_SHR_CONST"}, {At::FROM1, "BV_SHR_SAME"},
                    {At::FROM1, "BV_SHR_NOT"}}},
    {Kind::BV_SIGN_EXTEND, {{At::ALL, "BV_SIGN_EXTEND_ELIM"}}},
    {Kind::BV_SLE, {{At::ALL, "BV_SLE_ELIM"}}},
    {Kind::BV_SLT, {{At::FROM1, "BV_SLT_EVAL"}, {At::FROM1, "BV_SLT_SPECIAL_CONST"},
                    {At::FROM1, "BV_SLT_SAME"}, {At::FROM1, "BV_SLT_BV1"},
                    {At::FROM1, "BV_SLT_ITE"}, {At::FROM2, "BV_SLT_CONCAT"},
                    {At::FROM2, "BV_SLT_BV_UDIV1"}}},
    {Kind::BV_SMOD, {{At::ALL, "BV_SMOD_ELIM"}}},
    {Kind::BV_SMULO, {{At::ALL, "BV_SMULO_ELIM"}}},
    {Kind::BV_SREM, {{At::ALL, "BV_SREM_ELIM"}}},
    {Kind::BV_SSUBO, {{At::ALL, "BV_SSUBO_ELIM"}}},
    {Kind::BV_SUB, {{At::ALL, "BV_SUB_ELIM"}}},
    {Kind::BV_UADDO, {{At::ALL, "BV_UADDO_ELIM"}}},
    {Kind::BV_UDIV, {{At::FROM1, "BV_UDIV_EVAL"}, {At::FROM1, "BV_UDIV_SPECIAL_CONST"},
                     {At::FROM1, "BV_UDIV_BV1"}, {At::FROM1, "BV_UDIV_SAME"},
                     {At::FROM1, "BV_UDIV_POW2"}, {At::FROM2, "BV_UDIV_ITE"}}},
    {Kind::BV_UGE, {{At::ALL, "BV_UGE_ELIM"}}},
    {Kind::BV_UGT, {{At::ALL, "BV_UGT_ELIM"}}},
    {Kind::BV_ULE, {{At::ALL, "BV_ULE_ELIM"}}},
    {Kind::BV_ULT, {{At::FROM1, "BV_ULT_EVAL"}, {At::FROM1, "BV_ULT_SPECIAL_CONST"},
                    {At::FROM1, "BV_ULT_SAME"}, {At::FROM1, "BV_ULT_BV1"},
                    {At::FROM1, "BV_ULT_ITE"}, {At::FROM2, "BV_ULT_CONCAT"}}},
    {Kind::BV_UMULO, {{At::ALL, "BV_UMULO_ELIM"}}},
    {Kind::BV_UREM, {{At::FROM1, "BV_UREM_EVAL"}, {At::FROM1, "BV_UREM_SPECIAL_CONST"},
                     {At::FROM1, "BV_UREM_SAME"}, {At::FROM1, "BV_UREM_BV1"}}},
    {Kind::BV_USUBO, {{At::ALL, "BV_USUBO_ELIM"}}},
    {Kind::BV_XNOR, {{At::ALL, "BV_XNOR_ELIM"}}},
    {Kind::BV_XOR, {{At::FROM1, "BV_XOR_EVAL"}, {At::FROM1, "BV_XOR_SAME"},
                    {At::FROM1, "BV_XOR_SPECIAL_CONST"}}},
    {Kind::BV_ZERO_EXTEND, {{At::ALL, "BV_ZERO_EXTEND_ELIM"}}},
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
    {Kind::FP_IS_NORMAL, {{At::FROM1, "FP_IS_NORM_EVAL"},
                          {At::FROM1, "FP_IS_NORM_ABS_NEG"}}},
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
  // The tests go from the most specific range to the least. The full range is taken out first,
  // since the test for an upper end of 3 would otherwise print it as FROM0.
  if (min == 0 && max == 3) return "ALL";
  // This has to come before the FROM case: the range 3 to 3 also ends at 3 and would print as
  // FROM3, which no At value prints. to_string turns the uint8_t into digits, where streaming it
  // directly would write a character.
  if (min == max) return "AT" + std::to_string(min);
  if (max == 3) return "FROM" + std::to_string(min);
  // A range such as 1 to 2 prints as 1..2. No At value has that form, so an entry with such levels
  // makes the comparison fail and shows the range that caused it.
  return std::to_string(min) + ".." + std::to_string(max);
}

std::string
levels(At at)
{
  // These strings must stay equal to what the overload on two bounds prints for the same range;
  // the comparison of the lists goes through both. Without a default case, compilers that check
  // enum switches can report an added enumerator that has no string here.
  switch (at)
  {
    case At::ALL: return "ALL";
    case At::FROM1: return "FROM1";
    case At::FROM2: return "FROM2";
    case At::AT1: return "AT1";
    case At::AT3: return "AT3";
  }
  // Reached just for a value outside the enumerators. Without it control could run off the end of
  // a function that returns a string, which is undefined behaviour.
  return "";
}

/** "LEVELS RULE, ..." of the rewriter's list and of a row. */
std::string
printed(std::span<const rewrite::RuleEntry> list)
{
  std::ostringstream out;
  for (const rewrite::RuleEntry& e : list)
  {
    // Each entry ends in a comma and a space, the last one too. The other overload does the same,
    // so the two strings can be compared without trimming.
    out << levels(e.min_level, e.max_level) << " " << e.kind << ", ";
  }
  return out.str();
}

std::string
printed(const std::vector<Listed>& list)
{
  std::string res;
  // Mirrors the format of the overload above piece by piece; a change to a separator in one has to
  // be made in the other. levels returns a std::string, so the chain of + joins strings and does
  // not add pointers.
  for (const Listed& l : list) res += levels(l.at) + " " + l.rule + ", ";
  return res;
}

TEST(RuleDispatch, EveryListedKindTriesItsRulesInOrderAtTheirLevels)
{
  // The loop below checks just the rows that are present, so a lost row for a kind without rules,
  // or a row entered twice, would go unnoticed there. The count catches both and has to be raised
  // when a kind is added to the table.
  ASSERT_EQ(s_rows.size(), 93u);
  for (const Row& row : s_rows)
  {
    // One string comparison covers a missing rule, an extra one, a changed order and a changed
    // level, and a failure prints both lists. BV_NOT, for instance, should give FROM1 BV_NOT_EVAL,
    // FROM1 BV_NOT_BV_NOT, FROM2 BV_NOT_BV_NEG, AT3 NORM_BV_NOT_OR_SHL, with the closing comma.
    EXPECT_EQ(printed(RewriterTestAccess::rules(row.kind)), printed(row.rules))
        << row.kind;
  }
}

// The other direction of the check above: a kind that gains rules in the rewriter but has no row
// here fails in this test, while the loop over the rows would never ask about it.
TEST(RuleDispatch, KindsWithoutARowHaveNoRules)
{
  for (size_t k = 0; k < node::s_info.rows.size(); ++k)
  {
    // Takes each index of the node kind information as a Kind value, so the walk relies on that
    // table being laid out by the numeric value of the kinds.
    const Kind kind = static_cast<Kind>(k);
    bool listed = false;
    // Comparison binds tighter than |=, so the flag gathers whether some row has this kind. A
    // linear scan is enough for a table of this size.
    for (const Row& row : s_rows) listed |= row.kind == kind;
    if (!listed)
    {
      // Kinds with a row are skipped, since their lists, empty ones included, were compared in the
      // first test. The kind is streamed so that a failure names it.
      EXPECT_TRUE(RewriterTestAccess::rules(kind).empty()) << kind;
    }
  }
}

}  // namespace
}  // namespace vorx::test
