// Every operator's translation against the values it must compute, on a
// fixed-seed sample: small formats on every operand (and every pair up to
// IEEE width 5), Float16 and Float32 on a few random and special operands.
// The full sweep is bench/fp_wordblast.cpp.
#include <gtest/gtest.h>

#include "wordblast_sweep.h"

namespace vorx::fp::test {
namespace {

struct SweepCase
{
  Fmt fmt;
  WordBlastPlan plan;
};

std::vector<SweepCase>
sweep_cases()
{
  std::vector<SweepCase> cases;
  const Fmt small[] = {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 3}};
  for (const Fmt& f : small)
  {
    std::vector<Fmt> targets{{2, 3}, {3, 3}, {4, 3}, {3, 5}};
    cases.push_back({f, {1300, 100, 2, targets, conversion_widths(f)}});
  }
  cases.push_back({{5, 11}, {0, 48, 1, {{8, 24}, {4, 5}}, {1, 11, 64}}});
  cases.push_back({{8, 24}, {0, 24, 1, {{11, 53}, {5, 11}}, {1, 24, 64}}});
  return cases;
}

class WordBlasterSweep : public ::testing::TestWithParam<SweepCase>
{};

TEST_P(WordBlasterSweep, TranslationsComputeTheValues)
{
  const SweepCase& c = GetParam();
  WordBlastSweep sweep(97 * c.fmt.e + c.fmt.s);
  for (const auto& [op, tally] : sweep.run(c.fmt, c.plan))
  {
    SCOPED_TRACE(op);
    EXPECT_EQ(tally.wrong, 0u);
    for (const auto& failure : tally.failures) ADD_FAILURE() << failure;
    EXPECT_GT(tally.right, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, WordBlasterSweep,
                         ::testing::ValuesIn(sweep_cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           return std::string("e")
                               .append(std::to_string(info.param.fmt.e))
                               .append("s")
                               .append(std::to_string(info.param.fmt.s));
                         });

}  // namespace
}  // namespace vorx::fp::test
