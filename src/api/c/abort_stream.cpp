/*
 * Collects one error text in a string stream and delivers it from the destructor, either to the
 * calling thread's abort callback or to standard error before the process exits. Callback, last
 * thrown exception and message are thread-local, so threads do not disturb each other. An
 * exception from the callback is stored before it goes on, which lets outer calls recognise it.
 */
#include "api/c/abort_stream.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

namespace vorx::capi {

AbortCallback&
abort_callback()
{
  static thread_local AbortCallback s_callback = nullptr;
  return s_callback;
}

std::exception_ptr&
callback_exception()
{
  static thread_local std::exception_ptr s_thrown;
  return s_thrown;
}

std::string&
callback_message()
{
  static thread_local std::string s_message;
  return s_message;
}

}  // namespace vorx::capi

VorlanixAbortStream::VorlanixAbortStream(std::string_view prefix)
{
  d_stream << prefix << " ";
}

VorlanixAbortStream::~VorlanixAbortStream() noexcept(false)
{
  d_stream << std::endl;
  std::string text;
  try
  {
    text = d_stream.str();
  }
  catch (const std::bad_alloc&)
  {
    return;  // out of memory: nothing left to report with
  }
  if (vorx::capi::AbortCallback fun = vorx::capi::abort_callback())
  {
    // Cleared first, so an exception kept from an earlier delivery is not taken for this one's.
    vorx::capi::callback_exception() = nullptr;
    try
    {
      fun(text.c_str());
    }
    catch (...)
    {
      vorx::capi::callback_exception() = std::current_exception();
      throw;
    }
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
