// A front end over a string output, and the message of the parse error
// that one input raises.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "vorlanix/parser.h"

namespace vorx::parser::smt2::test {

class DriverTest : public ::testing::Test
{
 protected:
  /** The parse error of the text, "<no error>" when it parses. */
  std::string error_of_text(const std::string& text)
  {
    try
    {
      d_parser.parse(text, false, false);
    }
    catch (const vorlanix::parser::Exception& e)
    {
      return e.msg();
    }
    return "<no error>";
  }

  vorlanix::TermManager d_tm;
  vorlanix::Options d_options;
  std::stringstream d_out;
  vorlanix::parser::Parser d_parser{d_tm, d_options, "smt2", &d_out};
};

struct TextCase
{
  const char* input;
  const char* expected;
};

}  // namespace vorx::parser::smt2::test
