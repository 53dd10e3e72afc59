// Floating-point rules: tests and remainders that cannot see the sign drop
// absolute value and negation, operators of a term with itself fold, and the
// derived floating-point operators are eliminated at every level.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (fp.abs (fp.abs a)) ==> (fp.abs a), also over (fp.neg a)
VORX_RULE(FP_ABS_ABS_NEG);
// (fp.isInfinite (fp.abs a)) ==> (fp.isInfinite a), also over (fp.neg a)
VORX_RULE(FP_IS_INF_ABS_NEG);
// (fp.isNaN (fp.abs a)) ==> (fp.isNaN a), also over (fp.neg a)
VORX_RULE(FP_IS_NAN_ABS_NEG);
// (fp.isNormal (fp.abs a)) ==> (fp.isNormal a), also over (fp.neg a)
VORX_RULE(FP_IS_NORM_ABS_NEG);
// (fp.isSubnormal (fp.abs a)) ==> (fp.isSubnormal a), also over (fp.neg a)
VORX_RULE(FP_IS_SUBNORM_ABS_NEG);
// (fp.isZero (fp.abs a)) ==> (fp.isZero a), also over (fp.neg a)
VORX_RULE(FP_IS_ZERO_ABS_NEG);
// (fp.leq a a) ==> (not (fp.isNaN a))
VORX_RULE(FP_LEQ_EQ);
// (fp.lt a a) ==> false
VORX_RULE(FP_LT_EQ);
// (fp.min a a) ==> a
VORX_RULE(FP_MIN_EQ);
// (fp.max a a) ==> a
VORX_RULE(FP_MAX_EQ);
// (fp.neg (fp.neg a)) ==> a
VORX_RULE(FP_NEG_NEG);
// (fp.rem (fp.rem a b) b) ==> (fp.rem a b)
VORX_RULE(FP_REM_SAME_DIV);
// (fp.rem a (fp.abs b)) ==> (fp.rem a b), also over (fp.neg b)
VORX_RULE(FP_REM_ABS_NEG);
// (fp.rem (fp.neg a) b) ==> (fp.neg (fp.rem a b))
VORX_RULE(FP_REM_NEG);
// ((_ to_fp e s) rm b) ==> (ite (= b #b1) (fp.neg u) u) for 1-bit b, with
// u = ((_ to_fp_unsigned e s) rm b)
VORX_RULE(FP_TO_FP_FROM_SBV_BV1_ELIM);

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
