// Values of arrays and functions through the public interface: terms over
// values, printed as get-value and get-model print them.
#include "solver_fixture.h"

namespace vorlanix::test {
namespace {

// Members are initialised in declaration order, so the two bit-vector sorts must stay above the
// array and function terms built from them. The base fixture supplies the manager, the solver and
// mk.
class ArrayFunValueTest : public SolverTest
{
 protected:
  Term bv4(uint64_t value) { return d_tm.mk_bv_value_uint64(d_bv4s, value); }

  Sort d_bv2s = d_tm.mk_bv_sort(2);
  Sort d_bv4s = d_tm.mk_bv_sort(4);
  Sort d_array = d_tm.mk_array_sort(d_bv2s, d_bv4s);
  Term d_arr = d_tm.mk_const(d_array, "arr");
  Term d_fresh = d_tm.mk_const(d_array, "fresh");
  Term d_f = d_tm.mk_const(d_tm.mk_fun_sort({d_bv4s}, d_bv4s), "f");
  Term d_g = d_tm.mk_const(d_tm.mk_fun_sort({d_bv4s}, d_bv4s), "g");
};

TEST_F(ArrayFunValueTest, ArrayValuesAreStoreChainsOverValues)
{
  d_solver.assert_formula(mk(
      Kind::EQUAL,
      {mk(Kind::SELECT, {d_arr, d_tm.mk_bv_value_uint64(d_bv2s, 1)}), bv4(3)}));
  // ASSERT stops the test here on failure, since the value queries below need a satisfiable check
  // first.
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  Term value = d_solver.get_value(d_arr);
  ASSERT_EQ(value.kind(), Kind::STORE);
  EXPECT_EQ(value.sort(), d_array);
  EXPECT_EQ(value[0].kind(), Kind::CONST_ARRAY);
  EXPECT_TRUE(value[0][0].is_value() && value[1].is_value()
              && value[2].is_value());
  // The single constraint fixes index #b01 to #b0011; the other indices fall to the default
  // #b0000.
  EXPECT_EQ(value.str(),
            "(store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0000) "
            "#b01 #b0011)");
  // No assertion mentions this array, so its value is the bare default without a store.
  Term untouched = d_solver.get_value(d_fresh);
  ASSERT_EQ(untouched.kind(), Kind::CONST_ARRAY);
  EXPECT_EQ(untouched.str(),
            "((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0000)");
}

TEST_F(ArrayFunValueTest, FunctionValuesAreLambdas)
{
  d_solver.assert_formula(
      mk(Kind::EQUAL, {mk(Kind::APPLY, {d_f, bv4(1)}), bv4(3)}));
  ASSERT_EQ(d_solver.check_sat(), Result::SAT);
  Term value = d_solver.get_value(d_f);
  ASSERT_EQ(value.kind(), Kind::LAMBDA);
  // The printed name of the bound variable is not fixed, so the expected text is built from it.
  Term var = value[0];
  EXPECT_TRUE(var.is_variable());
  EXPECT_EQ(value.str(), "(lambda ((" + var.str() + " (_ BitVec 4))) (ite (= "
                             + var.str() + " #b0001) #b0011 #b0000))");
  // The value applied gives the model's values.
  for (uint64_t v : {0, 1, 2})
  {
    // For v = 1 the ite condition holds and gives 3; for 0 and 2 it gives 0.
    Term at = d_solver.get_value(mk(Kind::APPLY, {value, bv4(v)}));
    EXPECT_EQ(at, bv4(v == 1 ? 3 : 0)) << v;
  }
  Term never = d_solver.get_value(d_g);
  ASSERT_EQ(never.kind(), Kind::LAMBDA);
  // Child 1 is the lambda's body.
  EXPECT_EQ(never[1], bv4(0));
}

}  // namespace
}  // namespace vorlanix::test
