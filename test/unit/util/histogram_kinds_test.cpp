// Histograms over the enumerations whose buckets the components count.
#include <gtest/gtest.h>

#include "node/kind.h"
#include "rewrite/rewrite_rule_kind.h"
#include "util/statistics.h"

namespace vorx::util {
namespace {

using Texts = std::map<std::string, std::string>;

TEST(HistogramKindsTest, NodeKindsAreNamedByTheirEnumerationName)
{
  using node::Kind;
  Statistics stats;
  HistogramStatistic& hist =
      stats.register_statistic<HistogramStatistic>("solver::kinds");
  hist << Kind::BV_ADD << Kind::LAMBDA << Kind::BV_ADD;
  // Buckets reach up to the highest kind counted, hence LAMBDA's number plus one.
  EXPECT_EQ(hist.counts().size(), static_cast<size_t>(Kind::LAMBDA) + 1);
  Texts expected = {
      {std::string("solver::kinds::") + node::s_info[Kind::BV_ADD].enum_name,
       "2"},
      {std::string("solver::kinds::") + node::s_info[Kind::LAMBDA].enum_name,
       "1"},
  };
  // Only the two kinds that were counted appear: buckets left at zero give no entry.
  EXPECT_EQ(stats.get(), expected);
  // The expected map takes its names from the node kind table, so one key is spelled out by hand.
  EXPECT_EQ(stats.get().count("solver::kinds::BV_ADD"), 1u);
}

TEST(HistogramKindsTest, RewriteRuleKindsAreNamedByTheirRuleName)
{
  Statistics stats;
  HistogramStatistic& hist =
      stats.register_statistic<HistogramStatistic>("rewriter::rules");
  RewriteRuleKind seven = static_cast<RewriteRuleKind>(7);
  hist << seven << seven;
  EXPECT_EQ(
      stats.get(),
      (Texts{{"rewriter::rules::" + std::string(rewrite_rule_kind_name(seven)),
              "2"}}));
  // An empty rule name would leave the bare prefix as key and could still match the map above, so
  // it is ruled out separately.
  EXPECT_FALSE(rewrite_rule_kind_name(seven).empty());
}

}  // namespace
}  // namespace vorx::util
