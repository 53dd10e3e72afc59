/*
 * Prints a rounding mode by using its number as an index into a name table, whose order must
 * therefore follow the enumerators.
 */
#include "fp/rounding_mode.h"

#include <array>

namespace vorx {

namespace {
constexpr std::array<const char*, 5> s_rm_names = {"RNA", "RNE", "RTN", "RTP",
                                                   "RTZ"};
}

std::ostream&
operator<<(std::ostream& out, RoundingMode rm)
{
  const auto value = static_cast<uint32_t>(rm);
  if (value >= s_rm_names.size()) return out;
  return out << s_rm_names[value];
}

}  // namespace vorx
