/*
 * Evaluates a remainder and finds a dividend or divisor that gives a wanted remainder t. A
 * remainder by zero is the dividend itself, and otherwise it is below the divisor; most case
 * splits here follow from those two facts. Inverse queries first apply an arithmetic test that
 * disregards the domain, then search within the domain, partly by random tries. Consistent queries
 * assume the other operand is free. The helpers for inverse values rely on the checks made before
 * they are called and must not be used without them.
 */
#include "ls/bitvector_urem.h"

#include <cassert>

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorUrem::BitVectorUrem(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorUrem::BitVectorUrem(RNG* rng, uint64_t size, BitVectorNode* child0,
                             BitVectorNode* child1)
    : BitVectorUrem(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorUrem::evaluate()
{
  d_assignment.ibvurem(child(0)->assignment(), child(1)->assignment());
}

// Narrow widths get one try per value, such as 16 at width 4; from width 7 on the number stays at
// 100.
uint64_t
BitVectorUrem::num_tries() const
{
  uint64_t n = d_assignment.size();
  return n < 7 ? uint64_t{1} << n : 100;
}

bool
BitVectorUrem::is_invertible(const BitVector& t, uint64_t pos_x,
                             bool is_essential_check)
{
  reset_stored();
  const BitVector& s = child(1 - pos_x)->assignment();
  const BitVectorDomain& d = child(pos_x)->domain();
  if (pos_x == 0)
  {
    // t < s, or s = 0.
    if (s.bvneg().ibvnot().compare(t) < 0) return false;
  }
  else if (t.bvadd(t).ibvsub(s).ibvand(s).compare(t) < 0)
  {
    return false;
  }
  // The helpers below expect at least one free bit, so a single candidate is computed and compared
  // here.
  if (d.is_fixed())
  {
    const BitVector& x = d.lo();
    if ((pos_x == 0 ? x.bvurem(s) : s.bvurem(x)) != t) return false;
    store_inverse(is_essential_check, x);
    return true;
  }
  return pos_x == 0 ? is_invertible_dividend(t, is_essential_check)
                    : is_invertible_divisor(t, is_essential_check);
}

bool
BitVectorUrem::is_invertible_dividend(const BitVector& t,
                                      bool is_essential_check)
{
  const BitVector& s = child(1)->assignment();
  const BitVectorDomain& d = child(0)->domain();
  uint64_t n = t.size();
  BitVector ones = BitVector::mk_ones(n);
  if (s.is_zero() || t.is_ones() || ones.bvsub(s).compare(t) < 0)
  {
    // Only x = t: any larger dividend leaves t only with a quotient that
    // overflows.
    return invertible_if_matches(0, is_essential_check, t);
  }
  // The largest dividend s * q + t that does not wrap.
  BitVector q = ones.bvudiv(s);
  BitVector r = ones.bvsub(s.bvmul(q));
  // The remainder t must still fit above s * q. At width 4 with s = 5 and t = 2, q = 3 leaves r =
  // 0, so q becomes 2, r becomes 5 and h is 12. One step is enough because r grows by s, which
  // exceeds t.
  while (r.compare(t) < 0)
  {
    q.ibvdec();
    r = ones.bvsub(s.bvmul(q));
  }
  BitVector h = s.bvmul(q).ibvadd(t);
  BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(d.lo(), h));
  if (!gen.has_random()) return false;
  // The range also holds values with other remainders, so each draw is checked. False after the
  // last try means that none was found, not that none exists.
  for (uint64_t i = 0, tries = num_tries(); i < tries; ++i)
  {
    BitVector v = gen.random();
    if (v.bvurem(s) == t)
    {
      d_inverse = v;  // kept in an essential-operand test too
      return true;
    }
  }
  return false;
}

bool
BitVectorUrem::is_invertible_divisor(const BitVector& t,
                                     bool is_essential_check)
{
  const BitVector& s = child(0)->assignment();
  const BitVectorDomain& d = child(1)->domain();
  uint64_t n = t.size();
  BitVector zero(n), one = BitVector::mk_one(n), ones = BitVector::mk_ones(n);
  bool fixed_bits = d.has_fixed_bits();
  // A nonzero divisor leaves a remainder below itself, so ones needs divisor 0; the earlier test
  // has already made sure that s is ones.
  if (t.is_ones())
  {
    if (fixed_bits && !d.match_fixed_bits(zero)) return false;
    store_inverse(is_essential_check, zero);
    return true;
  }
  if (s == t)
  {
    // Zero, or any divisor above t.
    if (fixed_bits && !d.lo().is_zero() && d.hi().compare(t) <= 0) return false;
    if (is_essential_check) return true;
    bool zero_fits = !fixed_bits || d.match_fixed_bits(zero);
    if (d_rng->pick_with_prob(250) && zero_fits)
    {
      d_inverse = zero;
      return true;
    }
    BitVectorRange above(t.bvinc(), ones);
    if (!fixed_bits)
    {
      d_inverse = BitVector(n, *d_rng, above.min, above.max, false);
      return true;
    }
    BitVectorDomainGenerator gen(d, d_rng, above);
    // If nothing in the domain lies above t, the check on hi has shown that zero is a member.
    d_inverse = gen.has_random() ? gen.random() : zero;
    return true;
  }
  // The divisors of s - t above t.
  BitVector diff = s.bvsub(t);
  BitVectorBounds b =
      normalize_bounds(BitVectorRange(t.bvinc(), ones), BitVectorRange());
  auto factor = [&]() { return d.get_factor(d_rng, diff, b, num_tries()); };
  bool diff_fits = !fixed_bits || d.match_fixed_bits(diff);
  bool one_fits = !fixed_bits || d.match_fixed_bits(one);
  // Neither easy answer fits the fixed bits, so a factor must really be found, even for an
  // essential check. One is an answer just for t = 0, as a divisor must exceed t.
  if (fixed_bits && !diff_fits && !(t.is_zero() && one_fits))
  {
    BitVector f = factor();
    if (f.is_null()) return false;
    store_inverse(is_essential_check, f);
    return true;
  }
  if (is_essential_check) return true;
  // The difference itself, one for remainder zero, or a factor; a choice
  // made ends it, and nothing is chosen that breaks the fixed bits.
  bool diff_open = false, one_open = false;
  if (diff_fits)
  {
    if (d_rng->flip_coin())
    {
      d_inverse = diff;
      return true;
    }
    diff_open = true;
  }
  else
  {
    // The result is dropped, but the call still advances the generator, so removing it would
    // change later random choices.
    d_rng->flip_coin();
  }
  if (!t.is_zero())
  {
    d_rng->pick_with_prob(100);
    diff_open = false;
  }
  else if (one_fits)
  {
    if (d_rng->pick_with_prob(100))
    {
      d_inverse = one;
      return true;
    }
    one_open = true;
  }
  else
  {
    d_rng->pick_with_prob(100);
    diff_open = false;
  }
  BitVector f = factor();
  // When no factor turns up, diff_open is left set only if both the difference and one fit. If
  // neither flag is set, the difference is known to fit, so the last branch is valid.
  if (!f.is_null())
    d_inverse = f;
  else if (diff_open)
    d_inverse = d_rng->flip_coin() ? diff : one;
  else if (one_open)
    d_inverse = one;
  else
    d_inverse = diff;
  assert(d.match_fixed_bits(*d_inverse));
  return true;
}

BitVector
BitVectorUrem::consistent_value_pos0_aux(const BitVector& t)
{
  const BitVectorDomain& d = child(0)->domain();
  BitVector t1 = t.bvinc();
  if (t1.is_zero() || t1.is_uadd_overflow(t)) return BitVector();
  // The smallest dividend above t with remainder t is 2t + 1, using divisor t + 1. Each x from
  // there on works with divisor x - t: for t = 3, m is 7, and 9 mod 6 is 3.
  BitVector m = t1.bvadd(t);
  if (d.is_fixed() && d.lo().compare(m) >= 0) return d.lo();
  BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(m, d.hi()));
  return gen.has_random() ? gen.random() : BitVector();
}

bool
BitVectorUrem::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  return pos_x == 0 ? is_consistent_dividend(t) : is_consistent_divisor(t);
}

bool
BitVectorUrem::is_consistent_dividend(const BitVector& t)
{
  const BitVectorDomain& d = child(0)->domain();
  uint64_t n = t.size();
  BitVector ones = BitVector::mk_ones(n);
  BitVector m = ones.bvsub(t);
  if (!d.has_fixed_bits())
  {
    if (t.is_ones())
      d_consistent = ones;
    else if (d_rng->pick_with_prob(100))
      d_consistent = t;
    else if (t.bvinc().compare(m) <= 0)
      d_consistent = BitVector(n, *d_rng, t.bvinc(), m, false).ibvadd(t);
    else
      d_consistent = t;
    return true;
  }
  bool ic = d.match_fixed_bits(t);
  if (t.is_ones())
  {
    if (!ic) return false;
    d_consistent = ones;
    return true;
  }
  if (ic && d_rng->pick_with_prob(100))
  {
    d_consistent = t;
    return true;
  }
  // Here 2t + 1 does not fit the width, so t itself is the sole candidate.
  if (t.compare(m) > 0)
  {
    if (!ic) return false;
    d_consistent = t;
    return true;
  }
  BitVector v = consistent_value_pos0_aux(t);
  if (!v.is_null())
  {
    d_consistent = v;
    return true;
  }
  // With no larger dividend in the domain, t remains, which any larger divisor or zero leaves
  // unchanged.
  if (!ic) return false;
  d_consistent = t;
  return true;
}

bool
BitVectorUrem::is_consistent_divisor(const BitVector& t)
{
  const BitVectorDomain& d = child(1)->domain();
  uint64_t n = t.size();
  BitVector zero(n), ones = BitVector::mk_ones(n);
  if (!d.has_fixed_bits())
  {
    // Every divisor above t fits the dividend t. The test for ones comes first because t + 1 would
    // wrap to 0.
    if (!t.is_ones() && !d_rng->pick_with_prob(100))
      d_consistent = BitVector(n, *d_rng, t.bvinc(), ones, false);
    else
      d_consistent = zero;
    return true;
  }
  bool ic = d.match_fixed_bits(zero);
  if (t.is_ones())
  {
    if (!ic) return false;
    d_consistent = zero;
    return true;
  }
  if (ic && d_rng->pick_with_prob(100))
  {
    d_consistent = zero;
    return true;
  }
  if (d.is_fixed() && d.lo().compare(t.bvinc()) >= 0)
  {
    d_consistent = d.lo();
    return true;
  }
  // The lower end cannot wrap, as t = ones has returned above.
  BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(t.bvinc(), d.hi()));
  if (gen.has_random())
  {
    d_consistent = gen.random();
    return true;
  }
  // Zero is the last choice; it returns the dividend, so dividend t completes the pair.
  if (!ic) return false;
  d_consistent = zero;
  return true;
}

}  // namespace vorx::ls
