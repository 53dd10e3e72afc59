// The schemas of an abstracted unsigned division t = x / s (x / 0 is all
// ones). Constants are made first, a non-zero one before 0.
#include "solver/abstract/schema_builder.h"

using vorx::Node;
using vorx::abstract::SchemaBuilder;
using enum vorx::node::Kind;

// Only a constant divisor is matched; any other value gives a null node. For val_s = 8 the result
// is t = x >> 3.
VORX_SCHEMA6(UDIV_POW2)
{
  if (!val_s.is_value()) return Node();
  const BitVector& v = val_s.value<BitVector>();
  if (!v.is_power_of_two()) return Node();
  Node n =
      d_nm.mk_value(BitVector::from_ui(v.size(), v.count_trailing_zeros()));
  SchemaBuilder b(d_nm, val_s);
  return b(IMPLIES, {b(EQUAL, {s, val_s}), b(EQUAL, {t, b(BV_SHR, {x, n})})});
}

VORX_SCHEMA3(UDIV_REF1)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(IMPLIES, {b(EQUAL, {s, one}), b(EQUAL, {t, x})});
}

// s = 0 has to be excluded, because 0 / 0 is all ones and not 1.
VORX_SCHEMA3(UDIV_REF2)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  Node zero = b.zero();
  return b(IMPLIES, {b(AND, {b(EQUAL, {s, x}), b(DISTINCT, {s, zero})}),
                     b(EQUAL, {t, one})});
}

VORX_SCHEMA3(UDIV_REF3)
{
  SchemaBuilder b(d_nm, x);
  Node ones = b.ones();
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {s, zero}), b(EQUAL, {t, ones})});
}

VORX_SCHEMA3(UDIV_REF4)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(AND, {b(EQUAL, {x, zero}), b(DISTINCT, {s, zero})}),
                     b(EQUAL, {t, zero})});
}

// Without the guard the bound would fail for s = 0, where t is all ones whatever x is.
VORX_SCHEMA3(UDIV_REF5)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(DISTINCT, {s, zero}), b(BV_ULE, {t, x})});
}

// x all ones is left out, because the quotient is then 1.
VORX_SCHEMA3(UDIV_REF6)
{
  SchemaBuilder b(d_nm, x);
  Node ones = b.ones();
  Node zero = b.zero();
  return b(IMPLIES, {b(AND, {b(EQUAL, {s, ones}), b(DISTINCT, {x, ones})}),
                     b(EQUAL, {t, zero})});
}

// For non-zero s and t the right side is ((s - 1) | (t - 1)) + 1, at most s + t - 1 and so at most
// s * t <= x. If s or t is 0, it is 0. For 13 / 4 = 3 it is (3 | 2) + 1 = 4.
VORX_SCHEMA3(UDIV_REF7)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE,
           {x, b(BV_NEG, {b(BV_AND, {b(BV_NEG, {s}), b(BV_NEG, {t})})})});
}

VORX_SCHEMA3(UDIV_REF8)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_NEG, {b(BV_OR, {s, one})}), t});
}

VORX_SCHEMA3(UDIV_REF9)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {t, b(BV_NEG, {b(BV_AND, {s, b(BV_NOT, {x})})})});
}

VORX_SCHEMA3(UDIV_REF10)
{
  SchemaBuilder b(d_nm, x);
  Node not_one = b.not_one();
  return b(DISTINCT, {b(BV_OR, {s, t}), b(BV_AND, {x, not_one})});
}

VORX_SCHEMA3(UDIV_REF11)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {b(BV_OR, {s, one}), b(BV_AND, {x, b(BV_NOT, {t})})});
}

VORX_SCHEMA3(UDIV_REF12)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {b(BV_AND, {x, b(BV_NEG, {t})}), b(BV_AND, {s, t})});
}

// For s > 0, x < (t + 1) * s <= 2^t * s, so the shifted x is even below s. For s = 0, t is all
// ones and shifts everything out.
VORX_SCHEMA3(UDIV_REF13)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {s, b(BV_SHR, {x, t})});
}

VORX_SCHEMA3(UDIV_REF14)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_SHL, {b(BV_SHR, {s, b(BV_SHL, {s, t})}), one})});
}

VORX_SCHEMA3(UDIV_REF15)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_SHR, {b(BV_SHL, {t, one}), b(BV_SHL, {t, s})})});
}

// 2^s is at least 2 * s for s > 0, so the doubled shift stays within the quotient: 13 / 2 = 6 and
// (13 >> 2) << 1 = 6. For s = 0, t is the largest value.
VORX_SCHEMA3(UDIV_REF16)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {t, b(BV_SHL, {b(BV_SHR, {x, s}), one})});
}

// For t >= 2, 2 * s is at most x. For t = 1 the even s << 1 masks out the bit that t might add,
// and for t = 0 the OR is just x. REF18 is the same with s and t exchanged.
VORX_SCHEMA3(UDIV_REF17)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_AND, {b(BV_OR, {x, t}), b(BV_SHL, {s, one})})});
}

VORX_SCHEMA3(UDIV_REF18)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_AND, {b(BV_OR, {x, s}), b(BV_SHL, {t, one})})});
}

VORX_SCHEMA3(UDIV_REF19)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {b(BV_SHR, {x, t}), b(BV_OR, {s, t})});
}

// For t <= 1 the shift is 0, and s is not its own complement. For t >= 2 with s > 0, s is at most
// x / 2, so both s and its shift have a clear top bit, while the complement's is set.
VORX_SCHEMA3(UDIV_REF20)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {s, b(BV_NOT, {b(BV_SHR, {s, b(BV_SHR, {t, one})})})});
}

// Equality would need x all ones and t << 1 = 0, so t would be 0 or the top bit alone. At 4 bits,
// 15 / s is 15, 7, 5, 3 and so on, but neither 0 nor 8.
VORX_SCHEMA3(UDIV_REF21)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {x, b(BV_NOT, {b(BV_AND, {x, b(BV_SHL, {t, one})})})});
}

VORX_SCHEMA3(UDIV_REF23)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {t, b(BV_SHR, {b(BV_SHL, {x, one}), s})});
}

VORX_SCHEMA3(UDIV_REF24)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {x, b(BV_SHL, {s, b(BV_NOT, {b(BV_OR, {x, t})})})});
}

VORX_SCHEMA3(UDIV_REF25)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {x, b(BV_SHL, {t, b(BV_NOT, {b(BV_OR, {x, s})})})});
}

// For s <= 1 the inner shift is 0 and the XOR cancels to 0. For s >= 2 the XOR sets no bit above
// the top bit of t, so for t > 0 it is below 2 * t <= x. REF27 exchanges s and t.
VORX_SCHEMA3(UDIV_REF26)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_XOR, {t, b(BV_SHR, {t, b(BV_SHR, {s, one})})})});
}

VORX_SCHEMA3(UDIV_REF27)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {x, b(BV_XOR, {s, b(BV_SHR, {s, b(BV_SHR, {t, one})})})});
}

VORX_SCHEMA3(UDIV_REF28)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {x, b(BV_SHL, {s, b(BV_NOT, {b(BV_XOR, {x, t})})})});
}

VORX_SCHEMA3(UDIV_REF29)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {x, b(BV_SHL, {t, b(BV_NOT, {b(BV_XOR, {x, s})})})});
}

VORX_SCHEMA3(UDIV_REF30)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {x, b(BV_ADD, {t, b(BV_OR, {s, b(BV_ADD, {x, s})})})});
}

VORX_SCHEMA3(UDIV_REF31)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT,
           {x, b(BV_ADD, {t, b(BV_ADD, {one, b(BV_SHL, {one, x})})})});
}

// The bound can be tight: 3 / 2 = 1 and (3 + 1) >> 1 = 2 = s.
VORX_SCHEMA3(UDIV_REF32)
{
  SchemaBuilder b(d_nm, x);
  return b(BV_UGE, {s, b(BV_SHR, {b(BV_ADD, {x, t}), t})});
}

VORX_SCHEMA3(UDIV_REF33)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {x, b(BV_ADD, {t, b(BV_ADD, {t, b(BV_OR, {x, s})})})});
}

VORX_SCHEMA3(UDIV_REF34)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_XOR, {s, b(BV_OR, {x, t})}), b(BV_XOR, {t, one})});
}

// 2^(s - 1) is at least s for s > 0, so the shift divides by no less than s does: 13 / 3 = 4 and
// 13 >> 2 = 3. For s = 0, t is all ones and the bound holds whatever the shift.
VORX_SCHEMA3(UDIV_REF36)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {t, b(BV_SHR, {x, b(BV_SUB, {s, one})})});
}

// The strict form of UDIV_REF13. For s = 0 the subtraction wraps to all ones, so the bound still
// holds.
VORX_SCHEMA3(UDIV_REF37)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_SUB, {s, one}), b(BV_SHR, {x, t})});
}

// With s = 1 the shift x - t is 0, and equality would ask for 2 * x = 1, which has no solution.
VORX_SCHEMA3(UDIV_REF38)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {x, b(BV_SUB, {one, b(BV_SHL, {x, b(BV_SUB, {x, t})})})});
}
