// The builder and deliverer of one C error text: to the calling thread's
// abort callback, or to standard error followed by the end of the process.
#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include "vorlanix/c/vorlanix.h"

class VorlanixAbortStream
{
 public:
  /** Writes `prefix` and one blank. */
  explicit VorlanixAbortStream(std::string_view prefix);
  VorlanixAbortStream(const VorlanixAbortStream&) = delete;
  VorlanixAbortStream& operator=(const VorlanixAbortStream&) = delete;
  /**
   * Delivers the text; does not return without an abort callback. What the
   * callback throws leaves the destructor: it is the client's exception.
   */
  ~VorlanixAbortStream() noexcept(false);

  std::ostream& stream() { return d_stream; }

 private:
  std::stringstream d_stream;
};

namespace vorx::capi {

using AbortCallback = void (*)(const char*);

/** The calling thread's abort callback, null by default. */
AbortCallback& abort_callback();

/**
 * The last exception that the calling thread's abort callback threw. The
 * gates of outer C functions (a C call made from a termination callback)
 * let exactly this one pass instead of delivering it as an error.
 */
std::exception_ptr& callback_exception();

/**
 * The message, without the prefix, of the delivery whose abort callback
 * threw callback_exception(): what a parse that this exception cuts short
 * keeps as its failure's message.
 */
std::string& callback_message();

}  // namespace vorx::capi
