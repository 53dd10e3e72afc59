// The public term handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "vorlanix/export.h"
#include "vorlanix/kind.h"
#include "vorlanix/rounding_mode.h"
#include "vorlanix/sort.h"

namespace vorx {
class Node;
}

namespace vorlanix {

/**
 * A shared handle to a term of a term manager; the default handle is the null
 * term. Two handles are equal exactly when they hold the same term; terms are
 * hash-consed, so equal requests give equal terms.
 *
 * A Term must not outlive the TermManager that made it: destroying the term
 * manager frees every term, after which remaining handles may neither be used
 * nor destroyed (a debug build asserts on it).
 *
 * Every query refused for a null term or a term of the wrong kind or sort
 * raises Exception.
 */
class VORLANIX_EXPORT Term
{
 public:
  Term();
  ~Term();
  Term(const Term& other);
  Term& operator=(const Term& other);

  uint64_t id() const;
  Kind kind() const;
  Sort sort() const;
  size_t num_children() const;
  std::vector<Term> children() const;
  /** Raises for an index not below num_children(). */
  Term operator[](size_t index) const;
  size_t num_indices() const;
  std::vector<uint64_t> indices() const;
  /** Valid as long as the term lives; empty without a symbol. */
  std::optional<std::reference_wrapper<const std::string>> symbol() const;

  bool is_null() const;
  bool is_const() const;
  bool is_variable() const;
  bool is_value() const;
  bool is_true() const;
  bool is_false() const;
  bool is_bv_value_zero() const;
  bool is_bv_value_one() const;
  bool is_bv_value_ones() const;
  bool is_bv_value_min_signed() const;
  bool is_bv_value_max_signed() const;
  bool is_fp_value_pos_zero() const;
  bool is_fp_value_neg_zero() const;
  bool is_fp_value_pos_inf() const;
  bool is_fp_value_neg_inf() const;
  bool is_fp_value_nan() const;
  bool is_rm_value_rna() const;
  bool is_rm_value_rne() const;
  bool is_rm_value_rtn() const;
  bool is_rm_value_rtp() const;
  bool is_rm_value_rtz() const;

  /** The SMT-LIB v2 text; `base` is the bit-vector number format. */
  std::string str(uint8_t base = 2) const;

  /**
   * The value of a value term: T is bool, RoundingMode, std::string (digits
   * of bit-vectors in `base`, the IEEE 754 encoding of floating-point values
   * in binary) or a tuple of strings (sign, exponent, significand of a
   * floating-point value in `base`).
   */
  template <class T>
  T value(uint8_t base = 2) const;

 private:
  friend struct detail::Handles;
  friend VORLANIX_EXPORT bool operator==(const Term& a, const Term& b);
  friend VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out,
                                                  const Term& term);

  std::shared_ptr<vorx::Node> d_node;
};

template <>
VORLANIX_EXPORT bool Term::value(uint8_t base) const;
template <>
VORLANIX_EXPORT RoundingMode Term::value(uint8_t base) const;
template <>
VORLANIX_EXPORT std::string Term::value(uint8_t base) const;
template <>
VORLANIX_EXPORT std::tuple<std::string, std::string, std::string> Term::value(
    uint8_t base) const;

VORLANIX_EXPORT bool operator==(const Term& a, const Term& b);
VORLANIX_EXPORT bool operator!=(const Term& a, const Term& b);
/** Honours the stream's manipulators; a null term prints "(nil)". */
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out, const Term& term);

}  // namespace vorlanix

namespace std {

template <>
struct VORLANIX_EXPORT hash<vorlanix::Term>
{
  /** The term id; throws vorlanix::Exception for the null term. */
  size_t operator()(const vorlanix::Term& term) const;
};

}  // namespace std
