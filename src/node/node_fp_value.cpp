// Floating-point values are not built into this library yet: the first
// operation that would make one refuses, so no record ever holds one and the
// remaining operations cannot be reached.
#include "node/node_fp_value.h"

#include "util/error.h"

namespace vorx::node::fp_value {

namespace {
[[noreturn]] void
unavailable()
{
  throw Error("floating-point values are not available");
}
}  // namespace

FloatingPoint*
copy(const FloatingPoint&)
{
  unavailable();
}

void
destroy(FloatingPoint*)
{
  unavailable();
}

uint64_t
hash(const FloatingPoint&)
{
  unavailable();
}

bool
equal(const FloatingPoint&, const FloatingPoint&)
{
  unavailable();
}

Type
type_of(NodeManager&, const FloatingPoint&)
{
  unavailable();
}

Node
mk_zero(NodeManager&, const Type&)
{
  unavailable();
}

std::string
str(const FloatingPoint&, uint8_t)
{
  unavailable();
}

}  // namespace vorx::node::fp_value
