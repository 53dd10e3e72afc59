// Every operation of the template entry points on every small format, on a
// fixed-seed sample, against the exact reference: each case must be right.
// The full sweep is bench/fp_sweep.cpp.
#include "fp/symfpu_ops.h"

#include <gtest/gtest.h>

#include "fp/symfpu_traits.h"
#include "fp_sweep.h"

namespace vorx::fp::test {
namespace {

class SymFpuOpsSweep : public ::testing::TestWithParam<Fmt>
{};

TEST_P(SymFpuOpsSweep, AgreesWithExactReference)
{
  const Fmt f = GetParam();
  SweepSize size{6, 6, 1, false, 7};
  FpSweep<SymFpuTraits> sweep(f, 1000 * f.e + f.s, size);
  for (const auto& [op, tally] : sweep.run(sweep_grid()))
  {
    SCOPED_TRACE(op);
    EXPECT_EQ(tally.refused, 0u);
    EXPECT_EQ(tally.wrong, 0u);
    EXPECT_EQ(tally.ill_sorted, 0u);
    for (const auto& failure : tally.failures) ADD_FAILURE() << failure;
    EXPECT_GT(tally.right, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallFormats, SymFpuOpsSweep,
                         ::testing::ValuesIn(sweep_grid()),
                         [](const ::testing::TestParamInfo<Fmt>& info) {
                           return std::string("e")
                               .append(std::to_string(info.param.e))
                               .append("s")
                               .append(std::to_string(info.param.s));
                         });

}  // namespace
}  // namespace vorx::fp::test
