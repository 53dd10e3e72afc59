// Eliminations of the derived bit-vector operators that need no arithmetic
// case analysis; each runs at every level and always removes its kind.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (bvdec a) ==> (bvsub a 1)
VORX_RULE(BV_DEC_ELIM);
// (bvinc a) ==> (bvadd a 1)
VORX_RULE(BV_INC_ELIM);
// (bvneg a) ==> (bvadd (bvnot a) 1)
VORX_RULE(BV_NEG_ELIM);
// (bvsub a b) ==> (bvadd a (bvneg b))
VORX_RULE(BV_SUB_ELIM);
// (bvnand a b) ==> (bvnot (bvand a b))
VORX_RULE(BV_NAND_ELIM);
// (bvnor a b) ==> (bvnot (bvor a b))
VORX_RULE(BV_NOR_ELIM);
// (bvor a b) ==> (bvnot (bvand (bvnot a) (bvnot b)))
VORX_RULE(BV_OR_ELIM);
// (bvxnor a b) ==> (bvnot (bvxor a b))
VORX_RULE(BV_XNOR_ELIM);
// (bvxor a b) ==> (bvand (bvor a b) (bvnot (bvand a b))); in no rule list
VORX_RULE(BV_XOR_ELIM);
// (bvredand a) ==> (bvcomp a ones)
VORX_RULE(BV_REDAND_ELIM);
// (bvredor a) ==> (bvnot (bvcomp a 0))
VORX_RULE(BV_REDOR_ELIM);
// (bvredxor a) ==> (bvxor ... (bvxor a[0] a[1]) ... a[w-1])
VORX_RULE(BV_REDXOR_ELIM);
// (repeat[n] a) ==> (concat ... (concat a a) ... a), n copies
VORX_RULE(BV_REPEAT_ELIM);
// (zero_extend[n] a) ==> (concat 0_n a)
VORX_RULE(BV_ZERO_EXTEND_ELIM);
// (sign_extend[n] a) ==> (concat (ite (= a[w-1] #b1) ones_n 0_n) a)
VORX_RULE(BV_SIGN_EXTEND_ELIM);
// (bvcomp a b) ==> (ite (= a b) #b1 #b0)
VORX_RULE(BV_COMP_ELIM);
// (bvugt a b) ==> (bvult b a)
VORX_RULE(BV_UGT_ELIM);
// (bvuge a b) ==> (not (bvult a b))
VORX_RULE(BV_UGE_ELIM);
// (bvule a b) ==> (not (bvult b a))
VORX_RULE(BV_ULE_ELIM);
// (bvsgt a b) ==> (bvslt b a)
VORX_RULE(BV_SGT_ELIM);
// (bvsge a b) ==> (not (bvslt a b))
VORX_RULE(BV_SGE_ELIM);
// (bvsle a b) ==> (not (bvslt b a))
VORX_RULE(BV_SLE_ELIM);

}  // namespace vorx
