// Random quantified problems on push/pop levels against their expansions:
// each answer agrees with the answer on the expansion, and each model makes
// the expansion of every held assertion true under the test oracle.
#include <gtest/gtest.h>

#include <vector>

#include "../engine_random_formula.h"
#include "common/oracle.h"
#include "option/options.h"
#include "quant_expansion.h"
#include "solver/solving_context.h"

namespace vorx::test {
namespace {

using option::Option;

// Summed over all seeds: run() takes it by reference and adds to it.
struct Counts
{
  uint64_t checks = 0;
  uint64_t unknowns = 0;
};

class QuantRandomTest : public ::testing::Test
{
 protected:
  /** One script: assertions, a check, then levels pushed, checked and
   * popped. With `arrays`, over arrays and functions too. */
  void run(uint32_t seed, bool arrays, Counts& counts)
  {
    NodeManager nm;
    engine_test::RandomFormula gen(nm, seed);
    if (arrays)
    {
      gen.new_array_constants();
    }
    else
    {
      gen.new_constants();
    }
    std::vector<Node> consts = gen.consts();
    // Goes over addresses, as a braced list of the vectors themselves would copy each of them.
    for (const auto* more :
         {&gen.bool_consts(), &gen.array_consts(), &gen.fun_consts()})
    {
      consts.insert(consts.end(), more->begin(), more->end());
    }
    option::Options options;
    // Cycles through levels 0, 1 and 2: seeds 1, 2, 3 give 1, 2, 0. The expanded context keeps the
    // default level, so a rewriting error is less likely to hit both sides alike.
    options.set(Option::REWRITE_LEVEL, uint64_t{seed % 3});
    SolvingContext ctx(nm, options, "main");
    option::Options plain;
    SolvingContext expanded(nm, plain, "expanded");
    std::vector<std::vector<Node>> levels(1);

    auto assertion = [&](uint64_t depth) {
      // A draw of 0 gives a formula from the plain generator, so quantified and plain assertions
      // mix on one level.
      Node f = gen.pick(0, 3) == 0 ? gen.formula(depth) : gen.quantified(depth);
      levels.back().push_back(f);
      ctx.assert_formula(f);
      expanded.assert_formula(expand_quantifiers(nm, f));
    };
    auto check = [&]() {
      ++counts.checks;
      Result res = ctx.solve();
      Result ref = expanded.solve();
      // The expansion is the yardstick: without a definite answer from it there is nothing to
      // compare with.
      ASSERT_NE(ref, Result::UNKNOWN) << "seed " << seed;
      if (res == Result::UNKNOWN)
      {
        ++counts.unknowns;
        return;
      }
      ASSERT_EQ(res, ref) << "seed " << seed;
      if (res != Result::SAT) return;
      Oracle::Assignment model;
      for (const Node& c : consts) model.emplace(c, ctx.get_value(c));
      for (const auto& level : levels)
      {
        for (const Node& f : level)
        {
          // Evaluates the expansion, not the quantified formula, so values for the free constants
          // suffice: no bound variable is left in it.
          Node v = Oracle(nm).value(expand_quantifiers(nm, f), model);
          ASSERT_TRUE(v.value<bool>()) << "seed " << seed << ": " << f;
        }
      }
    };
    auto push = [&]() {
      ctx.push();
      expanded.push();
      levels.emplace_back();
    };
    auto pop = [&]() {
      ctx.pop();
      expanded.pop();
      levels.pop_back();
    };

    for (uint64_t i = 0, n = gen.pick(1, 2); i < n; ++i) assertion(2);
    check();
    // A level that is not popped stays open for the next turn, so levels may nest. Each pop
    // follows a push of the same turn and never reaches the base level.
    for (uint64_t i = 0, n = gen.pick(1, 2); i < n; ++i)
    {
      push();
      assertion(2);
      check();
      if (gen.pick(0, 1) == 0)
      {
        pop();
        check();
      }
    }
  }
};

TEST_F(QuantRandomTest, BitVectorProblemsAgreeWithTheirExpansion)
{
  Counts counts;
  for (uint32_t seed = 1; seed <= 300; ++seed)
  {
    run(seed, false, counts);
    // A failed ASSERT inside run() ends only the lambda it is in, so the script plays on to its
    // end. The failure is noticed here, before the next seed.
    if (HasFatalFailure()) return;
  }
  // Narrow bound variables leave finitely many counterexamples: every
  // check settles.
  EXPECT_EQ(counts.unknowns, 0u) << counts.checks << " checks";
}

TEST_F(QuantRandomTest, ArrayAndFunctionProblemsNeverContradictTheExpansion)
{
  Counts counts;
  for (uint32_t seed = 1; seed <= 60; ++seed)
  {
    run(seed, true, counts);
    if (HasFatalFailure()) return;
  }
  // UNKNOWN is allowed over arrays and functions, so its count goes into the test report and is
  // not checked.
  RecordProperty("unknowns", std::to_string(counts.unknowns));
  RecordProperty("checks", std::to_string(counts.checks));
}

}  // namespace
}  // namespace vorx::test
