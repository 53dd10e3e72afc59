// Random Boolean and bit-vector scripts with push, pop and checks under
// assumptions; every answer is checked independently of the solver.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/oracle.h"
#include "common/random_check.h"
#include "engine_random_formula.h"
#include "env/terminator.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "pass_shaped_formula.h"
#include "solver/solving_context.h"

namespace vorx {
namespace {

using option::Option;
using test::Assignment;

// One setting of the solver's self-checks, run as a test of its own. The name becomes part of the
// test name, so it must be unique in its suite and use only letters, digits and underscores.
struct Config
{
  const char* name;
  bool check_model;
  bool check_unsat_core;
};

/** Models and cores on, the self-checks as `config` says. */
option::Options
checked_options(const Config& config)
{
  option::Options options;
  // Both are on in every configuration, because the check_answer methods read values after SAT and
  // the core after UNSAT even when the solver does not check itself.
  options.set(Option::PRODUCE_MODELS, true);
  options.set(Option::PRODUCE_UNSAT_CORES, true);
  options.set(Option::CHECK_MODEL, config.check_model);
  options.set(Option::CHECK_UNSAT_CORE, config.check_unsat_core);
  return options;
}

/** Does nothing before a check. */
struct NoStop
{
  void operator()(const std::vector<Node>&, const std::vector<Node>&) const {}
};

/**
 * One random script on the context: assertions, pushes, pops, checks and
 * checks under assumptions (on a pushed level, as the public solver makes
 * them), then a last check. `check` gets the assertions in force, those
 * assumed and the answer; `before_check` is called with the same before
 * every check. Ends at the first fatal failure.
 */
template <class Generator, class Check, class Before = NoStop>
void
run_script(Generator& gen, SolvingContext& ctx, uint64_t assert_depth,
           uint64_t assume_depth, const Check& check,
           const Before& before_check = Before())
{
  // The test's own record of the assertions per open level.
  std::vector<std::vector<Node>> levels(1);
  // Returns a fresh list, outermost level first, so callers may keep it while `levels` changes.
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
    // Six equally likely draws, two of which assert. An assertion is thus twice as likely as any
    // other single action.
    switch (gen.pick(0, 5))
    {
      case 0:
      case 1: {
        Node f = gen.formula(gen.pick(1, assert_depth));
        ctx.assert_formula(f);
        levels.back().push_back(f);
        break;
      }
      case 2:
        ctx.push();
        levels.emplace_back();
        break;
      case 3:
        // The base level is never popped. This keeps pushes and pops in step with the context, and
        // levels.back() always has a level to refer to.
        if (levels.size() > 1)
        {
          ctx.pop();
          levels.pop_back();
        }
        break;
      case 4:
        before_check(active(), {});
        check(active(), {}, ctx.solve());
        break;
      default: {
        // The assumptions get a level of their own, so levels.back() is exactly the assumed
        // formulas while active() holds them together with everything asserted before.
        ctx.push();
        levels.emplace_back();
        for (uint64_t i = 0, k = gen.pick(1, 2); i < k; ++i)
        {
          Node f = gen.formula(gen.pick(1, assume_depth));
          ctx.assert_formula(f);
          levels.back().push_back(f);
        }
        before_check(active(), levels.back());
        check(active(), levels.back(), ctx.solve());
        // The level may go only now: `check` reads values and cores from the context, and these
        // belong to the state that was just solved.
        ctx.pop();
        levels.pop_back();
      }
    }
    // A failed ASSERT in a callback returns from that callback alone, so the failure has to be
    // looked up here to end the script.
    if (::testing::Test::HasFatalFailure()) return;
  }
  // Gives every script at least one check, even when the random steps made none, and covers the
  // state left by the last pops.
  before_check(active(), {});
  check(active(), {}, ctx.solve());
}

// Checks each answer by means that do not rely on the solve that gave it: a model is evaluated on
// the active assertions, a core is solved again alone, and small problems are enumerated. The
// counters grow over all scripts of one configuration, since each parameterized test has its own
// fixture object, and the test body compares them with minimum counts at the end.
class EngineRandomTest : public ::testing::TestWithParam<Config>
{
 protected:
  static constexpr uint64_t s_num_scripts = 200;
  // Enumeration doubles with each bit; 12 bits already mean 4096 assignments.
  static constexpr uint64_t s_max_oracle_bits = 12;

  void check_answer(SolvingContext& ctx, const std::vector<Node>& active,
                    const std::vector<Node>& consts, Result res)
  {
    // Nothing in this test stops the solver early, so an unknown answer counts as a failure.
    ASSERT_NE(res, Result::UNKNOWN);
    if (res == Result::SAT)
    {
      ++d_num_sat;
      Assignment model;
      // The values are kept in two forms, as bit-vectors for the evaluator and as nodes for
      // substitution. One cache can serve all formulas because the substitution is complete before
      // the first of them is processed.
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
    // A core may name only formulas that were in force. It must also be unsatisfiable by itself,
    // which an empty core would not be, since no assertions at all are satisfiable.
    std::unordered_set<Node> given(active.begin(), active.end());
    for (const Node& f : core) ASSERT_TRUE(given.contains(f)) << f;
    ASSERT_EQ(test::solve_alone(d_nm, core), Result::UNSAT);
    // Enumerates over all active assertions, not just the core, and so tests the answer without
    // any solver. A SAT answer needs no such step, its model being the witness.
    if (d_oracle_bits <= s_max_oracle_bits)
    {
      ++d_num_oracle;
      ASSERT_FALSE(test::satisfiable_by_enumeration(d_nm, consts, active));
    }
  }

  NodeManager d_nm;
  // Set by the test body for each script before the first check and read by check_answer.
  uint64_t d_oracle_bits = 0;
  uint64_t d_num_sat = 0;
  uint64_t d_num_unsat = 0;
  uint64_t d_num_oracle = 0;
};

TEST_P(EngineRandomTest, ScriptsWithPushPopAndAssumptions)
{
  option::Options options = checked_options(GetParam());

  // Checking draws nothing from this generator, so with the fixed seed both configurations run the
  // same scripts.
  engine_test::RandomFormula gen(d_nm, 4711);
  testing::internal::CaptureStdout();
  for (uint64_t script = 0; script < s_num_scripts; ++script)
  {
    gen.new_constants();
    std::vector<Node> consts = gen.consts();
    consts.insert(consts.end(), gen.bool_consts().begin(),
                  gen.bool_consts().end());
    d_oracle_bits = test::assignment_bits(consts);

    SolvingContext ctx(d_nm, options, "main");
    run_script(gen, ctx, 4, 3,
               [&](const std::vector<Node>& active, const std::vector<Node>&,
                   Result res) { check_answer(ctx, active, consts, res); });
    // Leaves the loop but not the test, because the captured output still has to be collected
    // below.
    if (HasFatalFailure()) break;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("check failed"), std::string::npos) << out;
  EXPECT_EQ(out.find("inconclusive"), std::string::npos) << out;
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  // The scripts must exercise both answers, and the oracle must run.
  EXPECT_GT(d_num_sat, 100u);
  // The minimum counts hold for the scripts this seed yields. A change to the seed, the depths or
  // the order of draws in the generator changes the scripts and with them these counts.
  EXPECT_GT(d_num_unsat, 50u);
  EXPECT_GT(d_num_oracle, 30u);
}

INSTANTIATE_TEST_SUITE_P(Configs, EngineRandomTest,
                         ::testing::Values(Config{"plain", false, false},
                                           Config{"checks", true, true}),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

// Random scripts over arrays and functions. Models are read back as store
// chains and lambdas and evaluated by the test oracle, as is a probe formula
// whose value the engine computes; unsat answers are confirmed by the core
// alone and, when the constants have few enough values, by trying them all.
class ArrayScriptTest : public ::testing::TestWithParam<Config>
{
 protected:
  static constexpr uint64_t s_num_scripts = 300;
  // Limits both the values listed for one constant and the combinations tried for all of them.
  static constexpr uint64_t s_max_assignments = 4096;

  /** Every value of the sort, empty when there are too many to try. */
  std::vector<Node> all_values(const Type& type)
  {
    std::vector<Node> res;
    if (type.is_bool()) return {d_nm.mk_value(false), d_nm.mk_value(true)};
    if (type.is_bv())
    {
      for (uint64_t v = 0; v < (uint64_t{1} << type.bv_size()); ++v)
      {
        res.push_back(d_nm.mk_value(BitVector::from_ui(type.bv_size(), v)));
      }
      return res;
    }
    // A table of results for every tuple of arguments (indices).
    std::vector<std::vector<Node>> domains;
    // An array is handled as a function of one argument, its index, so that the table code below
    // serves both.
    Type result;
    if (type.is_array())
    {
      domains.push_back(all_values(type.array_index()));
      result = type.array_element();
    }
    else
    {
      const std::vector<Type>& types = type.fun_types();
      for (size_t i = 0; i + 1 < types.size(); ++i)
      {
        // A parameter that is itself an array is not enumerated. The empty result makes
        // satisfiable() give up on the whole script.
        if (!types[i].is_bool() && !types[i].is_bv()) return {};
        domains.push_back(all_values(types[i]));
      }
      result = types.back();
    }
    if (!result.is_bool() && !result.is_bv()) return {};
    // Starts from one empty tuple, which each domain then extends by each of its values: domains
    // of 2 and 4 values give 2 and then 8 tuples. Starting from an empty list would leave the
    // product empty.
    std::vector<std::vector<Node>> tuples{{}};
    for (const auto& domain : domains)
    {
      std::vector<std::vector<Node>> longer;
      for (const auto& t : tuples)
      {
        for (const Node& v : domain)
        {
          longer.push_back(t);
          longer.back().push_back(v);
        }
      }
      tuples = std::move(longer);
    }
    std::vector<Node> results = all_values(result);
    // The number of tables is the number of results to the power of the number of tuples. Four
    // indices with 3-bit elements give 8 * 8 * 8 * 8 = 4096, which is just accepted; eight
    // argument values with 2-bit results pass the limit at the seventh factor, 16384. Testing
    // after each factor also keeps the product from overflowing.
    uint64_t count = 1;
    for (size_t i = 0; i < tuples.size(); ++i)
    {
      count *= results.size();
      if (count > s_max_assignments) return {};
    }
    std::vector<Node> vars;
    // One variable per parameter, shared by all the lambdas built below. Every domain has a first
    // value to take the type from, because Bool and bit-vector sorts are never empty.
    if (type.is_fun())
    {
      for (const auto& domain : domains)
        vars.push_back(d_nm.mk_var(domain[0].type()));
    }
    for (uint64_t code = 0; code < count; ++code)
    {
      // The start value for every entry. For an array each index is then stored over; for a
      // function it remains as the innermost else branch, which no argument tuple reaches.
      Node body =
          type.is_array() ? d_nm.mk_const_array(type, results[0]) : results[0];
      // `code` is read as a number in base results.size(), with one digit per tuple. With 4
      // results and 2 tuples, code 6 gives the first tuple results[2] (6 % 4) and the second
      // results[1] (6 / 4), so each code stands for a different table.
      uint64_t rest = code;
      for (const auto& t : tuples)
      {
        const Node& r = results[rest % results.size()];
        rest /= results.size();
        if (type.is_array())
        {
          body = d_nm.mk_node(Kind::STORE, {body, t[0], r});
          continue;
        }
        std::vector<Node> tests;
        for (size_t i = 0; i < t.size(); ++i)
        {
          tests.push_back(d_nm.mk_node(Kind::EQUAL, {vars[i], t[i]}));
        }
        // The tuples differ from one another, so at most one condition in the chain holds and the
        // nesting order does not affect the value.
        body = d_nm.mk_node(
            Kind::ITE, {node::utils::mk_nary(d_nm, Kind::AND, tests), r, body});
      }
      if (type.is_array())
      {
        res.push_back(body);
        continue;
      }
      std::vector<Node> binder = vars;
      binder.push_back(body);
      res.push_back(node::utils::mk_binder(d_nm, Kind::LAMBDA, binder));
    }
    return res;
  }

  /** Whether some values of the constants satisfy the assertions; empty
   * when there are too many to try. */
  std::optional<bool> satisfiable(const std::vector<Node>& consts,
                                  const std::vector<Node>& assertions)
  {
    std::vector<std::vector<Node>> values;
    uint64_t count = 1;
    for (const Node& c : consts)
    {
      values.push_back(all_values(c.type()));
      count *= values.back().size();
      // The empty optional means "not tried" and must not be confused with false, which means that
      // every assignment failed.
      if (values.back().empty() || count > s_max_assignments) return {};
    }
    test::Oracle oracle(d_nm);
    for (uint64_t code = 0; code < count; ++code)
    {
      test::Oracle::Assignment a;
      // Again one digit per constant, but each with its own base. For constants with 2 and 8
      // values, code 5 picks value 1 of the first (5 % 2) and value 2 of the second (5 / 2 = 2).
      uint64_t rest = code;
      for (size_t i = 0; i < consts.size(); ++i)
      {
        a.emplace(consts[i], values[i][rest % values[i].size()]);
        rest /= values[i].size();
      }
      bool all = true;
      for (const Node& f : assertions)
      {
        if (!oracle.value(f, a).value<bool>())
        {
          all = false;
          break;
        }
      }
      if (all) return true;
    }
    return false;
  }

  void check_answer(SolvingContext& ctx, const std::vector<Node>& active,
                    const std::vector<Node>& consts, Result res)
  {
    ASSERT_NE(res, Result::UNKNOWN);
    test::Oracle oracle(d_nm);
    if (res == Result::SAT)
    {
      ++d_num_sat;
      test::Oracle::Assignment model;
      for (const Node& c : consts) model.emplace(c, ctx.get_value(c));
      for (const Node& f : active)
      {
        ASSERT_TRUE(oracle.value(f, model).value<bool>()) << f;
      }
      // The probe need not be among the assertions, nor true. The engine and the oracle just have
      // to agree on its value under the same model. It is drawn from the generator that also
      // builds the script, so each SAT answer shifts all later draws.
      Node probe = d_gen.formula(2);
      ASSERT_EQ(ctx.get_value(probe), oracle.value(probe, model)) << probe;
      return;
    }
    ++d_num_unsat;
    ASSERT_EQ(test::solve_alone(d_nm, ctx.get_unsat_core()), Result::UNSAT);
    // The condition asks whether enumeration was possible, not what it found; the answer itself is
    // *sat.
    if (auto sat = satisfiable(consts, active))
    {
      ++d_num_oracle;
      ASSERT_FALSE(*sat);
    }
  }

  using Kind = node::Kind;
  // The manager must be declared before the generator, which keeps a reference to it and holds
  // nodes. Members are destroyed in reverse order, so those nodes are released while the manager
  // still exists.
  NodeManager d_nm;
  engine_test::RandomFormula d_gen{d_nm, 815};
  uint64_t d_num_sat = 0;
  uint64_t d_num_unsat = 0;
  uint64_t d_num_oracle = 0;
};

TEST_P(ArrayScriptTest, ModelsHoldAndUnsatAnswersAreConfirmed)
{
  option::Options options = checked_options(GetParam());

  testing::internal::CaptureStdout();
  for (uint64_t script = 0; script < s_num_scripts; ++script)
  {
    d_gen.new_array_constants();
    // All four kinds of constants are needed: the oracle evaluates with the values in the model,
    // and enumeration has to range over every constant the formulas can use.
    std::vector<Node> consts = d_gen.consts();
    for (const auto* more :
         {&d_gen.bool_consts(), &d_gen.array_consts(), &d_gen.fun_consts()})
    {
      consts.insert(consts.end(), more->begin(), more->end());
    }
    SolvingContext ctx(d_nm, options, "main");
    run_script(d_gen, ctx, 3, 2,
               [&](const std::vector<Node>& active, const std::vector<Node>&,
                   Result res) { check_answer(ctx, active, consts, res); });
    if (HasFatalFailure()) break;
  }
  std::string out = testing::internal::GetCapturedStdout();
  // The model check of a function of arrays compares its arguments with
  // constant arrays, which its context refuses.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
  {
    // Looks only at lines that begin with the warning prefix; rfind with position 0 is a test for
    // a prefix. Of these, just the two endings below are accepted.
    if (line.rfind("[vorx] warning: ", 0) != 0) continue;
    EXPECT_TRUE(line.ends_with("model check inconclusive")
                || line.ends_with("Equality over constant arrays not fully "
                                  "supported yet"))
        << line;
  }
  EXPECT_GT(d_num_sat, 100u);
  EXPECT_GT(d_num_unsat, 50u);
  EXPECT_GT(d_num_oracle, 10u);
}

INSTANTIATE_TEST_SUITE_P(Configs, ArrayScriptTest,
                         ::testing::Values(Config{"plain", false, false},
                                           Config{"checks", true, true}),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

// Scripts shaped for the preprocessing passes, each pass alone (with
// preprocessing off, so that only it, rewriting and lambda elimination run)
// and all together, with and without unsat cores. Models are checked on the
// original assertions, cores and unsat assumptions re-solved without
// preprocessing. Half the checks are first run under a terminator that
// stops them early; the next check must not depend on where it stopped.
struct PassConfig
{
  const char* name;
  // Applied in list order on top of the defaults and the model and core settings.
  std::vector<std::pair<Option, bool>> options;
  // Kept apart from the options because it also tells check_answer whether there is a core to ask
  // for.
  bool cores;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so it
// must stay in the namespace of PassConfig.
void
PrintTo(const PassConfig& config, std::ostream* out)
{
  *out << config.name << (config.cores ? " with cores" : "");
}

/** Asks to stop from its n-th question on. */
class StopAfter : public Terminator
{
 public:
  explicit StopAfter(uint64_t n) : d_left(n) {}
  bool terminate() override
  {
    // Tested before counting down, so the counter stays at 0 and the answer stays true.
    // StopAfter(2) answers false, false, and then true for good.
    if (d_left == 0) return true;
    --d_left;
    return false;
  }

 private:
  uint64_t d_left;
};

class PassScriptTest : public ::testing::TestWithParam<PassConfig>
{
 protected:
  static constexpr uint64_t s_num_scripts = 100;
  static constexpr uint64_t s_max_oracle_bits = 12;

  Result solve_alone(const std::vector<Node>& assertions)
  {
    option::Options options;
    // Keeps the pass under test out of the confirmation of its own result.
    options.set(Option::PREPROCESS, false);
    return test::solve_alone(d_nm, assertions, options);
  }

  void check_answer(SolvingContext& ctx, const std::vector<Node>& active,
                    const std::vector<Node>& assumptions, Result res)
  {
    ASSERT_NE(res, Result::UNKNOWN);
    const std::vector<Node> consts = d_gen.all_consts();
    bool small =
        0 < consts.size() && test::assignment_bits(consts) <= s_max_oracle_bits;
    if (res == Result::SAT)
    {
      ++d_num_sat;
      Assignment model;
      for (const Node& c : consts)
      {
        model.emplace(c, test::to_bv(ctx.get_value(c)));
      }
      for (const Node& f : active)
      {
        ASSERT_TRUE(test::evaluate_closed(d_nm, f, model).is_true()) << f;
      }
      // A term that may not occur in any assertion, so the engine must give it a value that fits
      // the model of the original constants, including those a substitution pass has replaced.
      Node probe = d_gen.bv_term(d_gen.pick(1, 4), 2);
      ASSERT_EQ(test::to_bv(ctx.get_value(probe)),
                test::evaluate_closed(d_nm, probe, model))
          << probe;
      return;
    }
    ++d_num_unsat;
    // Comes before the return below, so that small UNSAT answers are confirmed in the
    // configurations without cores as well.
    if (small)
    {
      ++d_num_oracle;
      ASSERT_FALSE(test::satisfiable_by_enumeration(d_nm, consts, active));
    }
    if (!GetParam().cores) return;
    std::vector<Node> core = ctx.get_unsat_core();
    std::unordered_set<Node> given(active.begin(), active.end());
    for (const Node& f : core) ASSERT_TRUE(given.contains(f)) << f;
    ASSERT_EQ(solve_alone(core), Result::UNSAT);
    if (assumptions.empty()) return;
    // The unsat assumptions with the other assertions.
    std::unordered_set<Node> in_core(core.begin(), core.end());
    std::unordered_set<Node> assumed(assumptions.begin(), assumptions.end());
    // Drops the assumptions that are not in the core and keeps everything else. With a and b
    // asserted, p and q assumed and a core of a and p, the formulas solved again are a, b and p.
    std::vector<Node> again;
    for (const Node& f : active)
    {
      if (!assumed.contains(f) || in_core.contains(f)) again.push_back(f);
    }
    ASSERT_EQ(solve_alone(again), Result::UNSAT);
  }

  /** A check that a terminator stops early: any answer it gives must be
   * right, and it must leave the context ready for the next check. */
  void stopped_check(SolvingContext& ctx, const std::vector<Node>& active,
                     const std::vector<Node>& assumptions)
  {
    if (d_gen.pick(0, 1)) return;
    // With 0 the very first question is answered with stop; with 1 or 2 the solver gets a little
    // further, so that it is interrupted at different points.
    StopAfter stop(d_gen.pick(0, 2));
    ctx.env().configure_terminator(&stop);
    Result res = ctx.solve();
    // `stop` lives on this stack frame, so the context must let go of it before the function
    // returns. Doing so before check_answer also keeps it from interrupting the value and core
    // queries there.
    ctx.env().configure_terminator(nullptr);
    ++d_num_stopped;
    // Unknown is a valid outcome of an interrupted check, but an answer given before the stop is
    // held to the same standard as any other.
    if (res != Result::UNKNOWN) check_answer(ctx, active, assumptions, res);
  }

  NodeManager d_nm;
  engine_test::PassShapedFormula d_gen{d_nm, 1234, 4};
  uint64_t d_num_sat = 0;
  uint64_t d_num_unsat = 0;
  uint64_t d_num_oracle = 0;
  uint64_t d_num_stopped = 0;
};

TEST_P(PassScriptTest, ModelsAndCoresHoldForTheOriginalAssertions)
{
  const PassConfig& config = GetParam();
  option::Options options;
  options.set(Option::PRODUCE_MODELS, true);
  options.set(Option::PRODUCE_UNSAT_CORES, config.cores);
  for (auto [opt, value] : config.options) options.set(opt, value);

  d_gen.set_subst_shapes(true);
  testing::internal::CaptureStdout();
  for (uint64_t script = 0; script < s_num_scripts; ++script)
  {
    d_gen.new_constants(d_gen.pick(1, 3), d_gen.pick(1, 2));
    SolvingContext ctx(d_nm, options, "main");
    // The stopped check and the full one run back to back on the same context with the same
    // assertions, so whatever state the first leaves behind is what the second starts from.
    run_script(
        d_gen, ctx, 3, 2,
        [&](const std::vector<Node>& active,
            const std::vector<Node>& assumptions,
            Result res) { check_answer(ctx, active, assumptions, res); },
        [&](const std::vector<Node>& active,
            const std::vector<Node>& assumptions) {
          stopped_check(ctx, active, assumptions);
        });
    if (HasFatalFailure()) break;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  EXPECT_GT(d_num_sat, 20u);
  EXPECT_GT(d_num_unsat, 10u);
  EXPECT_GT(d_num_oracle, 5u);
  EXPECT_GT(d_num_stopped, 20u);
}

std::vector<PassConfig>
pass_configs()
{
  // The single-pass entries switch preprocessing off as a whole and then name what to turn on; the
  // first turns on nothing more and serves as the baseline. The entry for all passes leaves the
  // general switch at its default and adds options to it.
  const std::pair<const char*, std::vector<std::pair<Option, bool>>> passes[] =
      {
          {"rewrite_lambda", {{Option::PREPROCESS, false}}},
          {"flatten_and",
           {{Option::PREPROCESS, false}, {Option::PP_FLATTEN_AND, true}}},
          {"embedded",
           {{Option::PREPROCESS, false}, {Option::PP_EMBEDDED, true}}},
          {"contr_ands",
           {{Option::PREPROCESS, false}, {Option::PP_CONTR_ANDS, true}}},
          {"elim_bvudiv",
           {{Option::PREPROCESS, false}, {Option::PP_ELIM_BVUDIV, true}}},
          {"elim_extracts",
           {{Option::PREPROCESS, false}, {Option::PP_ELIM_EXTRACTS, true}}},
          {"varsubst",
           {{Option::PREPROCESS, false}, {Option::PP_VARIABLE_SUBST, true}}},
          {"varsubst_no_eq",
           {{Option::PREPROCESS, false},
            {Option::PP_VARIABLE_SUBST, true},
            {Option::PP_VARIABLE_SUBST_NORM_EQ, false}}},
          {"varsubst_diseq",
           {{Option::PREPROCESS, false},
            {Option::PP_VARIABLE_SUBST, true},
            {Option::PP_VARIABLE_SUBST_NORM_DISEQ, true}}},
          {"varsubst_bv_ineq",
           {{Option::PREPROCESS, false},
            {Option::PP_VARIABLE_SUBST, true},
            {Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, true}}},
          {"varsubst_bv_ineq_elim_bvudiv",
           {{Option::PREPROCESS, false},
            {Option::PP_VARIABLE_SUBST, true},
            {Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, true},
            {Option::PP_ELIM_BVUDIV, true}}},
          {"normalize",
           {{Option::PREPROCESS, false}, {Option::PP_NORMALIZE, true}}},
          {"skeleton",
           {{Option::PREPROCESS, false}, {Option::PP_SKELETON_PREPROC, true}}},
          {"all",
           {{Option::PP_CONTR_ANDS, true},
            {Option::PP_ELIM_BVUDIV, true},
            {Option::PP_ELIM_EXTRACTS, true},
            {Option::PP_VARIABLE_SUBST_NORM_DISEQ, true},
            {Option::PP_VARIABLE_SUBST_NORM_BV_INEQ, true}}},
      };
  std::vector<PassConfig> res;
  for (const auto& [name, options] : passes)
  {
    // Every entry is run without and with cores. The name is copied as a pointer, which stays
    // valid after `passes` is gone because it points to a string literal.
    res.push_back({name, options, false});
    res.push_back({name, options, true});
  }
  return res;
}

INSTANTIATE_TEST_SUITE_P(Passes, PassScriptTest,
                         ::testing::ValuesIn(pass_configs()),
                         [](const auto& info) {
                           // Both variants of an entry share its name, so the suffix is what keeps
                           // the test names unique.
                           return std::string(info.param.name)
                                  + (info.param.cores ? "_cores" : "");
                         });

}  // namespace
}  // namespace vorx
