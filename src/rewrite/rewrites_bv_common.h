// Helpers shared by the bit-vector rules.
#pragma once

#include <cstdint>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node.h"

namespace vorx {
class Rewriter;
}

namespace vorx::rewrite::bv {

inline uint64_t
width(const Node& node)
{
  return node.type().bv_size();
}

inline const BitVector&
bits(const Node& value)
{
  return value.value<BitVector>();
}

/** The value `bv` as a node. */
Node value(Rewriter& rw, const BitVector& bv);
Node zero(Rewriter& rw, uint64_t width);
Node ones(Rewriter& rw, uint64_t width);

/** Whether `node` is a value that is 0. */
bool is_zero_value(const Node& node);

/**
 * (op (ite c t1 e1) (ite c t2 e2)) ==> (ite c (op t1 t2) (op e1 e2)) when the
 * branches share t1 = t2 or e1 = e2; with both operands negated the branches
 * are matched under the negations and inverted in the result.
 */
Node lift_shared_ite(Rewriter& rw, const Node& node, node::Kind op);

}  // namespace vorx::rewrite::bv

namespace vorx::rewrite::bv {

/** (op a a) ==> 0: the body of the rules on xor, shr and urem. */
Node same_zero(Rewriter& rw, const Node& node);

}  // namespace vorx::rewrite::bv
