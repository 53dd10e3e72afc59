// Solver objects over one term manager, with the productions most tests
// need, and a few small formulas to check.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "error_of.h"
#include "vorlanix/solver.h"
#include "vorlanix/term_manager.h"

namespace vorlanix::test {

inline Options
producing_options(bool models, bool cores, bool assumptions)
{
  Options options;
  options.set(Option::PRODUCE_MODELS, models);
  options.set(Option::PRODUCE_UNSAT_CORES, cores);
  options.set(Option::PRODUCE_UNSAT_ASSUMPTIONS, assumptions);
  return options;
}

class SolverTest : public ::testing::Test
{
 protected:
  Term mk(Kind kind, const std::vector<Term>& args)
  {
    return d_tm.mk_term(kind, args);
  }
  Term bv(uint64_t value) { return d_tm.mk_bv_value_uint64(d_bv8, value); }
  /** x = value */
  Term x_is(uint64_t value) { return mk(Kind::EQUAL, {d_x, bv(value)}); }

  // The term managers are declared first: they must outlive the solvers.
  TermManager d_tm;
  TermManager d_other;
  Sort d_bool = d_tm.mk_bool_sort();
  Sort d_bv8 = d_tm.mk_bv_sort(8);
  Term d_a = d_tm.mk_const(d_bool, "a");
  Term d_b = d_tm.mk_const(d_bool, "b");
  Term d_c = d_tm.mk_const(d_bool, "c");
  Term d_x = d_tm.mk_const(d_bv8, "x");
  Term d_y = d_tm.mk_const(d_bv8, "y");
  Term d_not_a = mk(Kind::NOT, {d_a});
  Term d_other_a = d_other.mk_const(d_other.mk_bool_sort(), "a");
  Vorlanix d_plain{d_tm};
  Vorlanix d_solver{d_tm, producing_options(true, true, true)};
};

}  // namespace vorlanix::test
