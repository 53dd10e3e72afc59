// Random Boolean and bit-vector scripts with push, pop and checks under
// assumptions; every answer is checked independently of the solver.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine_random_formula.h"
#include "common/oracle.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using option::Option;
using test::Assignment;

struct Config
{
  const char* name;
  bool check_model;
  bool check_unsat_core;
};

class EngineRandomTest : public ::testing::TestWithParam<Config>
{
 protected:
  static constexpr uint64_t s_num_scripts     = 200;
  static constexpr uint64_t s_max_oracle_bits = 12;

  /** Every assignment of the constants, if there are few enough bits. */
  bool satisfiable_by_enumeration(const std::vector<Node>& consts,
                                  const std::vector<Node>& assertions)
  {
    std::vector<uint64_t> widths;
    for (const Node& c : consts)
    {
      widths.push_back(c.type().is_bool() ? 1 : c.type().bv_size());
    }
    for (uint64_t bits = 0; bits < (uint64_t{1} << d_oracle_bits); ++bits)
    {
      Assignment a;
      uint64_t rest = bits;
      for (size_t i = 0; i < consts.size(); ++i)
      {
        uint64_t mask = (uint64_t{1} << widths[i]) - 1;
        a.emplace(consts[i], BitVector::from_ui(widths[i], rest & mask));
        rest >>= widths[i];
      }
      bool all = true;
      for (const Node& f : assertions)
      {
        if (!test::evaluate(f, a).is_true())
        {
          all = false;
          break;
        }
      }
      if (all) return true;
    }
    return false;
  }

  void check_answer(SolvingContext& ctx,
                    const std::vector<Node>& active,
                    const std::vector<Node>& consts,
                    Result res)
  {
    ASSERT_NE(res, Result::UNKNOWN);
    if (res == Result::SAT)
    {
      ++d_num_sat;
      Assignment model;
      node::utils::NodeMap substitution, cache;
      for (const Node& c : consts)
      {
        Node value = ctx.get_value(c);
        model.emplace(c, test::to_bv(value));
        substitution.emplace(c, value);
      }
      // Substituted back: by the test's own evaluator, by the rewriter's
      // constant evaluation and by the engine's value computation.
      for (const Node& f : active)
      {
        ASSERT_TRUE(test::evaluate(f, model).is_true()) << f;
        Node substituted =
            node::utils::substitute(d_nm, f, substitution, cache);
        ASSERT_EQ(ctx.rewrite(substituted), d_nm.mk_value(true)) << f;
        ASSERT_TRUE(ctx.get_value(f).value<bool>()) << f;
      }
      return;
    }
    ++d_num_unsat;
    std::vector<Node> core = ctx.get_unsat_core();
    std::unordered_set<Node> given(active.begin(), active.end());
    for (const Node& f : core) ASSERT_TRUE(given.contains(f)) << f;
    option::Options options;
    SolvingContext fresh(d_nm, options, "core");
    for (const Node& f : core) fresh.assert_formula(f);
    ASSERT_EQ(fresh.solve(), Result::UNSAT);
    if (d_oracle_bits <= s_max_oracle_bits)
    {
      ++d_num_oracle;
      ASSERT_FALSE(satisfiable_by_enumeration(consts, active));
    }
  }

  NodeManager d_nm;
  uint64_t d_oracle_bits = 0;
  uint64_t d_num_sat     = 0;
  uint64_t d_num_unsat   = 0;
  uint64_t d_num_oracle  = 0;
};

TEST_P(EngineRandomTest, ScriptsWithPushPopAndAssumptions)
{
  const Config& config = GetParam();
  option::Options options;
  options.set(Option::PRODUCE_MODELS, true);
  options.set(Option::PRODUCE_UNSAT_CORES, true);
  options.set(Option::CHECK_MODEL, config.check_model);
  options.set(Option::CHECK_UNSAT_CORE, config.check_unsat_core);

  engine_test::RandomFormula gen(d_nm, 4711);
  testing::internal::CaptureStdout();
  for (uint64_t script = 0; script < s_num_scripts; ++script)
  {
    gen.new_constants();
    std::vector<Node> consts = gen.consts();
    consts.insert(consts.end(), gen.bool_consts().begin(),
                  gen.bool_consts().end());
    d_oracle_bits = 0;
    for (const Node& c : consts)
    {
      d_oracle_bits += c.type().is_bool() ? 1 : c.type().bv_size();
    }

    SolvingContext ctx(d_nm, options, "main");
    // The test's own record of the assertions per open level.
    std::vector<std::vector<Node>> levels(1);
    auto active = [&levels]() {
      std::vector<Node> res;
      for (const auto& level : levels)
      {
        res.insert(res.end(), level.begin(), level.end());
      }
      return res;
    };
    for (uint64_t step = 0, n = gen.pick(3, 8); step < n; ++step)
    {
      switch (gen.pick(0, 5))
      {
        case 0:
        case 1: {
          Node f = gen.formula(gen.pick(1, 4));
          ctx.assert_formula(f);
          levels.back().push_back(f);
          break;
        }
        case 2:
          ctx.push();
          levels.emplace_back();
          break;
        case 3:
          if (levels.size() > 1)
          {
            ctx.pop();
            levels.pop_back();
          }
          break;
        case 4: check_answer(ctx, active(), consts, ctx.solve()); break;
        default: {
          // A check under assumptions, as the public solver makes it.
          ctx.push();
          levels.emplace_back();
          for (uint64_t i = 0, k = gen.pick(1, 2); i < k; ++i)
          {
            Node f = gen.formula(gen.pick(1, 3));
            ctx.assert_formula(f);
            levels.back().push_back(f);
          }
          check_answer(ctx, active(), consts, ctx.solve());
          ctx.pop();
          levels.pop_back();
        }
      }
      if (HasFatalFailure()) break;
    }
    if (HasFatalFailure()) break;
    check_answer(ctx, active(), consts, ctx.solve());
    if (HasFatalFailure()) break;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("check failed"), std::string::npos) << out;
  EXPECT_EQ(out.find("inconclusive"), std::string::npos) << out;
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  // The scripts must exercise both answers, and the oracle must run.
  EXPECT_GT(d_num_sat, 100u);
  EXPECT_GT(d_num_unsat, 50u);
  EXPECT_GT(d_num_oracle, 30u);
}

INSTANTIATE_TEST_SUITE_P(
    Configs,
    EngineRandomTest,
    ::testing::Values(Config{"plain", false, false},
                      Config{"checks", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorx
