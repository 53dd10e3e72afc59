// The schemas of an abstracted multiplication t = x * s.
#include "solver/abstract/schema_builder.h"

using vorx::Node;
using vorx::abstract::SchemaBuilder;
using enum vorx::node::Kind;

namespace {

/** (=> (= x val_x) (= t (bvshl f (_ bvk w)))) with f made by `factor` and k
 * the trailing zeros of `pow2`. */
template <class Factor>
Node
shift_lemma(vorx::NodeManager& nm, const vorx::BitVector& pow2,
            const Node& val_x, const Node& x, const Node& t, Factor factor)
{
  Node k = nm.mk_value(
      vorx::BitVector::from_ui(pow2.size(), pow2.count_trailing_zeros()));
  SchemaBuilder b(nm, val_x);
  return b(IMPLIES,
           {b(EQUAL, {x, val_x}), b(EQUAL, {t, b(BV_SHL, {factor(b), k})})});
}

}  // namespace

// Only a constant x is matched, and a null node means there is no instance for this value. For
// val_x = 8 the shift is 3, so t = s << 3.
VORX_SCHEMA6(MUL_POW2)
{
  if (!val_x.is_value()) return Node();
  const BitVector& v = val_x.value<BitVector>();
  if (!v.is_power_of_two()) return Node();
  return shift_lemma(d_nm, v, val_x, x, t, [&](SchemaBuilder&) { return s; });
}

VORX_SCHEMA6(MUL_NEG_POW2)
{
  if (!val_x.is_value()) return Node();
  const BitVector& v = val_x.value<BitVector>();
  // The minimum signed value is its own negation and already a power of two, so MUL_POW2 handles
  // it.
  if (v.is_min_signed()) return Node();
  // At 4 bits val_x = 12 is -4, so m = 4 and the shift is 2. With s = 3, -3 << 2 gives 4, as does
  // 12 * 3.
  BitVector m = v.bvneg();
  if (!m.is_power_of_two()) return Node();
  return shift_lemma(d_nm, m, val_x, x, t,
                     [&](SchemaBuilder& b) { return b(BV_NEG, {s}); });
}

// -s | s has ones from the lowest set bit of s upwards, so t has at least as many trailing zeros
// as s. For s = 4 at 4 bits the mask is 1100; s = 0 forces t = 0.
VORX_SCHEMA3(MUL_IC)
{
  SchemaBuilder b(d_nm, x);
  return b(EQUAL, {b(BV_AND, {b(BV_OR, {b(BV_NEG, {s}), s}), t}), t});
}

VORX_SCHEMA3(MUL_ODD)
{
  SchemaBuilder b(d_nm, x);
  return b(
      EQUAL,
      {b(BV_EXTRACT, {t}, {0, 0}),
       b(BV_AND, {b(BV_EXTRACT, {x}, {0, 0}), b(BV_EXTRACT, {s}, {0, 0})})});
}

VORX_SCHEMA3(MUL_REF1)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(
      NOT,
      {b(EQUAL,
         {s, b(BV_NOT, {b(BV_OR, {t, b(BV_AND, {one, b(BV_OR, {x, s})})})})})});
}

// A zero bit of t gives 0 on the left and 1 on the right, so equality needs t all ones and then x
// = s. No square ends in binary 11.
VORX_SCHEMA3(MUL_REF3)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {b(BV_AND, {x, t}), b(BV_OR, {s, b(BV_NOT, {t})})});
}

VORX_SCHEMA3(MUL_REFN3)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {t, b(BV_SHL, {b(BV_OR, {s, one}), b(BV_SHL, {t, x})})});
}

// 1 >> t is 1 only for t = 0, so the schema says something in that case alone: if x is odd as
// well, s = s << 1, which forces s = 0.
VORX_SCHEMA3(MUL_REFN4)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(EQUAL, {s, b(BV_SHL, {s, b(BV_AND, {x, b(BV_SHR, {one, t})})})});
}

VORX_SCHEMA3(MUL_REFN5)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(BV_UGE, {t, b(BV_AND, {one, b(BV_SHR, {b(BV_AND, {x, s}), one})})});
}

VORX_SCHEMA3(MUL_REFN6)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {x, b(BV_XOR, {one, b(BV_SHL, {x, b(BV_XOR, {s, t})})})});
}

// Equality would make t odd, hence x and s odd. Bit 1 of such a product is the XOR of the
// operands' bits 1, but the right side holds its complement.
VORX_SCHEMA3(MUL_REF14)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {t, b(BV_OR, {one, b(BV_NOT, {b(BV_XOR, {x, s})})})});
}

VORX_SCHEMA3(MUL_REF15)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {t, b(BV_OR, {b(BV_NOT, {one}), b(BV_XOR, {x, s})})});
}

VORX_SCHEMA3(MUL_REFN9)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {x, b(BV_SUB, {b(BV_SHL, {x, b(BV_ADD, {s, t})}), one})});
}

VORX_SCHEMA3(MUL_REF18)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {x, b(BV_SUB, {one, b(BV_SHL, {x, b(BV_SUB, {s, t})})})});
}

VORX_SCHEMA3(MUL_REFN11)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {s, b(BV_ADD, {one, b(BV_SHL, {s, b(BV_SUB, {t, x})})})});
}

VORX_SCHEMA3(MUL_REFN12)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {s, b(BV_SUB, {one, b(BV_SHL, {s, b(BV_SUB, {t, x})})})});
}

VORX_SCHEMA3(MUL_REFN13)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {s, b(BV_ADD, {one, b(BV_SHL, {s, b(BV_SUB, {x, t})})})});
}

// An odd t needs odd x and s, so equality would mean t = x + s + 1, that is (x - 1) * (s - 1) = 2.
// Both factors are even, so their product is a multiple of 4.
VORX_SCHEMA3(MUL_REF13)
{
  SchemaBuilder b(d_nm, x);
  Node one = b.one();
  return b(DISTINCT, {t, b(BV_OR, {one, b(BV_ADD, {x, s})})});
}

// The shift k = s + t equals s * (x + 1). Equality means x + 1 = -(x << k), so for k from 1 to the
// width minus one, 2^k would divide x + 1 and therefore k, which is impossible. k = 0 would need 2
// * x = -1, and a larger k needs x all ones, which makes k zero.
VORX_SCHEMA3(MUL_REF12)
{
  SchemaBuilder b(d_nm, x);
  return b(DISTINCT, {x, b(BV_NOT, {b(BV_SHL, {x, b(BV_ADD, {s, t})})})});
}
