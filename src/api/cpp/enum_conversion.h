// Conversion between the public enumerations and their internal
// counterparts. A number without an entry raises std::out_of_range.
#pragma once

#include "fp/rounding_mode.h"
#include "node/kind.h"
#include "option/option.h"
#include "util/result.h"
#include "vorlanix/kind.h"
#include "vorlanix/option.h"
#include "vorlanix/result.h"
#include "vorlanix/rounding_mode.h"

namespace vorlanix::detail {

/** IFF has no internal kind: callers build it as EQUAL. */
vorx::node::Kind to_internal(Kind kind);
/** Whether to_internal converts the kind (false for IFF and bad numbers). */
bool has_internal(Kind kind);
Kind to_public(vorx::node::Kind kind);

vorx::RoundingMode to_internal(RoundingMode rm);
RoundingMode to_public(vorx::RoundingMode rm);

vorx::Result to_internal(Result result);
Result to_public(vorx::Result result);

/** NUM_OPTIONS converts to the registry's count, which names no option. */
vorx::option::Option to_internal(Option opt);
Option to_public(vorx::option::Option opt);

}  // namespace vorlanix::detail
