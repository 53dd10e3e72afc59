// The exact reference must itself agree with the machine on float and double
// before it can judge the small formats.
#include <gtest/gtest.h>

#include <random>

#include "fp_reference.h"
#include "machine_float.h"

namespace vorx::fp::test {
namespace {

template <class F>
void
check_against_machine(uint64_t seed)
{
  const Fmt& f = MachineBits<F>::s_fmt;
  std::mt19937_64 rng(seed);
  // RNA is not compared with the machine here, so its handling of ties is not covered by this
  // test.
  for (Rm rm : {Rm::RNE, Rm::RTN, Rm::RTP, Rm::RTZ})
  {
    for (int i = 0; i < 400; ++i)
    {
      uint64_t a = random_operand<F>(rng), b = random_operand<F>(rng),
               c = random_operand<F>(rng);
      F x = from_bits<F>(a), y = from_bits<F>(b), z = from_bits<F>(c);
      // Constructed once the operands exist and alive until the end of the iteration, so it spans
      // every machine operation below.
      MachineRounding mode(rm);
      SCOPED_TRACE(std::string(rm_name(rm)) + " " + hex(a) + " " + hex(b) + " "
                   + hex(c));
      // The comparison is on bits, not values: the sign of a zero counts, and a NaN from the
      // machine matches only if to_bits gives the pattern of nan_bits.
      EXPECT_EQ(ref_add(f, rm, a, b), to_bits(machine_add(x, y)));
      EXPECT_EQ(ref_mul(f, rm, a, b), to_bits(machine_mul(x, y)));
      EXPECT_EQ(ref_div(f, rm, a, b), to_bits(machine_div(x, y)));
      EXPECT_EQ(ref_fma(f, rm, a, b, c), to_bits(machine_fma(x, y, z)));
      EXPECT_EQ(ref_sqrt(f, rm, a), to_bits(machine_sqrt(x)));
      EXPECT_EQ(ref_rti(f, rm, a), to_bits(machine_rint(x)));
      EXPECT_EQ(ref_rem(f, a, b), to_bits(machine_rem(x, y)));
      // With a NaN operand both sides must be false.
      EXPECT_EQ(ref_lt(f, a, b, false), x < y);
      EXPECT_EQ(ref_lt(f, a, b, true), x <= y);
    }
  }
}

TEST(FpReference, AgreesWithMachineFloat)
{
  // Fixed seeds make a failure repeatable.
  check_against_machine<float>(1);
}

TEST(FpReference, AgreesWithMachineDouble)
{
  check_against_machine<double>(2);
}

}  // namespace
}  // namespace vorx::fp::test
