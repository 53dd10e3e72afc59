// Reading floating-point values for the term handle.
#pragma once

#include <string>
#include <tuple>

#include "node/node.h"

namespace vorlanix::detail {

enum class FpClass
{
  POS_ZERO,
  NEG_ZERO,
  POS_INF,
  NEG_INF,
  NAN_VALUE,
};

/** Requires a floating-point value node. */
bool fp_value_is(const vorx::Node& node, FpClass cls);
/** The IEEE 754 encoding in binary. */
std::string fp_value_encoding(const vorx::Node& node);
/** Sign, biased exponent and trailing significand in `base`. */
std::tuple<std::string, std::string, std::string> fp_value_fields(
    const vorx::Node& node, uint8_t base);

}  // namespace vorlanix::detail
