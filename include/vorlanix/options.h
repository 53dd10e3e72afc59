// The client's option set and the description of one option.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "vorlanix/export.h"
#include "vorlanix/option.h"

namespace vorx::option {
class Options;
}

namespace vorlanix {

/**
 * Owns one option registry. Copies are independent; there are no move
 * operations, so an rvalue is copied and no object is ever without its
 * registry. An option number without an entry (NUM_OPTIONS included) raises
 * std::out_of_range. A name, mode or value that the argument checks refuse
 * raises Exception; a setting that the option registry itself refuses (a
 * SAT solver that is not compiled in) raises option::Exception, here or
 * when a Vorlanix is built from the options. A refused setter changes
 * nothing.
 */
class VORLANIX_EXPORT Options
{
 public:
  Options();
  Options(const Options& other);
  Options& operator=(const Options& other);
  ~Options();

  /** Whether `name` is the long or short name of an option. */
  bool is_valid(const std::string& name) const;
  bool is_bool(Option opt) const;
  bool is_numeric(Option opt) const;
  bool is_mode(Option opt) const;
  /** Null when the option has no short name. */
  const char* shrt(Option opt) const;
  const char* lng(Option opt) const;
  const char* description(Option opt) const;
  /** Empty for an option without modes. */
  std::vector<std::string> modes(Option opt) const;
  /** The option of a long or short name; std::logic_error for null. */
  Option option(const char* name) const;

  /** A Boolean option reads as 1 or 0. */
  uint64_t get(Option opt) const;
  /** Valid until this object is destroyed or assigned to. */
  const std::string& get_mode(Option opt) const;

  /** A Boolean option is set to value != 0; a numeric one within bounds. */
  void set(Option opt, uint64_t value);
  void set(Option opt, const std::string& mode);
  void set(Option opt, const char* mode);
  /** Sets the option of a long or short name from text. */
  void set(const std::string& lng, const std::string& value);
  /** Applies command-line style arguments, first to last. */
  void set(const std::vector<std::string>& args);

 private:
  friend struct OptionInfo;
  friend class Vorlanix;

  void set_mode(Option opt, const std::string& mode, const char* signature);
  void set_numeric_text(Option opt, const std::string& value);
  /** Applies one argument; returns the number of arguments it consumed. */
  size_t set_arg(const std::vector<std::string>& args, size_t i);

  std::unique_ptr<vorx::option::Options> d_options;
};

/** A snapshot of one option with its current and default values. */
struct VORLANIX_EXPORT OptionInfo
{
  enum class Kind
  {
    BOOL = 0,
    NUMERIC = 1,
    MODE = 2,
  };

  struct Bool
  {
    bool cur;
    bool dflt;
  };
  struct Numeric
  {
    uint64_t cur;
    uint64_t dflt;
    uint64_t min;
    uint64_t max;
  };
  struct Mode
  {
    std::string cur;
    std::string dflt;
    std::vector<std::string> modes;
  };

  /** Throws Exception "invalid option" for a number without an option. */
  OptionInfo(const Options& options, Option option);

  /** T is Bool, Numeric or Mode and must match `kind`. */
  template <class T>
  T value() const;

  Option opt;
  Kind kind;
  const char* shrt;
  const char* lng;
  const char* description;
  std::variant<Bool, Numeric, Mode> values;
};

template <>
VORLANIX_EXPORT OptionInfo::Bool OptionInfo::value() const;
template <>
VORLANIX_EXPORT OptionInfo::Numeric OptionInfo::value() const;
template <>
VORLANIX_EXPORT OptionInfo::Mode OptionInfo::value() const;

}  // namespace vorlanix
