// Questions about a sort that take more than one of its accessors.
#pragma once

#include "type/type.h"

namespace vorx::type {

/** Whether the sort is, or is built over, an uninterpreted sort. */
bool mentions_uninterpreted(const Type& type);

}  // namespace vorx::type
