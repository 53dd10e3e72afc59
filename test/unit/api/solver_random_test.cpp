// Random Boolean and bit-vector scripts through the public interface only:
// every answer is checked independently. SAT by substituting the model into
// the formulas; UNSAT by enumerating every assignment of the few inputs;
// cores and failed assumptions again in fresh solver objects.
#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>

#include "solver_fixture.h"

namespace vorlanix::test {

namespace {

// Runs random sequences of asserting, pushing, popping and checking on solver objects and confirms
// each answer by a second route. The generator draws formulas, the script mirrors what is asserted
// on each open level, and the oracle evaluates or enumerates the same formulas apart from the
// solver under test. All of them share one term manager, so terms can pass freely between the
// tested solver, the evaluating one and the fresh ones. One random stream runs through all
// scripts, so an added or removed draw changes every formula and step after it.
constexpr uint64_t s_seed = 20261227;
constexpr int s_scripts = 30;
constexpr int s_steps = 12;

/** Random formulas over two Booleans and two 3-bit constants (256 inputs). */
class FormulaGenerator
{
 public:
  FormulaGenerator(TermManager& tm, uint64_t seed) : d_tm(tm), d_rng(seed)
  {
    d_bools = {d_tm.mk_const(d_tm.mk_bool_sort(), "p"),
               d_tm.mk_const(d_tm.mk_bool_sort(), "q")};
    d_bvs = {d_tm.mk_const(d_bv3, "u"), d_tm.mk_const(d_bv3, "v")};
  }

  const std::vector<Term>& bools() const { return d_bools; }
  const std::vector<Term>& bvs() const { return d_bvs; }
  const Sort& bv3() const { return d_bv3; }

  // Gives a number from 0 to n - 1; n must not be 0, as it is the divisor.
  uint64_t pick(uint64_t n) { return d_rng() % n; }

  // The depth bounds the nesting, since each recursive call passes one less. It must not start
  // negative: the leaf test is for exactly 0. At depth 0 the test short-circuits, so no draw is
  // spent on pick(5).
  Term formula(int depth)
  {
    if (depth == 0 || pick(5) == 0) return d_bools[pick(d_bools.size())];
    static constexpr Kind s_bool_ops[] = {Kind::NOT, Kind::AND,     Kind::OR,
                                          Kind::XOR, Kind::IMPLIES, Kind::ITE};
    static constexpr Kind s_preds[] = {Kind::EQUAL,  Kind::DISTINCT,
                                       Kind::BV_ULT, Kind::BV_SLT,
                                       Kind::BV_ULE, Kind::BV_SGE};
    if (pick(2) == 0)
    {
      // The width is drawn once because both operands of a predicate must have the same sort.
      uint64_t w = 3 + pick(2);
      Kind k = s_preds[pick(std::size(s_preds))];
      // Calls inside a braced list run from left to right, so the draws come in a fixed order. As
      // plain function arguments their order would be unspecified and one seed could give
      // different formulas.
      return d_tm.mk_term(k, {bv(w, depth - 1), bv(w, depth - 1)});
    }
    Kind k = s_bool_ops[pick(std::size(s_bool_ops))];
    if (k == Kind::NOT) return d_tm.mk_term(k, {formula(depth - 1)});
    if (k == Kind::ITE)
    {
      return d_tm.mk_term(
          k, {formula(depth - 1), formula(depth - 1), formula(depth - 1)});
    }
    return d_tm.mk_term(k, {formula(depth - 1), formula(depth - 1)});
  }

 private:
  /** A term of width 3 or 4; width 4 only through extension. */
  Term bv(uint64_t width, int depth)
  {
    if (width == 4)
    {
      // The depth is passed on unchanged, which still terminates because the call for width 3 does
      // not enter this branch again.
      return d_tm.mk_term(Kind::BV_ZERO_EXTEND, {bv(3, depth)}, {1});
    }
    if (depth <= 0 || pick(4) == 0)
    {
      if (pick(3) == 0) return d_tm.mk_bv_value_uint64(d_bv3, pick(8));
      return d_bvs[pick(d_bvs.size())];
    }
    static constexpr Kind s_ops[] = {
        Kind::BV_ADD,  Kind::BV_SUB,    Kind::BV_MUL, Kind::BV_AND,
        Kind::BV_OR,   Kind::BV_XOR,    Kind::BV_SHL, Kind::BV_SHR,
        Kind::BV_UDIV, Kind::BV_UREM,   Kind::BV_NOT, Kind::BV_NEG,
        Kind::ITE,     Kind::BV_EXTRACT};
    Kind k = s_ops[pick(std::size(s_ops))];
    switch (k)
    {
      case Kind::BV_NOT:
      case Kind::BV_NEG: return d_tm.mk_term(k, {bv(3, depth - 1)});
      case Kind::ITE:
        // The depth is at least 1 here, as the leaf case has returned, so formula() gets 0 or
        // more.
        return d_tm.mk_term(
            k, {formula(depth - 1), bv(3, depth - 1), bv(3, depth - 1)});
      // Bits 2 down to 0 of the 4-bit term bring the result back to the width of 3 that this path
      // must return.
      case Kind::BV_EXTRACT: return d_tm.mk_term(k, {bv(4, depth - 1)}, {2, 0});
      default: return d_tm.mk_term(k, {bv(3, depth - 1), bv(3, depth - 1)});
    }
  }

  TermManager& d_tm;
  std::mt19937_64 d_rng;
  // Initialized from d_tm, so it must stay declared after it; the constructor body then needs this
  // sort for u and v.
  Sort d_bv3 = d_tm.mk_bv_sort(3);
  std::vector<Term> d_bools;
  std::vector<Term> d_bvs;
};

/** Independent checks: rewriting of ground terms in a separate solver. */
class Oracle
{
 public:
  Oracle(TermManager& tm, FormulaGenerator& gen) : d_tm(tm), d_gen(gen) {}

  /** Whether every formula is true under the map, which gives values to
   * every input. */
  bool holds(const std::vector<Term>& formulas,
             const std::unordered_map<Term, Term>& map)
  {
    for (const Term& f : formulas)
    {
      // With a value in place of each input the formula is ground and must fold to a value. An
      // input left out of the map would remain in the term and fail the expectation below.
      Term ground = d_eval.simplify(d_tm.substitute_term(f, map));
      EXPECT_TRUE(ground.is_value()) << ground;
      if (!ground.is_true()) return false;
    }
    return true;
  }

  /** Whether some assignment of the inputs satisfies all formulas. */
  bool satisfiable(const std::vector<Term>& formulas)
  {
    // An empty conjunction is true; returning here also keeps formulas[0] valid below.
    if (formulas.empty()) return true;
    // One ground term per assignment.
    std::vector<Term> conjunction{formulas[0]};
    if (formulas.size() > 1) conjunction[0] = d_tm.mk_term(Kind::AND, formulas);
    // The eight bits encode one assignment: bit 0 is p, bit 1 is q, bits 2 to 4 are u and bits 5
    // to 7 are v. For bits = 173 this gives p true, q false, u = 3 and v = 5. The shift for v
    // needs no mask because bits stays below 256.
    for (uint64_t bits = 0; bits < 256; ++bits)
    {
      std::unordered_map<Term, Term> map;
      map[d_gen.bools()[0]] = (bits & 1) ? d_tm.mk_true() : d_tm.mk_false();
      map[d_gen.bools()[1]] = (bits & 2) ? d_tm.mk_true() : d_tm.mk_false();
      const Sort& bv3 = d_gen.bv3();
      map[d_gen.bvs()[0]] = d_tm.mk_bv_value_uint64(bv3, (bits >> 2) & 7);
      map[d_gen.bvs()[1]] = d_tm.mk_bv_value_uint64(bv3, bits >> 5);
      if (holds(conjunction, map)) return true;
    }
    return false;
  }

  /** The answer of a fresh solver object. */
  Result fresh_check(const std::vector<Term>& asserted,
                     const std::vector<Term>& assumptions)
  {
    Vorlanix solver(d_tm);
    for (const Term& f : asserted) solver.assert_formula(f);
    return solver.check_sat(assumptions);
  }

 private:
  TermManager& d_tm;
  FormulaGenerator& d_gen;
  Vorlanix d_eval{d_tm};
};

bool
contains(const std::vector<Term>& terms, const Term& term)
{
  return std::find(terms.begin(), terms.end(), term) != terms.end();
}

/** The client's view of the solver: formulas per open level. */
struct Script
{
  // Starts with one empty level, the base level, which the test never pops.
  std::vector<std::vector<Term>> levels{{}};

  std::vector<Term> asserted() const
  {
    std::vector<Term> res;
    for (const auto& level : levels)
    {
      res.insert(res.end(), level.begin(), level.end());
    }
    return res;
  }
};

// Must run right after a SAT answer, while the solver still has its model. The solver's own value
// for each formula and the oracle's evaluation of the input values are both checked, so a model
// that is wrong but consistent with the solver's own evaluation is still caught.
void
check_sat_answer(Vorlanix& solver, FormulaGenerator& gen, Oracle& oracle,
                 const std::vector<Term>& formulas)
{
  std::unordered_map<Term, Term> model;
  for (const Term& in : gen.bools()) model[in] = solver.get_value(in);
  for (const Term& in : gen.bvs()) model[in] = solver.get_value(in);
  for (const Term& f : formulas)
  {
    EXPECT_TRUE(solver.get_value(f).is_true()) << f;
  }
  EXPECT_TRUE(oracle.holds(formulas, model));
}

/** Returns the number of failed assumptions. */
size_t
check_unsat_answer(Vorlanix& solver, Oracle& oracle,
                   const std::vector<Term>& asserted,
                   const std::vector<Term>& assumptions)
{
  std::vector<Term> all = asserted;
  all.insert(all.end(), assumptions.begin(), assumptions.end());
  EXPECT_FALSE(oracle.satisfiable(all));

  std::vector<Term> core = solver.get_unsat_core();
  for (const Term& f : core) EXPECT_TRUE(contains(all, f)) << f;
  // The core may mix asserted formulas and assumptions; asserted alone, it must still be
  // contradictory.
  EXPECT_EQ(oracle.fresh_check(core, {}), Result::UNSAT);

  std::vector<Term> failed = solver.get_unsat_assumptions();
  for (const Term& a : assumptions)
  {
    EXPECT_EQ(solver.is_unsat_assumption(a), contains(failed, a)) << a;
  }
  for (const Term& a : failed) EXPECT_TRUE(contains(assumptions, a)) << a;
  // The failed assumptions must be enough for the conflict together with all asserted formulas.
  // The list may be empty if those already conflict by themselves.
  EXPECT_EQ(oracle.fresh_check(asserted, failed), Result::UNSAT);
  return failed.size();
}

}  // namespace

TEST(SolverRandomTest, AnswersModelsCoresAndAssumptions)
{
  TermManager tm;
  FormulaGenerator gen(tm, s_seed);
  Oracle oracle(tm, gen);
  uint64_t num_sat = 0, num_unsat = 0, num_failed = 0;
  for (int s = 0; s < s_scripts; ++s)
  {
    Options options = producing_options(true, true, true);
    // Cycles through the levels 0, 1 and 2, so each is used by ten of the thirty scripts.
    options.set(Option::REWRITE_LEVEL, s % 3);
    Vorlanix solver(tm, options);
    Script script;
    for (int step = 0; step < s_steps; ++step)
    {
      // Draws 0 to 3 assert, 4 pushes, 5 pops and 6 to 9 check. A 5 with only the base level open
      // falls through to a check.
      uint64_t op = gen.pick(10);
      if (op < 4)
      {
        Term f = gen.formula(3);
        solver.assert_formula(f);
        script.levels.back().push_back(f);
        continue;
      }
      if (op == 4)
      {
        solver.push(1);
        script.levels.emplace_back();
        continue;
      }
      if (op == 5 && script.levels.size() > 1)
      {
        solver.pop(1);
        script.levels.pop_back();
        continue;
      }
      std::vector<Term> assumptions;
      for (uint64_t i = gen.pick(3); i > 0; --i)
      {
        assumptions.push_back(gen.formula(2));
      }
      std::vector<Term> asserted = script.asserted();
      Result res = solver.check_sat(assumptions);
      SCOPED_TRACE("script " + std::to_string(s) + " step "
                   + std::to_string(step));
      // A failure leaves the test here, so the else branch below can take the answer as UNSAT.
      ASSERT_NE(res, Result::UNKNOWN);
      if (res == Result::SAT)
      {
        ++num_sat;
        std::vector<Term> all = asserted;
        all.insert(all.end(), assumptions.begin(), assumptions.end());
        check_sat_answer(solver, gen, oracle, all);
      }
      else
      {
        ++num_unsat;
        if (check_unsat_answer(solver, oracle, asserted, assumptions) > 0)
        {
          ++num_failed;
        }
      }
    }
  }
  // The generator must reach both answers often enough to test anything.
  EXPECT_GT(num_sat, 10u);
  EXPECT_GT(num_unsat, 10u);
  EXPECT_GT(num_failed, 5u);
}

}  // namespace vorlanix::test
