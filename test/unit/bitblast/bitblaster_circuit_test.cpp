// Circuit structure: if-then-else, extraction and concatenation, shared
// commutative twins, gate order, input counting, and the squarer against the
// general multiplier.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "bitblast/aig_circuit_builder.h"
#include "bitblast/aig_cnf_encoder.h"
#include "cadical_sink.h"

namespace vorx::bitblast::test {

namespace {

using Bits = AigCircuitBuilder::Bits;

// Gives a number with the low `width` bits set, so width 3 gives 7. The tests use it as the
// largest value of a width, an inclusive loop bound, and to cut a random number down to that
// width.
uint64_t
mask(uint64_t width)
{
  // Shifting a 64-bit number by 64 is undefined in C++, so width 64 has to take the all-ones value
  // directly.
  return width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
}

/** Constant bits of `value`, most significant first. */
Bits
const_bits(AigCircuitBuilder& bb, uint64_t value, uint64_t width)
{
  Bits res;
  // The counter is compared before it is decremented, so the body sees width - 1 down to 0
  // although the type is unsigned. Value 4 at width 3 pushes true, false, false.
  for (uint64_t i = width; i-- > 0;)
  {
    res.push_back((value >> i) & 1 ? bb.bit_interface().mk_true()
                                   : bb.bit_interface().mk_false());
  }
  return res;
}

/** The value of constant bits; fails the test on a bit that is not constant. */
uint64_t
const_value(const Bits& bits)
{
  uint64_t res = 0;
  for (const AigNode& bit : bits)
  {
    EXPECT_TRUE(bit.is_true() || bit.is_false()) << bit.get_id();
    // Each step moves the earlier bits up one place, so true, false, true builds 1, 2, 5. A bit
    // that is not constant counts as 0 here and the loop goes on.
    res = (res << 1) | (bit.is_true() ? 1 : 0);
  }
  return res;
}

/** A circuit over fresh inputs, encoded once and solved for many inputs. */
class Harness
{
 public:
  Harness(uint64_t width, uint64_t width_b)
      : d_a(d_bb.bv_constant(width)), d_b(d_bb.bv_constant(width_b))
  {
  }

  AigCircuitBuilder& bb() { return d_bb; }
  const Bits& a() const { return d_a; }
  const Bits& b() const { return d_b; }

  // Encodes the output bits without asserting them, so solve() can later read either value. The
  // top-level test below passes true to encode() for bits that must hold.
  void set_output(Bits out)
  {
    d_out = std::move(out);
    for (const AigNode& bit : d_out)
    {
      d_encoder.encode(bit);
    }
  }

  // Fixes one input for the next solve. The vector starts with the most significant bit, so index
  // i stands for place size - 1 - i: value 4 at width 3 assumes the first bit and the negations of
  // the other two.
  void assume(const Bits& input, uint64_t value)
  {
    for (size_t i = 0; i < input.size(); ++i)
    {
      // The id of an input node is used directly as its solver variable.
      int32_t lit = static_cast<int32_t>(input[i].get_id());
      d_sink.solver().assume((value >> (input.size() - 1 - i)) & 1 ? lit
                                                                   : -lit);
    }
  }

  /** Solves under the assumptions made since the last call; reads the output.
   */
  uint64_t solve()
  {
    // Fixing the inputs leaves each gate with exactly one value, so the formula has a model unless
    // the clauses contradict the circuit.
    EXPECT_EQ(d_sink.solver().solve(), Result::SAT);
    uint64_t res = 0;
    for (const AigNode& bit : d_out)
    {
      res = (res << 1) | (d_encoder.value(bit) == 1 ? 1 : 0);
    }
    return res;
  }

 private:
  // Members are constructed in this order, which matters twice: d_a and d_b are made by calls on
  // d_bb, and d_encoder is given d_sink.
  AigCircuitBuilder d_bb;
  Bits d_a;
  Bits d_b;
  Bits d_out;
  CadicalSink d_sink;
  AigCnfEncoder d_encoder{d_sink};
};

}  // namespace

// Checks each choice in two ways: through clauses with a symbolic condition, and with constant
// operands, where the builder has to fold the result to constants or const_value fails.
TEST(CircuitTest, Ite)
{
  for (uint64_t w : {1, 2, 3, 4})
  {
    Harness h(w, w);
    AigNode c = h.bb().bit_interface().mk_bit();
    h.set_output(h.bb().bv_ite(c, h.a(), h.b()));
    for (uint64_t x = 0; x <= mask(w); ++x)
    {
      for (uint64_t y = 0; y <= mask(w); ++y)
      {
        for (uint64_t cond : {0, 1})
        {
          // Assumptions last for one solve, so both operands and the condition are set again in
          // every round.
          h.assume(h.a(), x);
          h.assume(h.b(), y);
          h.assume({c}, cond);
          ASSERT_EQ(h.solve(), cond ? x : y);
          AigCircuitBuilder bb;
          const AigNode& cbit = cond ? bb.bit_interface().mk_true()
                                     : bb.bit_interface().mk_false();
          ASSERT_EQ(const_value(bb.bv_ite(cbit, const_bits(bb, x, w),
                                          const_bits(bb, y, w))),
                    cond ? x : y);
        }
      }
    }
  }
}

TEST(CircuitTest, ExtractAndConcat)
{
  for (uint64_t w : {1, 2, 3, 4, 5})
  {
    AigCircuitBuilder bb;
    for (uint64_t x = 0; x <= mask(w); ++x)
    {
      Bits a = const_bits(bb, x, w);
      for (uint64_t upper = 0; upper < w; ++upper)
      {
        for (uint64_t lower = 0; lower <= upper; ++lower)
        {
          // The range is inclusive and counts from the least significant bit: x = 22 with upper 3
          // and lower 1 gives (22 >> 1) & 7 = 3.
          uint64_t expected = (x >> lower) & mask(upper - lower + 1);
          Bits out = bb.bv_extract(a, upper, lower);
          ASSERT_EQ(out.size(), upper - lower + 1);
          ASSERT_EQ(const_value(out), expected);
        }
      }
      for (uint64_t w2 : {1, 3})
      {
        for (uint64_t y = 0; y <= mask(w2); ++y)
        {
          // The first operand takes the high places: x = 2 and y = 5 with w2 = 3 give 21.
          ASSERT_EQ(const_value(bb.bv_concat(a, const_bits(bb, y, w2))),
                    (x << w2) | y);
        }
      }
    }
  }
  AigCircuitBuilder bb;
  Bits a = bb.bv_constant(4);
  // On symbolic bits equality compares nodes, so these two checks require the input nodes
  // themselves back, in the same order.
  EXPECT_EQ(bb.bv_extract(a, 3, 0), a);
  Bits p = bb.bv_constant(1);
  Bits q = bb.bv_constant(1);
  EXPECT_EQ(bb.bv_concat(p, q), (Bits{p[0], q[0]}));
}

TEST(CircuitTest, CommutativeTwinsShareBits)
{
  for (uint64_t w : {1, 3, 8})
  {
    AigCircuitBuilder bb;
    Bits a = bb.bv_constant(w);
    Bits b = bb.bv_constant(w);
    EXPECT_EQ(bb.bv_add(a, b), bb.bv_add(b, a));
    Bits ab = bb.bv_mul(a, b);
    // Copied before the swapped product is built; an equal count afterwards shows that the second
    // product added no AND gate.
    uint64_t ands = bb.bit_interface().aig_manager().statistics().num_ands;
    EXPECT_EQ(bb.bv_mul(b, a), ab);
    EXPECT_EQ(bb.bit_interface().aig_manager().statistics().num_ands, ands);
  }
}

TEST(CircuitTest, WidthOneShapes)
{
  AigCircuitBuilder bb;
  BitInterface<AigNode>& bits = bb.bit_interface();
  Bits a = bb.bv_constant(1);
  Bits b = bb.bv_constant(1);
  AigNode a_and_b = bits.mk_and(a[0], b[0]);
  // At width 1 an amount of 1 shifts the whole value out, so both logical shifts are a and not b.
  // Signed less-than is the same gate, since a set bit means -1 and only -1 < 0 holds.
  AigNode a_and_not_b = bits.mk_and(a[0], ~b[0]);
  EXPECT_EQ(bb.bv_mul(a, b), Bits{a_and_b});
  EXPECT_EQ(bb.bv_mul_square(a), a);
  EXPECT_EQ(bb.bv_shl(a, b), Bits{a_and_not_b});
  EXPECT_EQ(bb.bv_shr(a, b), Bits{a_and_not_b});
  EXPECT_EQ(bb.bv_slt(a, b), Bits{a_and_not_b});
  // The single bit is the sign bit, which an arithmetic shift copies into the freed place, so
  // either amount returns a.
  EXPECT_EQ(bb.bv_ashr(a, b), a);
  EXPECT_EQ(bb.bv_add(a, b), bb.bv_xor(a, b));
}

// Gates are made in a fixed order, which fixes node ids and CNF variables.
TEST(CircuitTest, GateOrder)
{
  {
    AigCircuitBuilder bb;
    Bits x = bb.bv_constant(1);
    Bits y = bb.bv_constant(1);
    auto [sum, carry] = bb.half_adder(x[0], y[0]);
    // The inputs take ids 2 and 3, so the first gate is 4. Gate 5 is and(not x, not y), whose
    // negation -5 serves as the or.
    EXPECT_EQ(carry.get_id(), 4);  // and(x, y)
    EXPECT_EQ(sum.get_id(), 6);    // and(not and(x, y), or(x, y))
    EXPECT_EQ(sum[0].get_id(), -4);
    EXPECT_EQ(sum[1].get_id(), -5);
    // Asking for the exclusive or after the half adder must find the existing sum node.
    EXPECT_EQ(bb.bv_xor(x, y), Bits{sum});
  }
  {
    AigCircuitBuilder bb;
    Bits x = bb.bv_constant(1);
    Bits y = bb.bv_constant(1);
    Bits eq = bb.bv_eq(x, y);
    ASSERT_EQ(eq[0].get_id(), 6);
    EXPECT_EQ(eq[0][0].get_id(), -4);  // and(not x, y) comes first
    EXPECT_EQ(eq[0][1].get_id(), -5);
    EXPECT_EQ(bb.bit_interface().aig_manager().get_children(4),
              std::make_pair(int64_t{-2}, int64_t{3}));
  }
  {
    AigCircuitBuilder bb;
    Bits c = bb.bv_constant(1);
    Bits t = bb.bv_constant(1);
    Bits e = bb.bv_constant(1);
    // The ids are c = 2, t = 3 and e = 4. Gate 5 covers the else case and gate 6 the then case;
    // their disjunction is the negation of gate 7, hence the result -7.
    Bits ite = bb.bv_ite(c[0], t, e);
    EXPECT_EQ(bb.bit_interface().aig_manager().get_children(5),
              std::make_pair(int64_t{-2}, int64_t{4}));
    EXPECT_EQ(bb.bit_interface().aig_manager().get_children(6),
              std::make_pair(int64_t{2}, int64_t{3}));
    EXPECT_EQ(ite[0].get_id(), -7);
  }
}

TEST(CircuitTest, ConstantsCountInputs)
{
  AigCircuitBuilder bb;
  // Held by reference, so the later checks see the count grow from 7 to 10.
  const auto& stats = bb.bit_interface().aig_manager().statistics();
  Bits a = bb.bv_constant(7);
  EXPECT_EQ(stats.num_consts, 7u);
  for (size_t i = 0; i < a.size(); ++i)
  {
    EXPECT_TRUE(a[i].is_input());
    EXPECT_EQ(a[i].get_id(), static_cast<int64_t>(i) + 2);
  }
  Bits b = bb.bv_constant(3);
  EXPECT_EQ(stats.num_consts, 10u);
}

// The square is the general product of a value with itself.
TEST(CircuitTest, SquareEqualsProduct)
{
  std::mt19937_64 rng(3);
  for (uint64_t w : {2, 3, 6, 16, 64})
  {
    Harness h(w, w);
    Bits sq = h.bb().bv_mul_square(h.a());
    Bits prod = h.bb().mul_helper(h.a(), h.a());
    // The comparison is part of the circuit, so the output is one bit that is 1 when both products
    // agree on the assumed input.
    h.set_output(h.bb().bv_eq(sq, prod));
    for (size_t i = 0; i < 20; ++i)
    {
      h.assume(h.a(), rng() & mask(w));
      ASSERT_EQ(h.solve(), 1u);
    }
  }
}

}  // namespace vorx::bitblast::test

namespace vorx::bitblast::test {

// Whole constraints asserted at the top level: a factorisation that exists
// and one that does not.
TEST(CircuitTest, TopLevelConstraints)
{
  {
    // Without overflow (x < 16, y < 256 at width 16), 143 is 11 * 13 only.
    AigCircuitBuilder bb;
    Bits x = bb.bv_constant(16);
    Bits y = bb.bv_constant(16);
    Bits one = const_bits(bb, 1, 16);
    Bits product = bb.bv_mul(x, y);
    Bits target = const_bits(bb, 143, 16);
    Bits eq = bb.bv_eq(product, target);
    // Without these two bounds x = 1 and y = 143 would also satisfy the range limits and the
    // product.
    Bits x_big = bb.bv_ult(one, x);
    Bits y_big = bb.bv_ult(one, y);
    // The largest product in range is 15 * 255 = 3825, below 65536, so equality modulo 2^16 is
    // equality of integers.
    Bits x_small = bb.bv_ult(x, const_bits(bb, 16, 16));
    Bits y_small = bb.bv_ult(y, const_bits(bb, 256, 16));
    CadicalSink sink;
    AigCnfEncoder encoder(sink);
    for (const Bits& c : {eq, x_big, y_big, x_small, y_small})
    {
      encoder.encode(c[0], true);
    }
    ASSERT_EQ(sink.solver().solve(), Result::SAT);
    uint64_t vx = 0, vy = 0;
    for (size_t i = 0; i < 16; ++i)
    {
      vx = (vx << 1) | (encoder.value(x[i]) == 1);
      vy = (vy << 1) | (encoder.value(y[i]) == 1);
    }
    // Multiplied again in 64 bits, independently of the circuit.
    EXPECT_EQ(vx * vy, 143u);
    EXPECT_TRUE(vx == 11 || vx == 13) << vx;
  }
  {
    // No square is 2 modulo 256.
    AigCircuitBuilder bb;
    Bits x = bb.bv_constant(8);
    // An even x has a square divisible by 4 and an odd x has an odd square, so 2 is out of reach
    // and the solver has to refute all 256 values.
    Bits eq = bb.bv_eq(bb.bv_mul_square(x), const_bits(bb, 2, 8));
    CadicalSink sink;
    AigCnfEncoder encoder(sink);
    encoder.encode(eq[0], true);
    EXPECT_EQ(sink.solver().solve(), Result::UNSAT);
  }
}

}  // namespace vorx::bitblast::test
