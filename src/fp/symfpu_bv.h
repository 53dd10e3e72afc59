// The concrete bit-vectors of the floating-point templates: a thin wrapper
// over BitVector, signed or unsigned by the template parameter.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "bv/bitvector.h"

namespace vorx::fp {

/** Throws vorx::Error: the templates asked `op` for an impossible width. */
[[noreturn]] void width_error(const char* op);
/** Throws unless the width is positive and not a wrapped-around number. */
void check_width(uint64_t width, const char* op);

/**
 * Every operation returns a new wrapper and leaves its operands alone.
 * Widths are checked: an operation of impossible width (an extract past the
 * width, a wrapped-around extension, operands of different widths) throws
 * vorx::Error instead of computing garbage.
 */
template <bool is_signed>
class SymFpuBV
{
 public:
  using bwt = uint32_t;

  SymFpuBV(bwt width, bwt value);
  SymFpuBV(const bool& value);
  SymFpuBV(const SymFpuBV<true>& other) : d_bv(other.getBv()) {}
  SymFpuBV(const SymFpuBV<false>& other) : d_bv(other.getBv()) {}
  explicit SymFpuBV(const BitVector& bv);
  explicit SymFpuBV(BitVector&& bv);

  SymFpuBV& operator=(const SymFpuBV& other) = default;

  std::string str() const { return d_bv.str(2); }
  bwt getWidth() const { return static_cast<bwt>(d_bv.size()); }
  const BitVector& getBv() const { return d_bv; }

  static SymFpuBV one(const bwt& w);
  static SymFpuBV zero(const bwt& w);
  static SymFpuBV allOnes(const bwt& w);
  static SymFpuBV maxValue(const bwt& w);
  static SymFpuBV minValue(const bwt& w);

  bool isAllOnes() const { return d_bv.is_ones(); }
  bool isAllZeros() const { return d_bv.is_zero(); }

  SymFpuBV operator<<(const SymFpuBV& op) const;
  SymFpuBV operator>>(const SymFpuBV& op) const;
  SymFpuBV operator|(const SymFpuBV& op) const;
  SymFpuBV operator&(const SymFpuBV& op) const;
  SymFpuBV operator+(const SymFpuBV& op) const;
  SymFpuBV operator-(const SymFpuBV& op) const;
  SymFpuBV operator*(const SymFpuBV& op) const;
  SymFpuBV operator/(const SymFpuBV& op) const;
  SymFpuBV operator%(const SymFpuBV& op) const;
  SymFpuBV operator-() const;
  SymFpuBV operator~() const;
  SymFpuBV increment() const;
  SymFpuBV decrement() const;
  SymFpuBV signExtendRightShift(const SymFpuBV& op) const;

  SymFpuBV modularLeftShift(const SymFpuBV& op) const { return *this << op; }
  SymFpuBV modularRightShift(const SymFpuBV& op) const { return *this >> op; }
  SymFpuBV modularIncrement() const { return increment(); }
  SymFpuBV modularDecrement() const { return decrement(); }
  SymFpuBV modularAdd(const SymFpuBV& op) const { return *this + op; }
  SymFpuBV modularNegate() const { return -*this; }

  bool operator==(const SymFpuBV& op) const;
  bool operator<=(const SymFpuBV& op) const;
  bool operator>=(const SymFpuBV& op) const;
  bool operator<(const SymFpuBV& op) const;
  bool operator>(const SymFpuBV& op) const;

  SymFpuBV<true> toSigned() const { return SymFpuBV<true>(d_bv); }
  SymFpuBV<false> toUnsigned() const { return SymFpuBV<false>(d_bv); }

  SymFpuBV extend(bwt extension) const;
  SymFpuBV contract(bwt reduction) const;
  SymFpuBV resize(bwt newSize) const;
  SymFpuBV matchWidth(const SymFpuBV& op) const;
  SymFpuBV append(const SymFpuBV& op) const;
  SymFpuBV extract(bwt upper, bwt lower) const;

 private:
  int compare(const SymFpuBV& op) const;
  void check_same_width(const SymFpuBV& op) const;

  BitVector d_bv;
};

template <bool is_signed>
std::ostream& operator<<(std::ostream& out, const SymFpuBV<is_signed>& bv);

extern template class SymFpuBV<true>;
extern template class SymFpuBV<false>;

}  // namespace vorx::fp
