// The bit-level circuits of every bit-vector operator, over the bits of a
// BitInterface. A bit vector holds its most significant bit first.
// bitblaster_interface.cpp holds the circuits; it instantiates the template
// for and-inverter-graph bits, the only bit type there is.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bitblast/aig_node.h"
#include "bitblast/bit_interface.h"

namespace vorx {
class BitVector;
}

namespace vorx::bitblast {

/**
 * Circuits make their gates in a fixed order (which fixes node ids and so
 * CNF variables). Operands must have the widths SMT-LIB requires; nothing
 * is checked. No operation modifies its operands.
 */
template <class T>
class BitblasterInterface
{
 public:
  using Bits = std::vector<T>;

  virtual Bits bv_value(const BitVector& value);
  /** `size` fresh input bits, most significant first. */
  virtual Bits bv_constant(uint64_t size);
  virtual Bits bv_not(const Bits& a);
  virtual Bits bv_and(const Bits& a, const Bits& b);
  virtual Bits bv_or(const Bits& a, const Bits& b);
  virtual Bits bv_xor(const Bits& a, const Bits& b);
  virtual Bits bv_shl(const Bits& a, const Bits& b);
  /** Logical shift right. */
  virtual Bits bv_shr(const Bits& a, const Bits& b);
  /** Arithmetic shift right. */
  virtual Bits bv_ashr(const Bits& a, const Bits& b);
  /** Bits `upper` down to `lower` of `a`. */
  virtual Bits bv_extract(const Bits& a, uint64_t upper, uint64_t lower);
  /** `a` forms the high part. */
  virtual Bits bv_concat(const Bits& a, const Bits& b);
  virtual Bits bv_eq(const Bits& a, const Bits& b);
  virtual Bits bv_ult(const Bits& a, const Bits& b);
  virtual Bits bv_slt(const Bits& a, const Bits& b);
  /** Operands are put in canonical order first, so a+b and b+a coincide. */
  virtual Bits bv_add(const Bits& a, const Bits& b);
  /** Operands are put in canonical order first, so a*b and b*a coincide. */
  virtual Bits bv_mul(const Bits& a, const Bits& b);
  /** Division by zero gives all ones. */
  virtual Bits bv_udiv(const Bits& a, const Bits& b);
  /** Remainder by zero gives `a`. */
  virtual Bits bv_urem(const Bits& a, const Bits& b);
  /** a * a, cheaper than the general multiplier. */
  virtual Bits bv_mul_square(const Bits& a);
  virtual Bits bv_ite(const T& c, const Bits& a, const Bits& b);

  /** (sum, carry) of two bits. */
  std::pair<T, T> half_adder(const T& a, const T& b);
  /** a <u b. */
  T ult_helper(const Bits& a, const Bits& b);
  /** Ripple-carry sum of the operands in the order given. */
  Bits add_helper(const Bits& a, const Bits& b);
  /** Shift-and-add product of the operands in the order given. */
  Bits mul_helper(const Bits& a, const Bits& b);
  /** (quotient, remainder) of a restoring divider. */
  std::pair<Bits, Bits> udiv_urem_helper(const Bits& a, const Bits& b);

  BitInterface<T>& bit_interface() { return d_bit_interface; }
  const BitInterface<T>& bit_interface() const { return d_bit_interface; }

 private:
  T mk_xor(const T& x, const T& y);
  T mk_xnor(const T& x, const T& y);
  T mk_mux(const T& c, const T& t, const T& e);
  /** (sum, carry) of two bits and a carry in. */
  std::pair<T, T> full_adder(const T& x, const T& y, const T& carry_in);
  /** Applies `gate` position by position, from element 0 on. */
  template <class Gate>
  Bits bitwise(const Bits& a, const Bits& b, Gate gate);
  /** The stages of a logical or arithmetic right shifter. */
  Bits shift_right_stages(const Bits& a, const Bits& b, bool arithmetic);
  /** The range check that ends every shifter: b <u width of a. */
  T shift_in_range(const Bits& a, const Bits& b);

  BitInterface<T> d_bit_interface;
};

extern template class BitblasterInterface<AigNode>;

}  // namespace vorx::bitblast
