// The values of a sort with finitely many, counted and named in the order
// of their bit patterns.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "node/node.h"

namespace vorx {
class NodeManager;
class Type;
}  // namespace vorx

namespace vorx::node {

/** The number of values of a sort, if finite and below 2^62 (all NaN
 * patterns of a floating-point sort are one value). */
std::optional<uint64_t> num_values(const Type& type);

/** The i-th value of a Boolean, rounding-mode, bit-vector or
 * floating-point sort (NaN patterns repeat one value); null for other
 * sorts and past the last pattern. */
Node nth_value(NodeManager& nm, const Type& type, uint64_t i);

/** The values that nth_value names for a sort, in order, if there are at
 * most `max`; none if there are more. */
std::vector<Node> values_of(NodeManager& nm, const Type& type,
                            uint64_t max = UINT64_MAX);

}  // namespace vorx::node
