// Rules rooted at ITE: nested conditionals merge, Boolean ones become
// conjunctions and bit-vector ones move into shared operators.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (ite c a a) ==> a
VORX_RULE(ITE_SAME);
// (ite c (ite c a b) e) ==> (ite c a e)
VORX_RULE(ITE_THEN_ITE1);
// (ite c (ite c2 e e2) e) ==> (ite (and c (not c2)) e2 e)
VORX_RULE(ITE_THEN_ITE2);
// (ite c (ite c2 t2 e) e) ==> (ite (and c c2) t2 e)
VORX_RULE(ITE_THEN_ITE3);
// (ite c t (ite c a b)) ==> (ite c t b)
VORX_RULE(ITE_ELSE_ITE1);
// (ite c t (ite c2 t e2)) ==> (ite (and (not c) (not c2)) e2 t)
VORX_RULE(ITE_ELSE_ITE2);
// (ite c t (ite c2 t2 t)) ==> (ite (and (not c) c2) t2 t)
VORX_RULE(ITE_ELSE_ITE3);
// (ite c t e) ==> (and (or (not c) t) (or c e)) for Boolean t
VORX_RULE(ITE_BOOL);
// (ite c (concat x t1) (concat x e1)) ==> (concat (ite c x x) (ite c t1 e1))
VORX_RULE(ITE_BV_CONCAT);
// (ite c (op x t1) (op x e1)) ==> (op x (ite c t1 e1))
VORX_RULE(ITE_BV_OP);

}  // namespace vorx
