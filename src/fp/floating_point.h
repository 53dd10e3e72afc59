// Concrete IEEE 754 floating-point values of any format, computed by the
// floating-point templates on concrete bit-vectors. floating_point.cpp holds
// all but the text conversions, which are in floating_point_text.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "bv/bitvector.h"
#include "fp/floating_point_type_info.h"
#include "fp/rounding_mode.h"

namespace symfpu {
template <class t>
class unpackedFloat;
}

namespace vorx {

class NodeManager;

namespace fp {
struct SymFpuTraits;
}

/**
 * A value held as an unpacked float (flags, sign, exponent, significand),
 * computed through fp::SymFpuOps. Operations that make formats from widths
 * take their sorts from the thread's current node manager (fp::SymFpuNM) if
 * one is installed.
 */
class FloatingPoint
{
 public:
  using UnpackedFloat = symfpu::unpackedFloat<fp::SymFpuTraits>;

  /** The weights of the flags and fields in hash(). */
  static constexpr uint32_t s_hash_primes[] = {
      333444569u, 111130391u, 22237357u, 33355519u, 456790003u, 76891121u};

  static FloatingPoint fpzero(const Type& type, bool sign);
  static FloatingPoint fpinf(const Type& type, bool sign);
  static FloatingPoint fpnan(const Type& type);
  /** The value of the IEEE fields sign . exponent . trailing significand. */
  static FloatingPoint fpfp(NodeManager& nm, const BitVector& sign,
                            const BitVector& exp, const BitVector& sig);
  /** The value with the given unpacked sign, exponent and significand. */
  static FloatingPoint from_unpacked(NodeManager& nm, const BitVector& sign,
                                     const BitVector& exp,
                                     const BitVector& sig);
  /**
   * The decimal text ('-', digits, at most one '.') rounded into the sort.
   * Zero of either sign, and a text without digits, give +0.
   */
  static FloatingPoint from_real(NodeManager& nm, const Type& type,
                                 RoundingMode rm, const std::string& real);
  /** num / den rounded into the sort; throws vorx::Error if den is zero. */
  static FloatingPoint from_rational(NodeManager& nm, const Type& type,
                                     RoundingMode rm, const std::string& num,
                                     const std::string& den);
  /** Splits IEEE bits of the sort's format into its three fields. */
  static void ieee_bv_as_bvs(const Type& type, const BitVector& bv,
                             BitVector& sign, BitVector& exp, BitVector& sig);

  /** The format only, no value yet. */
  explicit FloatingPoint(const Type& type);
  explicit FloatingPoint(const FloatingPointTypeInfo& size);
  /** The value of IEEE bits of width e + s. */
  FloatingPoint(const Type& type, const BitVector& bv);
  FloatingPoint(const Type& type, const UnpackedFloat& uf);
  /** fp converted into the sort's format. */
  FloatingPoint(const Type& type, RoundingMode rm, const FloatingPoint& fp);
  /** The integer bv, read signed or unsigned, rounded into the sort. */
  FloatingPoint(const Type& type, RoundingMode rm, const BitVector& bv,
                bool is_signed);
  FloatingPoint(const FloatingPoint& other);
  FloatingPoint& operator=(const FloatingPoint& other);
  FloatingPoint(FloatingPoint&& other) noexcept;
  FloatingPoint& operator=(FloatingPoint&& other) noexcept;
  ~FloatingPoint();

  uint64_t get_exponent_size() const;
  uint64_t get_significand_size() const;
  const FloatingPointTypeInfo& size() const { return *d_size; }
  const UnpackedFloat& unpacked() const;
  void set_unpacked(const UnpackedFloat& uf);

  size_t hash() const;
  /** 0 when format and unpacked fields agree, -1 otherwise (no order). */
  int32_t compare(const FloatingPoint& fp) const;
  bool operator==(const FloatingPoint& fp) const { return compare(fp) == 0; }
  bool operator!=(const FloatingPoint& fp) const { return compare(fp) != 0; }

  bool fpiszero() const;
  bool fpisnormal() const;
  bool fpissubnormal() const;
  bool fpisnan() const;
  bool fpisinf() const;
  bool fpisneg() const;
  bool fpispos() const;

  /** Structural equality: NaN equals NaN, +0 differs from -0. */
  bool fpeq(const FloatingPoint& fp) const;
  bool fplt(const FloatingPoint& fp) const;
  bool fple(const FloatingPoint& fp) const;
  bool fpgt(const FloatingPoint& fp) const;
  bool fpge(const FloatingPoint& fp) const;

  FloatingPoint fpabs() const;
  FloatingPoint fpneg() const;
  FloatingPoint fpsqrt(RoundingMode rm) const;
  FloatingPoint fprti(RoundingMode rm) const;
  FloatingPoint fprem(const FloatingPoint& fp) const;
  FloatingPoint fpadd(RoundingMode rm, const FloatingPoint& fp) const;
  FloatingPoint fpmul(RoundingMode rm, const FloatingPoint& fp) const;
  FloatingPoint fpdiv(RoundingMode rm, const FloatingPoint& fp) const;
  FloatingPoint fpfma(RoundingMode rm, const FloatingPoint& fp0,
                      const FloatingPoint& fp1) const;

  /** The IEEE bits, width e + s; every NaN gives the canonical NaN. */
  BitVector as_bv() const;
  /** "(fp ...)" with the fields in binary (bv_format 2) or decimal. */
  std::string str(uint8_t bv_format = 2) const;

 private:
  static FloatingPoint convert_from_rational_aux(const Type& type,
                                                 RoundingMode rm,
                                                 const std::string& num,
                                                 const std::string* den);

  FloatingPoint with_value(const UnpackedFloat& uf) const;

  std::unique_ptr<FloatingPointTypeInfo> d_size;
  std::unique_ptr<UnpackedFloat> d_uf;
};

std::ostream& operator<<(std::ostream& out, const FloatingPoint& fp);

namespace fp {

/** The fields of an unpacked float, flags as 0 or 1, bit-vectors in binary. */
std::string to_string(const FloatingPoint::UnpackedFloat& uf);
std::ostream& operator<<(std::ostream& out,
                         const FloatingPoint::UnpackedFloat& uf);

}  // namespace fp
}  // namespace vorx

namespace std {

template <>
struct hash<vorx::FloatingPoint>
{
  size_t operator()(const vorx::FloatingPoint& fp) const { return fp.hash(); }
};

}  // namespace std
