/*
 * Pins the s_info table, in which the numeric value of a Kind is its row index, and the properties
 * that each row derives. Fixed numbers mark where the groups of kinds begin and end, and later
 * tests reuse those borders to check sorting and theories. Classifications are compared with
 * hand-written sets over every row, so a missing flag and a surplus one both fail. Adding,
 * removing or moving a kind therefore means updating the numbers here along with the table.
 */
#include "node/kind.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "common/oracle.h"

namespace vorx::node {
namespace {

// Goes through the stream operator, so the name tests exercise what logging prints.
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
  // A set keeps one copy of equal names, so its size reaches 100 only if no two rows share a name.
  std::set<std::string> names;
  for (const KindInfo& info : s_info.rows) names.insert(info.enum_name);
  EXPECT_EQ(names.size(), 100u);
}

TEST(KindTest, BitVectorAndFloatingPointGroupsAreSorted)
{
  // Each row is compared with the one before it, so the loop starts one past the first bit-vector
  // kind, 12. Wrapping the names in std::string compares their text.
  for (int k = 13; k <= 61; ++k)
  {
    EXPECT_LT(std::string(s_info.rows[k - 1].enum_name),
              std::string(s_info.rows[k].enum_name));
  }
  // The same for floating point, whose first kind is 62. The step from 61 to 62 is left out, as
  // the order holds only within a group.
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
  // Commutativity and the attribute are independent: these three commute without an associativity
  // attribute, while BV_CONCAT above is left-associative and does not commute.
  for (Kind k : {Kind::BV_NAND, Kind::BV_NOR, Kind::BV_XNOR})
  {
    EXPECT_EQ(s_info[k].attribute, KindAttribute::NONE);
    EXPECT_TRUE(s_info[k].commutative);
  }
  EXPECT_EQ(s_info[Kind::IMPLIES].attribute, KindAttribute::RIGHT_ASSOC);
  for (Kind k :
       {Kind::FP_EQUAL, Kind::FP_GEQ, Kind::FP_GT, Kind::FP_LEQ, Kind::FP_LT})
  {
    EXPECT_EQ(s_info[k].attribute, KindAttribute::CHAINABLE);
    EXPECT_FALSE(s_info[k].commutative);
  }
  int pairwise = 0, nary = 0;
  for (const KindInfo& info : s_info.rows)
  {
    // A bool adds 0 or 1, so the sums count rows. Together with the two checks below, a count of 2
    // proves that APPLY and DISTINCT are the only n-ary kinds.
    pairwise += info.attribute == KindAttribute::PAIRWISE;
    nary += info.is_nary();
  }
  EXPECT_EQ(pairwise, 1);
  EXPECT_EQ(nary, 2);
  EXPECT_TRUE(s_info[Kind::APPLY].is_nary());
  EXPECT_TRUE(s_info[Kind::DISTINCT].is_nary());
  // AND is binary in the table; a longer conjunction has to be nested.
  EXPECT_EQ(s_info[Kind::AND].num_children, 2);
}

TEST(KindTest, Names)
{
  // Three kinds print as to_fp, so a printed name does not identify its kind.
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_BV].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_FP].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_SBV].smt2_name, "to_fp");
  EXPECT_STREQ(s_info[Kind::FP_TO_FP_FROM_UBV].smt2_name, "to_fp_unsigned");
  EXPECT_STREQ(s_info[Kind::BV_SHR].smt2_name, "bvlshr");
  // These kinds have no operator symbol of their own, and the empty name stands for that.
  for (Kind k : {Kind::CONSTANT, Kind::VALUE, Kind::VARIABLE, Kind::CONST_ARRAY,
                 Kind::APPLY, Kind::NULL_NODE})
  {
    EXPECT_STREQ(s_info[k].smt2_name, "");
  }
  EXPECT_EQ(to_string(Kind::BV_SHR), "BV_SHR");
  EXPECT_EQ(to_string(Kind::BV_EXTRACT), "BV_EXTRACT");
  // 200 lies past the 100 rows, so the operator must check the range and print nothing rather than
  // index the table.
  EXPECT_EQ(to_string(static_cast<Kind>(200)), "");
}

// The classifications, each checked against a list written apart from the
// table.
TEST(KindTest, Classifications)
{
  // BV_COMP is absent because its result is a bit-vector of width 1, not a Boolean.
  const std::set<Kind> predicates = {Kind::DISTINCT,   Kind::EQUAL,
                                     Kind::AND,        Kind::IMPLIES,
                                     Kind::NOT,        Kind::OR,
                                     Kind::XOR,        Kind::BV_NEGO,
                                     Kind::BV_SADDO,   Kind::BV_SDIVO,
                                     Kind::BV_SGE,     Kind::BV_SGT,
                                     Kind::BV_SLE,     Kind::BV_SLT,
                                     Kind::BV_SMULO,   Kind::BV_SSUBO,
                                     Kind::BV_UADDO,   Kind::BV_UGE,
                                     Kind::BV_UGT,     Kind::BV_ULE,
                                     Kind::BV_ULT,     Kind::BV_UMULO,
                                     Kind::BV_USUBO,   Kind::FP_EQUAL,
                                     Kind::FP_GEQ,     Kind::FP_GT,
                                     Kind::FP_IS_INF,  Kind::FP_IS_NAN,
                                     Kind::FP_IS_NEG,  Kind::FP_IS_NORMAL,
                                     Kind::FP_IS_POS,  Kind::FP_IS_SUBNORMAL,
                                     Kind::FP_IS_ZERO, Kind::FP_LEQ,
                                     Kind::FP_LT,      Kind::EXISTS,
                                     Kind::FORALL};
  const std::set<Kind> theory_leaves = {Kind::FP_EQUAL,        Kind::FP_IS_INF,
                                        Kind::FP_IS_NAN,       Kind::FP_IS_NEG,
                                        Kind::FP_IS_NORMAL,    Kind::FP_IS_POS,
                                        Kind::FP_IS_SUBNORMAL, Kind::FP_IS_ZERO,
                                        Kind::FP_LEQ,          Kind::FP_LT,
                                        Kind::FP_TO_SBV,       Kind::FP_TO_UBV,
                                        Kind::SELECT,          Kind::EXISTS,
                                        Kind::FORALL,          Kind::APPLY};
  // LAMBDA binds a variable but is neither a predicate nor a theory leaf, so the three sets can't
  // be derived from one another.
  const std::set<Kind> binders = {Kind::EXISTS, Kind::FORALL, Kind::LAMBDA};
  // The theory leaves a theory solver registers: not EXISTS, which rewriting
  // eliminates, but STORE, which only the bit-vector layer never meets.
  std::set<Kind> owned = theory_leaves;
  owned.erase(Kind::EXISTS);
  owned.insert(Kind::STORE);
  for (size_t k = 0; k < s_info.size; ++k)
  {
    const Kind kind = static_cast<Kind>(k);
    const KindInfo& info = s_info[kind];
    SCOPED_TRACE(info.enum_name);
    EXPECT_EQ(info.is_eliminated(), test::eliminated_kinds().contains(kind));
    EXPECT_EQ(info.is_predicate(), predicates.contains(kind));
    EXPECT_EQ(info.is_theory_leaf(), theory_leaves.contains(kind));
    EXPECT_EQ(info.is_binder(), binders.contains(kind));
    EXPECT_EQ(info.is_owned(), owned.contains(kind));
  }
}

// The theory of every kind follows from its value range.
TEST(KindTest, Theories)
{
  // The bounds are inclusive and tested in rising order: k = 12 fails the first two and lands in
  // BV, and k = 98 and 99 fall through to FUN.
  auto expected = [](size_t k) {
    if (k <= 6) return Theory::CORE;  // structural, DISTINCT, EQUAL, ITE
    if (k <= 11) return Theory::BOOL;
    if (k <= 61) return Theory::BV;
    if (k <= 92) return Theory::FP;
    if (k <= 95) return Theory::ARRAY;
    if (k <= 97) return Theory::QUANT;
    return Theory::FUN;
  };
  for (size_t k = 0; k < s_info.size; ++k)
  {
    SCOPED_TRACE(s_info.rows[k].enum_name);
    EXPECT_EQ(s_info.rows[k].theory, expected(k));
  }
}

TEST(KindTest, DerivedProperties)
{
  EXPECT_FALSE(s_info[Kind::VALUE].has_children());
  EXPECT_TRUE(s_info[Kind::BV_EXTRACT].is_indexed());
  EXPECT_EQ(s_info[Kind::BV_EXTRACT].num_indices, 2);
  EXPECT_FALSE(s_info[Kind::BV_ADD].is_indexed());
  // The four children are the rounding mode and the three operands.
  EXPECT_EQ(s_info[Kind::FP_FMA].num_children, 4);
  EXPECT_EQ(s_info[Kind::FP_TO_SBV].num_indices, 1);
}

}  // namespace
}  // namespace vorx::node
