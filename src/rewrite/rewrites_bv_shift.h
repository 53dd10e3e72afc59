// Rules rooted at the bit-vector shifts: shifts of and by 0 vanish, constant
// shifts up to width 64 become slices, and self-shifts fold.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvashr 0 x) ==> 0, (bvashr x 0) ==> x
VORX_RULE(BV_ASHR_SPECIAL_CONST);
// (bvshl 0 x) ==> 0, (bvshl x 0) ==> x
VORX_RULE(BV_SHL_SPECIAL_CONST);
// (bvshl a s) ==> (concat (extract[w-1-s:0] a) 0[s]) for a value s
VORX_RULE(BV_SHL_CONST);
// (bvlshr 0 x) ==> 0, (bvlshr x 0) ==> x
VORX_RULE(BV_SHR_SPECIAL_CONST);
// (bvlshr a s) ==> (concat 0[s] (extract[w-1:s] a)) for a value s
VORX_RULE(BV_SHR_CONST);
// (bvlshr a a) ==> 0
VORX_RULE(BV_SHR_SAME);
// (bvlshr (bvnot b) b) ==> (bvlshr ones b)
VORX_RULE(BV_SHR_NOT);

}  // namespace vorx
