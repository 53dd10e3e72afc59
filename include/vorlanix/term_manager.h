// The factory of every sort and term a client uses.
//
// Implementation files (src/api/cpp): term_manager.cpp (sorts, constants,
// variables, constant arrays), term_manager_values.cpp (Boolean, bit-vector
// and rounding-mode values), term_manager_fp.cpp (floating-point values),
// term_construction.cpp (mk_term and its checks), substitution.cpp
// (substitute_term, substitute_terms).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorlanix/export.h"
#include "vorlanix/kind.h"
#include "vorlanix/rounding_mode.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"

namespace vorx {
class NodeManager;
}

namespace vorlanix {

namespace detail {
struct HandleCount;
}

/**
 * Owns one node manager; every sort and term made here belongs to it, and
 * every maker refuses sorts and terms of another term manager. Nothing is
 * rewritten. The term manager must outlive every Term, Sort and solver made
 * from it.
 *
 * Every refused argument raises Exception and makes nothing; mk_term
 * refuses a Kind number without an entry ("invalid term kind") the same
 * way, while mk_rm_value lets std::out_of_range pass for a RoundingMode
 * number without an entry.
 *
 * Threads: a term manager, its sorts and terms and every solver and parser
 * over it are used by one thread at a time (releasing a Term or Sort
 * changes counts of the manager). Term managers with their own solvers may
 * be used from different threads at the same time.
 */
class VORLANIX_EXPORT TermManager
{
 public:
  TermManager();
  ~TermManager();
  TermManager(const TermManager&) = delete;
  TermManager& operator=(const TermManager&) = delete;

  /* Sorts ---------------------------------------------------------------- */

  Sort mk_bool_sort();
  Sort mk_rm_sort();
  Sort mk_bv_sort(uint64_t size);
  /** `sig_size` counts the hidden bit. */
  Sort mk_fp_sort(uint64_t exp_size, uint64_t sig_size);
  Sort mk_array_sort(const Sort& index, const Sort& element);
  Sort mk_fun_sort(const std::vector<Sort>& domain, const Sort& codomain);
  /** A new sort at every call. */
  Sort mk_uninterpreted_sort(
      const std::optional<std::string>& symbol = std::nullopt);

  /* Constants, variables, constant arrays -------------------------------- */

  /** A new constant at every call. */
  Term mk_const(const Sort& sort,
                const std::optional<std::string>& symbol = std::nullopt);
  /** A new bound variable at every call. */
  Term mk_var(const Sort& sort,
              const std::optional<std::string>& symbol = std::nullopt);
  Term mk_const_array(const Sort& sort, const Term& value);

  /* Values --------------------------------------------------------------- */

  Term mk_true();
  Term mk_false();
  Term mk_bv_zero(const Sort& sort);
  Term mk_bv_one(const Sort& sort);
  Term mk_bv_ones(const Sort& sort);
  Term mk_bv_min_signed(const Sort& sort);
  Term mk_bv_max_signed(const Sort& sort);
  Term mk_bv_value(const Sort& sort, const std::string& value,
                   uint8_t base = 2);
  Term mk_bv_value_uint64(const Sort& sort, uint64_t value);
  Term mk_bv_value_int64(const Sort& sort, int64_t value);
  Term mk_fp_pos_zero(const Sort& sort);
  Term mk_fp_neg_zero(const Sort& sort);
  Term mk_fp_pos_inf(const Sort& sort);
  Term mk_fp_neg_inf(const Sort& sort);
  Term mk_fp_nan(const Sort& sort);
  /** From the IEEE 754 fields: sign, biased exponent, trailing significand. */
  Term mk_fp_value(const Term& bv_sign, const Term& bv_exponent,
                   const Term& bv_significand);
  /**
   * The decimal text rounded under `rm`; under a rounding mode that is not a
   * value, an if-then-else term over the five roundings.
   */
  Term mk_fp_value(const Sort& sort, const Term& rm, const std::string& real);
  /** num / den rounded under `rm`, as above; den must not be zero. */
  Term mk_fp_value(const Sort& sort, const Term& rm, const std::string& num,
                   const std::string& den);
  /** std::out_of_range for a number that names no rounding mode. */
  Term mk_rm_value(RoundingMode rm);

  /* Terms by kind -------------------------------------------------------- */

  Term mk_term(Kind kind, const std::vector<Term>& args,
               const std::vector<uint64_t>& indices = {});

  /* Substitution --------------------------------------------------------- */

  /** Replaces every key of the map by its value, bottom-up. */
  Term substitute_term(const Term& term,
                       const std::unordered_map<Term, Term>& map);
  /** The same for several terms, in place; unchanged on failure. */
  void substitute_terms(std::vector<Term>& terms,
                        const std::unordered_map<Term, Term>& map);

 private:
  friend struct detail::Handles;

  Term mk_bv_special(const Sort& sort, int which, const char* signature);
  Term mk_fp_special(const Sort& sort, int which, const char* signature);

  std::unique_ptr<vorx::NodeManager> d_nm;
  std::unique_ptr<detail::HandleCount> d_handles;
};

}  // namespace vorlanix
