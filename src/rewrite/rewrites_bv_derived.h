// Eliminations of rotations, signed division and the overflow predicates;
// each runs at every level and always removes its kind.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (rotate_left[n] a) ==> (concat a[w-k-1:0] a[w-1:w-k]), k = n mod w
VORX_RULE(BV_ROLI_ELIM);
// (rotate_right[n] a) ==> (concat a[k-1:0] a[w-1:k]), k = n mod w
VORX_RULE(BV_RORI_ELIM);
// (bvrol a b) ==> (ite (= u 0) a (bvor (bvshl a u) (bvlshr a (bvsub W u)))),
// u = (bvurem b W)
VORX_RULE(BV_ROL_ELIM);
// (bvror a b) ==> (ite (= u 0) a (bvor (bvshl a (bvsub W u)) (bvlshr a u)))
VORX_RULE(BV_ROR_ELIM);
// (bvsdiv a b) ==> (ite (= (bvxor sa sb) #b1) (bvneg q) q),
// q = (bvudiv |a| |b|)
VORX_RULE(BV_SDIV_ELIM);
// (bvsrem a b) ==> (ite (= sa #b1) (bvneg r) r), r = (bvurem |a| |b|)
VORX_RULE(BV_SREM_ELIM);
// (bvsmod a b) ==> case split over the signs on u = (bvurem |a| |b|)
VORX_RULE(BV_SMOD_ELIM);
// (bvnego a) ==> (= a min_signed)
VORX_RULE(BV_NEGO_ELIM);
// (bvusubo a b) ==> (bvult a b)
VORX_RULE(BV_USUBO_ELIM);
// (bvsdivo a b) ==> (and (= a min_signed) (= b ones))
VORX_RULE(BV_SDIVO_ELIM);
// (bvuaddo a b) ==> (= s[w] #b1), s = (bvadd (zext[1] a) (zext[1] b))
VORX_RULE(BV_UADDO_ELIM);
// (bvsaddo a b) ==> operands of one sign, sum of the other
VORX_RULE(BV_SADDO_ELIM);
// (bvssubo a b) ==> operands of different signs, difference of b's sign
VORX_RULE(BV_SSUBO_ELIM);
// (bvumulo a b) ==> some b[j] meets a high bit of a, or the product's bit w
VORX_RULE(BV_UMULO_ELIM);
// (bvsmulo a b) ==> the same over sign-normalised operands
VORX_RULE(BV_SMULO_ELIM);

// At the widest width, where w + 1 is no width, BV_UADDO_ELIM, BV_UMULO_ELIM
// (w > 1) and BV_SMULO_ELIM (w > 1) return these instead, over terms of
// width w only; they hold at every width (smulo_narrow from width 2).
namespace rewrite {
// (bvult (bvnot a) b)
Node uaddo_narrow(Rewriter& rw, const Node& a, const Node& b);
// (and (not (= a 0)) (not (= (bvudiv (bvmul a b) a) b)))
Node umulo_narrow(Rewriter& rw, const Node& a, const Node& b);
// (and (and (not (= a 0)) (not (= b 0)))
//      (or (not (= (bvsdiv p a) b)) (not (= (bvsdiv p b) a)))), p = (bvmul a b)
Node smulo_narrow(Rewriter& rw, const Node& a, const Node& b);
}  // namespace rewrite

}  // namespace vorx
