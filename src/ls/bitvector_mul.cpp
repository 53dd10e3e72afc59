/*
 * Multiplies modulo 2^n and solves x * s = t for one operand x. is_invertible takes s as given
 * and, depending on its trailing zeros, finds no solution, exactly one, or a determined low part
 * with open bits above it, which draw_within samples inside the bounds. is_consistent leaves s
 * open and only needs an x with no more trailing zeros than t.
 */
#include "ls/bitvector_mul.h"

#include <cassert>

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorMul::BitVectorMul(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorMul::BitVectorMul(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1)
    : BitVectorMul(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorMul::evaluate()
{
  d_assignment.ibvmul(child(0)->assignment(), child(1)->assignment());
}

MinMaxBounds
BitVectorMul::compute_min_max_bounds(const BitVector&, uint64_t pos_x)
{
  uint64_t n = d_assignment.size();
  // t is ignored: a wrapping product puts no range on x by itself, so the full range is handed
  // over to be tightened.
  return child(pos_x)->tighten_bounds(
      BitVectorRange(BitVector(n), BitVector::mk_ones(n)), BitVectorRange());
}

bool
BitVectorMul::draw_within(const BitVectorDomain& e, const BitVectorBounds& b,
                          bool is_essential_check)
{
  BitVectorDomainDualGenerator gen(e, b, d_rng);
  if (!gen.has_random()) return false;
  if (!is_essential_check) d_inverse = gen.random();
  return true;
}

namespace {

/** The inverse of an odd value. */
BitVector
modinv(const BitVector& v)
{
  assert(v.lsb() && "only odd values have an inverse");
  return v.bvmodinv();
}

}  // namespace

bool
BitVectorMul::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  const BitVector& s = child(1 - pos_x)->assignment();
  uint64_t n = t.size();
  // Solvable exactly when ctz(t) >= ctz(s).
  if (s.bvneg().ibvor(s).ibvand(t) != t) return false;
  BitVectorBounds b = compute_normalized_bounds(t, pos_x);
  if (b.empty()) return false;
  if (d.is_fixed())
  {
    if (d.lo().bvmul(s) != t || !b.contains(d.lo())) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  // The divisibility test above lets a zero s through only with a zero t, so every x within the
  // bounds is a solution.
  if (s.is_zero())
  {
    if (d.has_fixed_bits()) return draw_within(d, b, is_essential_check);
    if (is_essential_check) return true;
    const BitVectorRange& r = b.has_hi() ? b.hi : b.lo;
    d_inverse = BitVector(n, *d_rng, r.min, r.max, false);
    return true;
  }
  if (s.lsb())
  {
    // An odd s leaves one solution. In 4 bits, s 3 has the inverse 11, so t 6 gives 66 mod 16 = 2,
    // and 2 * 3 = 6.
    BitVector v = t.bvmul(modinv(s));
    if (!b.contains(v) || (d.has_fixed_bits() && !d.match_fixed_bits(v)))
      return false;
    store_inverse(is_essential_check, v);
    return true;
  }
  // s = 2^c * s' with s' odd: x is y in its low n - c bits, anything above.
  uint64_t c = s.count_trailing_zeros();
  // In 4 bits with s 6 and t 4, c is 1, the inverse of 3 is 11 and 2 * 11 mod 16 is 6, so y is
  // 110. Both 0110 and 1110 times 6 give 4.
  BitVector y = t.bvshr(c).ibvmul(modinv(s.bvshr(c))).ibvextract(n - 1 - c, 0);
  if (!d.has_fixed_bits())
    return draw_within(BitVectorDomain(c).bvconcat(y), b, is_essential_check);
  if (!d.bvextract(n - 1 - c, 0).match_fixed_bits(y)) return false;
  BitVectorDomain e = d.bvextract(n - 1, n - c).bvconcat(y);
  // This happens when the top c bits of d are all fixed, which leaves one candidate.
  if (e.is_fixed())
  {
    if (!b.contains(e.lo())) return false;
    store_inverse(is_essential_check, e.lo());
    return true;
  }
  return draw_within(e, b, is_essential_check);
}

bool
BitVectorMul::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t n = t.size();
  BitVector one = BitVector::mk_one(n);
  // x fits when ctz(x) <= ctz(t).
  if (!d.has_fixed_bits())
  {
    if (t.is_zero())
    {
      d_consistent = BitVector(n, *d_rng);
      return true;
    }
    BitVector v(n, *d_rng, one, BitVector::mk_ones(n), false);
    if (t.lsb())
    {
      v.set_bit(0, true);
      d_consistent = v;
      return true;
    }
    // t is even and not zero here, so c is at least 1 and the picks from 0 to c - 1 have a value
    // to choose.
    uint64_t c = t.count_trailing_zeros();
    if (d_rng->pick_with_prob(100))
    {
      v = BitVector(n).ibvinc().ibvshl(d_rng->pick_uniform<uint64_t>(0, c - 1));
    }
    else if (d_rng->pick_with_prob(100))
    {
      v = t;
      uint64_t r = d_rng->pick_uniform<uint64_t>(0, c);
      if (r != 0) v.ibvshr(r);
    }
    else if (v.count_trailing_zeros() > c)
    {
      v.set_bit(d_rng->pick_uniform<uint64_t>(0, c - 1), true);
    }
    d_consistent = v;
    return true;
  }
  if (d.hi().is_zero())
  {
    if (!t.is_zero()) return false;
    d_consistent = BitVector(n);
    return true;
  }
  if (t.lsb())
  {
    if (d.is_fixed_bit_false(0)) return false;
    if (d.is_fixed())
    {
      d_consistent = d.lo();
      return true;
    }
    // hi is not zero here and is a member itself, so the range from one holds a value, as random
    // requires.
    BitVector v =
        BitVectorDomainGenerator(d, d_rng, BitVectorRange(one, d.hi()))
            .random();
    v.set_bit(0, true);
    d_consistent = v;
    return true;
  }
  uint64_t c = t.count_trailing_zeros();
  BitVectorDomainGenerator gen(
      d, d_rng, BitVectorRange(t.is_zero() ? BitVector(n) : one, d.hi()));
  BitVector v = gen.has_random() ? gen.random() : d.lo();
  // hi has a set bit, so this search ends; lowest is the fewest trailing zeros a member can have.
  uint64_t lowest = 0;
  while (d.is_fixed_bit_false(lowest)) ++lowest;
  if (lowest > c) return false;
  if (!t.is_zero())
  {
    // The loop can end because bit lowest is at most c and not fixed to 0. Setting bit p then
    // leaves v with at most c trailing zeros.
    uint64_t p = d_rng->pick_uniform<uint64_t>(0, c);
    while (d.is_fixed_bit_false(p)) p = d_rng->pick_uniform<uint64_t>(0, c);
    v.set_bit(p, true);
  }
  d_consistent = v;
  return true;
}

}  // namespace vorx::ls
