// What node records need of floating-point values.
#include "node/node_fp_value.h"

#include "fp/floating_point.h"
#include "node/node_manager.h"

namespace vorx::node::fp_value {

FloatingPoint*
copy(const FloatingPoint& value)
{
  // Ownership passes to the record, whose dealloc() gives the pointer back to destroy().
  return new FloatingPoint(value);
}

void
destroy(FloatingPoint* value)
{
  delete value;
}

uint64_t
hash(const FloatingPoint& value)
{
  // Equal hashes across formats are harmless: the table lookup compares the sort before the value.
  return value.hash();
}

bool
equal(const FloatingPoint& a, const FloatingPoint& b)
{
  return a == b;
}

Type
type_of(NodeManager& nm, const FloatingPoint& value)
{
  return nm.mk_fp_type(value.get_exponent_size(), value.get_significand_size());
}

Node
mk_zero(NodeManager& nm, const Type& type)
{
  // Goes through mk_value(), so repeated calls yield the same shared node.
  return nm.mk_value(FloatingPoint::fpzero(type, false));
}

std::string
str(const FloatingPoint& value, uint8_t bv_format)
{
  return value.str(bv_format);
}

}  // namespace vorx::node::fp_value
