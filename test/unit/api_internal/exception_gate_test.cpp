// The exception gate of the public boundary: every internal exception type
// thrown inside it leaves as its public type, with the message unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "api/cpp/solver_guard.h"
#include "option/exception.h"
#include "printer/exception.h"
#include "util/error.h"

namespace vorlanix::test {
namespace {

TEST(ExceptionGate, EveryInternalTypeLeavesAsItsPublicType)
{
  const std::string msg = "a message the gate must not touch";
  struct Case
  {
    const char* name;
    std::function<void()> raise;
    const std::type_info& expected;
  };
  const Case cases[] = {
      {"option registry", [&] { throw vorx::option::Exception(msg); },
       typeid(option::Exception)},
      {"printer", [&] { throw vorx::printer::Exception(msg); },
       typeid(Exception)},
      {"internal", [&] { throw vorx::Error(msg); }, typeid(Exception)},
      // Public exceptions raised by checks inside the gate pass as they are.
      {"public", [&] { throw Exception(msg); }, typeid(Exception)},
      {"public option", [&] { throw option::Exception(msg); },
       typeid(option::Exception)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      detail::guarded(c.raise);
      ADD_FAILURE() << "nothing thrown";
    }
    catch (const Exception& e)
    {
      EXPECT_EQ(typeid(e), c.expected);
      EXPECT_EQ(e.msg(), msg);
    }
    catch (...)
    {
      ADD_FAILURE() << "an internal exception type passed the gate";
    }
  }
}

TEST(ExceptionGate, ResultsPassThrough)
{
  EXPECT_EQ(detail::guarded([] { return std::string("value"); }), "value");
  int target = 0;
  int& ref = detail::guarded([&]() -> int& { return target; });
  EXPECT_EQ(&ref, &target);
}

}  // namespace
}  // namespace vorlanix::test
