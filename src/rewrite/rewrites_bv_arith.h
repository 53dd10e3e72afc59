// Rules rooted at bit-vector sums, products, quotients and remainders:
// neutral and absorbing constants vanish, constants merge, powers of two
// become shifts and slices, and width-1 arithmetic becomes bitwise.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvadd 0 x) ==> x
VORX_RULE(BV_ADD_SPECIAL_CONST);
// (bvadd c1 (bvadd c2 x)) ==> (bvadd (bvadd c1 c2) x)
VORX_RULE(BV_ADD_CONST);
// (bvadd a b) ==> (bvxor a b) at width 1
VORX_RULE(BV_ADD_BV1);
// (bvadd a a) ==> (bvmul a 2), 0 at width 1
VORX_RULE(BV_ADD_SAME);
// (bvadd a (bvnot a)) ==> ones
VORX_RULE(BV_ADD_NOT);
// (bvadd a (bvneg a)) ==> 0
VORX_RULE(BV_ADD_NEG);
// (bvadd x (bvneg (bvmul (bvudiv x y) y))) ==> (bvurem x y)
VORX_RULE(BV_ADD_UREM);
// (bvadd (ite c t1 e1) (ite c t2 e2)) ==> (ite c (bvadd t1 t2) (bvadd e1 e2))
VORX_RULE(BV_ADD_ITE1);
// (bvadd (ite c t e) x) ==> (ite c (bvadd t x) (bvadd e x)), t or e 0
VORX_RULE(BV_ADD_ITE2);
// (bvadd a (bvshl z a)) ==> (bvor a (bvshl z a)); in no rule list
VORX_RULE(BV_ADD_SHL);
// (bvneg (bvadd a (bvmul a b))) ==> (bvmul a (bvnot b))
VORX_RULE(BV_ADD_NEG_MUL);

// (bvmul c x) ==> 0, x, (bvneg x) or a shift for c 0, 1, ones, +-2^k
VORX_RULE(BV_MUL_SPECIAL_CONST);
// (bvmul c1 (bvmul c2 x)) ==> (bvmul (bvmul c1 c2) x)
VORX_RULE(BV_MUL_CONST);
// (bvmul a b) ==> (bvand a b) at width 1
VORX_RULE(BV_MUL_BV1);
// (bvmul c (bvadd a b)) ==> (bvadd (bvmul c a) (bvmul c b)), a or b a value
VORX_RULE(BV_MUL_CONST_ADD);
// (bvmul (ite c t e) x) ==> (ite c (bvmul t x) (bvmul e x)), t or e 0
VORX_RULE(BV_MUL_ITE);
// (bvmul (bvneg x) b) ==> (bvneg (bvmul x b)), both negated: (bvmul x y)
VORX_RULE(BV_MUL_NEG);
// (bvmul ones x) ==> (bvneg x)
VORX_RULE(BV_MUL_ONES);

// (bvudiv x c) and (bvudiv 0 y) for the special values c
VORX_RULE(BV_UDIV_SPECIAL_CONST);
// (bvudiv a b) ==> (bvnot (bvand (bvnot a) b)) at width 1
VORX_RULE(BV_UDIV_BV1);
// (bvudiv a a) ==> (ite (= a 0) ones 1)
VORX_RULE(BV_UDIV_SAME);
// (bvudiv a 2^k) ==> (concat 0[k] (extract[w-1:k] a))
VORX_RULE(BV_UDIV_POW2);
// (bvudiv (ite c t1 e1) (ite c t2 e2)) ==> (ite c (bvudiv t1 t2) ...)
VORX_RULE(BV_UDIV_ITE);

// (bvurem x c) and (bvurem 0 y) for the special values c
VORX_RULE(BV_UREM_SPECIAL_CONST);
// (bvurem a b) ==> (bvand a (bvnot b)) at width 1
VORX_RULE(BV_UREM_BV1);
// (bvurem a a) ==> 0
VORX_RULE(BV_UREM_SAME);

}  // namespace vorx
