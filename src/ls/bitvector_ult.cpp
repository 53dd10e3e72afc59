/*
 * Evaluates an unsigned comparison and finds operand values that give it a wanted result t. An
 * inverse query picks one of three routes by the operand's kind and the refinement flag, and all
 * of them end in the same bounded test on some domain. That test takes its limits from the range
 * the other operand's assignment s leaves. A consistent query ignores s and rules out just the
 * value for which no partner exists. Both start with reset_stored, so a stored value belongs to
 * the latest query.
 */
#include "ls/bitvector_ult.h"

#include "ls/bitvector_domain_generator.h"
#include "ls/bitvector_sign_extend.h"
#include "ls/inequality_values.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorUlt::BitVectorUlt(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1,
                           bool opt_concat_sext)
    : BitVectorNode(rng, domain, child0, child1),
      d_opt_concat_sext(opt_concat_sext)
{
  evaluate_and_set_domain();
}

BitVectorUlt::BitVectorUlt(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1, bool opt_concat_sext)
    : BitVectorUlt(rng, BitVectorDomain(size), child0, child1, opt_concat_sext)
{
}

void
BitVectorUlt::evaluate()
{
  d_assignment.ibvult(child(0)->assignment(), child(1)->assignment());
}

// Gives x the closed range that makes the relation equal t. At width 4 with s = 5, operand 0 gets
// [0, 4] for true and [5, 15] for false; operand 1 gets [6, 15] and [0, 5].
MinMaxBounds
BitVectorUlt::compute_min_max_bounds(const BitVector& t, uint64_t pos_x)
{
  const BitVector& s = child(1 - pos_x)->assignment();
  uint64_t w = s.size();
  BitVectorRange r;
  if (pos_x == 0 && t.is_true())
  {
    // No value is below 0, and s - 1 would wrap to ones and allow everything.
    if (s.is_zero()) return {};
    r = BitVectorRange(BitVector::mk_zero(w), s.bvdec());
  }
  else if (pos_x == 0)
  {
    r = BitVectorRange(s, BitVector::mk_ones(w));
  }
  else if (t.is_true())
  {
    // The mirror case: nothing is above ones, and s + 1 would wrap to 0.
    if (s.is_ones()) return {};
    r = BitVectorRange(s.bvinc(), BitVector::mk_ones(w));
  }
  else
  {
    r = BitVectorRange(BitVector::mk_zero(w), s);
  }
  return child(pos_x)->tighten_bounds(r, BitVectorRange());
}

bool
BitVectorUlt::is_invertible_on(const BitVectorDomain& d, const BitVector& t,
                               uint64_t pos_x, bool is_essential_check,
                               bool concat_case)
{
  BitVectorBounds b = compute_normalized_bounds(t, pos_x);
  if (b.empty()) return false;
  if (concat_case && !d.is_fixed())
  {
    // Only values that keep x's fixed bits, which the attempts need not do
    // when x's value breaks them.
    BitVector v = inverse_value_concat(t.is_true(), pos_x);
    if (!v.is_null() && b.contains(v) && d.match_fixed_bits(v))
    {
      store_inverse(is_essential_check, v);
      return true;
    }
  }
  // Also reached when changing one part gave no usable value, so that attempt can speed up a yes
  // but never causes a no.
  return draw_within(d, b, *d_rng, is_essential_check, d_inverse);
}

BitVector
BitVectorUlt::inverse_value_concat_new_random(const BitVectorDomain& d,
                                              const BitVector& min,
                                              const BitVector& max)
{
  if (!d.has_fixed_bits()) return BitVector(d.size(), *d_rng, min, max, false);
  BitVectorDomainGenerator gen(d, d_rng, BitVectorRange(min, max));
  return gen.has_random() ? gen.random() : BitVector();
}

BitVector
BitVectorUlt::inverse_value_concat(bool t, uint64_t pos_x)
{
  BitVectorNode* x = child(pos_x);
  const BitVector& s = child(1 - pos_x)->assignment();
  const BitVector& xa = x->assignment();
  uint64_t w = xa.size();
  // The second child supplies the low w1 bits; x and s are both cut at that point so that their
  // parts compare one to one.
  uint64_t w1 = x->child(1)->assignment().size();
  uint64_t w0 = w - w1;
  BitVector xh = xa.bvextract(w - 1, w1), xl = xa.bvextract(w1 - 1, 0);
  BitVector sh = s.bvextract(w - 1, w1), sl = s.bvextract(w1 - 1, 0);
  BitVectorDomain dh = x->domain().bvextract(w - 1, w1);
  BitVectorDomain dl = x->domain().bvextract(w1 - 1, 0);
  BitVector zero0 = BitVector::mk_zero(w0), ones0 = BitVector::mk_ones(w0);
  BitVector zero1 = BitVector::mk_zero(w1), ones1 = BitVector::mk_ones(w1);
  // A new high part with the low part kept (A), else the high part kept and
  // a new low part (B); a null part leaves the attempt without a value.
  auto high = [&](const BitVector& min, const BitVector& max) {
    BitVector h = inverse_value_concat_new_random(dh, min, max);
    return h.is_null() ? h : h.ibvconcat(xl);
  };
  auto low = [&](const BitVector& min, const BitVector& max) {
    BitVector l = inverse_value_concat_new_random(dl, min, max);
    return l.is_null() ? l : xh.bvconcat(l);
  };
  // The relation the value must satisfy against s.
  auto holds = [&](const BitVector& v) {
    // Checks the joined value, because a part drawn from its range does not settle the relation by
    // itself when the high parts end up equal.
    if (v.is_null()) return false;
    int32_t c = pos_x == 0 ? v.compare(s) : s.compare(v);
    return t ? c < 0 : c >= 0;
  };
  BitVector v;
  if (pos_x == 0 && t)
  {
    // A high part below sh decides the comparison whatever the low part is. With two-bit parts, s
    // = 1001 and x = 1110, the high part comes from [0, 1], and 01 gives 0110, which is 6 < 9.
    if (!sh.is_zero() && xh.compare(sh) >= 0) v = high(zero0, sh.bvdec());
    if (holds(v)) return v;
    // With equal high parts the low parts decide, so xl has to drop below sl; sl = 0 leaves no
    // room for that.
    if (!sl.is_zero() && xh == sh && xl.compare(sl) >= 0)
      v = low(zero1, sl.bvdec());
  }
  else if (pos_x == 0)
  {
    // The range includes sh itself, and then the old low part decides. For s = 1001 and x = 0100,
    // high part 10 gives 8, which fails, while 11 gives 12, which holds.
    if (xh.compare(sh) < 0) v = high(sh, ones0);
    if (holds(v)) return v;
    if (xh == sh && xl.compare(sl) < 0) v = low(sl, ones1);
  }
  else if (t)
  {
    // The new high part must exceed sh, so sh = ones is excluded before the increment can wrap.
    if (!sh.is_ones() && xh.compare(sh) < 0) v = high(sh.bvinc(), ones0);
    if (holds(v)) return v;
    if (xh == sh && !sl.is_ones() && xl.compare(sl) <= 0)
      v = low(sl.bvinc(), ones1);
  }
  else
  {
    // Again sh is allowed, so the kept low part may make the value too large and holds must reject
    // it.
    if (sh.compare(xh) < 0) v = high(zero0, sh);
    if (holds(v)) return v;
    if (xh == sh && sl.compare(xl) < 0) v = low(zero1, sl);
  }
  // When the second attempt did not run, v may still be the rejected value of the first, so it is
  // tested again. If x already meets the relation, no attempt runs and the result is null.
  return holds(v) ? v : BitVector();
}

bool
BitVectorUlt::is_invertible_sext(const BitVector& t, uint64_t pos_x,
                                 bool is_essential_check)
{
  const BitVector& s = child(1 - pos_x)->assignment();
  // No x is below 0 or above ones, so neither variant needs a try.
  if (t.is_true() && (pos_x == 0 ? s.is_zero() : s.is_ones())) return false;
  const BitVectorDomain& dx = child(pos_x)->domain();
  uint64_t n = static_cast<BitVectorSignExtend*>(child(pos_x))->n();
  switch (sext_case(dx, n))
  {
    case SextCase::NEITHER: return false;
    case SextCase::ONES:
      return is_invertible_on(sext_variant(dx, n, true), t, pos_x,
                              is_essential_check, false);
    case SextCase::ZEROS:
      return is_invertible_on(sext_variant(dx, n, false), t, pos_x,
                              is_essential_check, false);
    case SextCase::EITHER: break;
  }
  bool r1 = is_invertible_on(sext_variant(dx, n, true), t, pos_x,
                             is_essential_check, false);
  // The coin is flipped only after a success with ones; without one, the zeros variant is always
  // tried.
  if (r1 && !d_rng->flip_coin()) return true;
  // A zeros value found replaces the ones value; none leaves it.
  bool r2 = is_invertible_on(sext_variant(dx, n, false), t, pos_x,
                             is_essential_check, false);
  return r1 || r2;
}

bool
BitVectorUlt::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  BitVectorNode* x = child(pos_x);
  if (!d_opt_concat_sext)
  {
    return is_invertible_on(x->domain(), t, pos_x, is_essential_check, false);
  }
  // With n = 0 there are no extension bits to keep equal, so such an operand takes the plain route
  // below.
  if (x->kind() == NodeKind::BV_SEXT
      && static_cast<BitVectorSignExtend*>(x)->n() > 0)
  {
    return is_invertible_sext(t, pos_x, is_essential_check);
  }
  return is_invertible_on(x->domain(), t, pos_x, is_essential_check,
                          x->kind() == NodeKind::BV_CONCAT);
}

bool
BitVectorUlt::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t w = d.size();
  BitVector zero = BitVector::mk_zero(w), ones = BitVector::mk_ones(w);
  if (!t.is_true())
  {
    // Equal operands make the relation false, so every x has a partner.
    d_consistent = random_value(d);
    return true;
  }
  // x < s needs x below ones, s < x needs x above zero.
  BitVectorRange r = pos_x == 0 ? BitVectorRange(zero, ones.bvdec())
                                : BitVectorRange(zero.bvinc(), ones);
  if (!d.has_fixed_bits())
  {
    d_consistent = BitVector(w, *d_rng, r.min, r.max, false);
    return true;
  }
  // When lo is ones, or hi is zero, the domain consists of the one excluded value. Otherwise a
  // fixed domain fits, and one with a free bit has a second member to draw.
  if (pos_x == 0 ? d.lo().is_ones() : d.hi().is_zero()) return false;
  if (d.is_fixed())
    d_consistent = d.lo();
  else
    d_consistent = BitVectorDomainGenerator(d, d_rng, r).random();
  return true;
}

}  // namespace vorx::ls
