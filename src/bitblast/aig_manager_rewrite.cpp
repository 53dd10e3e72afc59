// Two-level simplification of and-gates: constant and trivial operands, then
// rules that look at most one level down into each operand.
#include <cassert>
#include <cstdint>

#include "bitblast/aig_manager.h"

namespace vorx::bitblast {

namespace {

// A signed id as a tagged record address (the low bit is the complement
// flag): equal tags mean equal signed ids, and complementing is `^ 1`. The
// rules only compare, so the children's records are never read.
using Tag = uintptr_t;

Tag
tag(const AigNodeData* data, bool neg)
{
  return reinterpret_cast<Tag>(data) | (neg ? 1 : 0);
}

}  // namespace

AigNode
AigManager::rewrite_and(const AigNode& a, const AigNode& b)
{
  assert(!a.is_null() && !b.is_null());
  static_assert(alignof(AigNodeData) >= 2);
  // Rewriting walks down into records that the caller's handles keep alive,
  // so operands take no references.
  struct Operand
  {
    AigNodeData* data;
    bool neg;
    Tag self() const { return tag(data, neg); }
    Tag child(size_t index) const
    {
      const AigNode& c = index == 0 ? data->d_left : data->d_right;
      return tag(c.d_data, c.d_negated);
    }
    Operand sub(size_t index, bool negate) const
    {
      const AigNode& c = index == 0 ? data->d_left : data->d_right;
      return {c.d_data, c.d_negated != negate};
    }
  };
  auto handle = [](const Operand& op) { return AigNode(op.data, op.neg); };

  const Tag t_true = tag(d_true.d_data, false);
  const Tag t_false = t_true ^ 1;
  Operand x{a.d_data, a.d_negated};
  Operand y{b.d_data, b.d_negated};
  while (true)
  {
    const Tag xi = x.self();
    const Tag yi = y.self();
    if (xi == yi || xi == t_true) return handle(y);
    if (yi == t_true) return handle(x);
    if (xi == t_false || yi == t_false || xi == (yi ^ 1)) return d_false;

    const bool x_and = x.data->is_and();
    const bool y_and = y.data->is_and();
    const Tag x0 = x_and ? x.child(0) : 0;
    const Tag x1 = x_and ? x.child(1) : 0;
    const Tag y0 = y_and ? y.child(0) : 0;
    const Tag y1 = y_and ? y.child(1) : 0;
    const bool x_pos = x_and && !x.neg;
    const bool x_neg = x_and && x.neg;
    const bool y_pos = y_and && !y.neg;
    const bool y_neg = y_and && y.neg;
    // Some child of x is the complement of some child of y (both are ands).
    const bool crossed = x_and && y_and
                         && (x0 == (y0 ^ 1) || x0 == (y1 ^ 1) || x1 == (y0 ^ 1)
                             || x1 == (y1 ^ 1));

    // Contradiction: (a & b) & ~a, and (a & b) & (~a & c), are FALSE.
    if (x_pos && (x0 == (yi ^ 1) || x1 == (yi ^ 1))) return d_false;
    if (y_pos && (y0 == (xi ^ 1) || y1 == (xi ^ 1))) return d_false;
    if (x_pos && y_pos && crossed) return d_false;

    // Subsumption: ~(a & b) & ~a = ~a, and (a & b) & ~(~a & c) = a & b.
    if (x_neg && (x0 == (yi ^ 1) || x1 == (yi ^ 1))) return handle(y);
    if (y_neg && (y0 == (xi ^ 1) || y1 == (xi ^ 1))) return handle(x);
    if (x_pos && y_neg && crossed) return handle(x);
    if (x_neg && y_pos && crossed) return handle(y);

    // Idempotence: (a & b) & a = a & b.
    if (x_pos && (x0 == yi || x1 == yi)) return handle(x);
    if (y_pos && (y0 == xi || y1 == xi)) return handle(y);

    // Resolution: ~(a & b) & ~(a & ~b) = ~a.
    if (x_neg && y_neg)
    {
      if (x0 == y0 && x1 == (y1 ^ 1)) return handle(x.sub(0, true));
      if (x1 == y1 && x0 == (y0 ^ 1)) return handle(x.sub(1, true));
    }

    // Substitution: ~(a & b) & a = ~b & a, and (a & b) & (a & c) = (a & b) & c;
    // the loop restarts on the smaller operand.
    if (x_neg && x0 == yi)
    {
      x = x.sub(1, true);
      continue;
    }
    if (x_neg && x1 == yi)
    {
      x = x.sub(0, true);
      continue;
    }
    if (y_neg && y0 == xi)
    {
      y = y.sub(1, true);
      continue;
    }
    if (y_neg && y1 == xi)
    {
      y = y.sub(0, true);
      continue;
    }
    if (x_pos && y_neg && (y0 == x0 || y0 == x1))
    {
      y = y.sub(1, true);
      continue;
    }
    if (x_pos && y_neg && (y1 == x0 || y1 == x1))
    {
      y = y.sub(0, true);
      continue;
    }
    if (x_neg && y_pos && (x0 == y0 || x0 == y1))
    {
      x = x.sub(1, true);
      continue;
    }
    if (x_neg && y_pos && (x1 == y0 || x1 == y1))
    {
      x = x.sub(0, true);
      continue;
    }
    if (x_pos && y_pos && (y0 == x0 || y0 == x1))
    {
      y = y.sub(1, false);
      continue;
    }
    if (x_pos && y_pos && (y1 == x0 || y1 == x1))
    {
      y = y.sub(0, false);
      continue;
    }

    if (x.data->d_id < y.data->d_id)
    {
      return find_or_create_and(x.data, x.neg, y.data, y.neg);
    }
    return find_or_create_and(y.data, y.neg, x.data, x.neg);
  }
}

}  // namespace vorx::bitblast
