// Bit-vector operators: the GMP paths of the inline operators and the less
// frequent operators in both representations.
#include "bv/bitvector.h"

#include <utility>

namespace vorx {

namespace {

/** Number of significant bits, 0 for the value 0. */
uint64_t
bit_length(const mpz_t val)
{
  // mpz_sizeinbase returns 1 for the value 0, so zero needs its own case to come out as 0 bits.
  return mpz_sgn(val) == 0 ? 0 : mpz_sizeinbase(val, 2);
}

/** The two's-complement reading of a w-bit word, as a 64-bit integer. */
int64_t
signed_word(uint64_t size, uint64_t val)
{
  // The size must be in 1..64, since a shift by 64 is undefined. For size 4 and val 1010, the
  // shift by 60 puts the sign bit on top and the arithmetic shift back gives -6.
  uint64_t shift = 64 - size;
  return static_cast<int64_t>(val << shift) >> shift;
}

/** Turns the w-bit unsigned value in res into its two's-complement reading:
 *  ~((~v) mod 2^w) is v - 2^w for a negative v and v otherwise. */
void
to_signed_mpz(mpz_t res, uint64_t size)
{
  // A clear sign bit means the value already equals its signed reading. For w = 4 and v = 10 the
  // steps below give -11, then 5, then -6.
  if (!mpz_tstbit(res, size - 1)) return;
  mpz_com(res, res);
  mpz_fdiv_r_2exp(res, res, size);
  mpz_com(res, res);
}

/** The signed value v fits w bits when v, or ~v for a negative v, has at most
 *  w - 1 significant bits. */
bool
fits_signed(mpz_t val, uint64_t size)
{
  // This overwrites val, so the caller must be done with it. For size 4, -8 becomes 7 with 3 bits
  // and fits, while 8 itself needs 4 bits and does not.
  if (mpz_sgn(val) < 0) mpz_com(val, val);
  return bit_length(val) <= size - 1;
}

}  // namespace

// Zero-extends a into the GMP representation at the given size. Nothing is reduced here, so size
// must not be smaller than the width of a.
void
BitVector::set_gmp_from(uint64_t size, const BitVector& a)
{
  if (a.is_gmp())
  {
    prepare_gmp(size);
    mpz_set(d_val_gmp, a.d_val_gmp);
    return;
  }
  // The word is saved before prepare_gmp touches this object, because a may be this object.
  uint64_t val = a.d_val_uint64;
  prepare_gmp(size);
  mpz_set_ui(d_val_gmp, val);
}

/* --- GMP paths of the inline operators ------------------------------------ */

BitVector&
BitVector::gmp_add(const BitVector& a, const BitVector& b)
{
  // Operands are read after prepare_gmp, so in-place use depends on that call preserving an
  // existing GMP value. The sum can need one bit more than the width, which reduce_gmp removes.
  prepare_gmp(a.d_size);
  mpz_add(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_sub(const BitVector& a, const BitVector& b)
{
  // The difference is negative when a < b. The reduction then turns, for example, -2 into 2^w - 2.
  prepare_gmp(a.d_size);
  mpz_sub(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_mul(const BitVector& a, const BitVector& b)
{
  // The full product can take twice the width before it is reduced.
  prepare_gmp(a.d_size);
  mpz_mul(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_and(const BitVector& a, const BitVector& b)
{
  // Stored values are non-negative and within the width, so and, or and xor cannot leave the range
  // and need no reduction.
  prepare_gmp(a.d_size);
  mpz_and(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  return *this;
}

BitVector&
BitVector::gmp_or(const BitVector& a, const BitVector& b)
{
  prepare_gmp(a.d_size);
  mpz_ior(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  return *this;
}

BitVector&
BitVector::gmp_xor(const BitVector& a, const BitVector& b)
{
  prepare_gmp(a.d_size);
  mpz_xor(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  return *this;
}

BitVector&
BitVector::gmp_not(const BitVector& a)
{
  prepare_gmp(a.d_size);
  // mpz_com yields -v - 1, a negative number; modulo 2^w this is 2^w - 1 - v, the value with its w
  // bits flipped.
  mpz_com(d_val_gmp, a.d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_neg(const BitVector& a)
{
  prepare_gmp(a.d_size);
  mpz_neg(d_val_gmp, a.d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_inc(const BitVector& a)
{
  prepare_gmp(a.d_size);
  // All ones becomes 2^w here and wraps to 0 in the reduction.
  mpz_add_ui(d_val_gmp, a.d_val_gmp, 1);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_dec(const BitVector& a)
{
  prepare_gmp(a.d_size);
  // Zero becomes -1 here and wraps to all ones in the reduction.
  mpz_sub_ui(d_val_gmp, a.d_val_gmp, 1);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::gmp_shl(const BitVector& a, uint64_t shift)
{
  uint64_t size = a.d_size;
  prepare_gmp(size);
  // This case must leave early, as size - shift below is unsigned and would wrap for a larger
  // shift.
  if (shift >= size)
  {
    mpz_set_ui(d_val_gmp, 0);
    return *this;
  }
  // Dropping the high bits first keeps the intermediate within the width.
  mpz_fdiv_r_2exp(d_val_gmp, a.d_val_gmp, size - shift);
  // With width 100 and shift 30, the 70 bits kept above move up to at most bit 99, so no reduction
  // follows.
  mpz_mul_2exp(d_val_gmp, d_val_gmp, shift);
  return *this;
}

BitVector&
BitVector::gmp_shr(const BitVector& a, uint64_t shift)
{
  prepare_gmp(a.d_size);
  // A shift of at least the width leaves 0 without a special case, and a right shift never grows
  // the value.
  mpz_fdiv_q_2exp(d_val_gmp, a.d_val_gmp, shift);
  return *this;
}

BitVector&
BitVector::gmp_concat(const BitVector& a, const BitVector& b)
{
  if (this == &b)
  {
    // b is read last, after this has been written.
    BitVector res;
    res.gmp_concat(a, b);
    return *this = std::move(res);
  }
  uint64_t size_b = b.d_size;
  // Here this may still be a: the new width is computed before the call, and set_gmp_from copes
  // with a being its own target.
  set_gmp_from(a.d_size + size_b, a);
  mpz_mul_2exp(d_val_gmp, d_val_gmp, size_b);
  if (b.is_gmp())
  {
    mpz_ior(d_val_gmp, d_val_gmp, b.d_val_gmp);
  }
  else
  {
    // The low size_b bits are zero after the shift, so adding the word has the same effect as
    // or-ing it in.
    mpz_add_ui(d_val_gmp, d_val_gmp, b.d_val_uint64);
  }
  return *this;
}

BitVector&
BitVector::gmp_extract(const BitVector& a, uint64_t hi, uint64_t lo)
{
  // Both bounds are inclusive, so hi must be at least lo.
  uint64_t size = hi - lo + 1;
  if (size > 64)
  {
    prepare_gmp(size);
    mpz_fdiv_q_2exp(d_val_gmp, a.d_val_gmp, lo);
    // The shift removed only the bits below lo; those above hi are dropped here.
    reduce_gmp();
    return *this;
  }
  // At most two limbs hold the result: no GMP temporary needed.
  uint64_t limb = lo / 64;
  uint64_t offset = lo % 64;
  uint64_t val = mpz_getlimbn(a.d_val_gmp, limb) >> offset;
  // For lo = 60 and hi = 70, limb 0 supplies 4 of the 11 bits and limb 1 the rest, shifted left by
  // 4. Offset 0 must be excluded, since it would shift by 64.
  if (offset != 0 && size > 64 - offset)
  {
    val |= mpz_getlimbn(a.d_val_gmp, limb + 1) << (64 - offset);
  }
  // The value may still carry bits above hi, and set_word cuts it to size. Writing comes last
  // because a may be this object.
  set_word(size, val);
  return *this;
}

/* --- Unary operators ------------------------------------------------------ */

BitVector&
BitVector::ibvmodinv(const BitVector& a)
{
  uint64_t size = a.d_size;
  // Only odd values are invertible modulo a power of two.
  if (!a.bit(0))
  {
    // No inverse exists: 0 is never one.
    if (size > 64)
    {
      prepare_gmp(size);
      mpz_set_ui(d_val_gmp, 0);
      return *this;
    }
    set_word(size, 0);
    return *this;
  }
  if (!a.is_gmp())
  {
    // Newton's iteration x := x(2 - ax) doubles the correct low bits; an odd
    // a is its own inverse modulo 8, so five steps give 96 >= 64 bits.
    uint64_t va = a.d_val_uint64;
    uint64_t x = va;
    // For va = 3 the first step gives 3 * (2 - 9) = -21, and 3 * -21 = -63 is 1 modulo 64. The
    // arithmetic wraps modulo 2^64; an inverse there is also one modulo 2^size once truncated.
    for (int i = 0; i < 5; ++i) x *= 2 - va * x;
    set_word(size, x);
    return *this;
  }
  mpz_t mod;
  mpz_init(mod);
  // The modulus is 2^size. An odd a is coprime to it, so mpz_invert succeeds and its return value
  // need not be checked.
  mpz_setbit(mod, size);
  prepare_gmp(size);
  mpz_invert(d_val_gmp, a.d_val_gmp, mod);
  mpz_clear(mod);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::ibvredand(const BitVector& a)
{
  set_bool(a.is_ones());
  return *this;
}

BitVector&
BitVector::ibvredor(const BitVector& a)
{
  set_bool(!a.is_zero());
  return *this;
}

BitVector&
BitVector::ibvredxor(const BitVector& a)
{
  uint64_t count = a.is_gmp() ? mpz_popcount(a.d_val_gmp)
                              : __builtin_popcountll(a.d_val_uint64);
  // The reduction xor is the parity of the number of set bits.
  set_bool(count & 1);
  return *this;
}

BitVector&
BitVector::ibvnego(const BitVector& a)
{
  // Negation overflows only for the smallest signed value: for width 4, -8 would need +8, which is
  // out of range.
  set_bool(a.is_min_signed());
  return *this;
}

/* --- Division ------------------------------------------------------------- */

BitVector&
BitVector::ibvudiv(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size;
  if (!a.is_gmp())
  {
    uint64_t vb = b.d_val_uint64;
    // Division by zero yields all ones, with set_word cutting the 64 ones to the width.
    set_word(size, vb == 0 ? ~uint64_t{0} : a.d_val_uint64 / vb);
    return *this;
  }
  // The divisor is tested before prepare_gmp, since b may be this object.
  if (b.is_zero())
  {
    prepare_gmp(size);
    mpz_set_si(d_val_gmp, -1);
    reduce_gmp();
    return *this;
  }
  prepare_gmp(size);
  // Both operands are non-negative and the quotient is at most a, so flooring equals truncation
  // and no reduction is needed.
  mpz_fdiv_q(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  return *this;
}

BitVector&
BitVector::ibvurem(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size;
  if (!a.is_gmp())
  {
    uint64_t va = a.d_val_uint64;
    uint64_t vb = b.d_val_uint64;
    set_word(size, vb == 0 ? va : va % vb);
    return *this;
  }
  // The remainder of a division by zero is the dividend, as in the word case.
  if (b.is_zero())
  {
    set_gmp_from(size, a);
    return *this;
  }
  prepare_gmp(size);
  mpz_fdiv_r(d_val_gmp, a.d_val_gmp, b.d_val_gmp);
  return *this;
}

namespace {

/** Signed division on words by the magnitudes: the sign bits decide which
 *  results are negated. */
struct SignedWords
{
  // Members are initialized in declaration order, so neg_a and neg_b must stay declared ahead of
  // the magnitudes that read them. The smallest signed value keeps its pattern: for width 4, 8
  // negates to 8, which is the correct unsigned magnitude.
  SignedWords(uint64_t size, uint64_t a, uint64_t b)
      : neg_a((a >> (size - 1)) & 1),
        neg_b((b >> (size - 1)) & 1),
        abs_a(BitVector::uint64_fdiv_r_2exp(size, neg_a ? ~a + 1 : a)),
        abs_b(BitVector::uint64_fdiv_r_2exp(size, neg_b ? ~b + 1 : b))
  {
  }
  // A zero divisor gives all ones here and abs_a in rem(). After the callers apply the signs, the
  // signed quotient is -1 for a non-negative dividend and 1 for a negative one, and the remainder
  // is the dividend itself.
  uint64_t quot() const { return abs_b == 0 ? ~uint64_t{0} : abs_a / abs_b; }
  uint64_t rem() const { return abs_b == 0 ? abs_a : abs_a % abs_b; }
  bool neg_a;
  bool neg_b;
  uint64_t abs_a;
  uint64_t abs_b;
};

}  // namespace

BitVector&
BitVector::ibvsdiv(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size;
  // The signs are read up front because this may be a or b and is overwritten before they are last
  // used.
  bool neg_a = a.msb();
  bool neg_b = b.msb();
  if (!a.is_gmp())
  {
    SignedWords s(size, a.d_val_uint64, b.d_val_uint64);
    uint64_t q = s.quot();
    // The quotient truncates toward zero: for width 4, -7 / 2 gives 7 / 2 = 3, negated to -3.
    set_word(size, neg_a != neg_b ? ~q + 1 : q);
    return *this;
  }
  // The divisor's magnitude lives in its own object, so storing the dividend's magnitude in this
  // cannot disturb it even when this is b.
  BitVector abs_b = neg_b ? b.bvneg() : b;
  if (neg_a)
  {
    ibvneg(a);
  }
  else if (this != &a)
  {
    *this = a;
  }
  ibvudiv(*this, abs_b);
  if (neg_a != neg_b) ibvneg();
  return *this;
}

BitVector&
BitVector::ibvsrem(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size;
  bool neg_a = a.msb();
  bool neg_b = b.msb();
  if (!a.is_gmp())
  {
    SignedWords s(size, a.d_val_uint64, b.d_val_uint64);
    uint64_t r = s.rem();
    // The remainder takes the sign of the dividend: -7 by 2 leaves 1, negated to -1.
    set_word(size, neg_a ? ~r + 1 : r);
    return *this;
  }
  BitVector abs_b = neg_b ? b.bvneg() : b;
  if (neg_a)
  {
    ibvneg(a);
  }
  else if (this != &a)
  {
    *this = a;
  }
  ibvurem(*this, abs_b);
  if (neg_a) ibvneg();
  return *this;
}

// Computes the remainder of the magnitudes and then corrects it so that a nonzero result takes the
// sign of b, unlike ibvsrem, where it follows a.
BitVector&
BitVector::ibvsmod(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size;
  bool neg_a = a.msb();
  bool neg_b = b.msb();
  if (!a.is_gmp())
  {
    uint64_t vb = b.d_val_uint64;
    SignedWords s(size, a.d_val_uint64, vb);
    uint64_t u = s.rem();
    if (u == 0 || neg_a == neg_b)
    {
      set_word(size, neg_a && u != 0 ? ~u + 1 : u);
      return *this;
    }
    // The signs differ and u is nonzero, so one divisor is added. For width 4, -7 by 2 gives 2 - 1
    // = 1, and 7 by -2 gives 1 + 14 = 15, which reads as -1. With b = 0 and a negative, 0 - u
    // restores a.
    set_word(size, neg_a ? vb - u : u + vb);
    return *this;
  }
  // The signed divisor is still needed for the final addition, after this, which may be b, has
  // been overwritten.
  BitVector orig_b = b;
  BitVector abs_b = neg_b ? b.bvneg() : b;
  if (neg_a)
  {
    ibvneg(a);
  }
  else if (this != &a)
  {
    *this = a;
  }
  ibvurem(*this, abs_b);
  // A zero remainder must stay zero; the corrections below would turn it into b when the signs
  // differ.
  if (is_zero()) return *this;
  if (neg_a && neg_b) return ibvneg();
  if (neg_a) return ibvneg().ibvadd(orig_b);
  if (neg_b) return ibvadd(orig_b);
  return *this;
}

// Computes quotient and remainder together, with the same results for a zero divisor as ibvudiv
// and ibvurem. q and r must be distinct objects, but either may be this value or b.
void
BitVector::bvudivurem(const BitVector& b, BitVector& q, BitVector& r) const
{
  uint64_t size = d_size;
  if (b.is_zero())
  {
    // r first: q may be this value.
    r = *this;
    q = mk_ones(size);
    return;
  }
  if (!is_gmp())
  {
    // Both words are copied first, since writing q may overwrite an operand that r still needs.
    uint64_t va = d_val_uint64;
    uint64_t vb = b.d_val_uint64;
    q.set_word(size, va / vb);
    r.set_word(size, va % vb);
    return;
  }
  if (&q == &b || &r == &b || &q == this || &r == this)
  {
    // When an output is also an operand, the division works on copies that preparing and writing q
    // and r cannot affect.
    BitVector a = *this;
    BitVector d = b;
    q.prepare_gmp(size);
    r.prepare_gmp(size);
    mpz_fdiv_qr(q.d_val_gmp, r.d_val_gmp, a.d_val_gmp, d.d_val_gmp);
    return;
  }
  q.prepare_gmp(size);
  r.prepare_gmp(size);
  mpz_fdiv_qr(q.d_val_gmp, r.d_val_gmp, d_val_gmp, b.d_val_gmp);
}

/* --- Bitwise -------------------------------------------------------------- */

BitVector&
BitVector::ibvnand(const BitVector& a, const BitVector& b)
{
  // The first call leaves its result in this, and the argument-less ibvnot then complements it in
  // place.
  return ibvand(a, b).ibvnot();
}

BitVector&
BitVector::ibvnor(const BitVector& a, const BitVector& b)
{
  return ibvor(a, b).ibvnot();
}

BitVector&
BitVector::ibvxnor(const BitVector& a, const BitVector& b)
{
  return ibvxor(a, b).ibvnot();
}

BitVector&
BitVector::ibvimplies(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_false() || b.is_true());
  return *this;
}

/* --- Overflow predicates -------------------------------------------------- */

bool
BitVector::is_uadd_overflow(const BitVector& bv) const
{
  if (!is_gmp())
  {
    uint64_t sum;
    // The carry out of 64 bits catches wrapping at or near full width; narrower sums are checked
    // below.
    if (__builtin_add_overflow(d_val_uint64, bv.d_val_uint64, &sum))
    {
      return true;
    }
    // Shifting by d_size would be undefined at width 64, hence the comparison with 1. For width 4,
    // 9 + 8 = 17 shifts to 2 and overflows, while 15 shifts to 1 and does not.
    return (sum >> (d_size - 1)) > 1;
  }
  mpz_t sum;
  mpz_init(sum);
  mpz_add(sum, d_val_gmp, bv.d_val_gmp);
  bool res = bit_length(sum) > d_size;
  mpz_clear(sum);
  return res;
}

bool
BitVector::is_usub_overflow(const BitVector& bv) const
{
  return compare(bv) < 0;
}

bool
BitVector::is_umul_overflow(const BitVector& bv) const
{
  if (!is_gmp())
  {
    // 128 bits hold the product of two words exactly and also make a shift by 64 valid.
    unsigned __int128 prod =
        static_cast<unsigned __int128>(d_val_uint64) * bv.d_val_uint64;
    return (prod >> d_size) != 0;
  }
  mpz_t prod;
  mpz_init(prod);
  mpz_mul(prod, d_val_gmp, bv.d_val_gmp);
  bool res = bit_length(prod) > d_size;
  mpz_clear(prod);
  return res;
}

bool
BitVector::is_sadd_overflow(const BitVector& bv) const
{
  bool neg_a = msb();
  bool neg_b = bv.msb();
  // Operands of opposite sign cannot overflow. With equal signs, a flipped sign reveals it: for
  // width 4, 5 + 4 = 9 reads as -7.
  if (neg_a != neg_b) return false;
  return bvadd(bv).msb() != neg_a;
}

bool
BitVector::is_ssub_overflow(const BitVector& bv) const
{
  bool neg_a = msb();
  bool neg_b = bv.msb();
  // Only operands of different sign can overflow: for width 4, -8 - 1 wraps to 7, whose sign
  // differs from that of the first operand.
  if (neg_a == neg_b) return false;
  return bvsub(bv).msb() != neg_a;
}

bool
BitVector::is_smul_overflow(const BitVector& bv) const
{
  // At width 1 the bit 1 stands for -1 and the range is -1..0, so only -1 * -1 overflows.
  if (d_size == 1) return d_val_uint64 == 1 && bv.d_val_uint64 == 1;
  if (!is_gmp())
  {
    __int128 prod = static_cast<__int128>(signed_word(d_size, d_val_uint64))
                    * signed_word(d_size, bv.d_val_uint64);
    __int128 max = (static_cast<__int128>(1) << (d_size - 1)) - 1;
    // The range is asymmetric: for width 4, max is 7, so 3 * 3 = 9 overflows but -2 * 4 = -8 fits.
    return prod > max || prod < -max - 1;
  }
  mpz_t a, b;
  // The signed conversion works in place, so it runs on copies and leaves both operands untouched.
  mpz_init_set(a, d_val_gmp);
  mpz_init_set(b, bv.d_val_gmp);
  to_signed_mpz(a, d_size);
  to_signed_mpz(b, d_size);
  mpz_mul(a, a, b);
  bool res = !fits_signed(a, d_size);
  mpz_clear(a);
  mpz_clear(b);
  return res;
}

bool
BitVector::is_sdiv_overflow(const BitVector& bv) const
{
  // The one overflowing quotient is the smallest value divided by -1, whose result 2^(w-1) is one
  // above the maximum.
  return is_min_signed() && bv.is_ones();
}

BitVector&
BitVector::ibvuaddo(const BitVector& a, const BitVector& b)
{
  // The predicate finishes before set_bool writes, so this may be either operand; the other
  // overflow operators below follow the same order.
  set_bool(a.is_uadd_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvusubo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_usub_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvumulo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_umul_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvsaddo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_sadd_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvssubo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_ssub_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvsmulo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_smul_overflow(b));
  return *this;
}

BitVector&
BitVector::ibvsdivo(const BitVector& a, const BitVector& b)
{
  set_bool(a.is_sdiv_overflow(b));
  return *this;
}

/* --- Shifts and rotations ------------------------------------------------- */

uint64_t
BitVector::gmp_amount(const BitVector& amount)
{
  // An amount beyond 64 bits exceeds every width.
  if (bit_length(amount.d_val_gmp) > 64) return ~uint64_t{0};
  // The value fits the lowest limb here, and for zero mpz_getlimbn returns 0.
  return mpz_getlimbn(amount.d_val_gmp, 0);
}

// For width 4, 1010 shifted by 1 goes through 0101 and 0010 to 1101. Amounts of at least the width
// give all ones for a negative a and 0 otherwise.
BitVector&
BitVector::ibvashr(const BitVector& a, uint64_t shift)
{
  // Shifting the complement in zeros shifts ones into a negative value.
  if (a.msb()) return ibvnot(a).ibvshr(shift).ibvnot();
  return ibvshr(a, shift);
}

BitVector&
BitVector::ibvroli(const BitVector& a, uint64_t amount)
{
  uint64_t size = a.d_size;
  uint64_t r = amount % size;
  // Besides saving work, this keeps size - r below the width; at width 64 a zero rotation would
  // otherwise shift by 64.
  if (r == 0)
  {
    if (this != &a) *this = a;
    return *this;
  }
  if (!a.is_gmp())
  {
    uint64_t val = a.d_val_uint64;
    // For width 4, 1001 rotated by 1 forms 10010 | 1, and set_word drops the bit beyond the width
    // to leave 0011.
    set_word(size, (val << r) | (val >> (size - r)));
    return *this;
  }
  mpz_t high;
  mpz_init(high);
  // The bits that wrap around are saved before the shift, which overwrites a when this is a.
  mpz_fdiv_q_2exp(high, a.d_val_gmp, size - r);
  ibvshl(a, r);
  mpz_ior(d_val_gmp, d_val_gmp, high);
  mpz_clear(high);
  return *this;
}

BitVector&
BitVector::ibvrori(const BitVector& a, uint64_t amount)
{
  uint64_t size = a.d_size;
  // A right rotation by 3 at width 8 is a left rotation by 5. A multiple of the width passes size
  // itself, which ibvroli reduces to 0.
  return ibvroli(a, size - amount % size);
}

BitVector&
BitVector::ibvrol(const BitVector& a, const BitVector& amount)
{
  if (!amount.is_gmp()) return ibvroli(a, amount.d_val_uint64);
  // Only the amount modulo the width matters, and that fits a word.
  return ibvroli(a, mpz_fdiv_ui(amount.d_val_gmp, a.d_size));
}

BitVector&
BitVector::ibvror(const BitVector& a, const BitVector& amount)
{
  if (!amount.is_gmp()) return ibvrori(a, amount.d_val_uint64);
  return ibvrori(a, mpz_fdiv_ui(amount.d_val_gmp, a.d_size));
}

/* --- Width-changing operators --------------------------------------------- */

BitVector&
BitVector::ibvzext(const BitVector& a, uint64_t n)
{
  uint64_t size_a = a.d_size;
  // Bounding n before the addition keeps a huge n from wrapping the new size around to a small
  // one.
  if (n > s_max_size) throw_size_error(n);
  uint64_t size = size_a + n;
  if (size <= 64)
  {
    set_word(size, a.d_val_uint64);
    return *this;
  }
  set_gmp_from(size, a);
  return *this;
}

BitVector&
BitVector::ibvsext(const BitVector& a, uint64_t n)
{
  uint64_t size_a = a.d_size;
  // A non-negative value gains only zeros, so zero extension gives the same result.
  if (n == 0 || !a.msb()) return ibvzext(a, n);
  if (n > s_max_size) throw_size_error(n);
  uint64_t size = size_a + n;
  if (size <= 64)
  {
    // Since n is at least 1, size_a is below 64 and the shift is defined. Extending 1010 from 4 to
    // 8 bits gives 11111010, with the ones above bit 7 cut by set_word.
    set_word(size, a.d_val_uint64 | (~uint64_t{0} << size_a));
    return *this;
  }
  // ~((~a) mod 2^w) is a - 2^w; reduced to the new width it is a with the
  // new top bits set.
  set_gmp_from(size, a);
  mpz_com(d_val_gmp, d_val_gmp);
  mpz_fdiv_r_2exp(d_val_gmp, d_val_gmp, size_a);
  mpz_com(d_val_gmp, d_val_gmp);
  reduce_gmp();
  return *this;
}

BitVector&
BitVector::ibvrepeat(const BitVector& a, uint64_t n)
{
  uint64_t size_a = a.d_size;
  // Comparing against the quotient avoids computing size_a * n before it is known not to overflow.
  if (n > s_max_size / size_a) throw_size_error(n * size_a);
  uint64_t size = size_a * n;
  if (size <= 64)
  {
    uint64_t val = a.d_val_uint64;
    uint64_t res = val;
    // Two or more copies in 64 bits mean size_a is at most 32, so this never shifts by the full
    // word.
    for (uint64_t i = 1; i < n; ++i) res = (res << size_a) | val;
    set_word(size, res);
    return *this;
  }
  // Doubling over the bits of n: linear in the size of the result.
  BitVector pattern = a;
  // The result starts as one copy in the low bits. The source was copied first because a may be
  // this object.
  set_gmp_from(size, pattern);
  mpz_t tmp;
  mpz_init(tmp);
  uint64_t copies = 1;
  // The top bit of n is covered by the initial copy, so the loop starts one bit below it. For n =
  // 5, binary 101, copies goes 1, 2, 4 and then 5; for n = 1 the loop does not run.
  for (int i = 62 - __builtin_clzll(n); i >= 0; --i)
  {
    // The shift moves a duplicate exactly above the copies already present, so the or never meets
    // overlapping bits.
    mpz_mul_2exp(tmp, d_val_gmp, copies * size_a);
    mpz_ior(d_val_gmp, d_val_gmp, tmp);
    copies *= 2;
    if ((n >> i) & 1)
    {
      // A set bit in n needs one extra copy, placed in the low size_a bits that this shift clears.
      mpz_mul_2exp(d_val_gmp, d_val_gmp, size_a);
      if (pattern.is_gmp())
      {
        mpz_ior(d_val_gmp, d_val_gmp, pattern.d_val_gmp);
      }
      else
      {
        mpz_add_ui(d_val_gmp, d_val_gmp, pattern.d_val_uint64);
      }
      copies += 1;
    }
  }
  mpz_clear(tmp);
  return *this;
}

/* --- If-then-else --------------------------------------------------------- */

BitVector
BitVector::bvite(const BitVector& cond, const BitVector& t, const BitVector& e)
{
  // Returns a copy of the selected operand; t and e may have any width, as nothing here compares
  // them.
  return cond.is_true() ? t : e;
}

BitVector&
BitVector::ibvite(const BitVector& cond, const BitVector& t, const BitVector& e)
{
  *this = cond.is_true() ? t : e;
  return *this;
}

}  // namespace vorx
