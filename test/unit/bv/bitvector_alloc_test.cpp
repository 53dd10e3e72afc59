// Narrow values never reach the GMP allocator, and in-place forms reuse the
// storage of a wide target.
#include <gtest/gtest.h>

#include <cstddef>

#include "bv/bitvector.h"
#include "common/gmp_alloc_counter.h"

namespace vorx {
namespace {

using test::GmpAllocCounter;

/** Runs every operator on narrow values in all forms. */
void
run_narrow_ops(uint64_t w)
{
  // A zero followed by ones, the largest signed value; at width 1 it is 0.
  BitVector a = BitVector::mk_ones(w).bvshr(1);
  BitVector b = BitVector::from_ui(w, 3);
  BitVector t(w);
  BitVector r;
  r = a.bvadd(b).bvsub(b).bvmul(b).bvudiv(b).bvurem(b).bvsdiv(b).bvsrem(b);
  r = a.bvsmod(b).bvand(b).bvor(b).bvxor(b).bvnand(b).bvnor(b).bvxnor(b);
  r = a.bvnot().bvneg().bvinc().bvdec().bvmodinv();
  r = a.bvredand().bvredor().bvredxor().bvnego();
  r = a.bveq(b).bvne(a.bvne(b)).bvult(r);
  r = a.bvule(b).bvugt(a.bvuge(b));
  r = a.bvslt(b).bvsle(a.bvsgt(b)).bvsge(r);
  r = a.bvuaddo(b).bvusubo(a.bvumulo(b)).bvsaddo(a.bvssubo(b));
  r = a.bvsmulo(b).bvsdivo(r).bvimplies(r);
  r = a.bvshl(b).bvshr(b).bvashr(b).bvrol(b).bvror(b);
  r = a.bvshl(2).bvshr(1).bvashr(1).bvroli(3).bvrori(5);
  // The target also appears as an operand here, so aliasing must not lead to a temporary on the
  // GMP heap either.
  t.ibvadd(a, b).ibvmul(t).ibvsdiv(t, a).ibvsmod(b).ibvshl(t, 1).ibvror(b);
  t.ibvudiv(b).ibvurem(t, b).ibvsrem(t).ibvnot().ibvneg(t).ibvinc();
  BitVector q, rem;
  a.bvudivurem(b, q, rem);
  // BitVector(w) is zero, so this covers division by zero.
  a.bvudivurem(BitVector(w), q, rem);
  r = BitVector::bvite(BitVector::mk_true(), a, b);
  r.ibvite(BitVector::mk_false(), a, b);
  // Up to width 32 the intermediate results stay within 64 bits. At w = 20 the first chain has
  // widths 40, 20, 64 and 21, and the second ends with 3 copies, 60 bits.
  if (w <= 32)
  {
    r = a.bvconcat(b).bvextract(w, 1).bvzext(64 - w).bvextract(w, 0);
    r = a.bvsext(64 - w).bvextract(w - 1, 0).bvrepeat(64 / w);
  }
  // The single | evaluates every operand, while || would stop at the first overflow.
  bool flags = a.is_uadd_overflow(b) | a.is_umul_overflow(b)
               | a.is_smul_overflow(b) | a.is_sadd_overflow(b)
               | a.is_ssub_overflow(b) | a.is_sdiv_overflow(b);
  (void)flags;
  r = BitVector(w, "101", 2);
  r = BitVector(w, "-5", 10);
  r = BitVector::mk_min_signed(w).bvadd(BitVector::mk_max_signed(w));
  r = BitVector::from_si(w, -7);
  (void)(a.hash() + a.count_leading_zeros() + a.count_leading_ones()
         + a.count_trailing_zeros() + a.count_trailing_ones());
  (void)a.str(2);
  (void)a.str(10);
  (void)a.str(16);
}

TEST(BitVectorAlloc, NarrowValuesAllocateNothing)
{
  GmpAllocCounter counter;
  for (uint64_t w = 1; w <= 64; ++w)
  {
    run_narrow_ops(w);
    // The counter lives across the loop, so its count is cumulative; the assertion stops at the
    // first width that allocates.
    ASSERT_EQ(counter.count(), 0u) << "width " << w;
  }
}

/** The counter sees GMP's allocations at all. */
TEST(BitVectorAlloc, WideValuesAreCounted)
{
  GmpAllocCounter counter;
  BitVector wide = BitVector::mk_ones(100);
  // Without this check, a counter that never counts would let the zero expectations of the other
  // tests pass.
  EXPECT_GT(counter.count(), 0u);
}

TEST(BitVectorAlloc, InPlaceFormsReuseWideStorage)
{
  for (uint64_t w : {65ull, 128ull, 129ull, 1000ull})
  {
    // The operands and targets are built before the counter exists, so their own allocations are
    // not counted.
    BitVector a = BitVector::mk_ones(w).bvudiv(BitVector::from_ui(w, 7));
    BitVector b = BitVector::mk_ones(w).bvudiv(BitVector::from_ui(w, 5));
    BitVector t = BitVector::mk_ones(w);
    BitVector u = BitVector::mk_ones(w);
    // A separate target for the one-bit result, so that t keeps its width.
    BitVector cond(1);
    // A product needs room for twice the width once; the storage stays.
    t.ibvmul(a, b);
    GmpAllocCounter counter;
    t.ibvadd(a, b).ibvsub(a).ibvand(b).ibvor(a, b).ibvxor(b).ibvnot();
    // The last shift moves by more than the width, an amount that must not need extra storage.
    t.ibvneg().ibvinc().ibvdec(a).ibvshl(a, 3).ibvshr(5).ibvshl(b, w + 1);
    t.ibvadd(a, b).ibvudiv(a, b).ibvurem(a, b).ibvextract(u, w - 1, 0);
    t.ibvmul(a, b);
    t.iset(a);
    t.iset(12345);
    cond.ibveq(a, b);
    t.ibvite(cond, a, b);
    EXPECT_EQ(counter.count(), 0u) << "width " << w;
  }
}

}  // namespace
}  // namespace vorx
