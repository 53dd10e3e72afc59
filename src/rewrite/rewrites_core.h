// Rules rooted at the core structural kinds: commutative normalisation,
// distinctness and quantifiers.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (op a b) ==> (op b a) for commutative op when id(a) > id(b); the operands
// of fp.add, fp.mul and fp.fma likewise after the rounding mode
VORX_RULE(NORMALIZE_COMM);
// (distinct a1 ... an) ==> (and ... (not (= ai aj)) ...) over all i < j
VORX_RULE(DISTINCT_ELIM);
// (exists x b) ==> (not (forall x (not b)))
VORX_RULE(EXISTS_ELIM);

}  // namespace vorx
