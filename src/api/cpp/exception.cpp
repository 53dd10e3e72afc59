#include "vorlanix/exception.h"

namespace vorlanix {

Exception::Exception(const std::string& msg) : d_msg(msg)
{
}

Exception::Exception(const std::stringstream& stream) : d_msg(stream.str())
{
}

Exception::~Exception() = default;

const char*
Exception::what() const noexcept
{
  return d_msg.c_str();
}

namespace option {

Exception::Exception(const std::string& msg) : vorlanix::Exception(msg)
{
}

Exception::~Exception() = default;

}  // namespace option

VorlanixExceptionStream::~VorlanixExceptionStream() noexcept(false)
{
  // A second exception during unwinding would terminate the client.
  if (std::uncaught_exceptions() == 0) throw Exception(d_stream);
}

}  // namespace vorlanix
