/*
 * Evaluates a division and finds a dividend or divisor that gives a wanted quotient t. The inverse
 * queries solve for one operand with the other's assignment s held, mostly by working out the
 * interval of solutions and drawing a member of the domain from it. The consistent queries pick a
 * value for which some other operand exists. Each query calls reset_stored first, and a domain
 * with all bits fixed is tested directly instead of being drawn from.
 */
#include "ls/bitvector_udiv.h"

#include "ls/bitvector_domain_generator.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorUdiv::BitVectorUdiv(RNG* rng, const BitVectorDomain& domain,
                             BitVectorNode* child0, BitVectorNode* child1)
    : BitVectorNode(rng, domain, child0, child1)
{
  evaluate_and_set_domain();
}

BitVectorUdiv::BitVectorUdiv(RNG* rng, uint64_t size, BitVectorNode* child0,
                             BitVectorNode* child1)
    : BitVectorUdiv(rng, BitVectorDomain(size), child0, child1)
{
}

void
BitVectorUdiv::evaluate()
{
  d_assignment.ibvudiv(child(0)->assignment(), child(1)->assignment());
}

BitVector
BitVectorUdiv::draw(const BitVectorDomain& d, const BitVector& min,
                    const BitVector& max)
{
  // The generator path counts on the caller having settled a fixed domain and on a member lying in
  // the range, as its result is not checked.
  if (!d.has_fixed_bits()) return BitVector(d.size(), *d_rng, min, max, false);
  return BitVectorDomainGenerator(d, d_rng, BitVectorRange(min, max)).random();
}

bool
BitVectorUdiv::is_invertible(const BitVector& t, uint64_t pos_x,
                             bool is_essential_check)
{
  reset_stored();
  return pos_x == 0 ? is_invertible_dividend(t, is_essential_check)
                    : is_invertible_divisor(t, is_essential_check);
}

bool
BitVectorUdiv::is_invertible_dividend(const BitVector& t,
                                      bool is_essential_check)
{
  const BitVector& s = child(1)->assignment();
  const BitVectorDomain& d = child(0)->domain();
  uint64_t w = t.size();
  BitVector ones = BitVector::mk_ones(w);
  // The product may wrap, and dividing back finds that out. At width 4, s = 3 and t = 6 give 18
  // mod 16 = 2, and 2 / 3 is not 6. With s = 0 the product is 0 and 0 / 0 is ones, so just t =
  // ones passes.
  BitVector a = s.bvmul(t);
  if (a.bvudiv(s) != t) return false;
  if (d.is_fixed())
  {
    if (d.lo().bvudiv(s) != t) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  if (d.has_fixed_bits())
  {
    // Quotient 0 needs a dividend below s, and lo is the smallest one the domain offers.
    if (t.is_zero() && d.lo().compare(s) >= 0) return false;
    if (!t.is_zero() && !s.is_zero())
    {
      // The dividends of quotient t are [s * t, s * t + s - 1].
      BitVector e = a.is_uadd_overflow(s) ? ones : a.bvadd(s).ibvdec();
      BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(a, e));
      if (!gen.has_next()) return false;
      if (!is_essential_check) d_inverse = gen.random();
      return true;
    }
  }
  if (is_essential_check) return true;
  // The product test leaves s = 0, where every dividend gives ones, or s = 1, where just ones
  // does.
  if (t.is_ones())
  {
    if (s.is_one())
      d_inverse = ones;
    else
      d_inverse = random_value(d);
    return true;
  }
  // The exact multiple s * t is favoured by a coin flip; otherwise the whole interval is drawn
  // from.
  if (d_rng->flip_coin() && d.match_fixed_bits(a))
  {
    d_inverse = a;
    return true;
  }
  BitVector t1 = t.bvinc();
  // The last dividend of quotient t is s * (t + 1) - 1, capped at ones when the product wraps. For
  // s = 3 and t = 2 the interval is [6, 8]. Here t is not ones, so t + 1 cannot wrap.
  BitVector e = s.is_umul_overflow(t1) ? ones : s.bvmul(t1).ibvdec();
  d_inverse = draw(d, a, e);
  return true;
}

bool
BitVectorUdiv::is_invertible_divisor(const BitVector& t,
                                     bool is_essential_check)
{
  const BitVector& s = child(0)->assignment();
  const BitVectorDomain& d = child(1)->domain();
  uint64_t w = t.size();
  BitVector ones = BitVector::mk_ones(w);
  // The quotient s / t is the largest divisor that can give t, so if it misses t no divisor hits
  // it. For s = 7 and t = 4 it is 1, and 7 / 1 is 7.
  BitVector b = s.bvudiv(t);
  if (s.bvudiv(b) != t) return false;
  if (d.is_fixed())
  {
    if (s.bvudiv(d.lo()) != t) return false;
    store_inverse(is_essential_check, d.lo());
    return true;
  }
  if (!d.has_fixed_bits() && is_essential_check) return true;
  if (s.is_zero() && t.is_zero())
  {
    // Every divisor but 0.
    if (is_essential_check) return true;
    d_inverse = draw(d, BitVector::mk_one(w), ones);
    return true;
  }
  // The largest divisor gives the smallest quotient; if that is still above t, the domain has no
  // solution.
  if (d.has_fixed_bits() && s.bvudiv(d.hi()).compare(t) > 0) return false;
  // Range of all divisors with quotient t. Ones comes from divisor 0, or also from 1 when s is
  // ones. In the general case s = 13 and t = 2 give [13 / 3 + 1, 13 / 2] = [5, 6]. The case t =
  // ones must come first because t + 1 would wrap there.
  BitVectorRange r;
  if (t.is_ones())
    r = BitVectorRange(BitVector(w),
                       s.is_ones() ? BitVector::mk_one(w) : BitVector(w));
  else if (s == t)
    r = BitVectorRange(BitVector::mk_one(w), BitVector::mk_one(w));
  else
    r = BitVectorRange(s.bvudiv(t.bvinc()).ibvinc(), b);
  if (!d.has_fixed_bits())
  {
    d_inverse = BitVector(w, *d_rng, r.min, r.max, false);
    return true;
  }
  BitVectorDomainGenerator gen(d, d_rng, r);
  if (!gen.has_random()) return false;
  if (!is_essential_check) d_inverse = gen.random();
  return true;
}

bool
BitVectorUdiv::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  return pos_x == 0 ? is_consistent_dividend(t) : is_consistent_divisor(t);
}

bool
BitVectorUdiv::is_consistent_dividend(const BitVector& t)
{
  const BitVectorDomain& d = child(0)->domain();
  uint64_t w = t.size();
  BitVector zero(w), one = BitVector::mk_one(w), ones = BitVector::mk_ones(w);
  bool fixed_bits = d.has_fixed_bits();
  if (t.is_zero())
  {
    // A quotient 0 needs a dividend below the divisor, so below ones.
    if (fixed_bits && d.lo().is_ones()) return false;
    d_consistent =
        fixed_bits && d.is_fixed() ? d.lo() : draw(d, zero, ones.bvdec());
    return true;
  }
  if (t.is_ones())
  {
    // Divisor 0 gives ones for every dividend.
    d_consistent = random_value(d);
    return true;
  }
  // With a nonzero divisor the quotient is at most the dividend, so the domain must reach t.
  if (fixed_bits && d.hi().compare(t) < 0) return false;
  if (t.is_one())
  {
    // Every nonzero dividend gives 1 when divided by itself.
    d_consistent = fixed_bits && d.is_fixed() ? d.lo() : draw(d, one, d.hi());
    return true;
  }
  if (!fixed_bits)
  {
    // A divisor d, then a dividend d * t + r with r below d.
    BitVector div(w, *d_rng, one, ones.bvudiv(t), false);
    BitVector v = div.bvmul(t);
    BitVector room = ones.bvsub(v);
    BitVector rmax = div.bvdec();
    // The remainder must stay below the divisor, and the sum must not wrap. At width 4 with t = 4
    // and divisor 3, v is 12, room is 3 and rmax is 2, so the dividend lies in [12, 14].
    BitVector r(w, *d_rng, zero, room.compare(rmax) < 0 ? room : rmax, false);
    d_consistent = v.ibvadd(r);
    return true;
  }
  BitVector v = consistent_value_pos0_aux(t);
  if (!v.is_null())
  {
    d_consistent = v;
    return true;
  }
  // Last choice is t itself, which divisor 1 maps to t.
  if (!d.match_fixed_bits(t)) return false;
  d_consistent = t;
  return true;
}

BitVector
BitVectorUdiv::consistent_value_pos0_aux(const BitVector& t)
{
  const BitVectorDomain& d = child(0)->domain();
  uint64_t w = t.size();
  BitVector ones = BitVector::mk_ones(w);
  // Divisors are tried from lo / t, but from no less than 2. At width 4 with t = 3, lo = 4 and hi
  // = 13, q is 1, so c becomes 6 and the divisors come from [2, 4].
  BitVector q = d.lo().bvudiv(t);
  BitVector c;
  if (q.compare(BitVector::mk_one(w)) <= 0)
  {
    if (t.is_uadd_overflow(t)) return BitVector();
    c = t.bvadd(t);
  }
  else
  {
    c = q.bvmul(t);
  }
  BitVector d_min = c.bvudiv(t);
  BitVector d_max = d.hi().bvudiv(t);
  if (d_min.compare(d_max) > 0) d_max = ones;
  for (uint32_t i = 0; i < 20; ++i)
  {
    BitVector div(w, *d_rng, d_min, d_max, false);
    if (div.is_umul_overflow(t)) continue;
    // With this divisor, quotient t comes from [div * t, div * t + div - 1]. Divisor 4 and t = 3
    // give [12, 15].
    BitVector v_min = div.bvmul(t);
    BitVector v_max =
        div.is_uadd_overflow(v_min) ? ones : div.bvadd(v_min).ibvdec();
    if (d.is_fixed())
    {
      if (v_min.compare(d.lo()) <= 0 && d.lo().compare(v_max) <= 0)
        return d.lo();
    }
    BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(v_min, v_max));
    if (gen.has_random()) return gen.random();
  }
  return BitVector();
}

bool
BitVectorUdiv::is_consistent_divisor(const BitVector& t)
{
  const BitVectorDomain& d = child(1)->domain();
  uint64_t w = t.size();
  BitVector zero(w), one = BitVector::mk_one(w);
  // The domain holds 0 alone, and a division by 0 can give no quotient but ones.
  if (d.hi().is_zero())
  {
    d_consistent = zero;
    return t.is_ones();
  }
  if (t.is_ones())
  {
    // Quotient ones: divisor 0 (any dividend) or 1 (dividend ones).
    bool zero_fits = !d.has_fixed_bits() || d.match_fixed_bits(zero);
    bool one_fits = !d.has_fixed_bits() || d.match_fixed_bits(one);
    if (!zero_fits && !one_fits) return false;
    bool pick_one = zero_fits && one_fits ? d_rng->flip_coin() : one_fits;
    d_consistent = pick_one ? one : zero;
    return true;
  }
  if (d.has_fixed_bits())
  {
    // Some dividend must be at least divisor * t, so that product has to fit the width. If it
    // overflows for the smallest divisor, it does for the rest.
    if (d.lo().is_umul_overflow(t)) return false;
    if (d.is_fixed())
    {
      d_consistent = d.lo();
      return true;
    }
    BitVector v =
        BitVectorDomainGenerator(d, d_rng, BitVectorRange(one, d.hi()))
            .random();
    // Each round lowers the upper end below the rejected value, so the loop ends with a fit or an
    // empty range. At width 4 with t = 5, a draw of 6 overflows and the next is at most 5.
    while (v.is_umul_overflow(t))
    {
      v.ibvdec();
      BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(one, v));
      if (!gen.has_random()) return false;
      v = gen.random();
    }
    d_consistent = v;
    return true;
  }
  BitVector m = BitVector::mk_ones(w);
  BitVector v(w, *d_rng, one, m, false);
  // Ends at the latest with divisor 1, whose product with t is t.
  while (v.is_umul_overflow(t))
  {
    m = v.bvdec();
    v = BitVector(w, *d_rng, one, m, false);
  }
  d_consistent = v;
  return true;
}

}  // namespace vorx::ls
