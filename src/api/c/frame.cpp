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
deliver(std::string_view msg)
{
  try
  {
    // A stream sets its bad bit instead of throwing; the destructor
    // delivers.
    VorlanixAbortStream stream("vorlanix: error: ");
    stream.stream() << msg;
  }
  catch (...)
  {
    // Only the abort callback throws here: its exception goes on as it is.
    try
    {
      callback_message().assign(msg);
    }
    catch (...)
    {
      callback_message().clear();
    }
    throw;
  }
}

void
pass_callback_exception()
{
  // Kept until the next delivery: gates further out must let it pass too.
  const std::exception_ptr& thrown = callback_exception();
  if (thrown && thrown == std::current_exception()) throw;
}

}  // namespace vorx::capi
