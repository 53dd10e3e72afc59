/*
 * Writes each log line through a short-lived Line: the constructor saves the format flags of
 * std::cout and prints prefix and indentation, the << calls append, and the destructor ends the
 * line and puts the flags back.
 */
#include "util/logger.h"

#include <iostream>
#include <utility>

#include "util/stream_settings.h"

namespace vorx::util {

namespace {
constexpr std::string_view s_msg_prefix = "[vorx]";
constexpr std::string_view s_warn_prefix = "[vorx] warning:";
}  // namespace

Logger::Line::Line(uint64_t level, std::string_view prefix)
    : d_flags(std::cout.flags())
{
  std::ostream& out = stream();
  out << set_depth(1);
  if (!prefix.empty())
  {
    out << prefix << ' ';
  }
  // Indent by 2 * level - 2; level 0 still gets a single blank.
  if (level == 0)
  {
    out << ' ';
  }
  else if (level > 1)
  {
    // Level 3 gives 4 blanks and level 1 none. Level 0 must not get here: the unsigned 2 * level -
    // 2 would wrap round.
    out << std::string(2 * level - 2, ' ');
  }
}

Logger::Line::~Line()
{
  std::ostream& out = stream();
  out << '\n';
  out.flush();
  out << set_depth(0);
  out.flags(d_flags);
}

std::ostream&
Logger::Line::stream()
{
  return std::cout;
}

// std::endl is a template, so the generic operator<< cannot deduce a type from it; this fixed
// pointer type can.
Logger::Line&
Logger::Line::operator<<(std::ostream& (*manip)(std::ostream&))
{
  manip(stream());
  return *this;
}

Logger::Line&
Logger::Line::operator<<(std::ios_base& (*manip)(std::ios_base&))
{
  manip(stream());
  return *this;
}

Logger::Logger(uint64_t log_level, uint64_t verbosity_level, std::string prefix)
    : d_log_level(log_level),
      d_verbosity_level(verbosity_level),
      d_prefix(std::move(prefix))
{
}

Logger::Line
Logger::log(uint64_t level) const
{
  // Line cannot be copied; it is built directly in the caller, so its destructor runs once and
  // ends one line.
  return Line(level, d_prefix);
}

Logger::Line
Logger::msg(uint64_t level) const
{
  return Line(level, s_msg_prefix);
}

Logger::Line
Logger::warn() const
{
  return Line(1, s_warn_prefix);
}

}  // namespace vorx::util
