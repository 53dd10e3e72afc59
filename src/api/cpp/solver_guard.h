// The one gate between internal failures and the public interface: every
// public function body that can fail inside the library runs through
// guarded, after its own argument checks. The C and Java interfaces map the
// public exceptions that leave it once more.
#pragma once

#include <new>

#include "option/exception.h"
#include "printer/exception.h"
#include "util/error.h"
#include "vorlanix/exception.h"

namespace vorlanix::detail {

/**
 * Runs `fun` and returns what it returns. An internal exception leaves as its
 * public type with the message unchanged: an option registry refusal as
 * option::Exception, a printer or any other internal error as Exception.
 * An allocation failure leaves as Exception "out of memory" (inside a check
 * it is an unknown answer instead). Public exceptions pass as they are.
 */
template <class F>
decltype(auto)
guarded(F&& fun)
{
  try
  {
    return fun();
  }
  catch (const vorx::option::Exception& e)
  {
    throw option::Exception(e.msg());
  }
  catch (const vorx::printer::Exception& e)
  {
    throw Exception(e.what());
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

}  // namespace vorlanix::detail
