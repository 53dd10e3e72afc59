/*
 * Checks which number bases set_bv_format accepts and that inserting the manipulators leaves a
 * stream's text empty.
 */
#include "vorlanix/output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "error_of.h"

namespace vorlanix::test {

TEST(Output, BvFormatAcceptsOnlyTwoTenSixteen)
{
  const std::string msg = framed(
      "vorlanix::set_bv_format::set_bv_format(uint8_t)",
      "invalid bit-vector output number format, expected '2', '10' or '16'");
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int base = 0; base < 256; ++base)
  {
    bool valid = base == 2 || base == 10 || base == 16;
    std::string got =
        error_of([base] { set_bv_format f(static_cast<uint8_t>(base)); });
    EXPECT_EQ(got, valid ? "<no exception>" : msg) << base;
  }
}

TEST(Output, ManipulatorsPrintNothing)
{
  std::stringstream ss;
  ss << set_bv_format(16) << set_letify(false) << set_bv_format(2)
     << set_letify(true);
  EXPECT_EQ(ss.str(), "");
}

}  // namespace vorlanix::test
