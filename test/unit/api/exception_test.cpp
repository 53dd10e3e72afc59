/*
 * Checks that exceptions carry their text unchanged, whether built from a string, a stream or a
 * streamed temporary, and that a failing check in a destructor does not displace an exception
 * already in flight.
 */
#include "vorlanix/exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "error_of.h"
#include "vorlanix/output.h"

namespace vorlanix::test {

TEST(Exception, MessageAndWhatAgree)
{
  Exception e("some message");
  EXPECT_EQ(e.msg(), "some message");
  EXPECT_STREQ(e.what(), "some message");
  Exception copy = e;
  EXPECT_EQ(copy.msg(), "some message");
}

TEST(Exception, FromStreamTakesTextAtConstruction)
{
  std::stringstream ss;
  ss << "first" << 42;
  Exception e(ss);
  ss << "later";
  EXPECT_EQ(e.msg(), "first42");
}

TEST(Exception, OptionExceptionIsCaughtAsBase)
{
  try
  {
    throw option::Exception("refused");
  }
  catch (const Exception& e)
  {
    EXPECT_EQ(e.msg(), "refused");
    return;
  }
  FAIL() << "not caught";
}

TEST(Exception, StreamThrowsItsText)
{
  EXPECT_EQ(error_of([] { VorlanixExceptionStream().ostream() << "a" << 1; }),
            "a1");
}

namespace {

struct FailsInDestructor
{
  // A destructor is noexcept by default, so an exception leaving this one would end the whole
  // process through std::terminate, not just fail the test.
  ~FailsInDestructor() { set_bv_format f(3); }
};

}  // namespace

TEST(Exception, FailedCheckDuringUnwindingRaisesNothing)
{
  try
  {
    FailsInDestructor guard;
    throw std::runtime_error("first");
  }
  catch (const std::runtime_error& e)
  {
    EXPECT_STREQ(e.what(), "first");
    return;
  }
  FAIL() << "propagating exception lost";
}

}  // namespace vorlanix::test
