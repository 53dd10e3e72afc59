/*
 * Builds bit-vector circuits from and-gates and complements. A vector holds its most significant
 * bit at index 0, so carry chains run from the last index down, while some loops renumber bits
 * from the least significant end. Arithmetic, comparisons and shifts are composed from the small
 * adder, mux and xor gates at the top, and each gate request goes through d_bit_interface, which
 * may answer with a simplified or existing node. Operators assume non-empty operands, and the
 * two-operand arithmetic and comparison circuits assume equal widths.
 */
#include "bitblast/bitblaster_interface.h"

#include <cassert>

#include "bv/bitvector.h"

// Every gate below is made through a named temporary: the order of gates is
// part of the contract (it fixes node ids), and C++ leaves the evaluation
// order of function arguments open.

namespace vorx::bitblast {

/* Derived gates ------------------------------------------------------------ */

template <class T>
T
BitblasterInterface<T>::mk_xor(const T& x, const T& y)
{
  // Exclusive or as "not both, but at least one", which takes three and-gates before
  // simplification.
  T both = d_bit_interface.mk_and(x, y);
  T any = d_bit_interface.mk_or(x, y);
  return d_bit_interface.mk_and(~both, any);
}

// Equality of two bits: neither may be set without the other.
template <class T>
T
BitblasterInterface<T>::mk_xnor(const T& x, const T& y)
{
  T only_y = d_bit_interface.mk_and(~x, y);
  T only_x = d_bit_interface.mk_and(x, ~y);
  return d_bit_interface.mk_and(~only_x, ~only_y);
}

// Selects t when c is 1 and e otherwise, as (c & t) | (~c & e) with the or written as a
// complemented and.
template <class T>
T
BitblasterInterface<T>::mk_mux(const T& c, const T& t, const T& e)
{
  T else_part = d_bit_interface.mk_and(~c, e);
  T then_part = d_bit_interface.mk_and(c, t);
  return ~d_bit_interface.mk_and(~then_part, ~else_part);
}

// Returns (sum, carry). The carry doubles as the "both" term of the exclusive or, so the sum costs
// only two more gates.
template <class T>
std::pair<T, T>
BitblasterInterface<T>::half_adder(const T& a, const T& b)
{
  T carry = d_bit_interface.mk_and(a, b);
  T any = d_bit_interface.mk_or(a, b);
  T sum = d_bit_interface.mk_and(~carry, any);
  return {std::move(sum), std::move(carry)};
}

// Chains two half adders and returns (sum, carry). At most one of them can carry, so an or joins
// c1 and c2: for 1 + 1 + 1, s1 is 0 and c1 is 1, then sum is 1 and c2 is 0, giving carry 1.
template <class T>
std::pair<T, T>
BitblasterInterface<T>::full_adder(const T& x, const T& y, const T& carry_in)
{
  auto [s1, c1] = half_adder(x, y);
  auto [sum, c2] = half_adder(s1, carry_in);
  T carry = d_bit_interface.mk_or(c1, c2);
  return {std::move(sum), std::move(carry)};
}

/* Values, inputs, bitwise operators and structure -------------------------- */

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_value(const BitVector& value)
{
  uint64_t n = value.size();
  Bits res;
  res.reserve(n);
  for (uint64_t i = 0; i < n; ++i)
  {
    // Bit n-1 of the value goes to index 0; the constants are shared handles, so no node is made.
    res.push_back(value.bit(n - 1 - i) ? d_bit_interface.mk_true()
                                       : d_bit_interface.mk_false());
  }
  return res;
}

// Each call makes new inputs, the most significant bit first, so two calls never share bits.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_constant(uint64_t size)
{
  Bits res;
  res.reserve(size);
  for (uint64_t i = 0; i < size; ++i)
  {
    res.push_back(d_bit_interface.mk_bit());
  }
  return res;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_not(const Bits& a)
{
  Bits res;
  res.reserve(a.size());
  for (const T& bit : a)
  {
    res.push_back(~bit);
  }
  return res;
}

// Applies `gate` index by index from the most significant bit. The width comes from `a` alone, so
// `b` must be at least as long.
template <class T>
template <class Gate>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bitwise(const Bits& a, const Bits& b, Gate gate)
{
  Bits res;
  res.reserve(a.size());
  for (size_t i = 0; i < a.size(); ++i)
  {
    res.push_back(gate(a[i], b[i]));
  }
  return res;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_and(const Bits& a, const Bits& b)
{
  return bitwise(a, b, [this](const T& x, const T& y) {
    return d_bit_interface.mk_and(x, y);
  });
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_or(const Bits& a, const Bits& b)
{
  return bitwise(a, b, [this](const T& x, const T& y) {
    return d_bit_interface.mk_or(x, y);
  });
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_xor(const Bits& a, const Bits& b)
{
  return bitwise(a, b, [this](const T& x, const T& y) { return mk_xor(x, y); });
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_ite(const T& c, const Bits& a, const Bits& b)
{
  return bitwise(
      a, b, [this, &c](const T& x, const T& y) { return mk_mux(c, x, y); });
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_extract(const Bits& a, uint64_t upper,
                                   uint64_t lower)
{
  assert(upper >= lower && upper < a.size());
  uint64_t n = a.size();
  // Bit k lives at index n-1-k, so upper comes first. For n = 8, upper = 5 and lower = 2, this
  // copies indices 2 to 5, four bits.
  return Bits(a.begin() + (n - 1 - upper), a.begin() + (n - lower));
}

// `a` supplies the high bits, hence it is placed first.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_concat(const Bits& a, const Bits& b)
{
  Bits res;
  res.reserve(a.size() + b.size());
  res.insert(res.end(), a.begin(), a.end());
  res.insert(res.end(), b.begin(), b.end());
  return res;
}

/* Comparison ----------------------------------------------------------------
 */

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_eq(const Bits& a, const Bits& b)
{
  // Index 0 is read unconditionally, so the operands must not be empty. The result is a one-bit
  // vector.
  T res = mk_xnor(a[0], b[0]);
  for (size_t i = 1; i < a.size(); ++i)
  {
    T same = mk_xnor(a[i], b[i]);
    res = d_bit_interface.mk_and(res, same);
  }
  return {std::move(res)};
}

// Scans from the least significant bit up; `lt` says whether the suffix of a seen so far is below
// that of b. A higher bit overrides it when the two differ and keeps it when they agree. For a =
// 01 and b = 10, the low bit gives 0, then the high bit sets lt_here and the result is 1.
template <class T>
T
BitblasterInterface<T>::ult_helper(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  T lt = d_bit_interface.mk_and(~a[n - 1], b[n - 1]);
  for (size_t i = n - 1; i-- > 0;)
  {
    T gt_here = d_bit_interface.mk_and(a[i], ~b[i]);
    T lt_below = d_bit_interface.mk_and(~gt_here, lt);
    T lt_here = d_bit_interface.mk_and(~a[i], b[i]);
    lt = d_bit_interface.mk_or(lt_here, lt_below);
  }
  return lt;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_ult(const Bits& a, const Bits& b)
{
  return {ult_helper(a, b)};
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_slt(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  // The sign bit weighs negatively, so a negative a with a non-negative b is already less.
  T neg_pos = d_bit_interface.mk_and(a[0], ~b[0]);
  // With one bit there is nothing below the sign, and n - 2 would wrap around.
  if (n == 1)
  {
    return {std::move(neg_pos)};
  }
  Bits a_low = bv_extract(a, n - 2, 0);
  Bits b_low = bv_extract(b, n - 2, 0);
  T low_lt = ult_helper(a_low, b_low);
  T pos_neg = d_bit_interface.mk_and(~a[0], b[0]);
  // With equal signs, the remaining bits compare as unsigned numbers in two's complement: for 110
  // (-2) and 111 (-1), 10 < 11 decides.
  T same_sign = d_bit_interface.mk_and(~neg_pos, ~pos_neg);
  T lt_same = d_bit_interface.mk_and(same_sign, low_lt);
  return {d_bit_interface.mk_or(neg_pos, lt_same)};
}

/* Shifts --------------------------------------------------------------------
 */

template <class T>
T
BitblasterInterface<T>::shift_in_range(const Bits& a, const Bits& b)
{
  // The width of `a` is encoded as a constant as wide as `b`, so that both sides of the comparison
  // have equal length. One bit cannot separate the cases this way, which is why the shifts treat
  // width 1 on their own.
  Bits width = bv_value(BitVector::from_ui(b.size(), a.size(), false));
  return ult_helper(b, width);
}

namespace {

/** ceil(log2(m)): the number of stages of a logarithmic shifter. */
size_t
num_stages(size_t m)
{
  // For example, m = 5 gives 3 stages and m = 1 gives none. Every stage distance 2^s is below m,
  // so with equal operand widths it is also below the width of the shifted value.
  size_t stages = 0;
  while ((size_t{1} << stages) < m)
  {
    ++stages;
  }
  return stages;
}

}  // namespace

// Logarithmic shifter: stage s moves the value by 2^s places if bit s of `b` is set. Higher bits
// of `b` are not seen by the stages, so the range check supplies the zero. At width 4, 0011
// shifted by 2 gives 1100; for a shift of 4, both stages leave 0011 and the check replaces it with
// 0000.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_shl(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  if (n == 1)
  {
    return {d_bit_interface.mk_and(a[0], ~b[0])};
  }
  size_t m = b.size();
  Bits r = a;
  for (size_t s = 0, stages = num_stages(m); s < stages; ++s)
  {
    size_t d = size_t{1} << s;
    const T& bs = b[m - 1 - s];
    // Ascending order matters: r[i + d] must still hold the previous stage's bit when r[i] is
    // overwritten.
    for (size_t i = 0; i + d < n; ++i)
    {
      r[i] = mk_mux(bs, r[i + d], r[i]);
    }
    // The lowest d positions have no source bit and become 0 when the stage shifts.
    for (size_t i = n - d; i < n; ++i)
    {
      r[i] = d_bit_interface.mk_and(~bs, r[i]);
    }
  }
  T in_range = shift_in_range(a, b);
  Bits zero = bv_value(BitVector::mk_zero(n));
  return bv_ite(in_range, r, zero);
}

// Runs the stages of both right shifts without the range check, which the callers must add. `sign`
// refers to the unmodified input, so later stages still fill with the original sign bit.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::shift_right_stages(const Bits& a, const Bits& b,
                                           bool arithmetic)
{
  size_t n = a.size();
  size_t m = b.size();
  const T& sign = a[0];
  Bits r = a;
  for (size_t s = 0, stages = num_stages(m); s < stages; ++s)
  {
    size_t d = size_t{1} << s;
    const T& bs = b[m - 1 - s];
    // Descending order keeps r[i - d] at its previous-stage value until it has been read. As d is
    // at least 1, the unsigned index stops before it could wrap.
    for (size_t i = n - 1; i >= d; --i)
    {
      r[i] = mk_mux(bs, r[i - d], r[i]);
    }
    for (size_t i = 0; i < d; ++i)
    {
      r[i] = arithmetic ? mk_mux(bs, sign, r[i])
                        : d_bit_interface.mk_and(~bs, r[i]);
    }
  }
  return r;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_shr(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  if (n == 1)
  {
    // The only shift that keeps a one-bit value is 0.
    return {d_bit_interface.mk_and(a[0], ~b[0])};
  }
  Bits r = shift_right_stages(a, b, false);
  T in_range = shift_in_range(a, b);
  Bits zero = bv_value(BitVector::mk_zero(n));
  return bv_ite(in_range, r, zero);
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_ashr(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  if (n == 1)
  {
    // Shifting in copies of the sign leaves a one-bit value unchanged for either shift amount.
    return a;
  }
  Bits r = shift_right_stages(a, b, true);
  T in_range = shift_in_range(a, b);
  for (size_t i = 0; i < n; ++i)
  {
    // An amount at or beyond the width fills every position with the sign.
    r[i] = mk_mux(in_range, r[i], a[0]);
  }
  return r;
}

/* Arithmetic ----------------------------------------------------------------
 */

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::add_helper(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  Bits res(n);
  // The lowest position has no carry in, so a half adder is enough.
  auto [sum, carry] = half_adder(a[n - 1], b[n - 1]);
  res[n - 1] = std::move(sum);
  // Ripples the carry towards index 0. The carry out of the top bit is dropped, which makes the
  // sum modulo 2^n.
  for (size_t i = n - 1; i-- > 0;)
  {
    auto [s, c] = full_adder(a[i], b[i], carry);
    res[i] = std::move(s);
    carry = std::move(c);
  }
  return res;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_add(const Bits& a, const Bits& b)
{
  // Orders the operands by their bits' signed ids, so a + b and b + a request the same gates.
  return b < a ? add_helper(b, a) : add_helper(a, b);
}

// Shift-and-add multiplier. Row 0 is `a` masked by the lowest bit of `b`; each later row j adds
// `a` shifted by j, masked by bit j, into r. Positions from n upwards are never built, so the
// product is modulo 2^n: at width 2, 3 * 3 starts with 11, row 1 turns it into 01, and 9 mod 4 is
// 1.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::mul_helper(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  // Least significant numbering: bit j is element n-1-j.
  auto abit = [&](size_t j) -> const T& { return a[n - 1 - j]; };
  auto bbit = [&](size_t j) -> const T& { return b[n - 1 - j]; };
  Bits r;
  r.reserve(n);
  for (size_t e = 0; e < n; ++e)
  {
    r.push_back(d_bit_interface.mk_and(a[e], bbit(0)));
  }
  auto rbit = [&](size_t p) -> T& { return r[n - 1 - p]; };
  for (size_t j = 1; j < n; ++j)
  {
    const T& bj = bbit(j);
    // A constant 0 multiplier bit contributes an empty row.
    if (bj.is_false())
    {
      continue;
    }
    T pp = d_bit_interface.mk_and(abit(0), bj);
    auto [sum, carry] = half_adder(rbit(j), pp);
    rbit(j) = std::move(sum);
    for (size_t p = j + 1; p < n; ++p)
    {
      // Adding 0 with no carry changes neither this position nor the carry, so the adder can be
      // left out.
      if (abit(p - j).is_false() && carry.is_false())
      {
        continue;
      }
      T row = d_bit_interface.mk_and(abit(p - j), bj);
      auto [s, c] = full_adder(rbit(p), row, carry);
      rbit(p) = std::move(s);
      carry = std::move(c);
    }
  }
  return r;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_mul(const Bits& a, const Bits& b)
{
  // As in bv_add, a fixed operand order gives both orders the same circuit.
  return b < a ? mul_helper(b, a) : mul_helper(a, b);
}

// Uses the symmetry of squaring: each pair a_i * a_j occurs twice, so it is added once, one
// position higher, and a_i * a_i is just a_i. At width 4, a = 3 starts as 0101; row 1 adds a_1 at
// position 2, and the carry yields 1001, which is 9.
template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_mul_square(const Bits& a)
{
  size_t n = a.size();
  auto abit = [&](size_t j) -> const T& { return a[n - 1 - j]; };
  Bits acc(n, d_bit_interface.mk_false());
  auto accbit = [&](size_t p) -> T& { return acc[n - 1 - p]; };
  accbit(0) = abit(0);
  // Places row 0's cross terms a_0 * a_j at position j + 1. Position 1 stays 0, as no term has
  // that weight.
  for (size_t p = n; p-- > 2;)
  {
    accbit(p) = d_bit_interface.mk_and(abit(p - 1), abit(0));
  }
  // Row r adds a_r * 2^(2r) and the cross terms a_r * a_j * 2^(r+j+1), j > r.
  for (size_t row = 1; 2 * row < n; ++row)
  {
    auto [sum, carry] = half_adder(accbit(2 * row), abit(row));
    accbit(2 * row) = std::move(sum);
    if (2 * row + 1 < n)
    {
      // The row's first cross term weighs 2^(2r+2), so only the carry arrives at this position.
      auto [s, c] =
          full_adder(accbit(2 * row + 1), d_bit_interface.mk_false(), carry);
      accbit(2 * row + 1) = std::move(s);
      carry = std::move(c);
    }
    for (size_t p = 2 * row + 2; p < n; ++p)
    {
      T pp = d_bit_interface.mk_and(abit(p - row - 1), abit(row));
      auto [s, c] = full_adder(accbit(p), pp, carry);
      accbit(p) = std::move(s);
      carry = std::move(c);
    }
  }
  return acc;
}

// Restoring division, one quotient bit per dividend bit from the top. For 3 / 2 at width 2, the
// first step compares 1 with 2 and yields 0; the second compares 3 with 2, yields 1 and leaves
// remainder 1. For b = 0 every comparison succeeds and subtracts nothing, so the quotient is all
// ones and the remainder is a.
template <class T>
std::pair<typename BitblasterInterface<T>::Bits,
          typename BitblasterInterface<T>::Bits>
BitblasterInterface<T>::udiv_urem_helper(const Bits& a, const Bits& b)
{
  size_t n = a.size();
  // Least significant first: nb[k] is the complement of bit k of b, rem[k]
  // bit k of the partial remainder, carry[k] the carry into position k.
  Bits nb;
  nb.reserve(n);
  for (size_t k = 0; k < n; ++k)
  {
    nb.push_back(~b[n - 1 - k]);
  }
  Bits rem(n + 1, d_bit_interface.mk_false());
  Bits next(n + 1, d_bit_interface.mk_false());
  Bits carry(n + 1, d_bit_interface.mk_false());
  Bits quotient;
  quotient.reserve(n);
  for (size_t i = 0; i < n; ++i)
  {
    // Slot 0 was left free by the previous step's shift and takes the next dividend bit.
    rem[0] = a[i];
    // rem - b = rem + ~b + 1: the carry out says rem >= b. A partial
    // remainder never exceeds the dividend's prefix, so n bits suffice.
    carry[0] = d_bit_interface.mk_true();
    for (size_t k = 0; k < n; ++k)
    {
      T both = d_bit_interface.mk_and(nb[k], carry[k]);
      T any = d_bit_interface.mk_or(nb[k], carry[k]);
      T with_rem = d_bit_interface.mk_and(any, rem[k]);
      // The majority of nb[k], rem[k] and carry[k].
      carry[k + 1] = d_bit_interface.mk_or(with_rem, both);
    }
    const T& q = carry[n];
    quotient.push_back(q);
    for (size_t k = 0; k < n; ++k)
    {
      // Forms rem - b where q is 1 and keeps rem where q is 0. The exclusive or requests the same
      // and/or pair as the carry loop, so existing records can be shared.
      T diff = mk_xor(nb[k], carry[k]);
      T flip = d_bit_interface.mk_and(diff, q);
      // Writing to k + 1 doubles the remainder for the next step.
      next[k + 1] = mk_xor(rem[k], flip);
    }
    std::swap(rem, next);
  }
  Bits remainder;
  remainder.reserve(n);
  // The last step shifted as well, so the remainder sits in slots 1 to n, read from the top down.
  for (size_t k = n; k >= 1; --k)
  {
    remainder.push_back(rem[k]);
  }
  return {std::move(quotient), std::move(remainder)};
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_udiv(const Bits& a, const Bits& b)
{
  return udiv_urem_helper(a, b).first;
}

template <class T>
typename BitblasterInterface<T>::Bits
BitblasterInterface<T>::bv_urem(const Bits& a, const Bits& b)
{
  return udiv_urem_helper(a, b).second;
}

// The member templates are defined in this source file, so other translation units link against
// this instantiation.
template class BitblasterInterface<AigNode>;

}  // namespace vorx::bitblast
