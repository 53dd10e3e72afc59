// Every circuit against BitVector evaluation, at small widths and at widths
// above a machine word: inputs fixed by assumptions, the output read back
// from the SAT model; and the same circuits folded on constant inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bitblast/aig_circuit_builder.h"
#include "bitblast/aig_cnf_encoder.h"
#include "bv/bitvector.h"
#include "cadical_sink.h"

namespace vorx::bitblast::test {

namespace {

using Bits = AigCircuitBuilder::Bits;

// Pairs a circuit with the BitVector operation it must agree with. Both functions take two
// operands so that one table fits all; one-operand entries ignore the second. They are plain
// function pointers, so the lambdas in the table cannot capture anything.
struct Case
{
  const char* name;
  Bits (*build)(AigCircuitBuilder& bb, const Bits& a, const Bits& b);
  BitVector (*eval)(const BitVector& a, const BitVector& b);
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Case.
void
PrintTo(const Case& c, std::ostream* out)
{
  *out << c.name;
}

// An entry added here runs through both parameterized tests. Results need not be as wide as the
// operands: bvconcat gives twice the width. The comparison is by text, so circuit and evaluation
// must agree in length too.
const Case s_cases[] = {
    {"bvnot",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits&) {
       return bb.bv_not(a);
     },
     [](const BitVector& a, const BitVector&) { return a.bvnot(); }},
    {"bvand",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_and(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvand(b); }},
    {"bvor",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_or(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvor(b); }},
    {"bvxor",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_xor(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvxor(b); }},
    {"bvshl",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_shl(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvshl(b); }},
    {"bvshr",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_shr(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvshr(b); }},
    {"bvashr",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_ashr(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvashr(b); }},
    {"bveq",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_eq(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bveq(b); }},
    {"bvult",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_ult(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvult(b); }},
    {"ult_helper",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       // The helper yields a single node; wrapping it gives a one-bit result that compares with
       // the text of bvult.
       return Bits{bb.ult_helper(a, b)};
     },
     [](const BitVector& a, const BitVector& b) { return a.bvult(b); }},
    {"bvslt",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_slt(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvslt(b); }},
    {"bvadd",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_add(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvadd(b); }},
    {"add_helper",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       // The operands are swapped on purpose of coverage only in the circuit; addition commutes,
       // so the expected value stays the same.
       return bb.add_helper(b, a);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvadd(b); }},
    {"bvmul",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_mul(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvmul(b); }},
    {"mul_helper",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       // Swapped like add_helper above, which multiplication allows as well.
       return bb.mul_helper(b, a);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvmul(b); }},
    {"bvmul_square",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits&) {
       // The squaring circuit sees just a, so the evaluation multiplies a by itself and b has no
       // influence.
       return bb.bv_mul_square(a);
     },
     [](const BitVector& a, const BitVector&) { return a.bvmul(a); }},
    {"bvudiv",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_udiv(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvudiv(b); }},
    {"bvurem",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_urem(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvurem(b); }},
    {"bvconcat",
     [](AigCircuitBuilder& bb, const Bits& a, const Bits& b) {
       return bb.bv_concat(a, b);
     },
     [](const BitVector& a, const BitVector& b) { return a.bvconcat(b); }},
};

/** Binary text of `bits` read from the model, most significant first. */
std::string
model_text(AigCnfEncoder& encoder, const Bits& bits)
{
  std::string res;
  for (const AigNode& bit : bits)
  {
    // Relies on a preceding satisfiable solve. The encoder answers 1 or -1, and constant bits are
    // answered as well, so the text has one character per bit.
    res.push_back(encoder.value(bit) == 1 ? '1' : '0');
  }
  return res;
}

std::string
random_text(std::mt19937_64& rng, uint64_t width)
{
  std::string res;
  for (uint64_t i = 0; i < width; ++i)
  {
    // Leading zeros are kept: the text has exactly one digit per bit, as assume_text needs.
    res.push_back(rng() % 2 ? '1' : '0');
  }
  return res;
}

/** Small shift amounts and divisors are the interesting ones. */
std::string
small_text(std::mt19937_64& rng, uint64_t width)
{
  // The range is 0 to width + 1, so it includes zero divisors and shifts by the full width or
  // more: at width 8 the values are 0 to 9.
  return BitVector::from_ui(width, rng() % (width + 2), true).str(2);
}

/** All pairs up to width 4; above, corner values and random ones. */
std::vector<std::pair<std::string, std::string>>
operand_texts(uint64_t width, std::mt19937_64& rng)
{
  std::vector<std::pair<std::string, std::string>> res;
  if (width <= 4)
  {
    // Covers 4^width pairs, 256 at width 4, including zero divisors and shift amounts beyond the
    // width.
    for (uint64_t a = 0; a < (uint64_t{1} << width); ++a)
    {
      for (uint64_t b = 0; b < (uint64_t{1} << width); ++b)
      {
        res.emplace_back(BitVector::from_ui(width, a, false).str(2),
                         BitVector::from_ui(width, b, false).str(2));
      }
    }
    return res;
  }
  // Wide circuits are costlier to solve, so they get fewer pairs. With two pairs per round and the
  // two corner pairs below, widths 5 to 8 get 50 pairs and larger ones 14.
  size_t num_random = width <= 8 ? 24 : 6;
  for (size_t i = 0; i < num_random; ++i)
  {
    res.emplace_back(random_text(rng, width), random_text(rng, width));
    res.emplace_back(random_text(rng, width), small_text(rng, width));
  }
  // Guarantees a zero second operand, which is division by zero for bvudiv and bvurem.
  res.emplace_back(BitVector::mk_ones(width).str(2),
                   BitVector::mk_zero(width).str(2));
  // The smallest signed value against -1; read as a shift amount, all ones is far above the width.
  res.emplace_back(BitVector::mk_min_signed(width).str(2),
                   BitVector::mk_ones(width).str(2));
  return res;
}

void
assume_text(CadicalSink& sink, const Bits& bits, const std::string& text)
{
  for (size_t i = 0; i < bits.size(); ++i)
  {
    int32_t lit = static_cast<int32_t>(bits[i].get_id());
    // Bits and text both start at the most significant bit, so one index serves both. The bits
    // must be inputs, whose positive ids are their SAT variables. The assumptions vanish after the
    // next solve().
    sink.solver().assume(text[i] == '1' ? lit : -lit);
  }
}

}  // namespace

class BitVectorCircuitTest : public ::testing::TestWithParam<Case>
{};

TEST_P(BitVectorCircuitTest, MatchesBitVector)
{
  const Case& c = GetParam();
  std::mt19937_64 rng(5);
  // Widths 64 and 65 lie on both sides of a machine word, and 3, 5, 13 and 100 are not powers of
  // two.
  for (uint64_t w : {1, 2, 3, 4, 5, 8, 13, 64, 65, 100})
  {
    AigCircuitBuilder bb;
    Bits a = bb.bv_constant(w);
    Bits b = bb.bv_constant(w);
    Bits out = c.build(bb, a, b);
    CadicalSink sink;
    AigCnfEncoder encoder(sink);
    for (const AigNode& bit : out)
    {
      // Encoded without the top-level flag: the output bits are defined but not asserted, so they
      // stay free to take whatever value the inputs imply.
      encoder.encode(bit);
    }
    for (const auto& [ta, tb] : operand_texts(w, rng))
    {
      BitVector va(w, ta, 2);
      BitVector vb(w, tb, 2);
      BitVector expected = c.eval(va, vb);
      assume_text(sink, a, ta);
      // For one-operand circuits b occurs in no clause, and assuming its bits then merely sets
      // free variables.
      assume_text(sink, b, tb);
      // The clauses only define gates and the assumptions only fix inputs, so a model must exist
      // for each pair.
      ASSERT_EQ(sink.solver().solve(), Result::SAT);
      ASSERT_EQ(model_text(encoder, out), expected.str(2))
          << c.name << " width " << w << ": " << ta << ", " << tb;
    }
  }
}

// On constant inputs every circuit folds to constant bits without gates.
TEST_P(BitVectorCircuitTest, FoldsOnConstants)
{
  const Case& c = GetParam();
  std::mt19937_64 rng(9);
  for (uint64_t w : {1, 2, 3, 4, 5, 64, 65})
  {
    std::vector<std::pair<std::string, std::string>> texts =
        operand_texts(w, rng);
    if (w > 4)
    {
      // Keeps the first eight pairs, which alternate between random and small second operands. The
      // list has at least 14 entries at these widths, so this never adds empty texts.
      texts.resize(8);
    }
    for (const auto& [ta, tb] : texts)
    {
      BitVector va(w, ta, 2);
      BitVector vb(w, tb, 2);
      // A new builder for each pair keeps the gate count below limited to this one circuit.
      AigCircuitBuilder folded;
      Bits fa = folded.bv_value(va);
      Bits fb = folded.bv_value(vb);
      Bits fout = c.build(folded, fa, fb);
      std::string text;
      for (const AigNode& bit : fout)
      {
        // Without this check a bit that did not fold would be written as '0' and could match by
        // chance.
        ASSERT_TRUE(bit.is_true() || bit.is_false());
        text.push_back(bit.is_true() ? '1' : '0');
      }
      ASSERT_EQ(text, c.eval(va, vb).str(2))
          << c.name << " width " << w << ": " << ta << ", " << tb;
      // The statistic counts gates that are alive, so zero means that no gate is left while the
      // output is still held.
      EXPECT_EQ(folded.bit_interface().aig_manager().statistics().num_ands, 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Circuits, BitVectorCircuitTest,
                         ::testing::ValuesIn(s_cases), [](const auto& info) {
                           // The table's name becomes part of the test name, so names must be
                           // unique and consist of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(BitVectorValueTest, ValueBitsMostSignificantFirst)
{
  AigCircuitBuilder bb;
  // 1 + 60 + 9 digits make 70 bits, so the top bit lies beyond the first 64. The pattern is not
  // symmetric, which makes a reversed bit order visible.
  BitVector v(70, "1" + std::string(60, '0') + "101100011", 2);
  Bits bits = bb.bv_value(v);
  ASSERT_EQ(bits.size(), 70u);
  for (uint64_t i = 0; i < 70; ++i)
  {
    // Index 0 is the most significant bit, while bit() counts from the least significant: bits[0]
    // corresponds to v.bit(69).
    EXPECT_EQ(bits[i].is_true(), v.bit(69 - i)) << i;
    EXPECT_TRUE(bits[i].is_true() || bits[i].is_false());
  }
}

}  // namespace vorx::bitblast::test
