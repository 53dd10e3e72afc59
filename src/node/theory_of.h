// Which theory owns a term: the one fact that the engine's dispatch, the
// theory solvers' leaf tests, the bit-vector layer and the word blaster all
// read, derived from the kind table's theory column and flags.
#pragma once

#include "node/kind.h"
#include "node/node.h"

namespace vorx::node {

/**
 * The theory whose solver registers `term` and decides it whole, or CORE
 * when no theory solver does and the Boolean and bit-vector layers look into
 * it. An equality goes by its operands' sort: floating point and rounding
 * modes to FP, arrays to ARRAY, functions and uninterpreted sorts to FUN,
 * Booleans and bit-vectors to CORE. Any other term goes to its kind's theory
 * when the kind is flagged OWNED, else to CORE.
 */
Theory theory_of(const Node& term);

/**
 * Whether the Boolean and bit-vector layers take `term` as an input without
 * looking inside: constants, values, kinds flagged LEAF, and equalities that
 * a theory solver owns.
 */
bool is_bv_leaf(const Node& term);

}  // namespace vorx::node
