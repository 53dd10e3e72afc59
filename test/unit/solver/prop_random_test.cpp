// Random scripts with push, pop and checks under assumptions in the local
// search modes, checked independently: every model satisfies the
// assertions under the test's evaluator, prop proves unsat only with one
// assertion that is unsat alone, and preprop agrees with bit-blasting. The
// search graph keeps its invariants from check to check.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "common/oracle.h"
#include "engine_random_formula.h"
#include "env/env.h"
#include "ls/ls_graph_check.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/bv/bv_solver.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"

namespace vorx::test {
namespace {

using option::Option;

// One configuration of the parameterized test. The same three settings always go together: preprop
// runs without normalization, prop runs both with and without it.
struct Mode
{
  // Serves as the test name suffix and as the label of the printed summary, so it must be unique
  // and hold only letters, digits and underscores.
  const char* name;
  const char* bv_solver;
  bool normalize;
};

class PropRandomTest : public ::testing::TestWithParam<Mode>
{
 protected:
  // The context is built on the caller's node manager, so a formula made once can be asserted to
  // the tested context, to the reference and to the core check alike.
  static std::unique_ptr<SolvingContext> context(NodeManager& nm,
                                                 const char* bv_solver,
                                                 bool normalize)
  {
    option::Options options;
    options.set(Option::BV_SOLVER, bv_solver);
    options.set(Option::PRODUCE_MODELS, true);
    options.set(Option::PRODUCE_UNSAT_CORES, true);
    options.set(Option::PROP_NORMALIZE, normalize);
    // Local search alone may run on without an answer where the formula is unsat. The limit turns
    // such a check into UNKNOWN, which the test accepts for prop but not for preprop.
    if (std::string(bv_solver) == "prop")
      options.set(Option::PROP_NPROPS, 2000);
    return std::make_unique<SolvingContext>(nm, options, "main");
  }
};

TEST_P(PropRandomTest, AnswersAreSound)
{
  const Mode& mode = GetParam();
  bool prop = std::string(mode.bv_solver) == "prop";
  NodeManager nm;
  engine_test::RandomFormula gen(nm, 1234);
  uint64_t sat = 0, unsat = 0, unknown = 0;
  for (int script = 0; script < 150; ++script)
  {
    SCOPED_TRACE("script " + std::to_string(script));
    gen.new_constants();
    std::vector<Node> consts = gen.consts();
    // The Boolean constants belong to the model as well: the evaluator needs a value for each
    // constant a formula may mention.
    consts.insert(consts.end(), gen.bool_consts().begin(),
                  gen.bool_consts().end());
    std::unique_ptr<SolvingContext> ctx =
        context(nm, mode.bv_solver, mode.normalize);
    std::unique_ptr<SolvingContext> ref = context(nm, "bitblast", false);
    // Mirrors the assertion stack of both contexts. Index 0 is the base level and is never
    // removed, so levels.back() is always valid.
    std::vector<std::vector<Node>> levels(1);
    // ASSERT macros leave just this lambda, not the test. That is why each call is followed by a
    // HasFatalFailure test before the next step or script.
    auto check = [&]() {
      Result r = ctx->solve();
      Result expected = ref->solve();
      std::vector<Node> active;
      for (const auto& level : levels)
        active.insert(active.end(), level.begin(), level.end());
      ASSERT_TRUE(prop || r == expected) << "preprop differs from bitblast";
      const ls::LocalSearchBV& engine =
          ctx->engine().bv_solver().prop_solver()->engine();
      // Runs before the answer is looked at, so the graph is also checked when the search gave up
      // with UNKNOWN.
      check_graph(engine);
      if (r == Result::UNKNOWN)
      {
        ++unknown;
        return;
      }
      ASSERT_EQ(r, expected);
      if (r == Result::SAT)
      {
        ++sat;
        Assignment model;
        for (const Node& c : consts) model.emplace(c, to_bv(ctx->get_value(c)));
        for (const Node& f : active)
          ASSERT_TRUE(evaluate(f, model).is_true()) << f;
        return;
      }
      ++unsat;
      std::vector<Node> core = ctx->get_unsat_core();
      // The rest is about prop alone: its core is solved again by a fresh bit-blasting context
      // that holds nothing else, so a core that leaves out a needed assertion shows up as SAT.
      if (!prop) return;
      // Substitution combines assertions: the core may hold several.
      ASSERT_GE(core.size(), 1u);
      std::unique_ptr<SolvingContext> alone = context(nm, "bitblast", false);
      for (const Node& f : core) alone->assert_formula(f);
      ASSERT_EQ(alone->solve(), Result::UNSAT) << core[0];
    };
    // Keeps the three views in step. A formula missing from one of them would make answers differ,
    // or leave it out of the model check.
    auto assert_both = [&](const Node& f) {
      ctx->assert_formula(f);
      ref->assert_formula(f);
      levels.back().push_back(f);
    };
    for (uint64_t step = 0, n = gen.pick(3, 8); step < n; ++step)
    {
      switch (gen.pick(0, 5))
      {
        case 0:
        case 1: assert_both(gen.formula(gen.pick(1, 4))); break;
        case 2:
          ctx->push();
          ref->push();
          levels.emplace_back();
          break;
        case 3:
          // At the base level there is nothing to pop. The step is used up without effect.
          if (levels.size() == 1) break;
          ctx->pop();
          ref->pop();
          levels.pop_back();
          break;
        case 4: check(); break;
        default:
          // Assumptions, as the public solver makes them: a pushed level.
          ctx->push();
          ref->push();
          levels.emplace_back();
          for (uint64_t i = 0, k = gen.pick(1, 2); i < k; ++i)
            assert_both(gen.formula(gen.pick(1, 3)));
          // Even after a failed check the pops below still run, so both contexts and the mirror
          // stay at equal depth until the failure is seen after the switch.
          check();
          ctx->pop();
          ref->pop();
          levels.pop_back();
      }
      if (HasFatalFailure()) return;
    }
    // Makes sure that a script which drew no check step is still checked once.
    check();
    if (HasFatalFailure()) return;
  }
  std::cout << mode.name << ": " << sat << " sat, " << unsat << " unsat, "
            << unknown << " unknown\n";
  // Guards against a run that passes because hardly anything was decided. For prop a single unsat
  // answer is enough, since it gives up on many.
  EXPECT_GT(sat, 50u);
  EXPECT_GT(unsat, prop ? 0u : 50u);
  EXPECT_TRUE(prop || unknown == 0u);
}

// Drives the search engine directly, without solve(), so that the graph can be inspected after
// each single move.
TEST(PropRandomGraphTest, TranslatedFormulasKeepInvariantsAfterEveryMove)
{
  NodeManager nm;
  engine_test::RandomFormula gen(nm, 99);
  uint64_t moves = 0;
  for (int script = 0; script < 40; ++script)
  {
    SCOPED_TRACE("script " + std::to_string(script));
    gen.new_constants();
    option::Options options;
    options.set(Option::BV_SOLVER, "prop");
    options.set(Option::PROP_NORMALIZE, script % 2 == 0);
    SolvingContext ctx(nm, options, "main");
    bv::BvSolver& bv = ctx.engine().bv_solver();
    backtrack::BacktrackManager& bt = *ctx.engine().backtrack_mgr();
    ls::LocalSearchBV& engine = bv.prop_solver()->engine();
    std::vector<Node> popped;
    for (int round = 0; round < 4; ++round)
    {
      bt.push();
      for (int i = 0; i < 2; ++i)
      {
        // Formulas go to the bit-vector solver without passing through assert_formula, so the test
        // has to rewrite them itself.
        Node f = ctx.env().rewriter().rewrite(gen.formula(3));
        bv.register_assertion(f, false, false);
      }
      // A popped assertion comes back.
      if (!popped.empty()) bv.register_assertion(popped.back(), false, false);
      if (script % 2 == 0) engine.normalize();
      check_graph(engine);
      // Stops at the first move that returns nonzero, or after 50. That last move is not counted.
      for (int i = 0; i < 50 && engine.move() == 0; ++i, ++moves)
      {
        check_graph(engine);
        if (testing::Test::HasFatalFailure()) return;
      }
      popped.push_back(ctx.env().rewriter().rewrite(gen.formula(2)));
      bv.register_assertion(popped.back(), false, false);
      // Rounds 1 and 3 pop, so the depth after each round is 1, 1, 2, 2. The formula registered
      // just above in round 1 is gone when round 2 registers it again, while those of rounds 0 and
      // 2 are still held when they come back.
      if (round % 2 == 1) bt.pop();
    }
  }
  EXPECT_GT(moves, 100u);
}

INSTANTIATE_TEST_SUITE_P(Modes, PropRandomTest,
                         ::testing::Values(Mode{"prop", "prop", false},
                                           Mode{"prop_normalize", "prop", true},
                                           Mode{"preprop", "preprop", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorx::test
