// Incremental solving through the bit-vector solver front: permanent and
// scoped assertions, assumptions and their failed subset, termination,
// values and statistics.

#include <vector>

#include "bv_solver_fixture.h"
#include "common/oracle.h"
#include "env/terminator.h"

namespace vorx::test {

using node::Kind;

namespace {

/** Answers false for the first `delay` polls, true afterwards. */
class DelayedTerminator : public Terminator
{
 public:
  explicit DelayedTerminator(uint64_t delay) : d_delay(delay) {}
  // The comparison uses the count before this poll is added, so a delay of 0 stops at the first
  // poll and a delay of 1 lets one poll pass. Polls that answered true are counted as well, and
  // the count never starts over.
  bool terminate() override { return d_polls++ >= d_delay; }
  uint64_t polls() const { return d_polls; }

 private:
  uint64_t d_delay;
  uint64_t d_polls = 0;
};

}  // namespace

TEST_F(BvSolverTest, AssertionsAcrossChecks)
{
  Node x = bv_const(4), y = bv_const(4);
  Node sum = mk(Kind::BV_ADD, {x, y});
  assert_permanent(eq(sum, bv_value(4, 5)));
  ASSERT_EQ(bv().solve(), Result::SAT);
  // Any pair that adds up to 5 modulo 16 is a model, for example 15 and 6, so only the sum is
  // compared here.
  EXPECT_EQ(to_bv(bv().value(x)).bvadd(to_bv(bv().value(y))),
            BitVector::from_ui(4, 5));

  assert_permanent(eq(x, bv_value(4, 3)));
  ASSERT_EQ(bv().solve(), Result::SAT);
  EXPECT_EQ(to_bv(bv().value(x)), BitVector::from_ui(4, 3));
  EXPECT_EQ(to_bv(bv().value(y)), BitVector::from_ui(4, 2));

  // The earlier assertions force x = 3 and y = 2, so demanding x = y leaves no model. The solver
  // has to take this in after two satisfiable checks without being rebuilt.
  assert_permanent(eq(x, y));
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  // Both counters run on across checks: three calls of solve(), with one assertion registered
  // before each.
  EXPECT_EQ(stat("solver::bv::num_checks"), 3u);
  EXPECT_EQ(stat("solver::bv::num_assertions"), 3u);
}

TEST_F(BvSolverTest, ScopedAssertionsAreAssumptions)
{
  Node x = bv_const(4), y = bv_const(4);
  assert_permanent(mk(Kind::BV_ULT, {x, y}));

  bt().push();
  Node a1 = eq(x, bv_value(4, 9));
  Node a2 = eq(y, bv_value(4, 2));
  // With x = 9 and y = 2 the AND is 0 and not 9, so a3 clashes with a1 and a2 too. A core may
  // therefore contain it, which is why the size has an upper bound of 3 instead of a fixed value.
  Node a3 = eq(mk(Kind::BV_AND, {x, y}), x);
  assert_scoped(a1);
  assert_scoped(a2);
  assert_scoped(a3);
  ASSERT_EQ(bv().solve(), Result::UNSAT);
  std::vector<Node> core;
  bv().unsat_core(core);
  // x < y with x = 9 and y = 2 already fails, and a1, a2 are each needed.
  ASSERT_GE(core.size(), 2u);
  EXPECT_EQ(core[0], a1);
  EXPECT_EQ(core[1], a2);
  EXPECT_LE(core.size(), 3u);

  // The same check twice: the assumptions are assumed again.
  uint64_t clauses = stat("solver::bv::bitblast::cnf::num_clauses");
  // Assuming the same formulas again must reuse their encoding, so the clause count may not grow.
  ASSERT_EQ(bv().solve(), Result::UNSAT);
  EXPECT_EQ(stat("solver::bv::bitblast::cnf::num_clauses"), clauses);

  bt().pop();
  // The core alone is unsatisfiable.
  bt().push();
  // The permanent x < y still applies on this new level. A core of just a1 and a2 depends on it,
  // since x = 9 and y = 2 do not contradict each other.
  for (const Node& a : core) assert_scoped(a);
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  bt().pop();

  // Only x < y is left after the pops, so the earlier unsatisfiable answers must not stick.
  ASSERT_EQ(bv().solve(), Result::SAT);
  EXPECT_TRUE(to_bv(bv().value(x)).bvult(to_bv(bv().value(y))).is_true());

  bt().push();
  // The node a1 was already used on a popped level and must take effect again. It leaves 10 to 15
  // for y.
  assert_scoped(a1);
  ASSERT_EQ(bv().solve(), Result::SAT);
  EXPECT_EQ(to_bv(bv().value(x)), BitVector::from_ui(4, 9));
  EXPECT_TRUE(BitVector::from_ui(4, 9).bvult(to_bv(bv().value(y))).is_true());
  bt().pop();
}

TEST_F(BvSolverTest, UnsatCoresKeepTopLevelAssertions)
{
  option::Options options;
  options.set(option::Option::PRODUCE_UNSAT_CORES, true);
  // This replaces the context, so it has to come before the first assertion. The node manager
  // stays the same.
  reset(options);
  Node x = bv_const(3);
  Node a1 = eq(x, bv_value(3, 1));
  Node a2 = mk(Kind::BV_ULT, {bv_value(3, 4), x});
  Node lemma = mk(Kind::BV_ULT, {x, bv_value(3, 7)});
  bv().register_assertion(a1, true, false);
  // The last argument marks a lemma. The fixture's helpers pass false there, hence the direct
  // calls. The lemma x < 7 agrees with x = 1, so the first check is satisfiable.
  bv().register_assertion(lemma, true, true);
  ASSERT_EQ(bv().solve(), Result::SAT);
  bv().register_assertion(a2, true, false);
  ASSERT_EQ(bv().solve(), Result::UNSAT);
  std::vector<Node> core;
  bv().unsat_core(core);
  // The lemma became clauses and never shows in a core.
  EXPECT_EQ(core, (std::vector<Node>{a1, a2}));
}

TEST_F(BvSolverTest, PermanentFalseMakesEveryLaterCheckUnsat)
{
  Node x = bv_const(2);
  assert_permanent(d_nm.mk_value(false));
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  bt().push();
  assert_scoped(eq(x, bv_value(2, 1)));
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  std::vector<Node> core;
  bv().unsat_core(core);
  // The permanent false is a conflict by itself, so the scoped x = 1 must not be blamed for it.
  EXPECT_TRUE(core.empty());
  bt().pop();
  EXPECT_EQ(bv().solve(), Result::UNSAT);
  // A trivially true assertion added afterwards must not bring the solver back to a satisfiable
  // state.
  assert_permanent(eq(x, x));
  EXPECT_EQ(bv().solve(), Result::UNSAT);
}

TEST_F(BvSolverTest, TerminatorGivesUnknown)
{
  Node x = bv_const(4);
  assert_permanent(mk(Kind::BV_ULT, {bv_value(4, 3), x}));
  // With a delay of 0 the very first poll stops the check. The front gives up before it counts the
  // check, so num_checks stays at 0.
  DelayedTerminator stop(0);
  d_env->configure_terminator(&stop);
  EXPECT_EQ(bv().solve(), Result::UNKNOWN);
  EXPECT_EQ(stat("solver::bv::num_checks"), 0u);
  // Below the front, the bit-blasting engine hands it to the SAT solver.
  EXPECT_EQ(bv().bitblast_solver().solve(), Result::UNKNOWN);

  d_env->configure_terminator(nullptr);
  // An interrupted check leaves the solver usable: the assertion is still there and is decided
  // once the terminator is gone.
  ASSERT_EQ(bv().solve(), Result::SAT);
  EXPECT_TRUE(BitVector::from_ui(4, 3).bvult(to_bv(bv().value(x))).is_true());
  EXPECT_EQ(stat("solver::bv::num_checks"), 1u);
}

TEST_F(BvSolverTest, TerminatorInterruptsSatSearch)
{
  // x * y = 2^31 - 1 (a prime) with 1 < x, y < 2^31 - 1, over 32 bits: no
  // quick answer, so the SAT solver polls the terminator.
  const uint64_t w = 32;
  Node x = bv_const(w), y = bv_const(w), p = bv_value(w, 2147483647u);
  Node one = bv_value(w, 1);
  assert_permanent(eq(mk(Kind::BV_MUL, {x, y}), p));
  // The strict bounds on both factors exclude the trivial solution 1 * p.
  assert_permanent(mk(Kind::BV_ULT, {one, x}));
  assert_permanent(mk(Kind::BV_ULT, {one, y}));
  assert_permanent(mk(Kind::BV_ULT, {x, p}));
  assert_permanent(mk(Kind::BV_ULT, {y, p}));
  // The single poll that passes lets the front start and count its check. A later poll stops the
  // search, so more than one poll must have been made.
  DelayedTerminator stop(1);
  d_env->configure_terminator(&stop);
  EXPECT_EQ(bv().solve(), Result::UNKNOWN);
  EXPECT_GT(stop.polls(), 1u);
  EXPECT_EQ(stat("solver::bv::num_checks"), 1u);
  // The context belongs to the fixture and outlives this function, so the pointer to the local
  // terminator is taken out before it dangles.
  d_env->configure_terminator(nullptr);
}

TEST_F(BvSolverTest, DefaultValues)
{
  Node p = bool_const(), x = bv_const(5), y = bv_const(5);
  // Before any check, and for terms the solver never saw.
  EXPECT_EQ(bv().value(x), bv_value(5, 0));
  assert_permanent(eq(y, bv_value(5, 17)));
  ASSERT_EQ(bv().solve(), Result::SAT);
  // Neither p nor x occurs in an assertion, so they still read as false and zero after a
  // satisfiable check.
  EXPECT_EQ(bv().value(p), d_nm.mk_value(false));
  EXPECT_EQ(bv().value(x), bv_value(5, 0));
  EXPECT_EQ(bv().value(y), bv_value(5, 17));
}

TEST_F(BvSolverTest, StatisticsNames)
{
  assert_permanent(eq(bv_const(2), bv_value(2, 1)));
  ASSERT_EQ(bv().solve(), Result::SAT);
  // The values come back as text, which is why the counts below are compared with strings.
  auto stats = d_env->statistics().get();
  for (const char* name :
       {"solver::bv::num_checks", "solver::bv::num_assertions",
        "solver::bv::time_check", "solver::bv::bitblast::sat::time_solve",
        "solver::bv::bitblast::aig::time_bitblast",
        "solver::bv::bitblast::cnf::time_encode",
        "solver::bv::bitblast::aig::num_ands",
        "solver::bv::bitblast::aig::num_consts",
        "solver::bv::bitblast::aig::num_shared",
        "solver::bv::bitblast::cnf::num_vars",
        "solver::bv::bitblast::cnf::num_clauses",
        "solver::bv::bitblast::cnf::num_literals"})
  {
    EXPECT_TRUE(stats.count(name)) << name;
  }
  EXPECT_EQ(stats.at("solver::bv::bitblast::aig::num_consts"), "2");
  EXPECT_NE(stats.at("solver::bv::bitblast::cnf::num_clauses"), "0");
}

TEST_F(BvSolverTest, PropagationModesDecideByLocalSearch)
{
  for (const char* mode : {"prop", "preprop"})
  {
    option::Options options;
    options.set(option::Option::BV_SOLVER, mode);
    // Capturing starts before the reset, so output printed while the context is built would fail
    // the test too.
    testing::internal::CaptureStdout();
    reset(options);
    Node x = bv_const(3);
    // Modulo 8 both 2 and 6 have the square 4, so the product is checked and not a particular x.
    assert_permanent(eq(mk(Kind::BV_MUL, {x, x}), bv_value(3, 4)));
    EXPECT_EQ(bv().solve(), Result::SAT);
    EXPECT_EQ(to_bv(bv().value(x)).bvmul(to_bv(bv().value(x))),
              BitVector::from_ui(3, 4));
    EXPECT_EQ(bv().solve(), Result::SAT);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "") << mode;
    // Local search answered both.
    EXPECT_EQ(stat("solver::bv::prop::num_checks"), 2u) << mode;
  }
}

TEST_F(BvSolverTest, IsLeaf)
{
  Type bv4 = d_nm.mk_bv_type(4);
  Type arr = d_nm.mk_array_type(bv4, bv4);
  Node a = d_nm.mk_const(arr), b = d_nm.mk_const(arr);
  Node x = bv_const(4), p = bool_const();
  Type fp = d_nm.mk_fp_type(3, 5);
  Node f = d_nm.mk_const(fp);
  // The kind alone does not decide: an equality over arrays is a leaf, one over bit-vectors or
  // Booleans is not.
  EXPECT_TRUE(bv::BvSolver::is_leaf(eq(a, b)));
  EXPECT_FALSE(bv::BvSolver::is_leaf(eq(x, x)));
  EXPECT_FALSE(bv::BvSolver::is_leaf(eq(p, p)));
  EXPECT_FALSE(bv::BvSolver::is_leaf(mk(Kind::FP_GT, {f, f})));
  EXPECT_TRUE(bv::BvSolver::is_leaf(mk(Kind::FP_LT, {f, f})));
  EXPECT_TRUE(bv::BvSolver::is_leaf(bv_value(4, 1)));
  // Nor does the type decide: this read and the BV_ADD below both have 4 bits, yet only the read
  // is a leaf.
  EXPECT_TRUE(bv::BvSolver::is_leaf(mk(Kind::SELECT, {a, x})));
  EXPECT_FALSE(bv::BvSolver::is_leaf(d_nm.mk_var(bv4)));
  EXPECT_FALSE(bv::BvSolver::is_leaf(mk(Kind::BV_ADD, {x, x})));
}

}  // namespace vorx::test
