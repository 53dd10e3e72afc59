// Runs a call and returns the message of the vorlanix::Exception it raises,
// so that tables of (call, message) pairs can be compared in one loop.
#pragma once

#include <functional>
#include <string>

#include "vorlanix/exception.h"

namespace vorlanix::test {

inline std::string
error_of(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const vorlanix::Exception& e)
  {
    return e.msg();
  }
  return "<no exception>";
}

/** The frame every argument check writes. */
inline std::string
framed(const std::string& signature, const std::string& message)
{
  return "invalid call to '" + signature + "', " + message;
}

struct ErrorCase
{
  const char* name;
  std::function<void()> call;
  std::string expected;
};

}  // namespace vorlanix::test
