// A flag set for as long as a scope lives, and cleared also when the scope
// is left by an exception.
#pragma once

namespace vorx::util {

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

}  // namespace vorx::util
