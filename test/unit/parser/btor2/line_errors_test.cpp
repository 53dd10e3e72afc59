// Malformed BTOR2 lines: each failure of the line parser with its exact
// located text, the refusals of the term manager reported at the line's
// last token, and properties that are no Booleans.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "btor2_fixture.h"

namespace vorx::parser::btor2::test {
namespace {

// Ten lines before every case, which therefore starts on line 11.
const char* s_prelude =
    "1 sort bitvec 8\n"
    "2 input 1 x\n"
    "3 input 1 y\n"
    "4 sort bitvec 4\n"
    "5 input 4 z\n"
    "6 sort array 4 1\n"
    "7 input 6 a\n"
    "8 sort bitvec 1\n"
    "9 input 8 b\n"
    "10 ult 8 2 3\n";

const std::string s_bv_size = "expected bit-vector sort";

struct Case
{
  std::string line;
  std::string expected;
};

std::string
at(int line, int col, const std::string& msg)
{
  return "<string>:" + std::to_string(line) + ":" + std::to_string(col) + ": "
         + msg;
}

std::string
unsupported(const std::string& op)
{
  return at(11, 4,
            "unsupported operator '" + op
                + "', model checking extensions not supported");
}

const std::string s_size1 = "expected bit-vector term of size 1, got term '";

const Case s_cases[] = {
    // Lexical errors, at the offending character.
    {"11 , 2", at(11, 4, "illegal character ','")},
    {"11 \x01", at(11, 4, "illegal (non-printable) character (code 1)")},
    {"11 not 1 x", at(11, 10, "expected decimal number")},
    {"11 const 1 2", at(11, 12, "expected binary number")},
    {"11 consth 1 g", at(11, 13, "expected hex number")},
    // The input ends inside a line.
    {"11", at(11, 3, "unexpected end of file")},
    {"11 sort", at(11, 8, "unexpected end of file")},
    {"11 add 1 2", at(11, 11, "unexpected end of file")},
    {"11 const 1", at(11, 11, "unexpected end of file")},
    {"11 add 1 2 ; c", at(11, 15, "unexpected end of file")},
    // Numbers.
    {"2147483648 zero 1", at(11, 1, "line id '2147483648' exceeds INT32_MAX")},
    {"-11 zero 1", at(11, 1, "expected non-negative integer, got '-11'")},
    {"11 zero -1", at(11, 9, "expected non-negative integer, got '-1'")},
    {"11 sort bitvec -3",
     at(11, 16, "expected non-negative integer, got '-3'")},
    {"11 sext 1 5 -1", at(11, 13, "expected non-negative integer, got '-1'")},
    {"11 slice 4 2 -1 0",
     at(11, 14, "expected non-negative integer, got '-1'")},
    {"- zero 1", at(11, 1, "invalid 64 bit integer '-'")},
    {"11 not 1 --2", at(11, 10, "invalid 64 bit integer '--2'")},
    {"9223372036854775808 zero 1",
     at(11, 1, "invalid 64 bit integer '9223372036854775808'")},
    {"11 not 1 -9223372036854775809",
     at(11, 10, "invalid 64 bit integer '-9223372036854775809'")},
    // Operators.
    {"11 foo 1", at(11, 4, "expected operator, got 'foo'")},
    {"11 5 1", at(11, 4, "expected operator, got '5'")},
    {"11 array 1", at(11, 4, "expected operator, got 'array'")},
    {"11 bitvec 1", at(11, 4, "expected operator, got 'bitvec'")},
    {"11 state 1", unsupported("state")},
    {"11 init 1 2 3", unsupported("init")},
    {"11 next 1 2 3", unsupported("next")},
    {"11 fair 10", unsupported("fair")},
    {"11 justice 1 10", unsupported("justice")},
    {"11 output 2", unsupported("output")},
    // Sorts.
    {"11 sort foo", at(11, 9, "unexpected token 'foo'")},
    {"11 sort 5", at(11, 9, "unexpected token '5'")},
    {"11 input 12", at(11, 10, "invalid sort id '12'")},
    {"11 sort array 4 12", at(11, 17, "invalid sort id '12'")},
    {"4 sort bitvec 8", at(11, 15, "invalid sort id '4', already defined")},
    {"6 sort array 4 4", at(11, 16, "invalid sort id '6', already defined")},
    // Argument ids.
    {"11 not 1 12", at(11, 10, "invalid term id '12'")},
    {"11 not 1 -12", at(11, 10, "invalid term id '12'")},
    {"11 not 1 2147483648", at(11, 10, "invalid term id '2147483648'")},
    {"11 not 1 -9223372036854775808",
     at(11, 10, "invalid term id '9223372036854775808'")},
    {"2 not 1 3", at(11, 9, "invalid term id '2', already defined")},
    {"2 input 1", at(11, 9, "invalid term id '2', already defined")},
    {"2 input 1 w", at(11, 11, "invalid term id '2', already defined")},
    {"11 read 1 -7 5",
     at(11, 11,
        "invalid negative id '-7' for term that is neither bit-vector nor "
        "boolean")},
    // Sorts of constants.
    {"11 zero 6", at(11, 9, "expected bit-vector sort")},
    {"11 one 6", at(11, 8, "expected bit-vector sort")},
    {"11 ones 6", at(11, 9, "expected bit-vector sort")},
    {"11 const 6 01", at(11, 10, "expected bit-vector sort")},
    {"11 constd 6 1", at(11, 11, "expected bit-vector sort")},
    {"11 consth 6 f", at(11, 11, "expected bit-vector sort")},
    {"11 constd 4 16",
     at(11, 13, "'16' of base 10 does not fit into bit-vector of size 4")},
    {"11 constd 4 -9",
     at(11, 13, "'-9' of base 10 does not fit into bit-vector of size 4")},
    {"11 const 4 10000",
     at(11, 12, "'10000' of base 2 does not fit into bit-vector of size 4")},
    {"11 consth 4 1f",
     at(11, 13, "'1f' of base 16 does not fit into bit-vector of size 4")},
    // Sorts of arguments.
    {"11 add 1 7 7", at(11, 10, "expected bit-vector term, got term '7'")},
    {"11 not 1 7", at(11, 10, "expected bit-vector term, got term '7'")},
    {"11 sext 1 7 4", at(11, 11, "expected bit-vector term, got term '7'")},
    {"11 read 1 7 7", at(11, 13, "expected bit-vector term, got term '7'")},
    {"11 iff 8 2 9", at(11, 10, s_size1 + "2'")},
    {"11 implies 8 9 -3", at(11, 16, s_size1 + "-3'")},
    {"11 ite 1 2 2 3", at(11, 10, s_size1 + "2'")},
    {"11 ite 1 7 7 7", at(11, 10, s_size1 + "7'")},
    {"11 constraint 2", at(11, 15, s_size1 + "2'")},
    {"11 bad 7", at(11, 8, s_size1 + "7'")},
    {"11 bad -5 p", at(11, 8, s_size1 + "-5'")},
    {"11 add 1 2 5", at(11, 12, "terms with mismatching sort")},
    {"11 udiv 1 2 -10", at(11, 13, "terms with mismatching sort")},
    {"11 eq 8 2 5", at(11, 11, "terms with mismatching sort")},
    {"11 eq 8 10 2", at(11, 12, "terms with mismatching sort")},
    {"11 neq 8 7 2", at(11, 12, "terms with mismatching sort")},
    {"11 ite 1 10 2 5", at(11, 15, "terms with mismatching sort")},
    {"11 read 1 2 5", at(11, 11, "expected array term, got term '2'")},
    {"11 write 6 2 5 2", at(11, 12, "expected array term, got term '2'")},
    {"11 sort array 1 1\n12 input 11\n13 write 6 12 5 2",
     at(13, 12, "expected array term of sort '6'")},
    {"11 write 6 7 2 2",
     at(11, 14, "index term does not match index sort of array")},
    {"11 write 6 7 5 5",
     at(11, 16, "element term does not match element sort of array")},
    {"11 sext 1 5 3",
     at(11, 13,
        "expected bit-vector term of size 8, got a bit-vector term of size 7")},
    {"11 uext 4 2 1",
     at(11, 13,
        "expected bit-vector term of size 4, got a bit-vector term of size 9")},
    // The sum in 64 unsigned bits, where a signed one would overflow.
    {"11 uext 1 5 9223372036854775807",
     at(11, 13,
        "expected bit-vector term of size 8, got a bit-vector term of size "
        "9223372036854775811")},
    {"11 slice 4 2 3 6",
     at(11, 16,
        "invalid indices for 'slice', expected first index to be >= second "
        "index")},
    {"11 slice 4 2 7 3",
     at(11, 16,
        "term with id 11 has bit-vector size 5 but expected sort '4' of size "
        "4")},
    {"11 slice 1 2 9223372036854775807 0",
     at(11, 34,
        "term with id 11 has bit-vector size 9223372036854775808 but expected "
        "sort '1' of size 8")},
    // Refusals of the public interface, at the last token of the line.
    {"11 sort bitvec 0", at(11, 16, "argument 'size' must be > 0")},
    {"11 sort array 6 1",
     at(11, 17, "array sorts not supported as index sort of array")},
    {"11 read 1 7 2",
     at(11, 13, "sort of index term does not match index sort of array")},
    {"11 slice 1 5 8 1",
     at(11, 16,
        "upper index must be less than the bit-vector size of given term")},
    {"11 sext 6 5 4", at(11, 13, s_bv_size)},
    {"11 uext 6 5 4", at(11, 13, s_bv_size)},
    {"11 slice 6 2 7 0", at(11, 16, s_bv_size)},
    {"11 constd 1 1-2", at(11, 13, "invalid decimal string")},
    {"11 constd 1 -", at(11, 13, "invalid decimal string")},
};

using Btor2LineErrors = Btor2Test;

TEST(Btor2LineErrorsTable, EachLineFailsWithItsLocatedText)
{
  for (const Case& c : s_cases)
  {
    for (bool parse_only : {false, true})
    {
      vorlanix::TermManager tm;
      vorlanix::Options options;
      std::stringstream out;
      vorlanix::parser::Parser parser(tm, options, "btor2", &out);
      std::string error = "<no error>";
      try
      {
        parser.parse(std::string(s_prelude) + c.line, parse_only, false);
      }
      catch (const vorlanix::parser::Exception& e)
      {
        error = e.msg();
      }
      EXPECT_EQ(error, c.expected) << c.line;
      // A failed input is not checked.
      EXPECT_EQ(out.str(), "") << c.line;
    }
  }
}

TEST_F(Btor2LineErrors, PreludeIsValid)
{
  EXPECT_EQ(error_of_text(s_prelude), "<no error>");
  EXPECT_EQ(d_out.str(), "sat\n");
}

TEST_F(Btor2LineErrors, ALineIdTakenByASortIsFreeForATerm)
{
  EXPECT_EQ(error_of_text("1 sort bitvec 8\n1 input 1\n2 sort bitvec 4\n"
                          "2 sort bitvec 4\n"),
            "<string>:4:15: invalid sort id '2', already defined");
}

TEST_F(Btor2LineErrors, FileNameInMessages)
{
  const std::string path = ::testing::TempDir() + "line_errors.btor2";
  {
    std::ofstream file(path);
    file << "1 sort bitvec 8\n2 foo\n";
  }
  try
  {
    d_parser.parse(path, false, true);
    ADD_FAILURE() << "no error";
  }
  catch (const vorlanix::parser::Exception& e)
  {
    EXPECT_EQ(e.msg(), path + ":2:3: expected operator, got 'foo'");
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace vorx::parser::btor2::test
