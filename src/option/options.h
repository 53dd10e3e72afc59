// The option registry: every option of the solver with its names, kind,
// default, bounds, mode names, current value and set-by-user mark.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "option/exception.h"
#include "option/option.h"
#include "option/option_base.h"
#include "option/option_bool.h"
#include "option/option_mode.h"
#include "option/option_numeric.h"
#include "option/option_table.h"

namespace vorx::option {

/**
 * The registry never checks numeric bounds; callers that need them check min
 * and max. Copies duplicate every value, default, bound, set-by-user mark and
 * the name table, so `finalize` on a copy honours what the user set on the
 * original.
 *
 * Every operation taking an Option requires a registered number (not 47, not
 * NUM_OPTIONS); typed operations require an option of the matching kind.
 * Components read values either through `get<T>(opt)` or directly through the
 * member, e.g. `options.rewrite_level()`.
 */
class Options
{
 public:
  /** Every option at its default, none marked as set by the user. */
  Options();

  /** Whether `name` is a long or short option name. */
  bool is_valid(const std::string& name) const;
  /** The option of a long or short name; throws std::out_of_range if none. */
  Option option(const std::string& name) const;
  /** As above; throws std::logic_error for a null name. */
  Option option(const char* name) const;

  bool is_bool(Option opt) const;
  bool is_numeric(Option opt) const;
  bool is_numeric_inc(Option opt) const;
  bool is_mode(Option opt) const;
  bool is_expert(Option opt) const;
  bool is_set_by_user(Option opt) const;

  /** Mode options only: whether `mode` is one of the option's mode names. */
  bool is_valid_mode(Option opt, const std::string& mode) const;
  /** Mode options only: the mode names in the order of their enumeration. */
  std::vector<std::string> modes(Option opt) const;

  const char* description(Option opt) const;
  const char* lng(Option opt) const;
  /** Null when the option has no short name. */
  const char* shrt(Option opt) const;

  /** The current value: T is bool, uint64_t or std::string (mode name). */
  template <class T>
  const T& get(Option opt) const = delete;
  /** The default: T is bool, uint64_t or std::string (mode name). */
  template <class T>
  const T& dflt(Option opt) const = delete;
  /** Numeric options only. */
  uint64_t min(Option opt) const;
  uint64_t max(Option opt) const;

  /**
   * Typed setters store the value, unchecked, and set the set-by-user mark to
   * `user`: true for values from the user, false for values the system
   * derives.
   */
  void set(Option opt, bool value, bool user = true);
  void set(Option opt, uint64_t value, bool user = true);
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, uint64_t>) void set(
      Option opt, T value, bool user = true)
  {
    set(opt, static_cast<uint64_t>(value), user);
  }
  /**
   * Selects a mode by name. Throws Exception for the SAT solvers that are not
   * compiled in, std::out_of_range for an unknown name; both change nothing.
   */
  void set(Option opt, const std::string& mode, bool user = true);
  /** As above; throws std::logic_error for a null mode name. */
  void set(Option opt, const char* mode, bool user = true);
  /**
   * Sets the option of a registered long or short name from text. Boolean:
   * false for "0" or "false" after removing white space and lower-casing,
   * true otherwise. Numeric: std::stoll, stored as its unsigned pattern,
   * unchecked (std::invalid_argument, std::out_of_range). Mode: the text as
   * given.
   */
  void set(const std::string& name, const std::string& value, bool user = true);

  /** Applies the dependent defaults; called once on an environment's copy. */
  void finalize();

  /** The option's member; null for 47 and numbers above 54. */
  OptionBase* data(Option opt);
  const OptionBase* data(Option opt) const;

 private:
  friend class OptionBase;

  /** Keeps the first entry when `name` is already present. */
  void add_name(const char* name, Option opt);

  const OptionBool& bool_data(Option opt) const;
  const OptionNumeric& numeric_data(Option opt) const;
  const OptionMode& mode_data(Option opt) const;
  OptionBool& bool_data(Option opt);
  OptionNumeric& numeric_data(Option opt);
  OptionMode& mode_data(Option opt);

  // Declared first: the members below enter their names on construction.
  std::unordered_map<std::string, Option> d_name2option;

 public:
#define VORX_DECLARE_BOOL(id, no, member, ...) OptionBool member;
#define VORX_DECLARE_NUMERIC(id, no, member, ...) OptionNumeric member;
#define VORX_DECLARE_MODE(id, no, member, lng, shrt, E, ...) \
  OptionModeT<E> member;
  VORX_OPTION_TABLE(VORX_DECLARE_BOOL, VORX_DECLARE_NUMERIC, VORX_DECLARE_MODE)
#undef VORX_DECLARE_BOOL
#undef VORX_DECLARE_NUMERIC
#undef VORX_DECLARE_MODE
};

template <>
const bool& Options::get<bool>(Option opt) const;
template <>
const uint64_t& Options::get<uint64_t>(Option opt) const;
template <>
const std::string& Options::get<std::string>(Option opt) const;
template <>
const bool& Options::dflt<bool>(Option opt) const;
template <>
const uint64_t& Options::dflt<uint64_t>(Option opt) const;
template <>
const std::string& Options::dflt<std::string>(Option opt) const;

}  // namespace vorx::option
