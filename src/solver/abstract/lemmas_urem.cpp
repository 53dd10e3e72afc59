// The schemas of an abstracted unsigned remainder t = x % s (x % 0 is x).
#include "solver/abstract/schema_builder.h"

using vorx::Node;
using vorx::abstract::SchemaBuilder;
using enum vorx::node::Kind;

// Only a divisor value with a single set bit yields an instance; otherwise the null node says
// there is none.
VORX_SCHEMA6(UREM_POW2)
{
  if (!val_s.is_value()) return Node();
  const BitVector& v = val_s.value<BitVector>();
  if (!v.is_power_of_two()) return Node();
  // The divisor is 2^k, so the remainder is the low k bits of x: at width 8, s = 8 gives k = 3,
  // and x = 29 (00011101) leaves 101, which is t = 5.
  uint64_t k = v.count_trailing_zeros();
  uint64_t w = v.size();
  SchemaBuilder b(d_nm, val_s);
  // With s = 1 there are no low bits to extract and k - 1 would wrap around, so t = 0 is stated
  // directly.
  if (k == 0)
  {
    Node zero = b.zero();
    return b(IMPLIES, {b(EQUAL, {s, val_s}), b(EQUAL, {t, zero})});
  }
  return b(IMPLIES,
           {b(EQUAL, {s, val_s}),
            b(EQUAL, {t, b(BV_ZERO_EXTEND, {b(BV_EXTRACT, {x}, {k - 1, 0})},
                           {w - k})})});
}

VORX_SCHEMA3(UREM_REF1)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(DISTINCT, {s, zero}), b(BV_ULT, {t, s})});
}

VORX_SCHEMA3(UREM_REF2)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {x, zero}), b(EQUAL, {t, zero})});
}

VORX_SCHEMA3(UREM_REF3)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {s, zero}), b(EQUAL, {t, x})});
}

VORX_SCHEMA3(UREM_REF4)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {s, x}), b(EQUAL, {t, zero})});
}

VORX_SCHEMA3(UREM_REF5)
{
  SchemaBuilder b(d_nm, x);
  return b(IMPLIES, {b(BV_ULT, {x, s}), b(EQUAL, {t, x})});
}

VORX_SCHEMA3(UREM_REF6)
{
  SchemaBuilder b(d_nm, x);
  // ~(-s) equals s - 1, so this bounds t without a condition; for s = 0 it is all ones and
  // excludes nothing.
  return b(BV_UGE, {b(BV_NOT, {b(BV_NEG, {s})}), t});
}

VORX_SCHEMA3(UREM_REF7)
{
  SchemaBuilder b(d_nm, x);
  // s | -s covers the bits from the lowest set bit of s upward; below that bit t agrees with x,
  // since subtracting multiples of s leaves those bits alone.
  return b(EQUAL,
           {x, b(BV_AND, {x, b(BV_OR, {s, b(BV_OR, {t, b(BV_NEG, {s})})})})});
}

VORX_SCHEMA3(UREM_REF8)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {x, b(BV_OR, {t, b(BV_AND, {x, s})})});
}

VORX_SCHEMA3(UREM_REF9)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  // If x and s are both even, so is t, hence bit 0 of the conjunction is zero.
  return b(DISTINCT, {one, b(BV_AND, {t, b(BV_NOT, {b(BV_OR, {x, s})})})});
}

VORX_SCHEMA3(UREM_REF10)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {t, b(BV_OR, {b(BV_NOT, {x}), b(BV_NEG, {s})})});
}

VORX_SCHEMA3(UREM_REF11)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_AND, {t, b(BV_OR, {x, s})}), b(BV_AND, {t, one})});
}

VORX_SCHEMA3(UREM_REF12)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT,
           {x, b(BV_OR, {b(BV_NEG, {x}), b(BV_NEG, {b(BV_NOT, {t})})})});
}

VORX_SCHEMA3(UREM_REF13)
{
  SchemaBuilder b(d_nm, x);
  // For x < s the difference wraps: at width 8, x = 3 and s = 5 give 254, still at least t = 3.
  return b(BV_UGE, {b(BV_ADD, {x, b(BV_NEG, {s})}), t});
}

VORX_SCHEMA3(UREM_REF14)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {b(BV_XOR, {b(BV_NEG, {s}), b(BV_OR, {x, s})}), t});
}
