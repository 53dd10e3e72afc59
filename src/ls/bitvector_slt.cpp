/*
 * Evaluates a signed comparison of two operands and looks for values of one operand that give a
 * wanted result t. An inverse value must work against the other operand's current assignment s,
 * while a consistent value needs just some s that would fit. Both queries call reset_stored first
 * and leave what they find in d_inverse or d_consistent. The inverse search turns the relation
 * into a signed range for the operand, and a sign-extension operand can be tried with its upper
 * bits all ones, all zeros, or both in turn.
 */
#include "ls/bitvector_slt.h"

#include "ls/bitvector_domain_generator.h"
#include "ls/bitvector_sign_extend.h"
#include "ls/inequality_values.h"
#include "util/rng.h"

namespace vorx::ls {

BitVectorSlt::BitVectorSlt(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* child0, BitVectorNode* child1,
                           bool opt_concat_sext)
    : BitVectorNode(rng, domain, child0, child1),
      d_opt_concat_sext(opt_concat_sext)
{
  evaluate_and_set_domain();
}

BitVectorSlt::BitVectorSlt(RNG* rng, uint64_t size, BitVectorNode* child0,
                           BitVectorNode* child1, bool opt_concat_sext)
    : BitVectorSlt(rng, BitVectorDomain(size), child0, child1, opt_concat_sext)
{
}

void
BitVectorSlt::evaluate()
{
  d_assignment.ibvslt(child(0)->assignment(), child(1)->assignment());
}

// Gives x the closed signed range that makes the relation equal t. At width 4 with s = 0 and t
// true, operand 0 gets [-8, -1] and operand 1 gets [1, 7].
MinMaxBounds
BitVectorSlt::compute_min_max_bounds(const BitVector& t, uint64_t pos_x)
{
  const BitVector& s = child(1 - pos_x)->assignment();
  uint64_t w = s.size();
  BitVector min_s = BitVector::mk_min_signed(w);
  BitVector max_s = BitVector::mk_max_signed(w);
  BitVectorRange r;
  if (pos_x == 0 && t.is_true())
  {
    // Nothing lies below the signed minimum, and s - 1 would wrap round to the maximum, so this
    // must come before the decrement.
    if (s == min_s) return {};
    r = BitVectorRange(min_s, s.bvdec());
  }
  else if (pos_x == 0)
  {
    r = BitVectorRange(s, max_s);
  }
  else if (t.is_true())
  {
    if (s == max_s) return {};
    r = BitVectorRange(s.bvinc(), max_s);
  }
  else
  {
    r = BitVectorRange(min_s, s);
  }
  // The range is passed as the second, signed argument; the unsigned one stays empty.
  return child(pos_x)->tighten_bounds(BitVectorRange(), r);
}

bool
BitVectorSlt::is_invertible_on(const BitVectorDomain& d, const BitVector& t,
                               uint64_t pos_x, bool is_essential_check)
{
  BitVectorBounds b = compute_normalized_bounds(t, pos_x);
  if (b.empty()) return false;
  return draw_within(d, b, *d_rng, is_essential_check, d_inverse);
}

bool
BitVectorSlt::is_invertible_sext(const BitVector& t, uint64_t pos_x,
                                 bool is_essential_check)
{
  const BitVector& s = child(1 - pos_x)->assignment();
  if (t.is_true() && (pos_x == 0 ? s.is_min_signed() : s.is_max_signed()))
  {
    return false;
  }
  const BitVectorDomain& dx = child(pos_x)->domain();
  // The cast relies on is_invertible having checked the operand's kind.
  uint64_t n = static_cast<BitVectorSignExtend*>(child(pos_x))->n();
  switch (sext_case(dx, n))
  {
    case SextCase::NEITHER: return false;
    case SextCase::ONES:
      return is_invertible_on(sext_variant(dx, n, true), t, pos_x,
                              is_essential_check);
    case SextCase::ZEROS:
      return is_invertible_on(sext_variant(dx, n, false), t, pos_x,
                              is_essential_check);
    case SextCase::EITHER: break;
  }
  BitVectorDomain ones = sext_variant(dx, n, true);
  bool r1 = is_invertible_on(ones, t, pos_x, is_essential_check);
  // Keeping the ones variant draws its value afresh.
  if (r1 && !d_rng->flip_coin())
    return is_invertible_on(ones, t, pos_x, is_essential_check);
  // A zeros value found here replaces the ones value; if there is none, r1 still keeps the answer
  // true.
  bool r2 = is_invertible_on(sext_variant(dx, n, false), t, pos_x,
                             is_essential_check);
  return r1 || r2;
}

bool
BitVectorSlt::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  BitVectorNode* x = child(pos_x);
  if (d_opt_concat_sext && x->kind() == NodeKind::BV_SEXT
      && static_cast<BitVectorSignExtend*>(x)->n() > 0)
  {
    return is_invertible_sext(t, pos_x, is_essential_check);
  }
  return is_invertible_on(x->domain(), t, pos_x, is_essential_check);
}

bool
BitVectorSlt::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  uint64_t w = d.size();
  if (!t.is_true())
  {
    // Every x will do, since s = x makes both x < s and s < x false.
    d_consistent = random_value(d);
    return true;
  }
  BitVector min_s = BitVector::mk_min_signed(w);
  BitVector max_s = BitVector::mk_max_signed(w);
  // x <s s needs x below max_s, s <s x needs x above min_s.
  BitVectorRange r = pos_x == 0 ? BitVectorRange(min_s, max_s.bvdec())
                                : BitVectorRange(min_s.bvinc(), max_s);
  if (!d.has_fixed_bits())
  {
    d_consistent = BitVector(w, *d_rng, r.min, r.max, true);
    return true;
  }
  if (d.is_fixed())
  {
    if (d.lo() == (pos_x == 0 ? max_s : min_s)) return false;
    d_consistent = d.lo();
    return true;
  }
  // At least one bit is free here, so the domain has two or more members. The range leaves out a
  // single value, so there is a member to draw.
  d_consistent = BitVectorDomainSignedGenerator(d, d_rng, r).random();
  return true;
}

}  // namespace vorx::ls
