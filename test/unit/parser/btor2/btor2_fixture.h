// A BTOR2 front end over a string output, and the parse error that one
// input raises.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "vorlanix/parser.h"
#include "vorlanix/solver.h"

namespace vorx::parser::btor2::test {

class Btor2Test : public ::testing::Test
{
 protected:
  /** The parse error of the text, "<no error>" when it parses. */
  std::string error_of_text(const std::string& text, bool parse_only = false)
  {
    try
    {
      d_parser.parse(text, parse_only, false);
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
  vorlanix::parser::Parser d_parser{d_tm, d_options, "btor2", &d_out};
};

}  // namespace vorx::parser::btor2::test
