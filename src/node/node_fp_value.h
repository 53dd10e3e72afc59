// What node records need of floating-point values, kept apart so that nodes
// do not depend on the layout of the value class. Records own their value
// through the pointer that copy() returns.
#pragma once

#include <cstdint>

#include "node/node.h"

namespace vorx::node::fp_value {

/** A heap copy of the value for a record to own. */
FloatingPoint* copy(const FloatingPoint& value);
/** Frees a copy made by copy(). */
void destroy(FloatingPoint* value);
/** The value's own hash (the format does not take part). */
uint64_t hash(const FloatingPoint& value);
/** Structural equality of the unpacked values. */
bool equal(const FloatingPoint& a, const FloatingPoint& b);
/** The floating-point sort of the value's format. */
Type type_of(NodeManager& nm, const FloatingPoint& value);
/** The value node of positive zero of a floating-point sort. */
Node mk_zero(NodeManager& nm, const Type& type);
/** The SMT-LIB text of the value (bv_format 2: #b fields, else decimal). */
std::string str(const FloatingPoint& value, uint8_t bv_format);

}  // namespace vorx::node::fp_value
