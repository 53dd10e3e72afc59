/*
 * Carries out the bit-vector operations of the floating-point templates by building terms instead
 * of computing numbers. Operations on two operands of equal width go through build(), which
 * rejects unequal widths, and the orderings add compare(), which turns a Boolean result into a
 * 1-bit proposition. Operations that change the width check the requested size first. The
 * signedness parameter picks the node kind where signed and unsigned meaning differ.
 */
#include "solver/fp/symfpu_sym_bv.h"

#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"

namespace vorx::fp {

using node::Kind;

// Keeps the term as given, whatever its sort; compare() relies on this when build() hands it a
// Boolean term.
template <bool is_signed>
SymFpuSymBV<is_signed>::SymFpuSymBV(const Node& node) : d_node(node)
{
}

template <bool is_signed>
SymFpuSymBV<is_signed>::SymFpuSymBV(bwt w, bwt v)
{
  check_width(w, "constructor");
  // v is unsigned, so widening it to 64 bits cannot make it negative, even in the signed variant:
  // 0xFFFFFFFF is read as 4294967295, not -1. With w = 4 and v = 18 the result is the constant 2.
  d_node = sym_nm().mk_value(
      is_signed ? BitVector::from_si(w, static_cast<int64_t>(uint64_t{v}), true)
                : BitVector::from_ui(w, v, true));
}

template <bool is_signed>
SymFpuSymBV<is_signed>::SymFpuSymBV(const BitVector& bv)
    : d_node(sym_nm().mk_value(bv))
{
}

template <bool is_signed>
SymFpuSymBV<is_signed>::SymFpuSymBV(const SymFpuBV<is_signed>& bv)
    : d_node(sym_nm().mk_value(bv.getBv()))
{
}

// Gives a vector of width 1, #b1 for true, which is the encoding SymFpuSymProp uses as well.
template <bool is_signed>
SymFpuSymBV<is_signed>::SymFpuSymBV(bool value)
    : d_node(
        sym_nm().mk_value(value ? BitVector::mk_true() : BitVector::mk_false()))
{
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::value(const BitVector& bv)
{
  return SymFpuSymBV(sym_nm().mk_value(bv));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::one(const bwt& w)
{
  check_width(w, "one");
  return value(BitVector::mk_one(w));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::zero(const bwt& w)
{
  check_width(w, "zero");
  return value(BitVector::mk_zero(w));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::allOnes(const bwt& w)
{
  check_width(w, "allOnes");
  return value(BitVector::mk_ones(w));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::maxValue(const bwt& w)
{
  check_width(w, "maxValue");
  // For width 4 this is 0111 (7) when signed and 1111 (15) when unsigned.
  return value(is_signed ? BitVector::mk_max_signed(w) : BitVector::mk_ones(w));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::minValue(const bwt& w)
{
  check_width(w, "minValue");
  // For width 4 this is 1000 (-8) when signed and 0000 when unsigned.
  return value(is_signed ? BitVector::mk_min_signed(w) : BitVector::mk_zero(w));
}

template <bool is_signed>
typename SymFpuSymBV<is_signed>::bwt
SymFpuSymBV<is_signed>::getWidth() const
{
  // The width is not stored but read from the term's sort, so the wrapped term has to be a
  // bit-vector.
  return static_cast<bwt>(d_node.type().bv_size());
}

template <bool is_signed>
bool
SymFpuSymBV<is_signed>::check_node(const Node& node)
{
  return node.type().is_bv();
}

template <bool is_signed>
bool
SymFpuSymBV<is_signed>::check_bool_node(const Node& node)
{
  return node.type().is_bool();
}

// The sort of the result follows from the kind: the operands' width for arithmetic and bitwise
// kinds, one bit for BV_COMP, Boolean for the orderings.
template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::build(Kind kind, const SymFpuSymBV& op) const
{
  if (getWidth() != op.getWidth()) width_error("binary operation");
  return SymFpuSymBV(sym_nm().mk_node(kind, {d_node, op.d_node}));
}

// The ordering kinds yield Boolean terms, so what build() returns here is a bit-vector wrapper
// around a Boolean. It must not be used as a vector, for instance to ask its width; only its node
// is taken and converted to one bit.
template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::compare(Kind kind, const SymFpuSymBV& op) const
{
  NodeManager& m = sym_nm();
  return SymFpuSymProp(node::utils::bool_to_bv1(m, build(kind, op).d_node));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator<<(const SymFpuSymBV& op) const
{
  return build(Kind::BV_SHL, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator>>(const SymFpuSymBV& op) const
{
  // Shifting 1000 right by 1 gives 1100 when signed and 0100 when unsigned.
  return build(is_signed ? Kind::BV_ASHR : Kind::BV_SHR, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::signExtendRightShift(const SymFpuSymBV& op) const
{
  // Copies the top bit in both variants, unlike operator>>: 1000 shifted by 1 gives 1100 even when
  // unsigned.
  return build(Kind::BV_ASHR, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator|(const SymFpuSymBV& op) const
{
  return build(Kind::BV_OR, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator&(const SymFpuSymBV& op) const
{
  return build(Kind::BV_AND, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator~() const
{
  return SymFpuSymBV(sym_nm().mk_node(Kind::BV_NOT, {d_node}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator+(const SymFpuSymBV& op) const
{
  return build(Kind::BV_ADD, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator-(const SymFpuSymBV& op) const
{
  return build(Kind::BV_SUB, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator-() const
{
  return SymFpuSymBV(sym_nm().mk_node(Kind::BV_NEG, {d_node}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator*(const SymFpuSymBV& op) const
{
  return build(Kind::BV_MUL, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator/(const SymFpuSymBV& op) const
{
  // The same bits divide differently: 1001 / 0010 is -7 / 2 = -3 (1101) when signed, rounded
  // toward zero, and 9 / 2 = 4 (0100) when unsigned.
  return build(is_signed ? Kind::BV_SDIV : Kind::BV_UDIV, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::operator%(const SymFpuSymBV& op) const
{
  // The signed remainder takes the sign of the dividend: 1001 % 0010 is -1 (1111) when signed and
  // 1 (0001) when unsigned.
  return build(is_signed ? Kind::BV_SREM : Kind::BV_UREM, op);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::increment() const
{
  // The constant one is made at this term's width, as build() requires. 1111 wraps to 0000.
  return build(Kind::BV_ADD, one(getWidth()));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::decrement() const
{
  return build(Kind::BV_SUB, one(getWidth()));
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator==(const SymFpuSymBV& op) const
{
  // BV_COMP already yields one bit, so equality needs no conversion through compare().
  return SymFpuSymProp(build(Kind::BV_COMP, op).d_node);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator<=(const SymFpuSymBV& op) const
{
  return compare(is_signed ? Kind::BV_SLE : Kind::BV_ULE, op);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator>=(const SymFpuSymBV& op) const
{
  return compare(is_signed ? Kind::BV_SGE : Kind::BV_UGE, op);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator<(const SymFpuSymBV& op) const
{
  return compare(is_signed ? Kind::BV_SLT : Kind::BV_ULT, op);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator>(const SymFpuSymBV& op) const
{
  return compare(is_signed ? Kind::BV_SGT : Kind::BV_UGT, op);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::isAllOnes() const
{
  return *this == allOnes(getWidth());
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::isAllZeros() const
{
  return *this == zero(getWidth());
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator!() const
{
  // The proposition constructor keeps a bit-vector of any width unchanged, so it is up to the
  // caller to use this and the two operators below on 1-bit terms.
  return SymFpuSymProp((~*this).d_node);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator||(const SymFpuSymBV& op) const
{
  return SymFpuSymProp(build(Kind::BV_OR, op).d_node);
}

template <bool is_signed>
SymFpuSymProp
SymFpuSymBV<is_signed>::operator^(const SymFpuSymBV& op) const
{
  return SymFpuSymProp(build(Kind::BV_XOR, op).d_node);
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::append(const SymFpuSymBV& op) const
{
  // The sum is formed in 64 bits, so two large 32-bit widths cannot wrap around to a small one
  // that would pass the check.
  check_width(uint64_t{getWidth()} + op.getWidth(), "append");
  return SymFpuSymBV(sym_nm().mk_node(Kind::BV_CONCAT, {d_node, op.d_node}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::extend(bwt n) const
{
  // n is the number of bits added, not the final width: 1010 extended by 3 becomes 1111010 when
  // signed and 0001010 when unsigned.
  check_width(uint64_t{getWidth()} + n, "extend");
  Kind kind = is_signed ? Kind::BV_SIGN_EXTEND : Kind::BV_ZERO_EXTEND;
  return SymFpuSymBV(sym_nm().mk_node(kind, {d_node}, {uint64_t{n}}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::contract(bwt n) const
{
  bwt w = getWidth();
  // Dropping all the bits would leave an empty vector, and w - n - 1 would wrap around. With w = 8
  // and n = 3, bits 4 down to 0 remain.
  if (n >= w) width_error("contract");
  return SymFpuSymBV(sym_nm().mk_node(Kind::BV_EXTRACT, {d_node},
                                      {uint64_t{w - n - 1}, uint64_t{0}}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::resize(bwt v) const
{
  if (v == 0) width_error("resize");
  bwt w = getWidth();
  // Each branch subtracts the smaller width from the larger, so the unsigned difference cannot
  // wrap. From width 8, v = 11 calls extend(3) and v = 5 calls contract(3).
  if (w < v) return extend(v - w);
  if (v < w) return contract(w - v);
  return *this;
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::extract(bwt u, bwt l) const
{
  // Both bounds are inclusive, so the result has u - l + 1 bits: extract(5, 2) gives 4.
  if (u >= getWidth() || l > u) width_error("extract");
  return SymFpuSymBV(
      sym_nm().mk_node(Kind::BV_EXTRACT, {d_node}, {uint64_t{u}, uint64_t{l}}));
}

template <bool is_signed>
SymFpuSymBV<is_signed>
SymFpuSymBV<is_signed>::matchWidth(const SymFpuSymBV& op) const
{
  // Tested before the subtraction below, which is unsigned and would turn a narrowing request into
  // a huge extension. Equal widths pass and extend by 0.
  if (op.getWidth() < getWidth()) width_error("matchWidth");
  return extend(op.getWidth() - getWidth());
}

template <bool is_signed>
std::ostream&
operator<<(std::ostream& out, const SymFpuSymBV<is_signed>& bv)
{
  return out << bv.str();
}

// The header declares both variants extern and holds no bodies for the members defined above, so
// they are instantiated here for every user. The stream operator is a template of its own and
// needs its own instantiations.
template class SymFpuSymBV<true>;
template class SymFpuSymBV<false>;
template std::ostream& operator<<(std::ostream&, const SymFpuSymBV<true>&);
template std::ostream& operator<<(std::ostream&, const SymFpuSymBV<false>&);

}  // namespace vorx::fp
