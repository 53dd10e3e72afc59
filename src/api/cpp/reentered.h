// The reason given for a call refused because it comes from inside the
// terminator of a running check: the library cannot know what that check
// still needs of the object called.
#pragma once

namespace vorlanix::detail {

inline constexpr const char* s_msg_reentered =
    "not allowed from inside the terminator of this solver";

}  // namespace vorlanix::detail
