// Rules rooted at Boolean connectives.
#pragma once

#include "rewrite/rewrite_rule.h"

namespace vorx {

// (=> a b) ==> (not (and a (not b)))
VORX_RULE(IMPLIES_ELIM);
// (or a b) ==> (not (and (not a) (not b)))
VORX_RULE(OR_ELIM);
// (xor a b) ==> (and (or a b) (not (and a b)))
VORX_RULE(XOR_ELIM);

}  // namespace vorx
