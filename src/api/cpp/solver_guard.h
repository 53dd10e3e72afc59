// The one place where the solver object turns internal failures into the
// public exception, with the internal message unchanged.
#pragma once

#include <new>

#include "printer/exception.h"
#include "util/error.h"
#include "vorlanix/exception.h"

namespace vorlanix::detail {

/** Runs `fun`; an internal error, and an allocation failure outside of a
 * check (inside one it is an unknown answer), leave as Exception. */
template <class F>
decltype(auto)
guarded(F&& fun)
{
  try
  {
    return fun();
  }
  catch (const vorx::Error& e)
  {
    throw Exception(e.msg());
  }
  catch (const std::bad_alloc&)
  {
    throw Exception("out of memory");
  }
}

/** As guarded, for calls that print: a symbol the printer refuses too. */
template <class F>
decltype(auto)
guarded_print(F&& fun)
{
  try
  {
    return fun();
  }
  catch (const vorx::Error& e)
  {
    throw Exception(e.msg());
  }
  catch (const vorx::printer::Exception& e)
  {
    throw Exception(e.what());
  }
  catch (const std::bad_alloc&)
  {
    throw Exception("out of memory");
  }
}

}  // namespace vorlanix::detail
