// Small random Boolean and bit-vector formulas: sat answers checked by
// substituting the model, unsat answers by enumerating every assignment.

#include <vector>

#include "bv_solver_fixture.h"
#include "common/oracle.h"
#include "common/random_check.h"
#include "util/rng.h"

namespace vorx::test {

using node::Kind;

// All draws come from one generator with a fixed seed, and braced lists evaluate left to right, so
// the sequence of formulas is the same on each run. Adding, removing or reordering a draw changes
// the formulas that follow it.
class RandomFormulaTest : public BvSolverTest
{
 protected:
  // Uniform over 0 to n - 1. n must be at least 1: with 0 the bound would wrap to the largest
  // 64-bit value.
  uint64_t pick(uint64_t n) { return d_rng.pick_uniform<uint64_t>(0, n - 1); }

  // Each result has width d_width, so any two results can be operands of the same operator. Depth
  // drops by one per nested operator, which bounds the recursion.
  Node random_bv(uint64_t depth)
  {
    if (depth == 0 || pick(4) == 0)
    {
      if (pick(4) == 0)
      {
        return d_nm.mk_value(BitVector(d_width, d_rng));
      }
      return d_bvs[pick(d_bvs.size())];
    }
    static constexpr Kind s_binary[] = {
        Kind::BV_ADD, Kind::BV_AND,  Kind::BV_ASHR, Kind::BV_MUL, Kind::BV_SHL,
        Kind::BV_SHR, Kind::BV_UDIV, Kind::BV_UREM, Kind::BV_XOR};
    // With nine binary kinds the choice runs from 0 to 11: 0 to 8 index the table, 9 is BV_NOT, 10
    // the concat and extract pair, 11 ITE. At width 1, choice 10 falls through to ITE as well.
    uint64_t choice = pick(std::size(s_binary) + 3);
    if (choice < std::size(s_binary))
    {
      return mk(s_binary[choice], {random_bv(depth - 1), random_bv(depth - 1)});
    }
    if (choice == std::size(s_binary))
    {
      return mk(Kind::BV_NOT, {random_bv(depth - 1)});
    }
    if (choice == std::size(s_binary) + 1 && d_width > 1)
    {
      // Same width again: the high part of a doubled value.
      Node wide =
          mk(Kind::BV_CONCAT, {random_bv(depth - 1), random_bv(depth - 1)});
      // For width 3 this takes bits 5 down to 3 of the six, which is the first operand of the
      // concat; the second has no effect on the value.
      return d_nm.mk_node(Kind::BV_EXTRACT, {wide}, {2 * d_width - 1, d_width});
    }
    return mk(Kind::ITE, {random_bool(depth - 1), random_bv(depth - 1),
                          random_bv(depth - 1)});
  }

  Node random_bool(uint64_t depth)
  {
    if (depth == 0 || pick(5) == 0)
    {
      return d_bools[pick(d_bools.size())];
    }
    switch (pick(8))
    {
      case 0:
        return mk(Kind::AND, {random_bool(depth - 1), random_bool(depth - 1)});
      case 1:
        return mk(Kind::OR, {random_bool(depth - 1), random_bool(depth - 1)});
      case 2: return lnot(random_bool(depth - 1));
      case 3: return eq(random_bool(depth - 1), random_bool(depth - 1));
      case 4:
        return mk(Kind::BV_ULT, {random_bv(depth - 1), random_bv(depth - 1)});
      case 5:
        return mk(Kind::BV_SLT, {random_bv(depth - 1), random_bv(depth - 1)});
      case 6:
        return eq(
            mk(Kind::BV_COMP, {random_bv(depth - 1), random_bv(depth - 1)}),
            d_nm.mk_value(BitVector::mk_true()));
      default: return eq(random_bv(depth - 1), random_bv(depth - 1));
    }
  }

  /** Whether some assignment of the variables satisfies every formula. */
  bool satisfiable(const std::vector<Node>& formulas)
  {
    // Two Booleans and two vectors of at most 4 bits give at most 2 * 2 * 16 * 16 = 1024
    // assignments to enumerate.
    std::vector<Node> vars(d_bools);
    vars.insert(vars.end(), d_bvs.begin(), d_bvs.end());
    return test::satisfiable_by_enumeration(d_nm, vars, formulas);
  }

  /** Solves and checks the answer against `formulas`, the asserted set. */
  void check(const std::vector<Node>& formulas)
  {
    Result res = bv().solve();
    ASSERT_NE(res, Result::UNKNOWN);
    if (res == Result::SAT)
    {
      Assignment model;
      for (const Node& p : d_bools) model.emplace(p, to_bv(bv().value(p)));
      for (const Node& x : d_bvs) model.emplace(x, to_bv(bv().value(x)));
      for (const Node& f : formulas)
      {
        EXPECT_TRUE(evaluate(f, model).is_true()) << f;
      }
      ++d_num_sat;
    }
    else
    {
      EXPECT_FALSE(satisfiable(formulas));
      ++d_num_unsat;
    }
  }

  void run_round()
  {
    d_width = 1 + pick(4);
    d_bools = {bool_const(), bool_const()};
    d_bvs = {bv_const(d_width), bv_const(d_width)};
    std::vector<Node> formulas;
    // Permanent formulas first, then two scoped levels that are popped.
    for (int i = 0; i < 2; ++i)
    {
      formulas.push_back(random_bool(3));
      assert_permanent(formulas.back());
      check(formulas);
    }
    size_t permanent = formulas.size();
    for (int level = 0; level < 2; ++level)
    {
      bt().push();
      for (int i = 0; i < 2; ++i)
      {
        formulas.push_back(random_bool(3));
        assert_scoped(formulas.back());
        check(formulas);
      }
    }
    bt().pop();
    bt().pop();
    // The list must shrink along with the two pops, back to the two permanent formulas, or check
    // would compare the solver with formulas no longer asserted.
    formulas.resize(permanent);
    check(formulas);
  }

  RNG d_rng{7};
  uint64_t d_width = 1;
  std::vector<Node> d_bools, d_bvs;
  uint64_t d_num_sat = 0, d_num_unsat = 0;
};

TEST_F(RandomFormulaTest, AnswersAgreeWithEvaluation)
{
  for (int round = 0; round < 150; ++round)
  {
    SCOPED_TRACE(round);
    reset(option::Options());
    run_round();
  }
  // Both answers occur, so both checks ran.
  EXPECT_GT(d_num_sat, 50u);
  // Each round makes 2 + 4 + 1 = 7 checks and the counters run on through all 150 rounds, so about
  // 1050 answers are split between the two.
  EXPECT_GT(d_num_unsat, 50u);
}

}  // namespace vorx::test
