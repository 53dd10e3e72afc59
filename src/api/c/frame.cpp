#include "api/c/frame.h"

#include <string>

#include "api/c/abort_stream.h"

namespace vorx::capi {

void
fail(Signature sig, std::string_view msg)
{
  {
    vorlanix::VorlanixExceptionStream stream;
    stream.ostream() << "invalid call to '" << sig << "', " << msg;
  }
  std::terminate();  // not reached: the stream throws when it goes
}

void
fail_at(Signature sig, std::string_view msg, uint64_t i)
{
  fail(sig, std::string(msg) + std::to_string(i));
}

void
check_positive(uint64_t count, std::string_view name, Signature sig)
{
  if (count == 0)
  {
    fail(sig, "argument '" + std::string(name) + "' must be > 0");
  }
}

void
deliver(std::string_view msg) noexcept
{
  try
  {
    VorlanixAbortStream stream("vorlanix: error: ");
    stream.stream() << msg;
  }
  catch (...)
  {
    // Out of memory while building the text: nothing left to report with.
  }
}

}  // namespace vorx::capi
