// Constants of every sort that the node tests build on.
#pragma once

#include <gtest/gtest.h>

#include "node/node_manager.h"

namespace vorx::test {

// Members are initialised in the order of declaration, so the manager must come first, then the
// types, then the nodes using them. Destruction runs backwards and releases every handle before
// the manager.
class NodeTest : public ::testing::Test
{
 protected:
  NodeManager d_nm;
  Type d_bool = d_nm.mk_bool_type();
  Type d_bv1 = d_nm.mk_bv_type(1);
  Type d_bv8 = d_nm.mk_bv_type(8);
  // The significand field of d_fp: sign 1, exponent 8 and these 23 bits add up to 32.
  Type d_bv23 = d_nm.mk_bv_type(23);
  Type d_bv32 = d_nm.mk_bv_type(32);
  Type d_fp = d_nm.mk_fp_type(8, 24);
  Type d_fp16 = d_nm.mk_fp_type(5, 11);
  Type d_rm = d_nm.mk_rm_type();
  Type d_arr = d_nm.mk_array_type(d_bv8, d_bv32);
  // The last type is the result, so g takes a bit-vector and a Boolean and returns 32 bits.
  Type d_fun = d_nm.mk_fun_type({d_bv8, d_bool, d_bv32});
  Type d_sort = d_nm.mk_uninterpreted_type("U");

  Node b1 = d_nm.mk_const(d_bool, "b1");
  Node b2 = d_nm.mk_const(d_bool, "b2");
  Node s1 = d_nm.mk_const(d_bv1, "s1");
  Node x = d_nm.mk_const(d_bv8, "x");
  Node y = d_nm.mk_const(d_bv8, "y");
  Node m = d_nm.mk_const(d_bv23, "m");
  Node w = d_nm.mk_const(d_bv32, "w");
  Node f1 = d_nm.mk_const(d_fp, "f1");
  Node f2 = d_nm.mk_const(d_fp, "f2");
  Node f3 = d_nm.mk_const(d_fp, "f3");
  Node h = d_nm.mk_const(d_fp16, "h");
  Node r = d_nm.mk_const(d_rm, "r");
  Node a = d_nm.mk_const(d_arr, "a");
  Node g = d_nm.mk_const(d_fun, "g");
  Node u = d_nm.mk_const(d_sort, "u");
  Node v = d_nm.mk_var(d_bv8, "v");
  // A variable of function type, which quantifiers reject.
  Node vf = d_nm.mk_var(d_fun, "vf");
};

}  // namespace vorx::test
