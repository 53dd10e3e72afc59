// The public sort handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "vorlanix/export.h"

namespace vorx {
class Type;
}

namespace vorlanix {

namespace detail {
struct Handles;
}

/**
 * A shared handle to a sort of a term manager; the default handle is the null
 * sort. Two handles are equal exactly when they hold the same sort.
 *
 * A Sort must not outlive the TermManager that made it: destroying the term
 * manager frees every sort, after which remaining handles may neither be used
 * nor destroyed (a debug build asserts on it).
 *
 * Every query refused for a null sort or a sort of the wrong kind raises
 * Exception.
 */
class VORLANIX_EXPORT Sort
{
 public:
  Sort();
  ~Sort();
  Sort(const Sort& other);
  Sort& operator=(const Sort& other);

  bool is_null() const;
  uint64_t id() const;
  uint64_t bv_size() const;
  uint64_t fp_exp_size() const;
  /** Counts the hidden bit. */
  uint64_t fp_sig_size() const;
  Sort array_index() const;
  Sort array_element() const;
  std::vector<Sort> fun_domain() const;
  Sort fun_codomain() const;
  size_t fun_arity() const;
  std::optional<std::string> uninterpreted_symbol() const;

  bool is_array() const;
  bool is_bool() const;
  bool is_bv() const;
  bool is_fp() const;
  bool is_fun() const;
  bool is_rm() const;
  bool is_uninterpreted() const;

  /** The SMT-LIB v2 text of the sort. */
  std::string str() const;

 private:
  friend struct detail::Handles;
  friend VORLANIX_EXPORT bool operator==(const Sort& a, const Sort& b);
  friend VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out,
                                                  const Sort& sort);

  std::shared_ptr<vorx::Type> d_type;
};

VORLANIX_EXPORT bool operator==(const Sort& a, const Sort& b);
VORLANIX_EXPORT bool operator!=(const Sort& a, const Sort& b);
/** A null sort prints "(nil)". */
VORLANIX_EXPORT std::ostream& operator<<(std::ostream& out, const Sort& sort);

}  // namespace vorlanix

namespace std {

template <>
struct VORLANIX_EXPORT hash<vorlanix::Sort>
{
  /** The sort id; throws vorlanix::Exception for the null sort. */
  size_t operator()(const vorlanix::Sort& sort) const;
};

}  // namespace std
