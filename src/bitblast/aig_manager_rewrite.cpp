// Two-level simplification of and-gates: constant and trivial operands, then
// rules that look at most one level down into each operand.
#include <cassert>
#include <cstdlib>

#include "bitblast/aig_manager.h"

namespace vorx::bitblast {

AigNode AigManager::rewrite_and(const AigNode& a, const AigNode& b)
{
  assert(!a.is_null() && !b.is_null());
  // An operand is a record and a complement flag; rewriting walks down into
  // records that the caller's handles keep alive, so it takes no references.
  struct Operand
  {
    AigNodeData* data;
    bool neg;
    int64_t id() const { return neg ? -data->d_id : data->d_id; }
    Operand child(size_t index, bool negate) const
    {
      const AigNode& c = index == 0 ? data->d_left : data->d_right;
      return {c.d_data, c.d_negated != negate};
    }
  };
  auto handle = [](const Operand& op) { return AigNode(op.data, op.neg); };

  Operand x{a.d_data, a.d_negated};
  Operand y{b.d_data, b.d_negated};
  while (true)
  {
    const int64_t xi = x.id();
    const int64_t yi = y.id();
    if (xi == yi || xi == 1) return handle(y);
    if (yi == 1) return handle(x);
    if (xi == -1 || yi == -1 || xi == -yi) return d_false;

    const bool x_and = x.data->is_and();
    const bool y_and = y.data->is_and();
    const int64_t x0 = x_and ? x.data->d_left.get_id() : 0;
    const int64_t x1 = x_and ? x.data->d_right.get_id() : 0;
    const int64_t y0 = y_and ? y.data->d_left.get_id() : 0;
    const int64_t y1 = y_and ? y.data->d_right.get_id() : 0;
    const bool x_pos = x_and && xi > 0;
    const bool x_neg = x_and && xi < 0;
    const bool y_pos = y_and && yi > 0;
    const bool y_neg = y_and && yi < 0;
    // Some child of x is the complement of some child of y (both are ands).
    const bool crossed = x_and && y_and && (x0 == -y0 || x0 == -y1 || x1 == -y0 || x1 == -y1);

    // Contradiction: (a & b) & ~a, and (a & b) & (~a & c), are FALSE.
    if (x_pos && (x0 == -yi || x1 == -yi)) return d_false;
    if (y_pos && (y0 == -xi || y1 == -xi)) return d_false;
    if (x_pos && y_pos && crossed) return d_false;

    // Subsumption: ~(a & b) & ~a = ~a, and (a & b) & ~(~a & c) = a & b.
    if (x_neg && (x0 == -yi || x1 == -yi)) return handle(y);
    if (y_neg && (y0 == -xi || y1 == -xi)) return handle(x);
    if (x_pos && y_neg && crossed) return handle(x);
    if (x_neg && y_pos && crossed) return handle(y);

    // Idempotence: (a & b) & a = a & b.
    if (x_pos && (x0 == yi || x1 == yi)) return handle(x);
    if (y_pos && (y0 == xi || y1 == xi)) return handle(y);

    // Resolution: ~(a & b) & ~(a & ~b) = ~a.
    if (x_neg && y_neg)
    {
      if (x0 == y0 && x1 == -y1) return handle(x.child(0, true));
      if (x1 == y1 && x0 == -y0) return handle(x.child(1, true));
    }

    // Substitution: ~(a & b) & a = ~b & a, and (a & b) & (a & c) = (a & b) & c;
    // the loop restarts on the smaller operand.
    if (x_neg && x0 == yi) { x = x.child(1, true); continue; }
    if (x_neg && x1 == yi) { x = x.child(0, true); continue; }
    if (y_neg && y0 == xi) { y = y.child(1, true); continue; }
    if (y_neg && y1 == xi) { y = y.child(0, true); continue; }
    if (x_pos && y_neg && (y0 == x0 || y0 == x1)) { y = y.child(1, true); continue; }
    if (x_pos && y_neg && (y1 == x0 || y1 == x1)) { y = y.child(0, true); continue; }
    if (x_neg && y_pos && (x0 == y0 || x0 == y1)) { x = x.child(1, true); continue; }
    if (x_neg && y_pos && (x1 == y0 || x1 == y1)) { x = x.child(0, true); continue; }
    if (x_pos && y_pos && (y0 == x0 || y0 == x1)) { y = y.child(1, false); continue; }
    if (x_pos && y_pos && (y1 == x0 || y1 == x1)) { y = y.child(0, false); continue; }

    if (std::llabs(xi) < std::llabs(yi))
    {
      return find_or_create_and(x.data, x.neg, y.data, y.neg);
    }
    return find_or_create_and(y.data, y.neg, x.data, x.neg);
  }
}

}  // namespace vorx::bitblast
