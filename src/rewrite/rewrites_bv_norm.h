// Normalisations of bit-vector terms for the rewriter that runs at the
// highest level: negations and complements move outwards, and disjoint
// disjunctions and sums become additions and concatenations.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvneg (bvmul a (bvnot b))) ==> (bvadd a (bvmul a b))
VORX_RULE(NORM_BV_ADD_MUL);
// (bvadd (concat 0 a1) (concat b0 0)) ==> (concat b0 a1), split alike
VORX_RULE(NORM_BV_ADD_CONCAT);
// (concat (bvnot a) (bvnot b)) ==> (bvnot (concat a b))
VORX_RULE(NORM_BV_CONCAT_BV_NOT);
// (bvor x (bvshl z x)) ==> (bvadd x (bvshl z x))
VORX_RULE(NORM_BV_NOT_OR_SHL);
// (bvshl (bvneg x) s) ==> (bvneg (bvshl x s))
VORX_RULE(NORM_BV_SHL_NEG);

}  // namespace vorx
