// Rules rooted at bit-vector conjunction, negation and exclusive or. The
// conjunction rules mirror the Boolean ones with 0 for false and ones for
// true; disjunctions are also read in their eliminated form.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvand c x) ==> 0 if c = 0, x if c = ones
VORX_RULE(BV_AND_SPECIAL_CONST);
// (bvand c1 (bvand c2 x)) ==> (bvand (c1 & c2) x)
VORX_RULE(BV_AND_CONST);
// (bvand a a) ==> a
VORX_RULE(BV_AND_IDEM1);
// (bvand (bvand a0 a1) (bvand a0 b1)) ==> (bvand (bvand a0 a1) b1)
VORX_RULE(BV_AND_IDEM2);
// (bvand (bvand a0 a1) a0) ==> (bvand a0 a1)
VORX_RULE(BV_AND_IDEM3);
// (bvand a (bvnot a)) ==> 0
VORX_RULE(BV_AND_CONTRA1);
// (bvand (bvand a0 a1) (bvand (bvnot a0) b1)) ==> 0
VORX_RULE(BV_AND_CONTRA2);
// (bvand (bvand a0 a1) (bvnot a0)) ==> 0
VORX_RULE(BV_AND_CONTRA3);
// (bvand (bvand a0 a1) (bvor a0 q)) ==> (bvand a0 a1)
VORX_RULE(BV_AND_SUBSUM1);
// (bvand x (bvor x q)) ==> x
VORX_RULE(BV_AND_SUBSUM2);
// (bvand (bvnot (bvand a0 a1)) (bvnot (bvand a0 (bvnot a1)))) ==> (bvnot a0)
VORX_RULE(BV_AND_RESOL1);
// (bvand (bvand a0 a1) (bvnot (bvand a0 b1))) ==> (bvand (bvand a0 a1) (bvnot
// b1))
VORX_RULE(BV_AND_NOT_AND1);
// (bvand x (bvnot (bvand x b1))) ==> (bvand x (bvnot b1))
VORX_RULE(BV_AND_NOT_AND2);
// (bvand (concat 0 a1) (concat b0 ones)) ==> (concat 0 a1), and the like
VORX_RULE(BV_AND_CONCAT);

// (bvnot (bvnot a)) ==> a
VORX_RULE(BV_NOT_BV_NOT);
// (bvnot (bvneg x)) ==> (bvadd x ones)
VORX_RULE(BV_NOT_BV_NEG);
// (bvnot (concat a b)) ==> (concat (bvnot a) (bvnot b)), a or b a value; in
// no rule list
VORX_RULE(BV_NOT_BV_CONCAT);

// (bvxor a a) ==> 0
VORX_RULE(BV_XOR_SAME);
// (bvxor c x) ==> x if c = 0, (bvnot x) if c = ones
VORX_RULE(BV_XOR_SPECIAL_CONST);

}  // namespace vorx
