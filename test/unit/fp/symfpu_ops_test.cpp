// Every operation of the template entry points on every small format, on a
// fixed-seed sample, against the exact reference: each case is right or, for
// the arithmetic of the one format where none is exact, refused. The full
// sweep is bench/fp_sweep.cpp.
#include "fp/symfpu_ops.h"

#include <gtest/gtest.h>

#include "fp/symfpu_traits.h"
#include "fp_sweep.h"

namespace vorx::fp::test {
namespace {

class SymFpuOpsSweep : public ::testing::TestWithParam<Fmt>
{};

TEST_P(SymFpuOpsSweep, RightOrRefused)
{
  const Fmt f = GetParam();
  SweepSize size{6, 6, 1, false, 7};
  FpSweep<SymFpuTraits> sweep(f, 1000 * f.e + f.s, size);
  for (const auto& [op, tally] : sweep.run(sweep_grid()))
  {
    bool arithmetic = op == "fp.add" || op == "fp.sub" || op == "fp.mul" || op == "fp.div"
                      || op == "fp.fma" || op == "fp.sqrt" || op == "fp.rem"
                      || op == "fp.roundToIntegral";
    bool refusable = f.e == 2 && f.s == 3 && arithmetic;
    SCOPED_TRACE(op);
    EXPECT_EQ(tally.wrong, 0u);
    EXPECT_EQ(tally.ill_sorted, 0u);
    for (const auto& failure : tally.failures) ADD_FAILURE() << failure;
    if (!refusable)
    {
      EXPECT_EQ(tally.refused, 0u);
    }
    EXPECT_GT(tally.right + tally.refused, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallFormats, SymFpuOpsSweep, ::testing::ValuesIn(sweep_grid()),
                         [](const ::testing::TestParamInfo<Fmt>& info) {
                           return "e" + std::to_string(info.param.e) + "s" +
                                  std::to_string(info.param.s);
                         });

TEST(SymFpuOps, RefusalNamesOperationAndFormat)
{
  using Ops = SymFpuOps<SymFpuTraits>;
  FloatingPointTypeInfo f(2, 3);
  try
  {
    Ops::uf x(Ops::unpack(f, SymFpuTraits::ubv(5, 1)));
    EXPECT_EQ(Ops::pack(f, x).getBv().to_uint64(), 1u);
    Ops::add(f, RoundingMode::RNE, x, x, true);
    FAIL() << "expected a refusal";
  }
  catch (const Unsupported& e)
  {
    EXPECT_EQ(e.msg(), "floating-point operation fp.add not supported in format (2, 3)");
  }
}

}  // namespace
}  // namespace vorx::fp::test
