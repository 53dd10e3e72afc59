// How the printer opens an application of each node kind.
#pragma once

#include "node/kind.h"

namespace vorx::printer {

enum class OpeningForm
{
  LEAF,         // no opening: always printed as a leaf
  PLAIN,        // "(" and the kind's SMT-LIB name
  INDEXED,      // "((_ " name, the indices, ")"
  CONST_ARRAY,  // "((as const " sort ")"
  APPLY,        // "(" with the function following at once
  BINDER,       // the bound variable with its sort, then the let-bound body
};

OpeningForm opening_form(node::Kind kind);

}  // namespace vorx::printer
