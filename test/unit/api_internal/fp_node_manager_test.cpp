/*
 * Checks that the static node manager pointer is null before and after each floating-point maker,
 * whether the call returns or throws.
 */
#include <gtest/gtest.h>

#include "fp/symfpu_nm.h"
#include "vorlanix/exception.h"
#include "vorlanix/term_manager.h"

namespace vorlanix::test {

// The floating-point makers install their node manager only for the call.
TEST(FpNodeManager, RestoredAfterMakersAndRefusals)
{
  TermManager tm;
  Sort fp = tm.mk_fp_sort(5, 11);
  Term rm = tm.mk_const(tm.mk_rm_sort());
  ASSERT_EQ(vorx::fp::SymFpuNM::s_nm, nullptr);
  Term v = tm.mk_fp_value(fp, rm, "1.5");
  // The rounding mode is a constant symbol, so the value comes back as an ITE term.
  EXPECT_EQ(v.kind(), Kind::ITE);
  EXPECT_EQ(vorx::fp::SymFpuNM::s_nm, nullptr);
  (void)tm.mk_fp_nan(fp);
  EXPECT_EQ(vorx::fp::SymFpuNM::s_nm, nullptr);
  EXPECT_THROW(tm.mk_fp_value(fp, rm, "1", "0"), Exception);
  EXPECT_EQ(vorx::fp::SymFpuNM::s_nm, nullptr);
}

}  // namespace vorlanix::test
