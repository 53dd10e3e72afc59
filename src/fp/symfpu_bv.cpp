/*
 * Forwards each bit-vector operation of the templates to BitVector, checking widths first where
 * the operation has a demand on them. The result is wrapped by a constructor that checks its width
 * again. Signed and unsigned vectors hold the same kind of bits; the template parameter matters
 * only where the reading of the top bit changes the answer, as in right shifts, division, order
 * and extension.
 */
#include "fp/symfpu_bv.h"

#include "util/error.h"

namespace vorx::fp {

namespace {

// Far above any width the templates need for a sane format; a wrapped-around
// unsigned width lands above it.
constexpr uint64_t s_max_width = uint64_t{1} << 24;

}  // namespace

void
width_error(const char* op)
{
  throw Error(
      std::string("invalid bit-vector width in floating-point operation '") + op
      + "'");
}

void
check_width(uint64_t width, const char* op)
{
  // Template widths are 32-bit unsigned, so a subtraction such as 3 - 4 arrives as 4294967295, far
  // above the limit of 16777216.
  if (width == 0 || width > s_max_width) width_error(op);
}

template <bool is_signed>
SymFpuBV<is_signed>::SymFpuBV(bwt width, bwt value)
{
  // The test for width < 32 below also keeps the shift defined, as a 32-bit value must not be
  // shifted by 32 or more. With width 3, the value 7 passes (7 >> 3 is 0) and 8 is refused (8 >> 3
  // is 1).
  check_width(width, "constructor");
  // A value that does not fit would be silently truncated.
  if (width < 32 && (value >> width) != 0) width_error("constructor");
  d_bv = BitVector::from_ui(width, value);
}

template <bool is_signed>
SymFpuBV<is_signed>::SymFpuBV(const bool& value)
    : d_bv(value ? BitVector::mk_true() : BitVector::mk_false())
{
}

template <bool is_signed>
SymFpuBV<is_signed>::SymFpuBV(const BitVector& bv) : d_bv(bv)
{
  check_width(d_bv.size(), "constructor");
}

template <bool is_signed>
SymFpuBV<is_signed>::SymFpuBV(BitVector&& bv) : d_bv(std::move(bv))
{
  // Reads the member, because bv has already been moved from.
  check_width(d_bv.size(), "constructor");
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::one(const bwt& w)
{
  check_width(w, "one");
  return SymFpuBV(BitVector::mk_one(w));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::zero(const bwt& w)
{
  check_width(w, "zero");
  return SymFpuBV(BitVector::mk_zero(w));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::allOnes(const bwt& w)
{
  check_width(w, "allOnes");
  return SymFpuBV(BitVector::mk_ones(w));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::maxValue(const bwt& w)
{
  check_width(w, "maxValue");
  // For width 4 this is 0111 (7) when signed and 1111 (15) when unsigned.
  return SymFpuBV(is_signed ? BitVector::mk_max_signed(w)
                            : BitVector::mk_ones(w));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::minValue(const bwt& w)
{
  check_width(w, "minValue");
  return SymFpuBV(is_signed ? BitVector::mk_min_signed(w)
                            : BitVector::mk_zero(w));
}

template <bool is_signed>
void
SymFpuBV<is_signed>::check_same_width(const SymFpuBV& op) const
{
  if (d_bv.size() != op.d_bv.size()) width_error("binary operation");
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator<<(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(d_bv.bvshl(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator>>(const SymFpuBV& op) const
{
  check_same_width(op);
  // The signed shift copies the top bit: 1000 shifted by 0001 gives 1100 (-8 to -4), while the
  // unsigned one gives 0100 (8 to 4).
  return SymFpuBV(is_signed ? d_bv.bvashr(op.d_bv) : d_bv.bvshr(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator|(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(d_bv.bvor(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator&(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(d_bv.bvand(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator+(const SymFpuBV& op) const
{
  check_same_width(op);
  // The sum wraps modulo 2^width, so 1111 + 0001 is 0000; modularAdd relies on this by calling the
  // same operator.
  return SymFpuBV(d_bv.bvadd(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator-(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(d_bv.bvsub(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator*(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(d_bv.bvmul(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator/(const SymFpuBV& op) const
{
  check_same_width(op);
  // Signed division truncates toward zero, so -7 / 2 is -3, and the remainder below takes the
  // dividend's sign, here -1.
  return SymFpuBV(is_signed ? d_bv.bvsdiv(op.d_bv) : d_bv.bvudiv(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator%(const SymFpuBV& op) const
{
  check_same_width(op);
  return SymFpuBV(is_signed ? d_bv.bvsrem(op.d_bv) : d_bv.bvurem(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator-() const
{
  return SymFpuBV(d_bv.bvneg());
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::operator~() const
{
  return SymFpuBV(d_bv.bvnot());
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::increment() const
{
  return SymFpuBV(d_bv.bvinc());
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::decrement() const
{
  return SymFpuBV(d_bv.bvdec());
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::signExtendRightShift(const SymFpuBV& op) const
{
  // Unlike the other shifts, this one accepts a narrower amount and is arithmetic for both
  // signednesses. The test must come first, or the width difference below would wrap around. The
  // amount is sign-extended, so a 2-bit 10 becomes 1110 for a 4-bit operand and shifts by 14,
  // leaving only copies of the top bit.
  if (op.d_bv.size() > d_bv.size()) width_error("signExtendRightShift");
  return SymFpuBV(d_bv.bvashr(op.d_bv.bvsext(d_bv.size() - op.d_bv.size())));
}

template <bool is_signed>
int
SymFpuBV<is_signed>::compare(const SymFpuBV& op) const
{
  check_same_width(op);
  // The order operators use only the sign of this result. 1000 against 0001 is less when signed
  // (-8 < 1) and greater when unsigned (8 > 1).
  return is_signed ? d_bv.signed_compare(op.d_bv) : d_bv.compare(op.d_bv);
}

template <bool is_signed>
bool
SymFpuBV<is_signed>::operator==(const SymFpuBV& op) const
{
  check_same_width(op);
  return d_bv.bveq(op.d_bv).is_true();
}

template <bool is_signed>
bool
SymFpuBV<is_signed>::operator<=(const SymFpuBV& op) const
{
  return compare(op) <= 0;
}

template <bool is_signed>
bool
SymFpuBV<is_signed>::operator>=(const SymFpuBV& op) const
{
  return compare(op) >= 0;
}

template <bool is_signed>
bool
SymFpuBV<is_signed>::operator<(const SymFpuBV& op) const
{
  return compare(op) < 0;
}

template <bool is_signed>
bool
SymFpuBV<is_signed>::operator>(const SymFpuBV& op) const
{
  return compare(op) > 0;
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::extend(bwt extension) const
{
  check_width(d_bv.size() + extension, "extend");
  // Keeps the value under either reading: 101 extended by 2 is 11101 (-3) when signed and 00101
  // (5) when unsigned.
  return SymFpuBV(is_signed ? d_bv.bvsext(extension) : d_bv.bvzext(extension));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::contract(bwt reduction) const
{
  // At least one bit must remain; otherwise the upper index below would wrap around. The top bits
  // are dropped without a look at their value: 01010 contracted by 2 is 010, so 10 becomes 2.
  if (reduction >= d_bv.size()) width_error("contract");
  return SymFpuBV(d_bv.bvextract(d_bv.size() - reduction - 1, 0));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::resize(bwt newSize) const
{
  bwt width = getWidth();
  // Each subtraction runs only in the branch where it cannot wrap.
  if (newSize > width) return extend(newSize - width);
  if (newSize < width) return contract(width - newSize);
  return *this;
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::matchWidth(const SymFpuBV& op) const
{
  // Only the width of op matters, and this function never narrows; equal widths give an extension
  // of 0.
  if (op.getWidth() < getWidth()) width_error("matchWidth");
  return extend(op.getWidth() - getWidth());
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::append(const SymFpuBV& op) const
{
  // This vector supplies the high bits and op the low ones: 10 append 011 is 10011. The operands
  // may differ in width.
  return SymFpuBV(d_bv.bvconcat(op.d_bv));
}

template <bool is_signed>
SymFpuBV<is_signed>
SymFpuBV<is_signed>::extract(bwt upper, bwt lower) const
{
  // Both bounds are inclusive, so extract(3, 2) yields two bits and upper == lower yields one.
  if (upper >= d_bv.size() || lower > upper) width_error("extract");
  return SymFpuBV(d_bv.bvextract(upper, lower));
}

template <bool is_signed>
std::ostream&
operator<<(std::ostream& out, const SymFpuBV<is_signed>& bv)
{
  return out << bv.str();
}

// The header only declares these templates, so users link against the instances made here. The
// output operators are not class members and need their own lines.
template class SymFpuBV<true>;
template class SymFpuBV<false>;
template std::ostream& operator<<(std::ostream&, const SymFpuBV<true>&);
template std::ostream& operator<<(std::ostream&, const SymFpuBV<false>&);

}  // namespace vorx::fp
