// The schemas of an abstracted addition t = x + s.
#include "solver/abstract/schema_builder.h"

using vorx::Node;
using vorx::abstract::SchemaBuilder;
using enum vorx::node::Kind;

namespace {

/** (=> (and (= x[w-1] bit) (= s[w-1] bit)) (cmp t (op x s))): both top bits
 * set (the sum wraps) or both clear (it does not). */
Node
overflow_lemma(vorx::NodeManager& nm, const Node& x, const Node& s,
               const Node& t, bool top_bits_set)
{
  // The sum equals (x & s) + (x | s), which gives both bounds. At 4 bits, 12 + 9 wraps to 5, below
  // 12 & 9 = 8; 5 + 3 = 8 does not wrap and is at least 5 | 3 = 7.
  SchemaBuilder b(nm, x);
  Node bit = b.bit(top_bits_set);
  uint64_t m = b.width() - 1;
  vorx::node::Kind cmp = top_bits_set ? BV_ULT : BV_UGE;
  vorx::node::Kind op = top_bits_set ? BV_AND : BV_OR;
  return b(IMPLIES, {b(AND, {b(EQUAL, {b(BV_EXTRACT, {x}, {m, m}), bit}),
                             b(EQUAL, {b(BV_EXTRACT, {s}, {m, m}), bit})}),
                     b(cmp, {t, b(op, {x, s})})});
}

// Equal operands sum to twice the operand, so bit 0 of t is 0.
Node
even_lemma(vorx::NodeManager& nm, const Node& a, const Node& b_, const Node& t)
{
  SchemaBuilder b(nm, a);
  Node bit0 = b.bit(false);
  return b(IMPLIES,
           {b(EQUAL, {a, b_}), b(EQUAL, {b(BV_EXTRACT, {t}, {0, 0}), bit0})});
}

// x and its complement share no bit and fill every position: 5 + 10 = 15 at 4 bits.
Node
inverse_lemma(vorx::NodeManager& nm, const Node& x, const Node& s,
              const Node& t)
{
  SchemaBuilder b(nm, x);
  Node ones = b.ones();
  return b(IMPLIES, {b(EQUAL, {s, b(BV_NOT, {x})}), b(EQUAL, {t, ones})});
}

// Operands without a common bit produce no carry, so adding is the same as OR: 4 + 3 = 7.
Node
or_lemma(vorx::NodeManager& nm, const Node& x, const Node& s, const Node& t)
{
  SchemaBuilder b(nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {b(BV_AND, {x, s}), zero}),
                     b(EQUAL, {t, b(BV_OR, {x, s})})});
}

}  // namespace

VORX_SCHEMA3(ADD_ZERO)
{
  SchemaBuilder b(d_nm, x);
  Node zero = b.zero();
  return b(IMPLIES, {b(EQUAL, {s, zero}), b(EQUAL, {t, x})});
}

VORX_SCHEMA3(ADD_SAME)
{
  return even_lemma(d_nm, x, s, t);
}
VORX_SCHEMA3(ADD_INV)
{
  return inverse_lemma(d_nm, x, s, t);
}
VORX_SCHEMA3(ADD_OVFL1)
{
  return overflow_lemma(d_nm, x, s, t, true);
}
VORX_SCHEMA3(ADD_OVFL2)
{
  return overflow_lemma(d_nm, x, s, t, false);
}
VORX_SCHEMA3(ADD_OR)
{
  return or_lemma(d_nm, x, s, t);
}
// ADD_SAME with the operands exchanged, which only turns the equality around.
VORX_SCHEMA3(ADD_REF1)
{
  return even_lemma(d_nm, s, x, t);
}
VORX_SCHEMA3(ADD_REF2)
{
  return inverse_lemma(d_nm, x, s, t);
}
VORX_SCHEMA3(ADD_REF3)
{
  return or_lemma(d_nm, x, s, t);
}
// REF4 builds the formula of ADD_OVFL2 and REF5 that of ADD_OVFL1, so the numbers run crosswise.
VORX_SCHEMA3(ADD_REF4)
{
  return overflow_lemma(d_nm, x, s, t, false);
}
VORX_SCHEMA3(ADD_REF5)
{
  return overflow_lemma(d_nm, x, s, t, true);
}

// Bit 0 of t is the XOR of the operands' low bits, so x, s and t are not all odd. The next three
// schemas use the same parity: if one of the three is odd, so is one of the other two.
VORX_SCHEMA3(ADD_REF6)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  Node zero = b.zero();
  return b(EQUAL, {zero, b(BV_AND, {x, b(BV_AND, {s, b(BV_AND, {t, one})})})});
}

VORX_SCHEMA3(ADD_REF7)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_AND, {one, b(BV_OR, {s, t})}), b(BV_AND, {x, one})});
}

VORX_SCHEMA3(ADD_REF8)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_AND, {one, b(BV_OR, {x, t})}), b(BV_AND, {s, one})});
}

VORX_SCHEMA3(ADD_REF9)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {b(BV_AND, {one, b(BV_OR, {x, s})}), b(BV_AND, {t, one})});
}

VORX_SCHEMA3(ADD_REF10)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {one, b(BV_OR, {t, b(BV_NOT, {b(BV_AND, {x, s})})})});
}

// Equality would need t = 0 and both operands all ones, but all ones twice gives all ones minus
// one: 15 + 15 = 14 at 4 bits.
VORX_SCHEMA3(ADD_REF11)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {t, b(BV_NOT, {b(BV_OR, {t, b(BV_AND, {x, s})})})});
}

// Equality would need x and s to be at most 1 and t to have all bits above bit 0 set. At 4 bits
// that is t >= 14, while the sum is at most 2.
VORX_SCHEMA3(ADD_REF12)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {one, b(BV_OR, {x, b(BV_OR, {s, b(BV_NOT, {t})})})});
}
