// Every operator against reference arithmetic, in all of its forms, with
// targets that alias the operands: exhaustively at widths 1 to 5, with random
// and edge values where the word and GMP representations meet.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "bv/bitvector.h"
#include "bv/reference.h"

namespace vorx::test {
namespace {

/* --- Operator tables ------------------------------------------------------ */

struct BinaryOp
{
  // Each row ties the call forms of one operator to its reference function in two number types.
  // Plain function pointers are enough because the lambdas in the macro capture nothing.
  const char* name;
  bool one_bit;  // result width 1
  BitVector (*value)(const BitVector&, const BitVector&);
  // Writes the result of the two operands into the first argument and returns that same object.
  BitVector& (*in_place)(BitVector&, const BitVector&, const BitVector&);
  // Here the target is also the left operand.
  BitVector& (*self)(BitVector&, const BitVector&);
  // The references take the width first; the checks reduce their result to the result width before
  // comparing.
  Word (*word_ref)(uint64_t, const Word&, const Word&);
  Mpz (*mpz_ref)(uint64_t, const Mpz&, const Mpz&);
};

// One name is pasted onto three prefixes: add yields bvadd, ibvadd and ref_add, so a row compiles
// only if all of them exist. Names such as and, or and xor are operator spellings in C++ and work
// here because they are only pasted or turned into a string.
#define BINARY(op, one_bit)                                            \
  BinaryOp                                                             \
  {                                                                    \
#op, one_bit,                                                        \
        [](const BitVector& a, const BitVector& b) { return a.bv##op(b); }, \
        [](BitVector& t, const BitVector& a, const BitVector& b)         \
            -> BitVector& { return t.ibv##op(a, b); },                   \
        [](BitVector& t, const BitVector& b) -> BitVector& {             \
          return t.ibv##op(b);                                           \
        },                                                               \
        &ref_##op<Word>, &ref_##op<Mpz> \
  }

// clang-format off
const BinaryOp s_binary_ops[] = {
    BINARY(add, false),   BINARY(sub, false),   BINARY(mul, false),
    BINARY(udiv, false),  BINARY(urem, false),  BINARY(sdiv, false),
    BINARY(srem, false),  BINARY(smod, false),  BINARY(and, false),
    BINARY(or, false),    BINARY(xor, false),   BINARY(nand, false),
    BINARY(nor, false),   BINARY(xnor, false),  BINARY(eq, true),
    BINARY(ne, true),     BINARY(ult, true),    BINARY(ule, true),
    BINARY(ugt, true),    BINARY(uge, true),    BINARY(slt, true),
    BINARY(sle, true),    BINARY(sgt, true),    BINARY(sge, true),
    BINARY(uaddo, true),  BINARY(usubo, true),  BINARY(umulo, true),
    BINARY(saddo, true),  BINARY(ssubo, true),  BINARY(smulo, true),
    BINARY(sdivo, true),  BINARY(shl, false),   BINARY(shr, false),
    BINARY(ashr, false),  BINARY(rol, false),   BINARY(ror, false),
};
// clang-format on

struct UnaryOp
{
  // The same scheme as BinaryOp with a single operand. The modular inverse has no row;
  // check_modinv tests it by its defining property.
  const char* name;
  bool one_bit;
  BitVector (*value)(const BitVector&);
  BitVector& (*in_place)(BitVector&, const BitVector&);
  BitVector& (*self)(BitVector&);
  Word (*word_ref)(uint64_t, const Word&);
  Mpz (*mpz_ref)(uint64_t, const Mpz&);
};

#define UNARY(op, one_bit)                                               \
  UnaryOp                                                                \
  {                                                                      \
#op, one_bit, [](const BitVector& a) { return a.bv##op(); },           \
        [](BitVector& t, const BitVector& a) -> BitVector& {               \
          return t.ibv##op(a);                                             \
        },                                                                 \
        [](BitVector& t) -> BitVector& { return t.ibv##op(); },            \
        &ref_##op<Word>, &ref_##op<Mpz> \
  }

// clang-format off
const UnaryOp s_unary_ops[] = {
    UNARY(not, false),   UNARY(neg, false),   UNARY(inc, false),
    UNARY(dec, false),   UNARY(redand, true), UNARY(redor, true),
    UNARY(redxor, true), UNARY(nego, true),
};
// clang-format on

/** Operators with a number argument; the reference takes it as an integer. */
struct UintOp
{
  // No one_bit flag is needed, because shifts and rotations keep the width of their operand.
  const char* name;
  BitVector (*value)(const BitVector&, uint64_t);
  BitVector& (*in_place)(BitVector&, const BitVector&, uint64_t);
  BitVector& (*self)(BitVector&, uint64_t);
  Word (*word_ref)(uint64_t, const Word&, uint64_t);
  Mpz (*mpz_ref)(uint64_t, const Mpz&, uint64_t);
};

// Converts the amount to the number type of the reference. The cap exceeds the widths used with
// it, at most 129, so a capped amount still shifts out every bit. Without it, ~0 would turn into
// -1 in the signed cast.
template <class I>
I
big_amount(uint64_t n)
{
  // Amounts beyond the width all act alike; keep them representable.
  return I(static_cast<int64_t>(n > 1000 ? 1000 : n));
}
template <class I>
I
ref_shli(uint64_t w, const I& a, uint64_t n)
{
  return ref_shl(w, a, big_amount<I>(n));
}
template <class I>
I
ref_shri(uint64_t w, const I& a, uint64_t n)
{
  return ref_shr(w, a, big_amount<I>(n));
}
template <class I>
I
ref_ashri(uint64_t w, const I& a, uint64_t n)
{
  return ref_ashr(w, a, big_amount<I>(n));
}
// Rotating by a multiple of the width changes nothing, so only the rest counts: at w = 8, n = 19
// rotates by 3. That is why rotations need no cap.
template <class I>
I
ref_roli(uint64_t w, const I& a, uint64_t n)
{
  return rotate_left(w, a, n % w);
}
// A right rotation by n is a left rotation by w - n, so 3 becomes 5 at w = 8. The outer % w turns
// the full rotation, reached when n is a multiple of w, back into 0.
template <class I>
I
ref_rori(uint64_t w, const I& a, uint64_t n)
{
  return rotate_left(w, a, (w - n % w) % w);
}

// The reference is a separate argument because its name does not follow from the operator: shl is
// paired with ref_shli. The uint64_t parameter of the lambdas selects the overloads that take a
// number.
#define UINTOP(op, ref)                                                     \
  UintOp                                                                    \
  {                                                                         \
#op, [](const BitVector& a, uint64_t n) { return a.bv##op(n); },          \
        [](BitVector& t, const BitVector& a, uint64_t n) -> BitVector& {      \
          return t.ibv##op(a, n);                                             \
        },                                                                    \
        [](BitVector& t, uint64_t n) -> BitVector& { return t.ibv##op(n); }, \
        &ref<Word>, &ref<Mpz> \
  }

const UintOp s_uint_ops[] = {
    UINTOP(shl, ref_shli),  UINTOP(shr, ref_shri),  UINTOP(ashr, ref_ashri),
    UINTOP(roli, ref_roli), UINTOP(rori, ref_rori),
};

// These overloads pick the reference by operand type. A check passes both pointers and the one
// that does not fit is ignored, which lets one template serve Word and Mpz.
Word
call(Word (*word_ref)(uint64_t, const Word&, const Word&),
     Mpz (*)(uint64_t, const Mpz&, const Mpz&), uint64_t w, const Word& a,
     const Word& b)
{
  return word_ref(w, a, b);
}
Mpz
call(Word (*)(uint64_t, const Word&, const Word&),
     Mpz (*mpz_ref)(uint64_t, const Mpz&, const Mpz&), uint64_t w, const Mpz& a,
     const Mpz& b)
{
  return mpz_ref(w, a, b);
}
Word
call(Word (*word_ref)(uint64_t, const Word&), Mpz (*)(uint64_t, const Mpz&),
     uint64_t w, const Word& a)
{
  return word_ref(w, a);
}
Mpz
call(Word (*)(uint64_t, const Word&), Mpz (*mpz_ref)(uint64_t, const Mpz&),
     uint64_t w, const Mpz& a)
{
  return mpz_ref(w, a);
}
Word
call(Word (*word_ref)(uint64_t, const Word&, uint64_t),
     Mpz (*)(uint64_t, const Mpz&, uint64_t), uint64_t w, const Word& a,
     uint64_t n)
{
  return word_ref(w, a, n);
}
Mpz
call(Word (*)(uint64_t, const Word&, uint64_t),
     Mpz (*mpz_ref)(uint64_t, const Mpz&, uint64_t), uint64_t w, const Mpz& a,
     uint64_t n)
{
  return mpz_ref(w, a, n);
}

/* --- Checking all forms --------------------------------------------------- */

/** Targets holding something else before an in-place form writes them. */
std::vector<BitVector>
junk_targets()
{
  // An empty default value, a narrow one and a wide one, so an in-place form has to replace the
  // old width and the old representation. The set bits would show up if any were left over.
  return {BitVector(), BitVector::mk_ones(7), BitVector::mk_ones(200)};
}

void
expect_result(const std::string& what, const BitVector& got,
              const BitVector& exp)
{
  if (got == exp) return;
  ADD_FAILURE() << what << ": got " << got << ", expected " << exp;
}

/** Builds the description only on failure: the tables run many cases. */
void
expect_op(const char* name, const BitVector& a, const BitVector* b, uint64_t n,
          const char* form, const BitVector& got, const BitVector& exp)
{
  if (got == exp) return;
  // b is null for operators with one operand and is then left out; n is printed as 0 where there
  // is no amount.
  ADD_FAILURE() << name << " a=" << a << (b ? " b=" + b->str() : "")
                << " n=" << n << " " << form << ": got " << got << ", expected "
                << exp;
}

std::string
describe(const char* name, const BitVector& a)
{
  return std::string(name) + " a=" + a.str();
}
std::string
describe(const char* name, const BitVector& a, const BitVector& b)
{
  return describe(name, a) + " b=" + b.str();
}

// Computes the expected value once from the reference and compares every call form with it,
// resetting the target before each call.
template <class I>
void
check_binary(const BinaryOp& op, uint64_t w, const I& ia, const I& ib)
{
  BitVector a = to_bv(w, ia);
  BitVector b = to_bv(w, ib);
  // Comparisons and overflow flags have width 1, so both the reduction and the expected vector use
  // 1 instead of w for them.
  BitVector exp =
      to_bv(op.one_bit ? 1 : w,
            mod(op.one_bit ? 1 : w, call(op.word_ref, op.mpz_ref, w, ia, ib)));
  // A wrong value form is reported once and the other forms are skipped.
  if (op.value(a, b) != exp)
  {
    expect_op(op.name, a, &b, 0, "value", op.value(a, b), exp);
    return;
  }
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    BitVector& res = op.in_place(t, a, b);
    // The returned reference must be the target itself; chained in-place calls depend on that.
    EXPECT_EQ(&res, &t);
    expect_op(op.name, a, &b, 0, "in place", t, exp);
  }
  // From here the target is also an operand. A form that writes its target before it has finished
  // reading the operands gives a wrong result in these cases.
  BitVector t = a;
  op.in_place(t, t, b);
  expect_op(op.name, a, &b, 0, "target is a", t, exp);
  t = b;
  op.in_place(t, a, t);
  expect_op(op.name, a, &b, 0, "target is b", t, exp);
  t = a;
  op.self(t, b);
  expect_op(op.name, a, &b, 0, "on itself", t, exp);
  // One object can stand for both operands only if they are equal, otherwise exp would not apply.
  // Callers therefore have to supply equal pairs to reach the last two forms.
  if (a != b) return;
  t = a;
  op.in_place(t, t, t);
  expect_op(op.name, a, &b, 0, "target is a and b", t, exp);
  t = a;
  op.self(t, t);
  expect_op(op.name, a, &b, 0, "on itself with itself", t, exp);
}

// Runs the forms of check_binary that make sense for one operand. It has no early return, so a
// broken operator can report several forms.
template <class I>
void
check_unary(const UnaryOp& op, uint64_t w, const I& ia)
{
  BitVector a = to_bv(w, ia);
  uint64_t rw = op.one_bit ? 1 : w;
  BitVector exp = to_bv(rw, mod(rw, call(op.word_ref, op.mpz_ref, w, ia)));
  expect_op(op.name, a, nullptr, 0, "value", op.value(a), exp);
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    EXPECT_EQ(&op.in_place(t, a), &t);
    expect_op(op.name, a, nullptr, 0, "in place", t, exp);
  }
  BitVector t = a;
  op.in_place(t, t);
  expect_op(op.name, a, nullptr, 0, "target is a", t, exp);
  t = a;
  op.self(t);
  expect_op(op.name, a, nullptr, 0, "on itself", t, exp);
}

// As check_unary with an amount; the result always has the width of the operand.
template <class I>
void
check_uint(const UintOp& op, uint64_t w, const I& ia, uint64_t n)
{
  BitVector a = to_bv(w, ia);
  BitVector exp = to_bv(w, mod(w, call(op.word_ref, op.mpz_ref, w, ia, n)));
  expect_op(op.name, a, nullptr, n, "value", op.value(a, n), exp);
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    EXPECT_EQ(&op.in_place(t, a, n), &t);
    expect_op(op.name, a, nullptr, n, "in place", t, exp);
  }
  BitVector t = a;
  op.in_place(t, t, n);
  expect_op(op.name, a, nullptr, n, "target is a", t, exp);
  t = a;
  op.self(t, n);
  expect_op(op.name, a, nullptr, n, "on itself", t, exp);
}

// A single call yields quotient and remainder, so both outputs are checked, first in separate
// targets and then in the operands themselves.
template <class I>
void
check_udivurem(uint64_t w, const I& ia, const I& ib)
{
  BitVector a = to_bv(w, ia);
  BitVector b = to_bv(w, ib);
  BitVector q_exp = to_bv(w, mod(w, ref_udiv(w, ia, ib)));
  BitVector r_exp = to_bv(w, mod(w, ref_urem(w, ia, ib)));
  // One output starts wide and filled, the other default-constructed.
  BitVector q = BitVector::mk_ones(150), r;
  a.bvudivurem(b, q, r);
  expect_op("udivurem", a, &b, 0, "q", q, q_exp);
  expect_op("udivurem", a, &b, 0, "r", r, r_exp);
  // Outputs that are the operands.
  BitVector a1 = a, b1 = b;
  // Both operands are overwritten by this call, so neither may be read again once an output is
  // stored. The second round swaps the roles, since an order of writes that works here can fail
  // there.
  a1.bvudivurem(b1, a1, b1);
  expect_op("udivurem", a, &b, 0, "q is a", a1, q_exp);
  expect_op("udivurem", a, &b, 0, "r is b", b1, r_exp);
  // The call above destroyed both operands, so they are restored first.
  a1 = a, b1 = b;
  a1.bvudivurem(b1, b1, a1);
  expect_op("udivurem", a, &b, 0, "q is b", b1, q_exp);
  expect_op("udivurem", a, &b, 0, "r is a", a1, r_exp);
}

// Checks the inverse by its property: an odd a times its inverse is 1 modulo 2^w. At w = 4, 3 has
// the inverse 11, as 33 mod 16 = 1. Even values have none and must give 0.
template <class I>
void
check_modinv(uint64_t w, const I& ia)
{
  BitVector a = to_bv(w, ia);
  BitVector inv = a.bvmodinv();
  ASSERT_EQ(inv.size(), w);
  if (test_bit(ia, 0))
  {
    EXPECT_EQ(mod(w, ia * to_int<I>(inv)), I(1)) << a;
  }
  else
  {
    EXPECT_TRUE(inv.is_zero()) << a;
  }
  BitVector t = a;
  // The in-place forms are compared with the value form, which was verified above.
  expect_op("modinv", a, nullptr, 0, "on itself", t.ibvmodinv(), inv);
  t = BitVector::mk_ones(3);
  expect_op("modinv", a, nullptr, 0, "in place", t.ibvmodinv(a), inv);
}

/** All forms of every operator on one pair of operands. */
template <class I>
void
check_all(uint64_t w, const I& a, const I& b)
{
  for (const BinaryOp& op : s_binary_ops) check_binary(op, w, a, b);
  check_udivurem(w, a, b);
}

template <class I>
void
check_all(uint64_t w, const I& a)
{
  for (const UnaryOp& op : s_unary_ops) check_unary(op, w, a);
  check_modinv(w, a);
  // Amounts just around the width, its double and the 64-bit word, and two with the top bit set
  // that would be negative as signed numbers. Some coincide, as w and 64 do at width 64, and
  // simply run twice.
  std::vector<uint64_t> amounts = {w - 1, w,  w + 1,      2 * w, 2 * w + 1,
                                   64,    65, 1ull << 63, ~0ull};
  // The second condition keeps these amounts below the width: w = 2 adds 0 and 1.
  for (uint64_t n = 0; n < 4 && n < w; ++n) amounts.push_back(n);
  for (const UintOp& op : s_uint_ops)
  {
    for (uint64_t n : amounts) check_uint(op, w, a, n);
  }
}

/* --- Operands ------------------------------------------------------------- */

/** Random values, edge values more often than their share. */
template <class I>
I
random_value(std::mt19937_64& gen, uint64_t w)
{
  I ones = pow2<I>(w) - I(1);
  // Reduced to the width so that ones - small cannot drop below 0: at w = 2, ones is 3 and small
  // at most 3.
  I small = mod(w, I(static_cast<int64_t>(gen() % 8)));
  // Half of the draws land on an edge: near zero, near the maximum, on either side of the sign
  // boundary, or a single set bit.
  switch (gen() % 10)
  {
    case 0: return small;
    case 1: return ones - small;  // small negative
    // The smallest signed value and its neighbours, 128 to 135 at w = 8.
    case 2: return mod(w, pow2<I>(w - 1) + small);
    // The largest signed value and those below it, 120 to 127 at w = 8. At small widths the
    // difference can be negative, and mod wraps it around.
    case 3: return mod(w, pow2<I>(w - 1) - I(1) - small);
    case 4: return pow2<I>(gen() % w);
    default: break;
  }
  I res(0);
  // Appends 32 random bits per step, which can overshoot the width: w = 65 takes three steps and
  // 96 bits. The reduction at the end cuts the excess.
  for (uint64_t i = 0; i < w; i += 32)
  {
    res = (res << 32) + I(static_cast<int64_t>(gen() & 0xffffffffu));
  }
  // Sometimes only a few low bits, so that divisions have small divisors.
  if (gen() % 4 == 0) return mod(gen() % w + 1, res);
  return mod(w, res);
}

template <class I>
void
check_random(uint64_t w, uint32_t pairs)
{
  // Seeding with the width makes a failure repeatable and gives each width its own sequence.
  std::mt19937_64 gen(w);
  for (uint32_t i = 0; i < pairs; ++i)
  {
    I a = random_value<I>(gen, w);
    I b = random_value<I>(gen, w);
    check_all(w, a, b);
    // Equal operands are passed on purpose, because two random wide values rarely match and the
    // forms with one object as both operands need a match.
    check_all(w, a, a);
    check_all(w, a);
  }
}

// Covers every pair, 32 * 32 = 1024 of them at width 5, including the equal ones.
TEST(BitVectorOps, ExhaustiveSmallWidths)
{
  for (uint64_t w = 1; w <= 5; ++w)
  {
    for (int64_t a = 0; a < (1 << w); ++a)
    {
      check_all<Word>(w, a);
      for (int64_t b = 0; b < (1 << w); ++b) check_all<Word>(w, a, b);
    }
  }
}

TEST(BitVectorOps, RandomAroundWord32)
{
  for (uint64_t w = 31; w <= 33; ++w) check_random<Word>(w, 1000);
}

// Width 64 fills one 64-bit word and 65 is the first to need more, so these widths straddle the
// change of representation.
TEST(BitVectorOps, RandomAroundWord64)
{
  for (uint64_t w = 63; w <= 65; ++w) check_random<Mpz>(w, 500);
}

TEST(BitVectorOps, RandomAroundWord128)
{
  for (uint64_t w = 127; w <= 129; ++w) check_random<Mpz>(w, 400);
}

/* --- Width-changing operators --------------------------------------------- */

template <class I>
void
check_concat(uint64_t wa, uint64_t wb, const I& ia, const I& ib)
{
  BitVector a = to_bv(wa, ia);
  BitVector b = to_bv(wb, ib);
  // The first operand goes above the second: 3 with a 2-bit 1 gives (3 << 2) + 1 = 13.
  BitVector exp = to_bv(wa + wb, (ia << wb) + ib);
  std::string what = describe("concat", a, b);
  expect_result(what + " value", a.bvconcat(b), exp);
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    expect_result(what + " in place", t.ibvconcat(a, b), exp);
  }
  BitVector t = a;
  expect_result(what + " target is a", t.ibvconcat(t, b), exp);
  t = b;
  expect_result(what + " target is b", t.ibvconcat(a, t), exp);
  t = a;
  expect_result(what + " on itself", t.ibvconcat(b), exp);
  // With one object as both operands the result is a joined to itself, so it needs its own
  // expected value of width 2 * wa.
  BitVector exp_aa = to_bv(2 * wa, (ia << wa) + ia);
  t = a;
  expect_result(what + " target is a and b", t.ibvconcat(t, t), exp_aa);
  t = a;
  expect_result(what + " on itself with itself", t.ibvconcat(t), exp_aa);
}

template <class I>
void
check_extract(uint64_t w, const I& ia, uint64_t hi, uint64_t lo)
{
  BitVector a = to_bv(w, ia);
  // Both bounds are inclusive: for 44 with hi = 4 and lo = 2, 44 >> 2 is 11, and 11 mod 8 gives
  // the 3-bit value 3.
  BitVector exp = to_bv(hi - lo + 1, mod(hi - lo + 1, ia >> lo));
  std::string what = describe("extract", a) + " " + std::to_string(hi) + ":"
                     + std::to_string(lo);
  expect_result(what + " value", a.bvextract(hi, lo), exp);
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    expect_result(what + " in place", t.ibvextract(a, hi, lo), exp);
  }
  BitVector t = a;
  // The target shrinks while it is still the source, and may pass from the wide to the narrow
  // representation.
  expect_result(what + " target is a", t.ibvextract(t, hi, lo), exp);
  t = a;
  expect_result(what + " on itself", t.ibvextract(hi, lo), exp);
}

template <class I>
void
check_extend(uint64_t w, const I& ia, uint64_t n)
{
  BitVector a = to_bv(w, ia);
  BitVector zexp = to_bv(w + n, ia);
  // The operand is read as signed and wrapped at the new width: 9 at w = 4 means -7, which at
  // width 8 is 249. Zero extension keeps the number, so zexp takes ia unchanged.
  BitVector sexp = to_bv(w + n, mod(w + n, sgn(w, ia)));
  std::string what = describe("extend", a) + " n=" + std::to_string(n);
  expect_result(what + " zext", a.bvzext(n), zexp);
  expect_result(what + " sext", a.bvsext(n), sexp);
  for (const BitVector& junk : junk_targets())
  {
    BitVector t = junk;
    expect_result(what + " zext in place", t.ibvzext(a, n), zexp);
    t = junk;
    expect_result(what + " sext in place", t.ibvsext(a, n), sexp);
  }
  BitVector t = a;
  expect_result(what + " zext on itself", t.ibvzext(n), zexp);
  t = a;
  expect_result(what + " sext on itself", t.ibvsext(n), sexp);
  t = a;
  expect_result(what + " zext target is a", t.ibvzext(t, n), zexp);
  t = a;
  expect_result(what + " sext target is a", t.ibvsext(t, n), sexp);
}

// Callers pass n from 1 upwards, as n = 0 would ask for a vector of width 0.
template <class I>
void
check_repeat(uint64_t w, const I& ia, uint64_t n)
{
  BitVector a = to_bv(w, ia);
  I val(0);
  // Adds one copy per w places: 5 at w = 3 repeated twice is 5 + 40 = 45, binary 101101.
  for (uint64_t i = 0; i < n; ++i) val = val + (ia << (i * w));
  BitVector exp = to_bv(w * n, val);
  std::string what = describe("repeat", a) + " n=" + std::to_string(n);
  expect_result(what + " value", a.bvrepeat(n), exp);
  BitVector t = BitVector::mk_ones(300);
  expect_result(what + " in place", t.ibvrepeat(a, n), exp);
  t = a;
  expect_result(what + " on itself", t.ibvrepeat(n), exp);
  t = a;
  expect_result(what + " target is a", t.ibvrepeat(t, n), exp);
}

TEST(BitVectorOps, WidthChangingExhaustive)
{
  for (uint64_t wa = 1; wa <= 5; ++wa)
  {
    for (int64_t a = 0; a < (1 << wa); ++a)
    {
      for (uint64_t wb = 1; wb <= 5; ++wb)
      {
        for (int64_t b = 0; b < (1 << wb); ++b)
          check_concat<Word>(wa, wb, a, b);
      }
      for (uint64_t hi = 0; hi < wa; ++hi)
      {
        for (uint64_t lo = 0; lo <= hi; ++lo)
          check_extract<Word>(wa, a, hi, lo);
      }
      for (uint64_t n = 0; n <= 5; ++n) check_extend<Word>(wa, a, n);
      for (uint64_t n = 1; n <= 5; ++n) check_repeat<Word>(wa, a, n);
    }
  }
}

TEST(BitVectorOps, WidthChangingRandom)
{
  std::mt19937_64 gen(42);
  // Many pairs of these widths add up to 64 or 128 or lie next to it, such as 1 + 63, 32 + 33 and
  // 64 + 64, so joining two narrow values also crosses into the wide form.
  const uint64_t widths[] = {1,  7,  31,  32,  33,  60, 63,
                             64, 65, 100, 127, 128, 129};
  for (int round = 0; round < 20; ++round)
  {
    for (uint64_t wa : widths)
    {
      Mpz a = random_value<Mpz>(gen, wa);
      for (uint64_t wb : widths)
        check_concat<Mpz>(wa, wb, a, random_value<Mpz>(gen, wb));
      for (uint64_t i = 0; i < 12; ++i)
      {
        uint64_t hi = gen() % wa;
        // lo is drawn from 0 to hi, so the range is never empty. Round 0 forces a range that ends
        // at bit 0 and round 1 one that starts at the top bit; raising hi there keeps lo valid.
        uint64_t lo = i == 0 ? 0 : gen() % (hi + 1);
        check_extract<Mpz>(wa, a, i == 1 ? wa - 1 : hi, lo);
      }
      // From width 60, the amounts 3, 4 and 5 reach 63, 64 and 65.
      for (uint64_t n : {0ull, 1ull, 3ull, 4ull, 5ull, 33ull, 64ull, 65ull})
        check_extend<Mpz>(wa, a, n);
      for (uint64_t n : {1ull, 2ull, 3ull, 9ull, 65ull, 130ull})
        check_repeat<Mpz>(wa, a, n);
    }
  }
}

/** Shift amounts of another width than the shifted value. */
TEST(BitVectorOps, ShiftByAmountOfOtherWidth)
{
  std::mt19937_64 gen(7);
  for (uint64_t w : {5ull, 64ull, 65ull, 129ull})
  {
    for (int round = 0; round < 20; ++round)
    {
      Mpz ia = random_value<Mpz>(gen, w);
      BitVector a = to_bv(w, ia);
      // The amounts are both narrower and wider than the shifted value, across the word boundary.
      for (uint64_t ws : {3ull, 8ull, 64ull, 70ull, 200ull})
      {
        Mpz is = random_value<Mpz>(gen, ws);
        // Every other round brings the amount into 0 to w + 1, so shifts within the width and just
        // past it occur. Random wide amounts would nearly always exceed it.
        if (round % 2 == 0) is = mod(ws, is % Mpz(static_cast<int64_t>(w + 2)));
        BitVector s = to_bv(ws, is);
        // An amount above w acts like w, which already shifts every bit out, so the reference gets
        // the smaller of the two: with w = 5, 200 becomes 5. This spares it shifts by astronomical
        // amounts.
        Mpz capped = is > Mpz(static_cast<int64_t>(w))
                         ? Mpz(static_cast<int64_t>(w))
                         : is;
        std::string what = describe("shift", a, s);
        expect_result(what + " shl", a.bvshl(s),
                      to_bv(w, mod(w, ref_shl(w, ia, capped))));
        expect_result(what + " shr", a.bvshr(s),
                      to_bv(w, mod(w, ref_shr(w, ia, capped))));
        expect_result(what + " ashr", a.bvashr(s),
                      to_bv(w, mod(w, ref_ashr(w, ia, capped))));
        BitVector t = s;
        // The target changes from the width of the amount to that of the value, while the amount
        // must still be read from it.
        expect_result(what + " shl target is amount", t.ibvshl(a, t),
                      a.bvshl(s));
        t = a;
        expect_result(what + " ashr on itself", t.ibvashr(s), a.bvashr(s));
      }
    }
  }
}

TEST(BitVectorOps, ImpliesAndIte)
{
  for (uint64_t a = 0; a < 2; ++a)
  {
    for (uint64_t b = 0; b < 2; ++b)
    {
      BitVector va = BitVector::from_ui(1, a), vb = BitVector::from_ui(1, b);
      // False for a = 1 and b = 0 and true in the other three cases.
      BitVector exp = BitVector::from_ui(1, !a || b);
      EXPECT_EQ(va.bvimplies(vb), exp);
      BitVector t = va;
      EXPECT_EQ(t.ibvimplies(t, vb), exp);
      t = vb;
      EXPECT_EQ(t.ibvimplies(va, t), exp);
      t = va;
      EXPECT_EQ(t.ibvimplies(vb), exp);
    }
  }
  for (uint64_t w : {8ull, 100ull})
  {
    BitVector x = BitVector::from_ui(w, 3), y = BitVector::mk_ones(w);
    for (const BitVector& c : {BitVector::mk_true(), BitVector::mk_false()})
    {
      const BitVector& exp = c.is_true() ? x : y;
      EXPECT_EQ(BitVector::bvite(c, x, y), exp);
      BitVector t = BitVector::mk_ones(70);
      EXPECT_EQ(t.ibvite(c, x, y), exp);
      t = x;
      EXPECT_EQ(t.ibvite(c, t, y), exp);
      t = y;
      EXPECT_EQ(t.ibvite(c, x, t), exp);
      // The one-bit condition is itself the target and grows to width w, so it has to be read
      // before it is overwritten.
      t = c;
      EXPECT_EQ(t.ibvite(t, x, y), exp);
    }
  }
}

/* --- Edge values ---------------------------------------------------------- */

BitVector
bv(uint64_t w, const char* dec)
{
  // Negative numbers are taken in two's complement, so "-5" at width 8 is 251.
  return BitVector(w, dec, 10);
}

TEST(BitVectorOps, EdgeValues)
{
  // Several rows use wide amounts such as 2^100 + 3. Rotations reduce it modulo 128 to 3, so 1
  // rotated left gives 8, while a shift by 2^100 clears the value; reading just the low word of
  // the amount would break the shift.
  struct Case
  {
    BitVector got;
    BitVector exp;
  };
  // Division by zero gives all ones unsigned and leaves the dividend as remainder. Signed, 5 / 0
  // is -1, stored as 255, and -5 / 0 is 1. Dividing -128 by -1 wraps back to -128. The sign of
  // bvsrem follows the dividend and that of bvsmod the divisor: -7 and 2 give -1 and 1.
  const Case cases[] = {
      {bv(8, "5").bvudiv(bv(8, "0")), bv(8, "255")},
      {bv(8, "5").bvurem(bv(8, "0")), bv(8, "5")},
      {bv(8, "-5").bvsdiv(bv(8, "0")), bv(8, "1")},
      {bv(8, "5").bvsdiv(bv(8, "0")), bv(8, "255")},
      {bv(8, "-128").bvsdiv(bv(8, "-1")), bv(8, "-128")},
      {bv(8, "-7").bvsrem(bv(8, "2")), bv(8, "-1")},
      {bv(8, "-7").bvsmod(bv(8, "2")), bv(8, "1")},
      {bv(8, "7").bvsmod(bv(8, "-2")), bv(8, "-1")},
      {bv(8, "-7").bvsmod(bv(8, "-2")), bv(8, "-1")},
      {bv(8, "-7").bvsrem(bv(8, "0")), bv(8, "-7")},
      {bv(8, "-7").bvsmod(bv(8, "0")), bv(8, "-7")},
      {bv(8, "200").bvshl(8), bv(8, "0")},
      {bv(8, "200").bvshr(8), bv(8, "0")},
      {bv(8, "128").bvashr(8), bv(8, "255")},
      {bv(8, "127").bvashr(8), bv(8, "0")},
      {BitVector::mk_ones(128).bvshl(BitVector::mk_one(128).bvshl(100)),
       BitVector(128)},
      {BitVector::mk_one(128).bvrol(
           BitVector::mk_one(128).bvshl(100).bvadd(bv(128, "3"))),
       bv(128, "8")},
      {BitVector::mk_one(128).bvror(
           BitVector::mk_one(128).bvshl(100).bvadd(bv(128, "3"))),
       BitVector::mk_one(128).bvshl(125)},
      {bv(8, "77").bvroli(16), bv(8, "77")},
      {bv(8, "77").bvrori(24), bv(8, "77")},
      {bv(4, "3").bvmodinv(), bv(4, "11")},
      {bv(1, "1").bvmodinv(), bv(1, "1")},
      {bv(64, "3").bvmodinv(), bv(64, "12297829382473034411")},
      {bv(4, "8").bvsext(4), bv(8, "248")},
      {BitVector::mk_ones(60).bvconcat(BitVector(8)),
       BitVector::mk_ones(60).bvzext(8).bvshl(8)},
      {BitVector::mk_ones(64).bvadd(BitVector::mk_one(64)), BitVector(64)},
      {BitVector::mk_ones(64).bvzext(1).bvadd(BitVector::mk_one(65)),
       BitVector::mk_one(65).bvshl(64)},
      {bv(64, "4294967296").bvmul(bv(64, "4294967296")), BitVector(64)},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
  {
    EXPECT_EQ(cases[i].got, cases[i].exp)
        << "case " << i << ": " << cases[i].got;
  }
  // The default text is binary and keeps leading and trailing zeros, 68 digits here, for a value
  // joined from two narrow ones.
  EXPECT_EQ(BitVector::mk_ones(60).bvconcat(BitVector(8)).str(),
            std::string(60, '1') + "00000000");
}

TEST(BitVectorOps, EdgeOverflows)
{
  // At width 1 the set bit means -1 when signed, and the signed range is -1 to 0. The product 1
  // therefore overflows as signed, but fits as unsigned.
  BitVector one = BitVector::mk_one(1);
  EXPECT_TRUE(one.is_smul_overflow(one));
  EXPECT_FALSE(one.is_smul_overflow(BitVector(1)));
  EXPECT_FALSE(one.is_umul_overflow(one));
  // The limits are not symmetric: 16 * 8 = 128 exceeds 127, while -16 * 8 = -128 still fits.
  EXPECT_TRUE(bv(8, "16").is_smul_overflow(bv(8, "8")));
  EXPECT_FALSE(bv(8, "-16").is_smul_overflow(bv(8, "8")));
  EXPECT_TRUE(bv(8, "127").is_sadd_overflow(bv(8, "1")));
  EXPECT_TRUE(bv(8, "-128").is_sadd_overflow(bv(8, "-1")));
  EXPECT_FALSE(bv(8, "127").is_sadd_overflow(bv(8, "-1")));
  EXPECT_TRUE(bv(8, "-128").is_neg_overflow());
  EXPECT_TRUE(bv(8, "-128").is_sdiv_overflow(bv(8, "-1")));
  EXPECT_TRUE(BitVector::mk_ones(64).is_uadd_overflow(BitVector::mk_one(64)));
  EXPECT_FALSE(BitVector::mk_ones(65).is_uadd_overflow(BitVector(65)));
}

/** Even values have no inverse: the result is 0 at every width. */
TEST(BitVectorOps, ModInvOfEvenValueIsZero)
{
  for (uint64_t w : {2ull, 4ull, 64ull, 65ull, 200ull})
  {
    EXPECT_TRUE(BitVector(w).bvmodinv().is_zero());
    // Only the top bit is set, which is even from width 2 on. Width 1 is left out of the list
    // because the value would be 1, its own inverse.
    EXPECT_TRUE(BitVector::mk_one(w).bvshl(w - 1).bvmodinv().is_zero());
  }
  EXPECT_TRUE(bv(8, "6").bvmodinv().is_zero());
  EXPECT_TRUE(BitVector(1).bvmodinv().is_zero());
}

}  // namespace
}  // namespace vorx::test
