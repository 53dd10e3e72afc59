// Rules rooted at the core structural kinds: commutative normalisation,
// distinctness, arrays and quantifiers.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (op a b) ==> (op b a) for commutative op when id(a) > id(b); the operands
// of fp.add, fp.mul and fp.fma likewise after the rounding mode
VORX_RULE(NORMALIZE_COMM);
// (distinct a1 ... an) ==> false if n exceeds the number of values of the sort
VORX_RULE(DISTINCT_CARD);
// (distinct a1 ... an) ==> (and ... (not (= ai aj)) ...) over all i < j
VORX_RULE(DISTINCT_ELIM);
// (select (store a k v) i) ==> (select a i) for values k != i; v if k = i
VORX_RULE(ARRAY_PROP_SELECT);
// (exists x b) ==> (not (forall x (not b)))
VORX_RULE(EXISTS_ELIM);

}  // namespace vorx
