// The one place where the solver object turns internal failures into the
// public exception, with the internal message unchanged.
#pragma once

#include "printer/exception.h"
#include "util/error.h"
#include "vorlanix/exception.h"

namespace vorlanix::detail {

/** Runs `fun`; an internal error leaves as Exception. */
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
}

}  // namespace vorlanix::detail
