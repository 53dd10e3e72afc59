// An independent reference: evaluates a term over the core kinds with
// bit-vector arithmetic, Booleans as one-bit values.
#pragma once

#include <unordered_map>

#include "bv/bitvector.h"
#include "node/node.h"

namespace vorx::test {

using Assignment = std::unordered_map<Node, BitVector>;

/** The value of `term` under `assignment`, which must cover its constants. */
BitVector evaluate(const Node& term, const Assignment& assignment);

/** A Boolean or bit-vector value as a one-bit or n-bit value. */
BitVector to_bv(const Node& value);

}  // namespace vorx::test
