// Floating-point rules: the eliminations of the derived floating-point
// operators, which run at every level.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (fp.eq a b) ==> (and (and (not (isNaN a)) (not (isNaN b)))
//                      (or (= a b) (and (isZero a) (isZero b))))
VORX_RULE(FP_EQUAL_ELIM);
// (fp s e m) ==> ((_ to_fp we wm+1) (concat s (concat e m)))
VORX_RULE(FP_FP_ELIM);
// (fp.geq a b) ==> (fp.leq b a)
VORX_RULE(FP_GEQ_ELIM);
// (fp.gt a b) ==> (fp.lt b a)
VORX_RULE(FP_GT_ELIM);
// (fp.sub rm a b) ==> (fp.add rm a (fp.neg b))
VORX_RULE(FP_SUB_ELIM);

}  // namespace vorx
