// The conjunction rules that AND and BV_AND share: the Boolean rules read
// false and true where the bit-vector rules read 0 and ones. Each matcher
// takes the child index of the pattern's first operand.
#pragma once

#include <cstddef>

#include "node/node.h"

namespace vorx {
class Rewriter;
}

namespace vorx::rewrite::conj {

/** (and c x): c false gives false, c true gives x. */
Node special_const(Rewriter& rw, const Node& node);
/** (and c1 (and c2 x)) ==> (and (c1 & c2) x) */
Node match_const(Rewriter& rw, const Node& node, size_t i);
Node idem1(Rewriter& rw, const Node& node);
Node match_idem2(Rewriter& rw, const Node& node, size_t i);
Node match_idem3(Rewriter& rw, const Node& node, size_t i);
Node match_contra1(Rewriter& rw, const Node& node, size_t i);
Node contra2(Rewriter& rw, const Node& node);
Node match_contra3(Rewriter& rw, const Node& node, size_t i);
Node match_resol1(Rewriter& rw, const Node& node, size_t i);
Node match_subsum1(Rewriter& rw, const Node& node, size_t i);
Node match_subsum2(Rewriter& rw, const Node& node, size_t i);
Node match_not_and1(Rewriter& rw, const Node& node, size_t i);
Node match_not_and2(Rewriter& rw, const Node& node, size_t i);

}  // namespace vorx::rewrite::conj
