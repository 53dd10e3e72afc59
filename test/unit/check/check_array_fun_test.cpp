// The model check over arrays and functions: the assertions are evaluated in
// the model, arrays of arrays, array results and quantifiers included.
#include <gtest/gtest.h>

#include "bv/bitvector.h"
#include "check/check_model.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using node::Kind;
using option::Option;

class CheckArrayFunTest : public ::testing::Test
{
 protected:
  CheckArrayFunTest() { d_options.set(Option::CHECK_MODEL, true); }

  Node val(uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(4, value));
  }
  Node mk(Kind kind, std::initializer_list<Node> children)
  {
    return d_nm.mk_node(kind, children);
  }

  NodeManager d_nm;
  option::Options d_options;
  Type d_bv4 = d_nm.mk_bv_type(4);
  Node d_a = d_nm.mk_const(d_nm.mk_array_type(d_bv4, d_bv4), "a");
  Node d_f = d_nm.mk_const(d_nm.mk_fun_type({d_bv4, d_bv4}), "f");
};

TEST_F(CheckArrayFunTest, ModelsOfArraysAndFunctionsPass)
{
  SolvingContext ctx(d_nm, d_options, "main");
  Node i = d_nm.mk_const(d_bv4);
  ctx.assert_formula(mk(Kind::EQUAL, {mk(Kind::SELECT, {d_a, i}), val(3)}));
  ctx.assert_formula(
      mk(Kind::EQUAL,
         {mk(Kind::APPLY, {d_f, mk(Kind::SELECT, {d_a, val(1)})}), i}));
  testing::internal::CaptureStdout();
  ASSERT_EQ(ctx.solve(), Result::SAT);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "");
  check::CheckModel check(ctx);
  EXPECT_TRUE(check.check());
  EXPECT_FALSE(check.inconclusive());
}

TEST_F(CheckArrayFunTest, StoredElementsAndApplicationsAreChecked)
{
  struct Case
  {
    const char* name;
    Node solved;
    Node added;
  } cases[] = {
      {"array", mk(Kind::EQUAL, {mk(Kind::SELECT, {d_a, val(1)}), val(3)}),
       mk(Kind::EQUAL, {mk(Kind::SELECT, {d_a, val(1)}), val(4)})},
      {"function", mk(Kind::EQUAL, {mk(Kind::APPLY, {d_f, val(1)}), val(3)}),
       mk(Kind::EQUAL, {mk(Kind::APPLY, {d_f, val(1)}), val(4)})},
  };
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(c.solved);
    ASSERT_EQ(ctx.solve(), Result::SAT) << c.name;
    // The values of the last check contradict an assertion added since.
    ctx.assert_formula(c.added);
    check::CheckModel check(ctx);
    EXPECT_FALSE(check.check()) << c.name;
    EXPECT_FALSE(check.inconclusive()) << c.name;
  }
}

TEST_F(CheckArrayFunTest, NestedArraysFunctionResultsAndQuantifiersAreChecked)
{
  Type bv4_array = d_nm.mk_array_type(d_bv4, d_bv4);
  Node n = d_nm.mk_const(d_nm.mk_array_type(d_bv4, bv4_array), "n");
  Node h = d_nm.mk_const(d_nm.mk_fun_type({d_bv4, bv4_array}), "h");
  Node y = d_nm.mk_var(d_bv4, "y");
  auto read = [&](const Node& array, uint64_t i, uint64_t j) {
    return mk(Kind::SELECT, {mk(Kind::SELECT, {array, val(i)}), val(j)});
  };
  auto at = [&](const Node& array, uint64_t i, uint64_t v) {
    return mk(Kind::EQUAL, {mk(Kind::SELECT, {array, val(i)}), val(v)});
  };
  Node h1 = mk(Kind::APPLY, {h, val(1)});
  struct Case
  {
    const char* name;
    Node solved;
    Node added;
  } cases[] = {
      {"array of arrays", mk(Kind::EQUAL, {read(n, 1, 2), val(3)}),
       mk(Kind::EQUAL, {read(n, 1, 2), val(4)})},
      {"array result", at(h1, 2, 3), at(h1, 2, 4)},
      {"quantifier", at(d_a, 1, 3),
       mk(Kind::FORALL,
          {y, mk(Kind::EQUAL, {mk(Kind::SELECT, {d_a, y}), val(3)})})},
  };
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    ctx.assert_formula(c.solved);
    ASSERT_EQ(ctx.solve(), Result::SAT) << c.name;
    {
      check::CheckModel check(ctx);
      EXPECT_TRUE(check.check()) << c.name;
      EXPECT_FALSE(check.inconclusive()) << c.name;
    }
    // Solving the assertions again could pick other values for what the
    // model leaves unpinned; evaluated in the model, the added one is false.
    ctx.assert_formula(c.added);
    check::CheckModel check(ctx);
    EXPECT_FALSE(check.check()) << c.name;
    EXPECT_FALSE(check.inconclusive()) << c.name;
  }
}

TEST_F(CheckArrayFunTest, ConstantArrayWithoutStoresIsEvaluated)
{
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(
      mk(Kind::EQUAL, {mk(Kind::SELECT, {d_a, val(1)}), val(3)}));
  // Before any check the array's value is the default constant array, which
  // contradicts the assertion; it adds no equality to solve again with, but
  // the assertion evaluated in the model is false.
  ASSERT_EQ(ctx.get_value(d_a), d_nm.mk_const_array(d_a.type(), val(0)));
  check::CheckModel check(ctx);
  EXPECT_FALSE(check.check());
  EXPECT_FALSE(check.inconclusive());
}

}  // namespace
}  // namespace vorx
