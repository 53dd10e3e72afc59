// Fixed-width bit-vector values with SMT-LIB semantics. Widths up to 64 live
// in one machine word, wider values in a GMP integer; the value is always
// kept in [0, 2^width).
//   bitvector.cpp         construction, text, hashing, predicates, counting
//   bitvector_ops.cpp     operators (the GMP paths and the less frequent ones)
//   bitvector_random.cpp  random values
// The word paths of the frequent operators are inline, at the end of this file.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace vorx {

class RNG;

class BitVector
{
 public:
  /** The widest value: GMP ends the process when an allocation fails, so wider
   *  values are refused with a vorx::Error before any memory is asked for. */
  static constexpr uint64_t s_max_size = 2147483647;
  static constexpr uint32_t s_hash_primes[3] = {333444569u, 76891121u,
                                                456790003u};

  /** The word reduced modulo 2^size (the word itself at size 64 and above). */
  static uint64_t uint64_fdiv_r_2exp(uint64_t size, uint64_t val)
  {
    return size >= 64 ? val : val & ((uint64_t{1} << size) - 1);
  }

  /* --- Construction ------------------------------------------------------ */

  /** The null bit-vector (width 0): stands for the absence of a value. */
  BitVector() : d_size(0), d_val_uint64(0) {}
  /** Value 0 of the given width. */
  explicit BitVector(uint64_t size);
  /**
   * The text read in base 2, 10 or 16 (an optional leading '-' negates),
   * reduced modulo 2^size. A text without a digit throws
   * std::invalid_argument("stoull"); at widths up to 64 a magnitude of 2^64
   * or more throws std::out_of_range("stoull").
   */
  BitVector(uint64_t size, const std::string& value, uint32_t base);
  /** A value drawn uniformly from all 2^size values. */
  BitVector(uint64_t size, RNG& rng);
  /** A value drawn from [from, to] (see iset with a generator). */
  BitVector(uint64_t size, RNG& rng, const BitVector& from, const BitVector& to,
            bool is_signed = false);
  /** A value drawn from [from1, to1] unless from1 is null and from0 is not,
   *  then from [from0, to0]. */
  BitVector(uint64_t size, RNG& rng, const BitVector& from0,
            const BitVector& to0, const BitVector& from1, const BitVector& to1,
            bool is_signed = false);
  /** A random value with bits below lower and from upper upwards cleared. */
  BitVector(uint64_t size, RNG& rng, uint64_t upper, uint64_t lower);

  BitVector(const BitVector& other);
  /** Leaves other null. */
  BitVector(BitVector&& other) noexcept;
  ~BitVector()
  {
    if (is_gmp()) mpz_clear(d_val_gmp);
  }
  BitVector& operator=(const BitVector& other);
  BitVector& operator=(BitVector&& other) noexcept;

  static BitVector mk_zero(uint64_t size);
  static BitVector mk_one(uint64_t size);
  static BitVector mk_ones(uint64_t size);
  static BitVector mk_min_signed(uint64_t size);
  static BitVector mk_max_signed(uint64_t size);
  static BitVector mk_true();
  static BitVector mk_false();
  /** Value modulo 2^size; truncate only records what the caller expects. */
  static BitVector from_ui(uint64_t size, uint64_t value,
                           bool truncate = false);
  /** Two's complement of value modulo 2^size. */
  static BitVector from_si(uint64_t size, int64_t value, bool truncate = false);

  /** Whether the number of the text fits the width: a text starting with '-'
   *  down to -2^(size-1), otherwise up to 2^size - 1. Throws like the text
   *  constructor on a text without a digit. */
  static bool fits_in_size(uint64_t size, const std::string& str,
                           uint32_t base);
  /** Signed: a negative value down to -2^(size-1), a non-negative one up to
   *  2^size - 1. Unsigned: the value has at most size binary digits. */
  static bool fits_in_size(uint64_t size, uint64_t value, bool is_signed);

  /* --- Reading and writing the value ------------------------------------- */

  uint64_t size() const { return d_size; }
  bool is_null() const { return d_size == 0; }

  /** Copies the value of a bit-vector of the same width. */
  BitVector& iset(const BitVector& bv);
  /** Sets the value to value modulo 2^width. */
  BitVector& iset(uint64_t value);
  /** Replaces the value by a draw from [from, to] (of this width); a signed
   *  range is a two's-complement interval and may cross the sign boundary. */
  BitVector& iset(RNG& rng, const BitVector& from, const BitVector& to,
                  bool is_signed);

  /** The low 64 bits of the value. */
  uint64_t to_uint64(bool truncate = false) const;

  /** Bit index, 0 being the least significant; requires index < size(). */
  bool bit(uint64_t index) const;
  void set_bit(uint64_t index, bool value);
  void flip_bit(uint64_t index);
  bool lsb() const { return bit(0); }
  bool msb() const { return bit(d_size - 1); }

  /** Base 2: exactly size() digits; bases 10 and 16: no leading zeros, lower
   *  case, no prefix; other bases print as base 2; null prints "(nil)". */
  std::string str(uint32_t base = 2) const;
  uint64_t hash() const;

  /* --- Predicates -------------------------------------------------------- */

  bool is_zero() const;
  bool is_one() const;
  bool is_ones() const;
  bool is_min_signed() const;
  bool is_max_signed() const;
  bool is_true() const { return d_size <= 1 && d_val_uint64 == 1; }
  bool is_false() const { return d_size <= 1 && d_val_uint64 == 0; }
  bool is_power_of_two() const;

  /* --- Comparison -------------------------------------------------------- */

  /** -1 when the widths differ, else -1, 0 or 1 as unsigned numbers. */
  int32_t compare(const BitVector& bv) const;
  /** -1 when the widths differ, else -1, 0 or 1 as signed numbers. */
  int32_t signed_compare(const BitVector& bv) const;
  /** Different widths are unequal; two null bit-vectors are equal. */
  bool operator==(const BitVector& bv) const;
  bool operator!=(const BitVector& bv) const { return !(*this == bv); }

  /* --- Counting (the width when no bit stops the count) ------------------ */

  uint64_t count_trailing_zeros() const;
  uint64_t count_trailing_ones() const;
  uint64_t count_leading_zeros() const { return count_leading(true); }
  uint64_t count_leading_ones() const { return count_leading(false); }

  /* --- Overflow predicates (this value is a, the argument b) ------------- */

  bool is_uadd_overflow(const BitVector& bv) const;
  bool is_usub_overflow(const BitVector& bv) const;
  bool is_umul_overflow(const BitVector& bv) const;
  bool is_sadd_overflow(const BitVector& bv) const;
  bool is_ssub_overflow(const BitVector& bv) const;
  bool is_smul_overflow(const BitVector& bv) const;
  bool is_sdiv_overflow(const BitVector& bv) const;
  bool is_neg_overflow() const { return is_min_signed(); }

  /* --- Operators ----------------------------------------------------------
   * Each comes as a value-returning constant member (bvX), an in-place form
   * from all operands (ibvX(a, ...), this := X(a, ...)) and an in-place form
   * on itself (ibvX(...), this := X(this, ...)). In-place forms give this the
   * result's width; this may be any of the operands. Binary operators need
   * operands of equal width; nothing is checked.
   */

  // Unary, result width w.
  BitVector bvnot() const;
  BitVector bvneg() const;
  BitVector bvinc() const;
  BitVector bvdec() const;
  /** The inverse of an odd value modulo 2^w. An even value has none: the
   *  result is then 0, the one value that is never an inverse. */
  BitVector bvmodinv() const;
  BitVector& ibvnot(const BitVector& a);
  BitVector& ibvneg(const BitVector& a);
  BitVector& ibvinc(const BitVector& a);
  BitVector& ibvdec(const BitVector& a);
  BitVector& ibvmodinv(const BitVector& a);
  BitVector& ibvnot() { return ibvnot(*this); }
  BitVector& ibvneg() { return ibvneg(*this); }
  BitVector& ibvinc() { return ibvinc(*this); }
  BitVector& ibvdec() { return ibvdec(*this); }
  BitVector& ibvmodinv() { return ibvmodinv(*this); }

  // Unary, result width 1.
  BitVector bvredand() const;
  BitVector bvredor() const;
  BitVector bvredxor() const;
  BitVector bvnego() const;
  BitVector& ibvredand(const BitVector& a);
  BitVector& ibvredor(const BitVector& a);
  BitVector& ibvredxor(const BitVector& a);
  BitVector& ibvnego(const BitVector& a);
  BitVector& ibvredand() { return ibvredand(*this); }
  BitVector& ibvredor() { return ibvredor(*this); }
  BitVector& ibvredxor() { return ibvredxor(*this); }
  BitVector& ibvnego() { return ibvnego(*this); }

  // Binary, result width w. Division by zero: udiv gives all ones, urem a;
  // sdiv, srem and smod follow from them (Euclid on magnitudes).
  BitVector bvadd(const BitVector& b) const;
  BitVector bvsub(const BitVector& b) const;
  BitVector bvmul(const BitVector& b) const;
  BitVector bvudiv(const BitVector& b) const;
  BitVector bvurem(const BitVector& b) const;
  BitVector bvsdiv(const BitVector& b) const;
  BitVector bvsrem(const BitVector& b) const;
  BitVector bvsmod(const BitVector& b) const;
  BitVector bvand(const BitVector& b) const;
  BitVector bvor(const BitVector& b) const;
  BitVector bvxor(const BitVector& b) const;
  BitVector bvnand(const BitVector& b) const;
  BitVector bvnor(const BitVector& b) const;
  BitVector bvxnor(const BitVector& b) const;
  BitVector& ibvadd(const BitVector& a, const BitVector& b);
  BitVector& ibvsub(const BitVector& a, const BitVector& b);
  BitVector& ibvmul(const BitVector& a, const BitVector& b);
  BitVector& ibvudiv(const BitVector& a, const BitVector& b);
  BitVector& ibvurem(const BitVector& a, const BitVector& b);
  BitVector& ibvsdiv(const BitVector& a, const BitVector& b);
  BitVector& ibvsrem(const BitVector& a, const BitVector& b);
  BitVector& ibvsmod(const BitVector& a, const BitVector& b);
  BitVector& ibvand(const BitVector& a, const BitVector& b);
  BitVector& ibvor(const BitVector& a, const BitVector& b);
  BitVector& ibvxor(const BitVector& a, const BitVector& b);
  BitVector& ibvnand(const BitVector& a, const BitVector& b);
  BitVector& ibvnor(const BitVector& a, const BitVector& b);
  BitVector& ibvxnor(const BitVector& a, const BitVector& b);
  BitVector& ibvadd(const BitVector& b) { return ibvadd(*this, b); }
  BitVector& ibvsub(const BitVector& b) { return ibvsub(*this, b); }
  BitVector& ibvmul(const BitVector& b) { return ibvmul(*this, b); }
  BitVector& ibvudiv(const BitVector& b) { return ibvudiv(*this, b); }
  BitVector& ibvurem(const BitVector& b) { return ibvurem(*this, b); }
  BitVector& ibvsdiv(const BitVector& b) { return ibvsdiv(*this, b); }
  BitVector& ibvsrem(const BitVector& b) { return ibvsrem(*this, b); }
  BitVector& ibvsmod(const BitVector& b) { return ibvsmod(*this, b); }
  BitVector& ibvand(const BitVector& b) { return ibvand(*this, b); }
  BitVector& ibvor(const BitVector& b) { return ibvor(*this, b); }
  BitVector& ibvxor(const BitVector& b) { return ibvxor(*this, b); }
  BitVector& ibvnand(const BitVector& b) { return ibvnand(*this, b); }
  BitVector& ibvnor(const BitVector& b) { return ibvnor(*this, b); }
  BitVector& ibvxnor(const BitVector& b) { return ibvxnor(*this, b); }

  // Binary, result width 1. bvimplies takes 1-bit operands.
  BitVector bvimplies(const BitVector& b) const;
  BitVector bveq(const BitVector& b) const;
  BitVector bvne(const BitVector& b) const;
  BitVector bvult(const BitVector& b) const;
  BitVector bvule(const BitVector& b) const;
  BitVector bvugt(const BitVector& b) const;
  BitVector bvuge(const BitVector& b) const;
  BitVector bvslt(const BitVector& b) const;
  BitVector bvsle(const BitVector& b) const;
  BitVector bvsgt(const BitVector& b) const;
  BitVector bvsge(const BitVector& b) const;
  BitVector bvuaddo(const BitVector& b) const;
  BitVector bvusubo(const BitVector& b) const;
  BitVector bvumulo(const BitVector& b) const;
  BitVector bvsaddo(const BitVector& b) const;
  BitVector bvssubo(const BitVector& b) const;
  BitVector bvsmulo(const BitVector& b) const;
  BitVector bvsdivo(const BitVector& b) const;
  BitVector& ibvimplies(const BitVector& a, const BitVector& b);
  BitVector& ibveq(const BitVector& a, const BitVector& b);
  BitVector& ibvne(const BitVector& a, const BitVector& b);
  BitVector& ibvult(const BitVector& a, const BitVector& b);
  BitVector& ibvule(const BitVector& a, const BitVector& b);
  BitVector& ibvugt(const BitVector& a, const BitVector& b);
  BitVector& ibvuge(const BitVector& a, const BitVector& b);
  BitVector& ibvslt(const BitVector& a, const BitVector& b);
  BitVector& ibvsle(const BitVector& a, const BitVector& b);
  BitVector& ibvsgt(const BitVector& a, const BitVector& b);
  BitVector& ibvsge(const BitVector& a, const BitVector& b);
  BitVector& ibvuaddo(const BitVector& a, const BitVector& b);
  BitVector& ibvusubo(const BitVector& a, const BitVector& b);
  BitVector& ibvumulo(const BitVector& a, const BitVector& b);
  BitVector& ibvsaddo(const BitVector& a, const BitVector& b);
  BitVector& ibvssubo(const BitVector& a, const BitVector& b);
  BitVector& ibvsmulo(const BitVector& a, const BitVector& b);
  BitVector& ibvsdivo(const BitVector& a, const BitVector& b);
  BitVector& ibvimplies(const BitVector& b) { return ibvimplies(*this, b); }
  BitVector& ibveq(const BitVector& b) { return ibveq(*this, b); }
  BitVector& ibvne(const BitVector& b) { return ibvne(*this, b); }
  BitVector& ibvult(const BitVector& b) { return ibvult(*this, b); }
  BitVector& ibvule(const BitVector& b) { return ibvule(*this, b); }
  BitVector& ibvugt(const BitVector& b) { return ibvugt(*this, b); }
  BitVector& ibvuge(const BitVector& b) { return ibvuge(*this, b); }
  BitVector& ibvslt(const BitVector& b) { return ibvslt(*this, b); }
  BitVector& ibvsle(const BitVector& b) { return ibvsle(*this, b); }
  BitVector& ibvsgt(const BitVector& b) { return ibvsgt(*this, b); }
  BitVector& ibvsge(const BitVector& b) { return ibvsge(*this, b); }
  BitVector& ibvuaddo(const BitVector& b) { return ibvuaddo(*this, b); }
  BitVector& ibvusubo(const BitVector& b) { return ibvusubo(*this, b); }
  BitVector& ibvumulo(const BitVector& b) { return ibvumulo(*this, b); }
  BitVector& ibvsaddo(const BitVector& b) { return ibvsaddo(*this, b); }
  BitVector& ibvssubo(const BitVector& b) { return ibvssubo(*this, b); }
  BitVector& ibvsmulo(const BitVector& b) { return ibvsmulo(*this, b); }
  BitVector& ibvsdivo(const BitVector& b) { return ibvsdivo(*this, b); }

  // Shifts, by a number or by a bit-vector amount of any width; an amount of
  // w or more gives 0 (all ones for bvashr of a negative value).
  BitVector bvshl(uint64_t shift) const;
  BitVector bvshr(uint64_t shift) const;
  BitVector bvashr(uint64_t shift) const;
  BitVector bvshl(const BitVector& shift) const;
  BitVector bvshr(const BitVector& shift) const;
  BitVector bvashr(const BitVector& shift) const;
  BitVector& ibvshl(const BitVector& a, uint64_t shift);
  BitVector& ibvshr(const BitVector& a, uint64_t shift);
  BitVector& ibvashr(const BitVector& a, uint64_t shift);
  BitVector& ibvshl(const BitVector& a, const BitVector& shift);
  BitVector& ibvshr(const BitVector& a, const BitVector& shift);
  BitVector& ibvashr(const BitVector& a, const BitVector& shift);
  BitVector& ibvshl(uint64_t shift) { return ibvshl(*this, shift); }
  BitVector& ibvshr(uint64_t shift) { return ibvshr(*this, shift); }
  BitVector& ibvashr(uint64_t shift) { return ibvashr(*this, shift); }
  BitVector& ibvshl(const BitVector& shift) { return ibvshl(*this, shift); }
  BitVector& ibvshr(const BitVector& shift) { return ibvshr(*this, shift); }
  BitVector& ibvashr(const BitVector& shift) { return ibvashr(*this, shift); }

  // Rotations: by a number modulo w, or by a bit-vector amount of width w.
  BitVector bvroli(uint64_t amount) const;
  BitVector bvrori(uint64_t amount) const;
  BitVector bvrol(const BitVector& amount) const;
  BitVector bvror(const BitVector& amount) const;
  BitVector& ibvroli(const BitVector& a, uint64_t amount);
  BitVector& ibvrori(const BitVector& a, uint64_t amount);
  BitVector& ibvrol(const BitVector& a, const BitVector& amount);
  BitVector& ibvror(const BitVector& a, const BitVector& amount);
  BitVector& ibvroli(uint64_t amount) { return ibvroli(*this, amount); }
  BitVector& ibvrori(uint64_t amount) { return ibvrori(*this, amount); }
  BitVector& ibvrol(const BitVector& amount) { return ibvrol(*this, amount); }
  BitVector& ibvror(const BitVector& amount) { return ibvror(*this, amount); }

  // Width-changing operators. Widths above s_max_size throw vorx::Error.
  /** This value in the high bits, b in the low bits. */
  BitVector bvconcat(const BitVector& b) const;
  /** Bits hi down to lo; requires lo <= hi < w. */
  BitVector bvextract(uint64_t hi, uint64_t lo) const;
  BitVector bvzext(uint64_t n) const;
  BitVector bvsext(uint64_t n) const;
  /** n >= 1 copies side by side. */
  BitVector bvrepeat(uint64_t n) const;
  BitVector& ibvconcat(const BitVector& a, const BitVector& b);
  BitVector& ibvextract(const BitVector& a, uint64_t hi, uint64_t lo);
  BitVector& ibvzext(const BitVector& a, uint64_t n);
  BitVector& ibvsext(const BitVector& a, uint64_t n);
  BitVector& ibvrepeat(const BitVector& a, uint64_t n);
  BitVector& ibvconcat(const BitVector& b) { return ibvconcat(*this, b); }
  BitVector& ibvextract(uint64_t hi, uint64_t lo)
  {
    return ibvextract(*this, hi, lo);
  }
  BitVector& ibvzext(uint64_t n) { return ibvzext(*this, n); }
  BitVector& ibvsext(uint64_t n) { return ibvsext(*this, n); }
  BitVector& ibvrepeat(uint64_t n) { return ibvrepeat(*this, n); }

  /** The then-value when the 1-bit cond is 1, else the else-value. */
  static BitVector bvite(const BitVector& cond, const BitVector& t,
                         const BitVector& e);
  BitVector& ibvite(const BitVector& cond, const BitVector& t,
                    const BitVector& e);

  /** Writes this udiv b into q and this urem b into r (distinct objects). */
  void bvudivurem(const BitVector& b, BitVector& q, BitVector& r) const;

 private:
  bool is_gmp() const { return d_size > 64; }
  uint64_t count_leading(bool zeros) const;

  /** Throws vorx::Error when size exceeds s_max_size. */
  static void check_size(uint64_t size)
  {
    if (size > s_max_size) throw_size_error(size);
  }
  [[noreturn]] static void throw_size_error(uint64_t size);

  /** Makes this a word value; operands must have been read already. */
  void set_word(uint64_t size, uint64_t val)
  {
    if (is_gmp()) mpz_clear(d_val_gmp);
    d_size = size;
    d_val_uint64 = uint64_fdiv_r_2exp(size, val);
  }
  void set_bool(bool val) { set_word(1, val); }
  /** Makes this a GMP value of the given width, keeping existing storage;
   *  the value is left as it was (0 for new storage). */
  void prepare_gmp(uint64_t size)
  {
    check_size(size);
    if (!is_gmp()) mpz_init(d_val_gmp);
    d_size = size;
  }
  /** Reduces the GMP value modulo 2^width. */
  void reduce_gmp() { mpz_fdiv_r_2exp(d_val_gmp, d_val_gmp, d_size); }
  /** Sets this to a GMP value of the given width from any representation. */
  void set_gmp_from(uint64_t size, const BitVector& a);

  // GMP paths of the inline operators, in bitvector_ops.cpp.
  BitVector& gmp_add(const BitVector& a, const BitVector& b);
  BitVector& gmp_sub(const BitVector& a, const BitVector& b);
  BitVector& gmp_mul(const BitVector& a, const BitVector& b);
  BitVector& gmp_and(const BitVector& a, const BitVector& b);
  BitVector& gmp_or(const BitVector& a, const BitVector& b);
  BitVector& gmp_xor(const BitVector& a, const BitVector& b);
  BitVector& gmp_not(const BitVector& a);
  BitVector& gmp_neg(const BitVector& a);
  BitVector& gmp_inc(const BitVector& a);
  BitVector& gmp_dec(const BitVector& a);
  BitVector& gmp_shl(const BitVector& a, uint64_t shift);
  BitVector& gmp_shr(const BitVector& a, uint64_t shift);
  BitVector& gmp_concat(const BitVector& a, const BitVector& b);
  BitVector& gmp_extract(const BitVector& a, uint64_t hi, uint64_t lo);
  /** A GMP shift amount as a number; all ones when it exceeds 64 bits. */
  static uint64_t gmp_amount(const BitVector& amount);

  uint64_t d_size;
  union
  {
    uint64_t d_val_uint64;
    mpz_t d_val_gmp;
  };
};

std::ostream& operator<<(std::ostream& out, const BitVector& bv);

/* --- Inline word paths ---------------------------------------------------- */

inline BitVector&
BitVector::ibvadd(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_add(a, b);
  set_word(a.d_size, a.d_val_uint64 + b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvsub(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_sub(a, b);
  set_word(a.d_size, a.d_val_uint64 - b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvmul(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_mul(a, b);
  set_word(a.d_size, a.d_val_uint64 * b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvand(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_and(a, b);
  set_word(a.d_size, a.d_val_uint64 & b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvor(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_or(a, b);
  set_word(a.d_size, a.d_val_uint64 | b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvxor(const BitVector& a, const BitVector& b)
{
  if (a.is_gmp()) return gmp_xor(a, b);
  set_word(a.d_size, a.d_val_uint64 ^ b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvnot(const BitVector& a)
{
  if (a.is_gmp()) return gmp_not(a);
  set_word(a.d_size, ~a.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvneg(const BitVector& a)
{
  if (a.is_gmp()) return gmp_neg(a);
  set_word(a.d_size, ~a.d_val_uint64 + 1);
  return *this;
}

inline BitVector&
BitVector::ibvinc(const BitVector& a)
{
  if (a.is_gmp()) return gmp_inc(a);
  set_word(a.d_size, a.d_val_uint64 + 1);
  return *this;
}

inline BitVector&
BitVector::ibvdec(const BitVector& a)
{
  if (a.is_gmp()) return gmp_dec(a);
  set_word(a.d_size, a.d_val_uint64 - 1);
  return *this;
}

inline BitVector&
BitVector::ibveq(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) == 0);
  return *this;
}

inline BitVector&
BitVector::ibvne(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) != 0);
  return *this;
}

inline BitVector&
BitVector::ibvult(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) < 0);
  return *this;
}

inline BitVector&
BitVector::ibvule(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) <= 0);
  return *this;
}

inline BitVector&
BitVector::ibvugt(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) > 0);
  return *this;
}

inline BitVector&
BitVector::ibvuge(const BitVector& a, const BitVector& b)
{
  set_bool(a.compare(b) >= 0);
  return *this;
}

inline BitVector&
BitVector::ibvslt(const BitVector& a, const BitVector& b)
{
  set_bool(a.signed_compare(b) < 0);
  return *this;
}

inline BitVector&
BitVector::ibvsle(const BitVector& a, const BitVector& b)
{
  set_bool(a.signed_compare(b) <= 0);
  return *this;
}

inline BitVector&
BitVector::ibvsgt(const BitVector& a, const BitVector& b)
{
  set_bool(a.signed_compare(b) > 0);
  return *this;
}

inline BitVector&
BitVector::ibvsge(const BitVector& a, const BitVector& b)
{
  set_bool(a.signed_compare(b) >= 0);
  return *this;
}

inline BitVector&
BitVector::ibvshl(const BitVector& a, uint64_t shift)
{
  if (a.is_gmp()) return gmp_shl(a, shift);
  set_word(a.d_size, shift >= a.d_size ? 0 : a.d_val_uint64 << shift);
  return *this;
}

inline BitVector&
BitVector::ibvshr(const BitVector& a, uint64_t shift)
{
  if (a.is_gmp()) return gmp_shr(a, shift);
  set_word(a.d_size, shift >= a.d_size ? 0 : a.d_val_uint64 >> shift);
  return *this;
}

inline BitVector&
BitVector::ibvshl(const BitVector& a, const BitVector& shift)
{
  return ibvshl(a, shift.is_gmp() ? gmp_amount(shift) : shift.d_val_uint64);
}

inline BitVector&
BitVector::ibvshr(const BitVector& a, const BitVector& shift)
{
  return ibvshr(a, shift.is_gmp() ? gmp_amount(shift) : shift.d_val_uint64);
}

inline BitVector&
BitVector::ibvashr(const BitVector& a, const BitVector& shift)
{
  return ibvashr(a, shift.is_gmp() ? gmp_amount(shift) : shift.d_val_uint64);
}

inline BitVector&
BitVector::ibvconcat(const BitVector& a, const BitVector& b)
{
  uint64_t size = a.d_size + b.d_size;
  if (size > 64) return gmp_concat(a, b);
  set_word(size, (a.d_val_uint64 << b.d_size) | b.d_val_uint64);
  return *this;
}

inline BitVector&
BitVector::ibvextract(const BitVector& a, uint64_t hi, uint64_t lo)
{
  if (a.is_gmp()) return gmp_extract(a, hi, lo);
  set_word(hi - lo + 1, a.d_val_uint64 >> lo);
  return *this;
}

inline int32_t
BitVector::compare(const BitVector& bv) const
{
  if (d_size != bv.d_size) return -1;
  if (is_gmp())
  {
    int32_t c = mpz_cmp(d_val_gmp, bv.d_val_gmp);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (d_val_uint64 == bv.d_val_uint64) return 0;
  return d_val_uint64 < bv.d_val_uint64 ? -1 : 1;
}

inline bool
BitVector::operator==(const BitVector& bv) const
{
  return d_size == bv.d_size && compare(bv) == 0;
}

inline bool
BitVector::bit(uint64_t index) const
{
  if (is_gmp()) return mpz_tstbit(d_val_gmp, index);
  return (d_val_uint64 >> index) & 1;
}

inline bool
BitVector::is_zero() const
{
  if (is_gmp()) return mpz_sgn(d_val_gmp) == 0;
  return d_val_uint64 == 0;
}

inline bool
BitVector::is_one() const
{
  if (is_gmp()) return mpz_cmp_ui(d_val_gmp, 1) == 0;
  return d_val_uint64 == 1;
}

// Value forms and in-place forms on itself of the operators above.
#define VORX_BV_VALUE_FORM(op)                                 \
  inline BitVector BitVector::bv##op(const BitVector& b) const \
  {                                                            \
    BitVector res;                                             \
    res.ibv##op(*this, b);                                     \
    return res;                                                \
  }
#define VORX_BV_UNARY_VALUE_FORM(op)         \
  inline BitVector BitVector::bv##op() const \
  {                                          \
    BitVector res;                           \
    res.ibv##op(*this);                      \
    return res;                              \
  }

// clang-format off
VORX_BV_UNARY_VALUE_FORM(not)
VORX_BV_UNARY_VALUE_FORM(neg)
VORX_BV_UNARY_VALUE_FORM(inc)
VORX_BV_UNARY_VALUE_FORM(dec)
VORX_BV_UNARY_VALUE_FORM(modinv)
VORX_BV_UNARY_VALUE_FORM(redand)
VORX_BV_UNARY_VALUE_FORM(redor)
VORX_BV_UNARY_VALUE_FORM(redxor)
VORX_BV_UNARY_VALUE_FORM(nego)
VORX_BV_VALUE_FORM(add)
VORX_BV_VALUE_FORM(sub)
VORX_BV_VALUE_FORM(mul)
VORX_BV_VALUE_FORM(udiv)
VORX_BV_VALUE_FORM(urem)
VORX_BV_VALUE_FORM(sdiv)
VORX_BV_VALUE_FORM(srem)
VORX_BV_VALUE_FORM(smod)
VORX_BV_VALUE_FORM(and)
VORX_BV_VALUE_FORM(or)
VORX_BV_VALUE_FORM(xor)
VORX_BV_VALUE_FORM(nand)
VORX_BV_VALUE_FORM(nor)
VORX_BV_VALUE_FORM(xnor)
VORX_BV_VALUE_FORM(implies)
VORX_BV_VALUE_FORM(eq)
VORX_BV_VALUE_FORM(ne)
VORX_BV_VALUE_FORM(ult)
VORX_BV_VALUE_FORM(ule)
VORX_BV_VALUE_FORM(ugt)
VORX_BV_VALUE_FORM(uge)
VORX_BV_VALUE_FORM(slt)
VORX_BV_VALUE_FORM(sle)
VORX_BV_VALUE_FORM(sgt)
VORX_BV_VALUE_FORM(sge)
VORX_BV_VALUE_FORM(uaddo)
VORX_BV_VALUE_FORM(usubo)
VORX_BV_VALUE_FORM(umulo)
VORX_BV_VALUE_FORM(saddo)
VORX_BV_VALUE_FORM(ssubo)
VORX_BV_VALUE_FORM(smulo)
VORX_BV_VALUE_FORM(sdivo)
VORX_BV_VALUE_FORM(shl)
VORX_BV_VALUE_FORM(shr)
VORX_BV_VALUE_FORM(ashr)
VORX_BV_VALUE_FORM(rol)
VORX_BV_VALUE_FORM(ror)
VORX_BV_VALUE_FORM(concat)
// clang-format on

#undef VORX_BV_VALUE_FORM
#undef VORX_BV_UNARY_VALUE_FORM

#define VORX_BV_UINT_VALUE_FORM(op)                    \
  inline BitVector BitVector::bv##op(uint64_t n) const \
  {                                                    \
    BitVector res;                                     \
    res.ibv##op(*this, n);                             \
    return res;                                        \
  }

VORX_BV_UINT_VALUE_FORM(shl)
VORX_BV_UINT_VALUE_FORM(shr)
VORX_BV_UINT_VALUE_FORM(ashr)
VORX_BV_UINT_VALUE_FORM(roli)
VORX_BV_UINT_VALUE_FORM(rori)
VORX_BV_UINT_VALUE_FORM(zext)
VORX_BV_UINT_VALUE_FORM(sext)
VORX_BV_UINT_VALUE_FORM(repeat)

#undef VORX_BV_UINT_VALUE_FORM

inline BitVector
BitVector::bvextract(uint64_t hi, uint64_t lo) const
{
  BitVector res;
  res.ibvextract(*this, hi, lo);
  return res;
}

}  // namespace vorx

template <>
struct std::hash<vorx::BitVector>
{
  size_t operator()(const vorx::BitVector& bv) const { return bv.hash(); }
};
