// The leveled logger: log lines gated by the log level, messages gated by the
// verbosity and warnings, each one line on standard output.
#pragma once

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>
#include <string_view>

namespace vorx::util {

class Logger
{
 public:
  /**
   * Writer of exactly one line on standard output: the prefix and the
   * indentation of its level on construction, a newline and a flush on
   * destruction. Terms written inside a line print at depth 1, and format
   * flags set inside a line do not outlive it.
   */
  class Line
  {
   public:
    /** `prefix` may be empty (no prefix and no blank after it). */
    Line(uint64_t level, std::string_view prefix);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    std::ostream& stream();

    template <class T>
    Line& operator<<(const T& value)
    {
      stream() << value;
      return *this;
    }
    Line& operator<<(std::ostream& (*manip)(std::ostream&));
    Line& operator<<(std::ios_base& (*manip)(std::ios_base&));

   private:
    std::ios_base::fmtflags d_flags;
  };

  Logger(uint64_t log_level, uint64_t verbosity_level, std::string prefix);

  bool is_log_enabled(uint64_t level) const { return d_log_level >= level; }
  bool is_msg_enabled(uint64_t level) const
  {
    return d_verbosity_level >= level;
  }

  /** Callers test is_log_enabled first; the level is not checked here. */
  Line log(uint64_t level) const;
  /** Callers test is_msg_enabled first; the level is not checked here. */
  Line msg(uint64_t level) const;
  /** Always written, whatever the verbosity. */
  Line warn() const;

  void set_verbosity_level(uint64_t level) { d_verbosity_level = level; }

  uint64_t log_level() const { return d_log_level; }
  uint64_t verbosity_level() const { return d_verbosity_level; }
  const std::string& prefix() const { return d_prefix; }

 private:
  uint64_t d_log_level;
  uint64_t d_verbosity_level;
  std::string d_prefix;
};

}  // namespace vorx::util
