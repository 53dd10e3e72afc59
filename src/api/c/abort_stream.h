// The builder and deliverer of one C error text: to the calling thread's
// abort callback, or to standard error followed by the end of the process.
#pragma once

#include <sstream>
#include <string_view>

#include "vorlanix/c/vorlanix.h"

class VorlanixAbortStream
{
 public:
  /** Writes `prefix` and one blank. */
  explicit VorlanixAbortStream(std::string_view prefix);
  VorlanixAbortStream(const VorlanixAbortStream&) = delete;
  VorlanixAbortStream& operator=(const VorlanixAbortStream&) = delete;
  /** Delivers the text; does not return without an abort callback. */
  ~VorlanixAbortStream();

  std::ostream& stream() { return d_stream; }

 private:
  std::stringstream d_stream;
};

namespace vorx::capi {

using AbortCallback = void (*)(const char*);

/** The calling thread's abort callback, null by default. */
AbortCallback& abort_callback();

}  // namespace vorx::capi
