// The solver's models against the machine's own float and double arithmetic:
// with the operands and the rounding mode fixed by assertions, the model value
// of a constant equal to an operation is the machine's result. This is the
// whole path (leaves, validity and word-blast lemmas, bits read back) under
// every rounding mode the machine has.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../../fp/machine_float.h"
#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"
#include "util/result.h"

namespace vorx::fp::test {
namespace {

using node::Kind;

// One operation in two forms: the node kind given to the solver and the machine function that
// yields the expected result. The function takes three operands for every operation and ignores
// those beyond the arity.
template <class F>
struct MachineOp
{
  const char* name;
  Kind kind;
  // Floating-point operands only; the rounding mode is an extra first child of the node.
  size_t arity;
  std::function<F(F, F, F)> machine;
};

template <class F>
std::vector<MachineOp<F>>
machine_ops(bool wide)
{
  std::vector<MachineOp<F>> ops{
      {"add", Kind::FP_ADD, 2, [](F a, F b, F) { return machine_add(a, b); }},
      {"sub", Kind::FP_SUB, 2, [](F a, F b, F) { return machine_sub(a, b); }},
      {"mul", Kind::FP_MUL, 2, [](F a, F b, F) { return machine_mul(a, b); }},
      {"div", Kind::FP_DIV, 2, [](F a, F b, F) { return machine_div(a, b); }},
      {"fma", Kind::FP_FMA, 3,
       [](F a, F b, F c) { return machine_fma(a, b, c); }},
      {"rti", Kind::FP_RTI, 1, [](F a, F, F) { return machine_rint(a); }},
  };
  // The square root of Float64 is a large circuit; Float32 shows its path.
  if (!wide)
    ops.push_back(
        {"sqrt", Kind::FP_SQRT, 1, [](F a, F, F) { return machine_sqrt(a); }});
  return ops;
}

class FpMachineModels : public ::testing::Test
{
 protected:
  // Set before check() builds its context from these options, because the results are read back
  // from the model.
  FpMachineModels() { d_options.set(option::Option::PRODUCE_MODELS, true); }

  template <class F>
  void check(uint64_t seed, int count);

  NodeManager d_nm;
  // Built on d_nm, so it must be declared after it; it is then also destroyed first.
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
};

// Asserts every operation once over shared unknown operands, then fixes operands and rounding mode
// anew in a push/pop level for each case, so one context serves all of them.
template <class F>
void
FpMachineModels::check(uint64_t seed, int count)
{
  const Fmt& f = MachineBits<F>::s_fmt;
  Type type = d_nm.mk_fp_type(f.e, f.s);
  auto value = [&](uint64_t bits) {
    return d_nm.mk_value(
        FloatingPoint(type, BitVector::from_ui(f.width(), bits)));
  };
  SolvingContext ctx(d_nm, d_options);
  Node r = d_nm.mk_const(d_nm.mk_rm_type());
  std::vector<Node> operands{d_nm.mk_const(type), d_nm.mk_const(type),
                             d_nm.mk_const(type)};
  // Eleven exponent bits mean Float64, for which the square root is left out.
  std::vector<MachineOp<F>> ops = machine_ops<F>(f.e == 11);
  std::vector<Node> results;
  for (const MachineOp<F>& op : ops)
  {
    std::vector<Node> children{r};
    // Takes the first arity operands: fma becomes (r, a, b, c), rti just (r, a).
    children.insert(children.end(), operands.begin(),
                    operands.begin() + static_cast<std::ptrdiff_t>(op.arity));
    results.push_back(d_nm.mk_const(type));
    // Asserted before the first push, so these equations survive each pop below.
    ctx.assert_formula(d_nm.mk_node(
        Kind::EQUAL, {results.back(), d_nm.mk_node(op.kind, children)}));
  }
  // A fixed seed makes the operands the same in every run.
  std::mt19937_64 rng(seed);
  for (int i = 0; i < count; ++i)
  {
    uint64_t bits[3] = {random_operand<F>(rng), random_operand<F>(rng),
                        random_operand<F>(rng)};
    for (Rm rm : {Rm::RNE, Rm::RTN, Rm::RTP, Rm::RTZ})
    {
      SCOPED_TRACE(std::string(rm_name(rm)) + " " + hex(bits[0]) + " "
                   + hex(bits[1]) + " " + hex(bits[2]));
      ctx.push();
      for (size_t k = 0; k < 3; ++k)
      {
        ctx.assert_formula(
            d_nm.mk_node(Kind::EQUAL, {operands[k], value(bits[k])}));
      }
      // The cast goes through the number, so Rm and RoundingMode must number these modes alike.
      ctx.assert_formula(d_nm.mk_node(
          Kind::EQUAL,
          {r, d_nm.mk_value(static_cast<RoundingMode>(static_cast<int>(rm)))}));
      // The operands are fixed and each result constant is free to take its operation's value, so
      // the assertions have a model.
      ASSERT_EQ(ctx.solve(), Result::SAT);
      for (size_t k = 0; k < ops.size(); ++k)
      {
        // The block keeps the machine's rounding mode object alive for this one computation only,
        // not while the model is read.
        F expected;
        {
          MachineRounding mode(rm);
          expected =
              ops[k].machine(from_bits<F>(bits[0]), from_bits<F>(bits[1]),
                             from_bits<F>(bits[2]));
        }
        const FloatingPoint& got =
            ctx.get_value(results[k]).value<FloatingPoint>();
        // Compares bit patterns, since as floats a NaN would differ from itself and -0 would equal
        // +0.
        EXPECT_EQ(hex(got.as_bv().to_uint64()), hex(to_bits(expected)))
            << ops[k].name;
      }
      ctx.pop();
    }
  }
}

TEST_F(FpMachineModels, Float32)
{
  // Eight operand triples under four modes make 32 solver calls.
  check<float>(31, 8);
}

TEST_F(FpMachineModels, Float64)
{
  check<double>(32, 4);
}

}  // namespace
}  // namespace vorx::fp::test
