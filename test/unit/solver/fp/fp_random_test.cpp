// Random floating-point scripts on a fixed seed: models of sat answers make
// every assertion true (by the tests' oracle), and unsat answers of small
// scripts survive the enumeration of every assignment and free choice.
// bench/fp_random.cpp runs many more, and compares the unsat answers of
// large scripts with z3 and cvc5.
#include <gtest/gtest.h>

#include "fp/symfpu_nm.h"
#include "fp_random_script.h"
#include "option/options.h"

namespace vorx::fp::test {
namespace {

struct RandomCase
{
  const char* name;
  FpScriptConfig config;
  uint32_t scripts;
};

class FpRandomScripts : public ::testing::TestWithParam<RandomCase>
{};

TEST_P(FpRandomScripts, AnswersHoldUp)
{
  const RandomCase& c = GetParam();
  NodeManager nm;
  SymFpuNM guard(nm);
  FpScriptGenerator gen(nm, 4711);
  FpScriptRunner runner(nm, option::Options(), 1 << 14);
  FpScriptCounts counts;
  for (uint32_t i = 0; i < c.scripts; ++i)
    runner.run(gen.make(c.config), counts);
  for (const auto& failure : counts.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(counts.failed, 0u);
  EXPECT_EQ(counts.unknown, 0u);
  EXPECT_GT(counts.models_checked, 0u);
  if (c.config.enumerable)
  {
    EXPECT_GT(counts.unsat_enumerated, 0u);
  }
}

const RandomCase s_cases[] = {
    {"tiny", {{{2, 2}, {3, 2}, {2, 4}}, {{3, 3}}, 2, true, 3, true}, 20},
    {"small", {{{3, 3}, {4, 2}}, {{5, 11}}, 1, true, 3, true}, 20},
    {"standard",
     {{{5, 11}, {8, 24}}, {{11, 53}, {3, 5}}, 2, false, 3, true},
     10},
};

INSTANTIATE_TEST_SUITE_P(Configs, FpRandomScripts, ::testing::ValuesIn(s_cases),
                         [](const ::testing::TestParamInfo<RandomCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorx::fp::test
