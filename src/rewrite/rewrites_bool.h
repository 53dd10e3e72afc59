// Rules rooted at Boolean connectives: AND and NOT simplify, and the derived
// connectives are eliminated into AND and NOT at every level.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (and c x) ==> x if c = true, false if c = false
VORX_RULE(AND_SPECIAL_CONST);
// (and c1 (and c2 x)) ==> (and (c1 & c2) x)
VORX_RULE(AND_CONST);
// (and a a) ==> a
VORX_RULE(AND_IDEM1);
// (and (and a0 a1) (and a0 b1)) ==> (and (and a0 a1) b1)
VORX_RULE(AND_IDEM2);
// (and (and a0 a1) a0) ==> (and a0 a1)
VORX_RULE(AND_IDEM3);
// (and a (not a)) ==> false
VORX_RULE(AND_CONTRA1);
// (and (and a0 a1) (and (not a0) b1)) ==> false
VORX_RULE(AND_CONTRA2);
// (and (and a0 a1) (not a0)) ==> false
VORX_RULE(AND_CONTRA3);
// (and (not (and a0 a1)) (not (and a0 (not a1)))) ==> (not a0)
VORX_RULE(AND_RESOL1);
// (and (and a0 a1) (or a0 q)) ==> (and a0 a1)
VORX_RULE(AND_SUBSUM1);
// (and x (or x q)) ==> x
VORX_RULE(AND_SUBSUM2);
// (and (and a0 a1) (not (and a0 b1))) ==> (and (and a0 a1) (not b1))
VORX_RULE(AND_NOT_AND1);
// (and x (not (and x b1))) ==> (and x (not b1))
VORX_RULE(AND_NOT_AND2);
// (and (op a b) (op b a)) ==> false for op in {bvult, bvslt}
VORX_RULE(AND_BV_LT_FALSE);
// (and (not (op a b)) (not (op b a))) ==> (= a b) for op in {bvult, bvslt}
VORX_RULE(AND_BV_LT);

// (not (not a)) ==> a
VORX_RULE(NOT_NOT);
// (not (xor a b)) ==> (= a b)
VORX_RULE(NOT_XOR);
// (not (= c x)) ==> (= (not c) x) over a sort of two values
VORX_RULE(NOT_EQUAL_BV1_BOOL);

// (=> a b) ==> (not (and a (not b)))
VORX_RULE(IMPLIES_ELIM);
// (or a b) ==> (not (and (not a) (not b)))
VORX_RULE(OR_ELIM);
// (xor a b) ==> (and (or a b) (not (and a b)))
VORX_RULE(XOR_ELIM);

}  // namespace vorx
