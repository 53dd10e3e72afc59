// Rules rooted at concatenation and extraction: constant parts merge,
// adjacent slices join, and extractions select the part of a concatenation
// they read or move into conjunctions, conditionals, sums and products.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (concat (concat a c1) c2) ==> (concat a (concat c1 c2)), and mirrored
VORX_RULE(BV_CONCAT_CONST);
// (concat (extract[u:n+1] x) (extract[n:l] x)) ==> (extract[u:l] x)
VORX_RULE(BV_CONCAT_EXTRACT);
// (concat (bvand a b) y) ==> (bvand (concat a y) (concat b y)), a or b a
// constant or a value
VORX_RULE(BV_CONCAT_AND);

// (extract[w-1:0] a) ==> a
VORX_RULE(BV_EXTRACT_FULL);
// (extract[u:l] (extract[u2:l2] x)) ==> (extract[u+l2:l+l2] x)
VORX_RULE(BV_EXTRACT_EXTRACT);
// (extract[wa+wb-1:wb] (concat a b)) ==> a
VORX_RULE(BV_EXTRACT_CONCAT_FULL_LHS);
// (extract[wb-1:0] (concat a b)) ==> b
VORX_RULE(BV_EXTRACT_CONCAT_FULL_RHS);
// (extract[u:l] (concat a b)) ==> a slice of a or of b alone
VORX_RULE(BV_EXTRACT_CONCAT_LHS_RHS);
// (extract[u:0] (concat a b)) ==> (concat (extract[u-wb:0] a) b), u >= wb
VORX_RULE(BV_EXTRACT_CONCAT);
// (extract[u:l] (bvand a b)) ==> (bvand (extract[u:l] a) (extract[u:l] b))
VORX_RULE(BV_EXTRACT_AND);
// (extract[u:l] (ite c t e)) ==> (ite c (extract[u:l] t) (extract[u:l] e))
VORX_RULE(BV_EXTRACT_ITE);
// (extract[u:0] t) ==> t over the low u+1 bits of its sum/product leaves
VORX_RULE(BV_EXTRACT_ADD_MUL);

}  // namespace vorx
