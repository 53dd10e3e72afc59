// Rules rooted at the bit-vector comparisons: comparisons with the extreme
// values are decided or become equalities, and shared parts drop out.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvslt max_signed x) ==> false, (bvslt min_signed x) ==> (not (= c x)), ...
VORX_RULE(BV_SLT_SPECIAL_CONST);
// (bvslt a a) ==> false
VORX_RULE(BV_SLT_SAME);
// (bvslt a b) ==> (= (bvand a (bvnot b)) #b1) at width 1
VORX_RULE(BV_SLT_BV1);
// (bvslt (ite c t1 e1) (ite c t2 e2)) ==> (ite c (bvslt t1 t2) ...)
VORX_RULE(BV_SLT_ITE);
// (bvslt (concat a x) (concat b x)) ==> (bvslt a b)
VORX_RULE(BV_SLT_CONCAT);
// (bvslt 0 (bvudiv c y)) ==> (and (bvule y c) (bvult 0 y)), c's msb 0
VORX_RULE(BV_SLT_BV_UDIV1);

// (bvult 0 x) ==> (not (= 0 x)), (bvult x 1) ==> (= x 0), ...
VORX_RULE(BV_ULT_SPECIAL_CONST);
// (bvult a a) ==> false
VORX_RULE(BV_ULT_SAME);
// (bvult a b) ==> (= (bvand (bvnot a) b) #b1) at width 1
VORX_RULE(BV_ULT_BV1);
// (bvult (ite c t1 e1) (ite c t2 e2)) ==> (ite c (bvult t1 t2) ...)
VORX_RULE(BV_ULT_ITE);
// (bvult (concat a x) (concat a y)) ==> (bvult x y), likewise a shared low part
VORX_RULE(BV_ULT_CONCAT);

}  // namespace vorx
