// The function solver through the solving context: congruence lemmas, what
// it refuses, function values, beta reduction and uninterpreted sorts.
#include <vector>

#include "../array/array_fixture.h"
#include "node/node_utils.h"
#include "solver/fun/fun_solver.h"
#include "solver/solver_engine.h"

namespace vorx::test {
namespace {

using option::Option;

// Builds terms over 4-bit vectors, asserts them in a SolvingContext and checks the result together
// with lemmas, statistics, warnings or model values. Rewriting and preprocessing are off, so an
// expected node has to match in operand order too. A test that needs other options sets them
// before it constructs its context, and values are read only after a solve that returned SAT.
// BetaReduction calls the function solver directly, without assertions or a solve.
class FunSolverTest : public ArrayFixture
{
 protected:
  FunSolverTest()
  {
    // The terms reach the solver as built.
    d_options.set(Option::REWRITE_LEVEL, uint64_t{0});
    d_options.set(Option::PREPROCESS, false);
    d_options.set(Option::LOG_LEVEL, uint64_t{2});
  }
  Node apply(const Node& f, std::initializer_list<Node> args)
  {
    std::vector<Node> children{f};
    children.insert(children.end(), args);
    return d_nm.mk_node(Kind::APPLY, children);
  }
  // The last node is the body and those before it are the variables, outermost first, so the first
  // argument of an application goes to the first variable.
  Node lambda(std::initializer_list<Node> vars_and_body)
  {
    return node::utils::mk_binder(d_nm, Kind::LAMBDA, vars_and_body);
  }

  // Members are initialised in declaration order, so the types must stay above the functions that
  // use them. The last type given to mk_fun_type is the result: d_un takes one argument, d_bin
  // two.
  Type d_bv4 = bv_type(4);
  Type d_un = d_nm.mk_fun_type({d_bv4, d_bv4});
  Type d_bin = d_nm.mk_fun_type({d_bv4, d_bv4, d_bv4});
  Node d_f = d_nm.mk_const(d_un, "f");
  Node d_h = d_nm.mk_const(d_un, "h");
  Node d_g = d_nm.mk_const(d_bin, "g");
  Node d_a = bv(4), d_b = bv(4), d_c = bv(4), d_d = bv(4), d_z = bv(4);
};

TEST_F(FunSolverTest, CongruenceLemmasAsBuilt)
{
  // Only congruence contradicts the assertions, so UNSAT needs the lemma. The application asserted
  // second stands on the left in it: f(a) followed by f(b) gives b = a implies f(b) = f(a). One
  // argument gives a bare equality, two are joined by AND.
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
    Node lemma;
  } cases[] = {
      {"unary",
       {eq(apply(d_f, {d_a}), d_z), eq(d_a, d_b), neq(apply(d_f, {d_b}), d_z)},
       mk(Kind::IMPLIES,
          {eq(d_b, d_a), eq(apply(d_f, {d_b}), apply(d_f, {d_a}))})},
      {"binary",
       {eq(apply(d_g, {d_a, d_b}), d_z), eq(d_a, d_c), eq(d_b, d_d),
        neq(apply(d_g, {d_c, d_d}), d_z)},
       mk(Kind::IMPLIES, {mk(Kind::AND, {eq(d_c, d_a), eq(d_d, d_b)}),
                          eq(apply(d_g, {d_c, d_d}), apply(d_g, {d_a, d_b}))})},
  };
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& a : c.assertions) ctx.assert_formula(a);
    EXPECT_EQ(solve(ctx), Result::UNSAT) << c.name;
    EXPECT_TRUE(sent(c.lemma)) << c.name << "\n" << c.lemma << "\n" << d_out;
  }
}

TEST_F(FunSolverTest, ApplicationsOfDifferentFunctionsAreNotCompared)
{
  SolvingContext ctx(d_nm, d_options, "main");
  // Both applications have the same argument, so a comparison across functions would yield f(a) =
  // h(a) and turn the result into UNSAT.
  ctx.assert_formula(neq(apply(d_f, {d_a}), apply(d_h, {d_a})));
  EXPECT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(stat(ctx, "solver::engine::lemmas::fun"), 0u);
  // Shows that the solver ran, so the zero above does not come from a skipped check.
  EXPECT_GE(stat(ctx, "solver::fun::num_checks"), 1u);
}

TEST_F(FunSolverTest, CheckWithoutApplicationsIsCounted)
{
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(mk(Kind::BV_ULT, {d_a, d_b}));
  EXPECT_EQ(solve(ctx), Result::SAT);
  EXPECT_EQ(stat(ctx, "solver::fun::num_checks"), 1u);
}

TEST_F(FunSolverTest, RefusedEqualities)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  Type sort = d_nm.mk_uninterpreted_type();
  Node u1 = d_nm.mk_const(sort), u2 = d_nm.mk_const(sort);
  const char* funs =
      "[vorx] warning: Equalities over functions not yet "
      "supported.\n";
  const char* sorts =
      "[vorx] warning: Equalities over uninterpreted sorts "
      "not yet supported.\n";
  // The case "both" expects the warning about functions though the sort equality is asserted
  // first. The output is compared whole, so a second warning would fail a case.
  struct Case
  {
    const char* name;
    std::vector<Node> assertions;
    const char* warning;
  } cases[] = {
      {"functions without applications", {eq(d_f, d_h)}, funs},
      {"functions", {eq(d_f, d_h), eq(apply(d_f, {d_a}), d_z)}, funs},
      {"uninterpreted sort", {eq(u1, u2)}, sorts},
      {"both", {eq(u1, u2), mk(Kind::NOT, {eq(d_f, d_h)})}, funs},
  };
  for (const Case& c : cases)
  {
    SolvingContext ctx(d_nm, d_options, "main");
    for (const Node& a : c.assertions) ctx.assert_formula(a);
    EXPECT_EQ(solve(ctx), Result::UNKNOWN) << c.name;
    EXPECT_EQ(d_out, c.warning) << c.name;
  }
}

TEST_F(FunSolverTest, FunctionValues)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  SolvingContext ctx(d_nm, d_options, "main");
  // Expected table of f, indexed by argument: 1 gives 3, 2 gives 5, and the arguments that no
  // assertion fixes give 0.
  std::vector<uint64_t> image(16, 0);
  image[1] = 3;
  image[2] = 5;
  ctx.assert_formula(eq(d_a, val(4, 1)));
  ctx.assert_formula(eq(d_b, val(4, 2)));
  ctx.assert_formula(eq(apply(d_f, {d_a}), val(4, 3)));
  ctx.assert_formula(eq(apply(d_f, {d_b}), val(4, 5)));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Node value = ctx.get_value(d_f);
  ASSERT_EQ(value.kind(), Kind::LAMBDA);
  const Node& var = value[0];
  EXPECT_TRUE(var.is_variable());
  // The body tests the variable against the recorded argument values.
  for (uint64_t v = 0; v < 16; ++v)
  {
    // Follows the ITE chain by hand: a match takes the then-branch, otherwise the walk goes on in
    // the else-branch. For v = 2 the test against 2 holds and gives 5; v = 7 fails every test and
    // ends at the default 0.
    Node cur = value[1];
    while (cur.kind() == Kind::ITE)
    {
      ASSERT_EQ(cur[0].kind(), Kind::EQUAL);
      ASSERT_EQ(cur[0][0], var);
      // Copied first: g++ 12 -O3 takes assigning a child of `cur` to `cur`
      // for a read out of bounds.
      std::vector<Node> children(cur.begin(), cur.end());
      cur = children[0][1] == val(4, v) ? children[1] : children[2];
    }
    EXPECT_EQ(cur, val(4, image[v])) << v;
    // The engine reads an unregistered application through the value.
    EXPECT_EQ(ctx.get_value(apply(d_f, {val(4, v)})), val(4, image[v])) << v;
  }
  Node never = ctx.get_value(d_h);
  ASSERT_EQ(never.kind(), Kind::LAMBDA);
  EXPECT_EQ(never[1], val(4, 0));
}

TEST_F(FunSolverTest, ApplicationOfALambdaIsAValue)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(eq(d_a, val(4, 1)));
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Node x = d_nm.mk_var(d_bv4);
  Node fun =
      lambda({x, mk(Kind::ITE, {eq(x, val(4, 1)), val(4, 3), val(4, 0)})});
  // Rewrite level 0 leaves (= #b0001 #b0001) unfolded.
  for (uint64_t v : {1, 2})
  {
    Node value = ctx.get_value(apply(fun, {val(4, v)}));
    EXPECT_TRUE(value.is_value()) << value;
    EXPECT_EQ(value, val(4, v == 1 ? 3 : 0));
  }
  // The argument is a constant here, so its model value 1 has to be found before the condition can
  // be decided.
  EXPECT_EQ(ctx.get_value(apply(fun, {d_a})), val(4, 3));
}

TEST_F(FunSolverTest, BetaReduction)
{
  SolvingContext ctx(d_nm, d_options, "main");
  fun::FunSolver& solver = ctx.engine().fun_solver();
  Node x = d_nm.mk_var(d_bv4), y = d_nm.mk_var(d_bv4);
  // Both variables must be replaced at once: with arguments y and x the result is y + x * y,
  // whereas replacing x first and then y would end in x + x * x.
  Node sub = mk(Kind::BV_ADD, {x, mk(Kind::BV_MUL, {y, x})});
  struct Case
  {
    const char* name;
    Node application;
    Node expected;
  } cases[] = {
      {"the i-th variable takes the i-th argument",
       apply(lambda({x, y, sub}), {d_a, d_b}),
       mk(Kind::BV_ADD, {d_a, mk(Kind::BV_MUL, {d_b, d_a})})},
      {"arguments are not entered", apply(lambda({x, y, sub}), {y, x}),
       mk(Kind::BV_ADD, {y, mk(Kind::BV_MUL, {x, y})})},
      {"the innermost binding wins", apply(lambda({x, x, x}), {d_a, d_b}), d_b},
      // The inner binder keeps its x; the outer y is still replaced.
      {"a binder that rebinds a variable",
       apply(lambda({x, y,
                     mk(Kind::AND,
                        {node::utils::mk_binder(d_nm, Kind::FORALL,
                                                {x, mk(Kind::BV_ULT, {x, y})}),
                         eq(x, y)})}),
             {d_a, d_b}),
       mk(Kind::AND, {node::utils::mk_binder(d_nm, Kind::FORALL,
                                             {x, mk(Kind::BV_ULT, {x, d_b})}),
                      eq(d_a, d_b)})},
  };
  // One solver serves all cases while x is bound to a, y, b and a in turn, so nothing kept from
  // one reduction may leak into the next.
  for (const Case& c : cases)
  {
    EXPECT_EQ(solver.beta_reduce(c.application), c.expected) << c.name;
  }
}

TEST_F(FunSolverTest, UninterpretedSortValues)
{
  d_options.set(Option::LOG_LEVEL, uint64_t{0});
  Type sort = d_nm.mk_uninterpreted_type();
  Node u1 = d_nm.mk_const(sort);
  Node u2 = d_nm.mk_const(sort);
  Node fu = d_nm.mk_const(d_nm.mk_fun_type({sort, d_bv4}));
  Node p = d_nm.mk_const(d_nm.mk_bool_type());
  SolvingContext ctx(d_nm, d_options, "main");
  ctx.assert_formula(eq(apply(fu, {u1}), val(4, 3)));
  ctx.assert_formula(p);
  ASSERT_EQ(ctx.solve(), Result::SAT);
  Node v1 = ctx.get_value(u1);
  // The value is named after the id of the constant, so u1 and u2 differ in the model, and u2 gets
  // a value although no assertion mentions it.
  EXPECT_EQ(v1, d_nm.mk_value(sort, "@const_" + std::to_string(u1.id())));
  EXPECT_EQ(ctx.get_value(u2),
            d_nm.mk_value(sort, "@const_" + std::to_string(u2.id())));
  EXPECT_EQ(ctx.get_value(eq(u1, u2)), d_nm.mk_value(false));
  // Unregistered: the function's value meets the argument's value.
  Node pick = mk(Kind::ITE, {p, u1, u2});
  // p is asserted, so pick evaluates to the value of u1, the point where fu is 3. Comparing the
  // argument as a term would miss it.
  EXPECT_EQ(ctx.get_value(apply(fu, {pick})), val(4, 3));
  EXPECT_EQ(ctx.get_value(eq(pick, u1)), d_nm.mk_value(true));
}

}  // namespace
}  // namespace vorx::test
