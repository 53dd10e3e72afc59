// A term manager with the sorts most tests use, and a second term manager
// whose sorts and terms every maker must refuse.
#pragma once

#include <gtest/gtest.h>

#include "error_of.h"
#include "vorlanix/term_manager.h"

namespace vorlanix::test {

class TermManagerTest : public ::testing::Test
{
 protected:
  TermManager d_tm;
  TermManager d_other;
  Sort d_bool = d_tm.mk_bool_sort();
  Sort d_bv1 = d_tm.mk_bv_sort(1);
  Sort d_bv4 = d_tm.mk_bv_sort(4);
  Sort d_bv8 = d_tm.mk_bv_sort(8);
  Sort d_fp32 = d_tm.mk_fp_sort(8, 24);
  Sort d_rm = d_tm.mk_rm_sort();
  Sort d_arr = d_tm.mk_array_sort(d_bv8, d_bv8);
  Sort d_fun = d_tm.mk_fun_sort({d_bv8, d_bool}, d_bv4);
  Term d_a = d_tm.mk_const(d_bool, "a");
  Term d_b = d_tm.mk_const(d_bool, "b");
  Term d_x = d_tm.mk_const(d_bv8, "x");
  Term d_y = d_tm.mk_const(d_bv8, "y");
  Term d_z = d_tm.mk_const(d_bv4, "z");
  Term d_f = d_tm.mk_const(d_fp32, "f");
  Term d_g = d_tm.mk_const(d_fp32, "g");
  Term d_r = d_tm.mk_const(d_rm, "r");
  Term d_m = d_tm.mk_const(d_arr, "m");
  Term d_fn = d_tm.mk_const(d_fun, "fn");
  Sort d_other_bool = d_other.mk_bool_sort();
  Sort d_other_bv8 = d_other.mk_bv_sort(8);
  Term d_other_x = d_other.mk_const(d_other_bv8, "x");
  Term d_other_a = d_other.mk_const(d_other_bool, "a");
};

}  // namespace vorlanix::test
