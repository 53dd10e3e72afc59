#include "api/c/abort_stream.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace vorx::capi {

AbortCallback&
abort_callback()
{
  static thread_local AbortCallback s_callback = nullptr;
  return s_callback;
}

}  // namespace vorx::capi

VorlanixAbortStream::VorlanixAbortStream(std::string_view prefix)
{
  d_stream << prefix << " ";
}

VorlanixAbortStream::~VorlanixAbortStream()
{
  d_stream << std::endl;
  std::string text = d_stream.str();
  if (vorx::capi::AbortCallback fun = vorx::capi::abort_callback())
  {
    fun(text.c_str());
    return;
  }
  std::cerr << text << std::endl;
  // exit() flushes the C and C++ standard streams; live objects stay.
  std::exit(EXIT_FAILURE);
}

void
vorlanix_set_abort_callback(void (*fun)(const char* msg))
{
  vorx::capi::abort_callback() = fun;
}
