// Rules rooted at EQUAL: equalities against values are solved or split into
// narrower ones, pushed through if-then-else terms and sums, and decided
// where they always hold or never can.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (= c x) ==> x, (not x), (= a b) or a conjunction of (= leaf ones), by c
VORX_RULE(EQUAL_SPECIAL_CONST);
// (= c (bvand a b)) ==> (and (= c[u:l] (bvand a[u:l] b[u:l])) ...) per run of c
VORX_RULE(EQUAL_CONST);
// (= (= c x) b) ==> (= x (ite b c (bvnot c))) for 1-bit x
VORX_RULE(EQUAL_EQUAL_CONST_BV1);
// (= a a) ==> true
VORX_RULE(EQUAL_TRUE);
// (= (ite c t1 e1) (ite c t2 e2)) ==> (ite c (= t1 t2) (= e1 e2))
VORX_RULE(EQUAL_ITE);
// (= a b) ==> false if a and b are always disequal
VORX_RULE(EQUAL_FALSE);
// (= (op a) (op b)) ==> (= a b) for op in {not, bvnot, bvneg, fp.neg}
VORX_RULE(EQUAL_INV);
// (= (bvadd k a) c) ==> (= a (c - k))
VORX_RULE(EQUAL_CONST_BV_ADD);
// (= (bvmul k a) c) ==> (= a (c * k^-1)) for odd k
VORX_RULE(EQUAL_CONST_BV_MUL);
// (= c (bvnot a)) ==> (= (bvnot c) a)
VORX_RULE(EQUAL_CONST_BV_NOT);
// (= (bvadd a0 a1) a0) ==> (= a1 0)
VORX_RULE(EQUAL_BV_ADD);
// (= (bvadd a0 a1) (bvadd a0 b1)) ==> (= a1 b1)
VORX_RULE(EQUAL_BV_ADD_ADD);
// (= (concat h l) y) ==> (and (= z[hi] y[hi]) (= z[lo] y[lo])); in no rule list
VORX_RULE(EQUAL_BV_CONCAT);
// (= (bvsub a b) y) ==> (= a (bvadd b y))
VORX_RULE(EQUAL_BV_SUB);
// (= (ite c y e) y) ==> (or c (= y e))
VORX_RULE(EQUAL_ITE_SAME);
// (= (not (ite c y e)) y) ==> (and (not c) (= y (not e)))
VORX_RULE(EQUAL_ITE_INVERTED);
// (= (ite c t e) y) ==> (and (not c) (= e y)) if t and y are always disequal
VORX_RULE(EQUAL_ITE_DIS_BV1);
// (= k1 (ite c k1 k2)) ==> c for values k1 != k2
VORX_RULE(EQUAL_ITE_LIFT_COND);
// (= 0 (bvudiv ones a)) ==> false
VORX_RULE(EQUAL_BV_UDIV1);

}  // namespace vorx
