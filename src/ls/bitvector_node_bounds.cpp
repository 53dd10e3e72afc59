// The bounds of BitVectorNode: narrowing by inequalities, intersection, and
// the split into the halves of BitVectorBounds.
#include <optional>

#include "ls/bitvector_node.h"

namespace vorx::ls {

namespace {

// The order matters as soon as the top bit differs: in 4 bits, 1000 is above 0001 when unsigned (8
// and 1) but below it when signed (-8 and 1).
int32_t
cmp(const BitVector& a, const BitVector& b, bool is_signed)
{
  return is_signed ? a.signed_compare(b) : a.compare(b);
}

/** The intersection of two ranges, or nothing when they do not meet. */
std::optional<BitVectorRange>
intersect(const std::optional<BitVectorRange>& a,
          const std::optional<BitVectorRange>& b)
{
  if (!a || !b) return std::nullopt;
  // Unsigned order serves signed ranges here too, because normalize_bounds() passes ranges that
  // lie within one half, where both orders agree.
  const BitVector& min = a->min.compare(b->min) >= 0 ? a->min : b->min;
  const BitVector& max = a->max.compare(b->max) <= 0 ? a->max : b->max;
  if (min.compare(max) > 0) return std::nullopt;
  return BitVectorRange(min, max);
}

BitVectorRange
tighten(const BitVectorRange& cur, const BitVectorRange& next, bool is_signed)
{
  // An empty next range means no value is left, while an empty current one only means that no
  // bound is set yet.
  if (next.empty()) return BitVectorRange();
  const BitVector* min = &next.min;
  const BitVector* max = &next.max;
  if (!cur.empty())
  {
    if (cmp(cur.min, *min, is_signed) > 0) min = &cur.min;
    if (cmp(cur.max, *max, is_signed) < 0) max = &cur.max;
  }
  // With cur [2, 9] and next [5, 12] the result is [5, 9]; with next [10, 12] the ends cross and
  // the result is empty.
  if (cmp(*min, *max, is_signed) > 0) return BitVectorRange();
  return BitVectorRange(*min, *max);
}

}  // namespace

void
BitVectorNode::update_bounds(const BitVector& min, const BitVector& max,
                             bool min_is_exclusive, bool max_is_exclusive,
                             bool is_signed)
{
  BitVectorRange& r = is_signed ? d_bounds_s : d_bounds_u;
  // The two ends are checked separately, so one call may move one end and leave the other. On a
  // fresh range, an exclusive min of 3 is stored as 4; a later inclusive min of 2 changes nothing.
  if (r.min.is_null() || cmp(r.min, min, is_signed) < 0)
  {
    r.min = min_is_exclusive ? min.bvinc() : min;
  }
  if (r.max.is_null() || cmp(r.max, max, is_signed) > 0)
  {
    r.max = max_is_exclusive ? max.bvdec() : max;
  }
}

void
BitVectorNode::reset_bounds()
{
  d_bounds_u.set_empty();
  d_bounds_s.set_empty();
}

MinMaxBounds
BitVectorNode::tighten_bounds(const BitVectorRange& cur_u,
                              const BitVectorRange& cur_s,
                              const BitVectorRange& new_u,
                              const BitVectorRange& new_s)
{
  return {tighten(cur_u, new_u, false), tighten(cur_s, new_s, true)};
}

MinMaxBounds
BitVectorNode::tighten_bounds(const BitVectorRange& new_u,
                              const BitVectorRange& new_s) const
{
  return tighten_bounds(d_bounds_u, d_bounds_s, new_u, new_s);
}

BitVectorBounds
BitVectorNode::normalize_bounds(const BitVectorRange& range_u,
                                const BitVectorRange& range_s)
{
  uint64_t n = d_assignment.size();
  BitVector max_s = BitVector::mk_max_signed(n);
  BitVector min_s = BitVector::mk_min_signed(n);
  std::optional<BitVectorRange> lo_u, hi_u, lo_s, hi_s;
  if (!range_u.empty())
  {
    // In 4 bits max_s is 7, so the unsigned range [3, 10] is split into lo [3, 7] and hi [8, 10].
    bool min_low = range_u.min.compare(max_s) <= 0;
    bool max_low = range_u.max.compare(max_s) <= 0;
    if (min_low && max_low) lo_u = range_u;
    if (min_low && !max_low)
    {
      lo_u = BitVectorRange(range_u.min, max_s);
      hi_u = BitVectorRange(min_s, range_u.max);
    }
    if (!min_low && !max_low) hi_u = range_u;
  }
  if (!range_s.empty())
  {
    bool min_neg = range_s.min.msb();
    bool max_neg = range_s.max.msb();
    // A signed range across zero is not contiguous in unsigned order. In 4 bits, [-2, 3] becomes
    // lo [0, 3] and hi [14, 15].
    if (min_neg && !max_neg)
    {
      lo_s = BitVectorRange(BitVector::mk_zero(n), range_s.max);
      hi_s = BitVectorRange(range_s.min, BitVector::mk_ones(n));
    }
    if (min_neg && max_neg) hi_s = range_s;
    if (!min_neg && !max_neg) lo_s = range_s;
  }
  std::optional<BitVectorRange> lo, hi;
  // An empty range puts no limit on the value, so the other one decides alone; intersecting with
  // its unset halves would discard everything.
  if (range_u.empty())
  {
    lo = lo_s;
    hi = hi_s;
  }
  else if (range_s.empty())
  {
    lo = lo_u;
    hi = hi_u;
  }
  else
  {
    lo = intersect(lo_u, lo_s);
    hi = intersect(hi_u, hi_s);
  }
  BitVectorBounds res;
  // Halves that did not pass through intersect() may still have crossed ends, as an input range
  // [5, 3] would give; such a half stays empty.
  if (lo && lo->min.compare(lo->max) <= 0) res.lo = *lo;
  if (hi && hi->min.compare(hi->max) <= 0) res.hi = *hi;
  return res;
}

MinMaxBounds
BitVectorNode::compute_min_max_bounds(const BitVector&, uint64_t)
{
  // Two empty ranges make compute_normalized_bounds() return empty bounds for an operator that
  // does not override this.
  return {};
}

BitVectorBounds
BitVectorNode::compute_normalized_bounds(const BitVector& t, uint64_t pos_x)
{
  MinMaxBounds b = compute_min_max_bounds(t, pos_x);
  if (b.u.empty() && b.s.empty()) return BitVectorBounds();
  BitVectorNode* x = child(pos_x);
  // The split runs on the operand, since it needs the operand's width and may be overridden there,
  // as sign extension does. Where only one kind of range was computed, the operand's own bounds
  // stand in for the other kind.
  return x->normalize_bounds(b.u.empty() ? x->d_bounds_u : b.u,
                             b.s.empty() ? x->d_bounds_s : b.s);
}

}  // namespace vorx::ls
