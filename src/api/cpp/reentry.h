// Calls from inside a running callback: the reason they are refused with
// (the library cannot know what the running call still needs of the object
// called) and the flag that tells them apart.
#pragma once

namespace vorlanix::detail {

inline constexpr const char* s_msg_reentered =
    "not allowed from inside the terminator of this solver";

/**
 * Sets a flag for as long as it lives: what a callback or a read runs
 * under, so that calls from inside it can be told apart. Cleared also when
 * the callback throws, or the object would stay refused.
 */
class ScopedFlag
{
 public:
  explicit ScopedFlag(bool& flag) : d_flag(flag) { d_flag = true; }
  ~ScopedFlag() { d_flag = false; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& d_flag;
};

}  // namespace vorlanix::detail
