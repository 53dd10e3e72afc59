// The termination callback that an environment polls from inside long
// running loops.
#pragma once

namespace vorx {

class Terminator
{
 public:
  virtual ~Terminator() = default;
  /** True: stop the current check as soon as possible. */
  virtual bool terminate() = 0;
};

}  // namespace vorx
