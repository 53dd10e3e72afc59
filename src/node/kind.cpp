#include "node/kind.h"

namespace vorx::node {

// Every row is filled: a kind added to the list without a row fails to build.
static_assert(s_info.rows.back().enum_name != nullptr);
static_assert(static_cast<uint8_t>(Kind::LAMBDA) + 1 == s_info.size);

std::ostream&
operator<<(std::ostream& out, Kind kind)
{
  if (static_cast<uint64_t>(kind) >= s_info.size) return out;
  return out << s_info[kind].enum_name;
}

}  // namespace vorx::node
