// The symbolic bit-vectors of the floating-point templates: each operation
// builds one bit-vector term through the thread's current node manager
// (SymFpuNM), with the plain constructors and no folding.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "bv/bitvector.h"
#include "fp/symfpu_bv.h"
#include "node/node.h"
#include "solver/fp/symfpu_sym_prop.h"

namespace vorx::fp {

/**
 * The signedness selects only the kinds of division, remainder, right
 * shift, ordering and extension, and the extreme values; the term is the
 * same in both variants. Widths are checked where the templates could ask
 * for the impossible (operands of unequal width, an extract or contract past
 * the width, a narrowing matchWidth, a resize to 0): such a request throws
 * vorx::Error rather than letting an ill-sorted term reach the bit-blaster.
 */
template <bool is_signed>
class SymFpuSymBV
{
 public:
  using bwt = uint32_t;

  explicit SymFpuSymBV(const Node& node);
  /** The value v modulo 2^w, v read as a non-negative number. */
  SymFpuSymBV(bwt w, bwt v);
  explicit SymFpuSymBV(const SymFpuSymProp& prop) : d_node(prop.getNode()) {}
  SymFpuSymBV(const SymFpuSymBV<!is_signed>& other) : d_node(other.getNode()) {}
  SymFpuSymBV(const SymFpuSymBV& other) = default;
  explicit SymFpuSymBV(const BitVector& bv);
  explicit SymFpuSymBV(const SymFpuBV<is_signed>& bv);
  SymFpuSymBV(bool value);

  SymFpuSymBV& operator=(const SymFpuSymBV& other) = default;

  static SymFpuSymBV one(const bwt& w);
  static SymFpuSymBV zero(const bwt& w);
  static SymFpuSymBV allOnes(const bwt& w);
  static SymFpuSymBV maxValue(const bwt& w);
  static SymFpuSymBV minValue(const bwt& w);

  bwt getWidth() const;
  const Node& getNode() const { return d_node; }
  SymFpuSymBV<true> toSigned() const { return SymFpuSymBV<true>(d_node); }
  SymFpuSymBV<false> toUnsigned() const { return SymFpuSymBV<false>(d_node); }
  std::string str() const { return d_node.str(2); }
  static bool check_node(const Node& node);
  static bool check_bool_node(const Node& node);

  SymFpuSymBV operator<<(const SymFpuSymBV& op) const;
  SymFpuSymBV operator>>(const SymFpuSymBV& op) const;
  SymFpuSymBV signExtendRightShift(const SymFpuSymBV& op) const;
  SymFpuSymBV operator|(const SymFpuSymBV& op) const;
  SymFpuSymBV operator&(const SymFpuSymBV& op) const;
  SymFpuSymBV operator~() const;
  SymFpuSymBV operator+(const SymFpuSymBV& op) const;
  SymFpuSymBV operator-(const SymFpuSymBV& op) const;
  SymFpuSymBV operator-() const;
  SymFpuSymBV operator*(const SymFpuSymBV& op) const;
  SymFpuSymBV operator/(const SymFpuSymBV& op) const;
  SymFpuSymBV operator%(const SymFpuSymBV& op) const;
  SymFpuSymBV increment() const;
  SymFpuSymBV decrement() const;

  // Every kind wraps around, so the modular forms are the plain ones.
  SymFpuSymBV modularLeftShift(const SymFpuSymBV& op) const
  {
    return *this << op;
  }
  SymFpuSymBV modularRightShift(const SymFpuSymBV& op) const
  {
    return *this >> op;
  }
  SymFpuSymBV modularIncrement() const { return increment(); }
  SymFpuSymBV modularDecrement() const { return decrement(); }
  SymFpuSymBV modularAdd(const SymFpuSymBV& op) const { return *this + op; }
  SymFpuSymBV modularNegate() const { return -*this; }

  SymFpuSymProp operator==(const SymFpuSymBV& op) const;
  SymFpuSymProp operator<=(const SymFpuSymBV& op) const;
  SymFpuSymProp operator>=(const SymFpuSymBV& op) const;
  SymFpuSymProp operator<(const SymFpuSymBV& op) const;
  SymFpuSymProp operator>(const SymFpuSymBV& op) const;
  SymFpuSymProp isAllOnes() const;
  SymFpuSymProp isAllZeros() const;
  /** Bitwise, wrapped as a proposition: one only for 1-bit operands. */
  SymFpuSymProp operator!() const;
  SymFpuSymProp operator||(const SymFpuSymBV& op) const;
  SymFpuSymProp operator^(const SymFpuSymBV& op) const;

  /** This term as the high part. */
  SymFpuSymBV append(const SymFpuSymBV& op) const;
  /** Adds n bits (sign or zero), even when n is 0. */
  SymFpuSymBV extend(bwt n) const;
  /** Drops the n high bits; requires n < width. */
  SymFpuSymBV contract(bwt n) const;
  /** To width v: extend, contract, or this very term when v is the width. */
  SymFpuSymBV resize(bwt v) const;
  /** Requires width > u >= l. */
  SymFpuSymBV extract(bwt u, bwt l) const;
  /** Extended to op's width, which must not be smaller. */
  SymFpuSymBV matchWidth(const SymFpuSymBV& op) const;

 private:
  static SymFpuSymBV value(const BitVector& bv);
  SymFpuSymBV build(node::Kind kind, const SymFpuSymBV& op) const;
  SymFpuSymProp compare(node::Kind kind, const SymFpuSymBV& op) const;

  Node d_node;
};

template <bool is_signed>
std::ostream& operator<<(std::ostream& out, const SymFpuSymBV<is_signed>& bv);

extern template class SymFpuSymBV<true>;
extern template class SymFpuSymBV<false>;

}  // namespace vorx::fp
