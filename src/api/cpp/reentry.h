// Calls from inside a running callback: the reason they are refused with
// (the library cannot know what the running call still needs of the object
// called) and the flag that tells them apart.
#pragma once

#include "util/scoped_flag.h"

namespace vorlanix::detail {

inline constexpr const char* s_msg_reentered =
    "not allowed from inside the terminator of this solver";

/**
 * What a callback or a read runs under, so that calls from inside it can
 * be told apart. Cleared also when the callback throws, or the object would
 * stay refused.
 */
using ScopedFlag = vorx::util::ScopedFlag;

}  // namespace vorlanix::detail
