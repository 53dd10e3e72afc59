/* Solver records: creation, levels, checks with and without assumptions,
 * values, cores, statistics and the termination callback. */
#include <string.h>

#include "harness.h"
#include "tests.h"

/* Runs solvers through assertion, checking, result queries and refused calls. Some solvers are
   created without options, while those from producing_solver can also give models, cores and
   failed assumptions. Results belong to the check before them: values are read after SAT, cores
   and failed assumptions after UNSAT. The termination tests hand the solver a callback and a state
   pointer that it polls during a check. The tests delete their solvers before the fixture whose
   term manager those solvers were created with. */
static const char* s_sig_assuming =
    "VorlanixResult vorlanix_check_sat_assuming(Vorlanix*, uint32_t, "
    "vorlanix_term_t**)";

/* Builds a solver with models, cores and failed assumptions turned on. The options are set before
   the solver is created, since that is when they are read. The caller owns the result and must
   delete it. */
static Vorlanix*
producing_solver(Fixture* fx)
{
  VorlanixOptions* options = vorlanix_options_new();
  Vorlanix* solver;
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_MODELS, 1);
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_CORES, 1);
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_ASSUMPTIONS, 1);
  solver = vorlanix_new(fx->tm, options);
  /* The solver took a copy. */
  vorlanix_options_delete(options);
  return solver;
}

/* Both sides must have the same sort, as in x of 8 bits against an 8-bit value. */
static VorlanixTerm
eq(Fixture* fx, VorlanixTerm a, VorlanixTerm b)
{
  return vorlanix_mk_term2(fx->tm, VORLANIX_KIND_EQUAL, a, b);
}

/* Covers creation and deletion, and what a solver may be asked with and without model production.
   Handles are compared by pointer, so a model value must be the same term as the one built by
   hand. */
void
test_solver_new_and_delete(void)
{
  Fixture fx = fixture_new();
  Vorlanix* plain;
  Vorlanix* producing;
  VorlanixTerm v1, v2;
  record_aborts();
  /* Only the null manager is at fault here, as null options are accepted below. */
  CHECK(vorlanix_new(NULL, NULL) == NULL);
  EXPECT_CHECK(
      "Vorlanix* vorlanix_new(VorlanixTermManager*, const "
      "VorlanixOptions*)",
      "expected non-null object");
  /* Deleting null is reported, not silently ignored as with free. */
  vorlanix_delete(NULL);
  EXPECT_CHECK("void vorlanix_delete(Vorlanix*)", "expected non-null object");
  /* No options: the defaults, so no models. */
  plain = vorlanix_new(fx.tm, NULL);
  vorlanix_assert(plain, eq(&fx, fx.x, bv(&fx, fx.bv8, 7)));
  /* The check succeeds first, so the option is the only thing lacking for a value. */
  CHECK(vorlanix_check_sat(plain) == VORLANIX_SAT);
  CHECK(vorlanix_get_value(plain, fx.x) == NULL);
  EXPECT_PUBLIC("model production not enabled");
  producing = producing_solver(&fx);
  vorlanix_assert(producing, eq(&fx, fx.x, bv(&fx, fx.bv8, 7)));
  CHECK(vorlanix_check_sat(producing) == VORLANIX_SAT);
  /* The same value twice is the same handle. */
  v1 = vorlanix_get_value(producing, fx.x);
  v2 = vorlanix_get_value(producing, fx.x);
  CHECK(v1 != NULL && v1 == v2 && v1 == bv(&fx, fx.bv8, 7));
  CHECK(vorlanix_get_value(producing, NULL) == NULL);
  EXPECT_CHECK("vorlanix_term_t* vorlanix_get_value(Vorlanix*, VorlanixTerm)",
               "invalid term");
  /* other_x belongs to a different term manager, and terms cannot cross between managers. */
  CHECK(vorlanix_get_value(producing, fx.other_x) == NULL);
  EXPECT_PUBLIC("mismatching term manager for term");
  vorlanix_assert(producing, fx.x);
  EXPECT_PUBLIC("expected Boolean term");
  vorlanix_assert(producing, NULL);
  EXPECT_CHECK("void vorlanix_assert(Vorlanix*, VorlanixTerm)", "invalid term");
  vorlanix_delete(plain);
  vorlanix_delete(producing);
  /* Comes after both deletions so that a report from them would show as well. */
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}

/* Follows assertions across context levels. Refused pushes and pops must leave the level count as
   it was, which the later calls depend on. */
void
test_solver_levels(void)
{
  Fixture fx = fixture_new();
  Vorlanix* solver = vorlanix_new(fx.tm, NULL);
  VorlanixTerm one = bv(&fx, fx.bv8, 1);
  record_aborts();
  vorlanix_assert(solver, eq(&fx, fx.x, one));
  vorlanix_push(solver, 1);
  vorlanix_assert(solver, eq(&fx, fx.x, bv(&fx, fx.bv8, 2)));
  /* x = 1 at the base level contradicts x = 2 one level up. */
  CHECK(vorlanix_check_sat(solver) == VORLANIX_UNSAT);
  /* A pop that asks for too much removes nothing: the one pushed level is still there to be popped
     below. */
  vorlanix_pop(solver, 3);
  EXPECT_PUBLIC(
      "number of context levels to pop (3) greater than number of "
      "pushed context levels (1)");
  /* A count past 32 bits is refused, not cut to its low bits. */
  vorlanix_push(solver, (uint64_t)1 << 32);
  EXPECT_CHECK("void vorlanix_push(Vorlanix*, uint64_t)",
               "argument 'nlevels' must be <= 4294967295");
  /* The low 32 bits of this count are 1. Had it been cut, the pushed level would be gone and the
     next pop would be refused. */
  vorlanix_pop(solver, ((uint64_t)1 << 32) + 1);
  EXPECT_CHECK("void vorlanix_pop(Vorlanix*, uint64_t)",
               "argument 'nlevels' must be <= 4294967295");
  /* Drops x = 2 with its level and keeps x = 1, so the formulas are satisfiable again. */
  vorlanix_pop(solver, 1);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  /* Pushing 0 levels is accepted but adds none, hence the 0 in the next message. */
  vorlanix_push(solver, 0);
  vorlanix_pop(solver, 1);
  EXPECT_PUBLIC(
      "number of context levels to pop (1) greater than number of "
      "pushed context levels (0)");
  vorlanix_pop(NULL, 1);
  EXPECT_CHECK("void vorlanix_pop(Vorlanix*, uint64_t)",
               "expected non-null object");
  vorlanix_delete(solver);
  fixture_delete(&fx);
}

/* Checks under assumptions, which hold for one call only, and the queries on those that failed.
   Refused calls must not disturb the last answer. */
void
test_solver_assumptions(void)
{
  Fixture fx = fixture_new();
  Vorlanix* solver = producing_solver(&fx);
  VorlanixTerm not_a = vorlanix_mk_term1(fx.tm, VORLANIX_KIND_NOT, fx.a);
  VorlanixTerm args[3];
  vorlanix_term_t* const* failed;
  size_t n = 99;
  record_aborts();
  vorlanix_assert(solver,
                  vorlanix_mk_term2(fx.tm, VORLANIX_KIND_OR, fx.a, fx.b));
  /* The null in the last slot does no harm while the count is 0 or 2, because only the first count
     entries are looked at. It becomes the fault once the count is 3. */
  args[0] = not_a;
  args[1] = vorlanix_mk_term1(fx.tm, VORLANIX_KIND_NOT, fx.b);
  args[2] = NULL;
  /* Count 0 with an array: a plain check. */
  CHECK(vorlanix_check_sat_assuming(solver, 0, args) == VORLANIX_SAT);
  /* Assuming both not a and not b contradicts the asserted a or b. */
  CHECK(vorlanix_check_sat_assuming(solver, 2, args) == VORLANIX_UNSAT);
  failed = vorlanix_get_unsat_assumptions(solver, &n);
  CHECK(n >= 1 && n <= 2);
  /* The membership query must agree with the array, in whatever order it comes. failed[1] is read
     only when n is 2. */
  CHECK(vorlanix_is_unsat_assumption(solver, not_a)
        == (failed[0] == not_a || (n == 2 && failed[1] == not_a)));
  /* Refused before any check: the last answer stays UNSAT. */
  CHECK(vorlanix_check_sat_assuming(solver, 0, NULL) == VORLANIX_UNKNOWN);
  /* Even with count 0 the array pointer itself may not be null. */
  EXPECT_CHECK(s_sig_assuming, "expected non-null object");
  CHECK(vorlanix_check_sat_assuming(solver, 3, args) == VORLANIX_UNKNOWN);
  EXPECT_CHECK(s_sig_assuming, "invalid term at index 2");
  CHECK(vorlanix_check_sat_assuming(NULL, 3, NULL) == VORLANIX_UNKNOWN);
  EXPECT_CHECK(s_sig_assuming, "expected non-null object");
  /* Works only because the three refused calls above left the UNSAT answer in place. */
  CHECK(vorlanix_get_unsat_assumptions(solver, &n) != NULL);
  /* Same name and sort as the fixture's a but made by another manager, so it must not be taken for
     it. Positions count from 0. */
  args[2] = vorlanix_mk_const(fx.other, vorlanix_mk_bool_sort(fx.other), "a");
  CHECK(vorlanix_check_sat_assuming(solver, 3, args) == VORLANIX_UNKNOWN);
  EXPECT_PUBLIC("mismatching term manager for assumption at position 2");
  CHECK(!vorlanix_is_unsat_assumption(solver, NULL));
  EXPECT_CHECK("bool vorlanix_is_unsat_assumption(Vorlanix*, VorlanixTerm)",
               "invalid term");
  vorlanix_delete(solver);
  fixture_delete(&fx);
}

/* Covers the queries that return arrays of handles: assertions, core and failed assumptions. An
   empty result is NULL with count 0 and no report, whereas a refusal is reported. */
void
test_solver_handle_arrays(void)
{
  static const char* sig_assertions =
      "vorlanix_term_t* const* vorlanix_get_assertions(Vorlanix*, size_t*)";
  Fixture fx = fixture_new();
  Vorlanix* plain = vorlanix_new(fx.tm, NULL);
  Vorlanix* cores = producing_solver(&fx);
  /* f1 and f2 contradict each other on x. f3 concerns only y and has no part in the conflict. */
  VorlanixTerm f1 = eq(&fx, fx.x, bv(&fx, fx.bv8, 1));
  VorlanixTerm f2 = eq(&fx, fx.x, bv(&fx, fx.bv8, 2));
  VorlanixTerm f3 = eq(&fx, fx.y, bv(&fx, fx.bv8, 2));
  vorlanix_term_t* const* core;
  vorlanix_term_t* const* again;
  size_t n = 0, m = 0, i;
  record_aborts();
  CHECK(vorlanix_get_assertions(plain, &n) == NULL && n == 0);
  CHECK(vorlanix_get_assertions(plain, NULL) == NULL);
  EXPECT_CHECK(sig_assertions, "expected non-null object");
  vorlanix_assert(plain, f1);
  vorlanix_assert(plain, f2);
  CHECK(vorlanix_check_sat(plain) == VORLANIX_UNSAT);
  /* The answer is UNSAT, so the missing option is the sole reason for the refusal. */
  CHECK(vorlanix_get_unsat_core(plain, &n) == NULL);
  EXPECT_PUBLIC("unsat core production not enabled");
  /* f3 goes in first, so a core that merely took the first two assertions would fail. */
  vorlanix_assert(cores, f3);
  vorlanix_assert(cores, f1);
  vorlanix_assert(cores, f2);
  CHECK(vorlanix_check_sat(cores) == VORLANIX_UNSAT);
  core = vorlanix_get_unsat_core(cores, &n);
  CHECK(n == 2 && core != NULL);
  for (i = 0; i < n; ++i) CHECK(core[i] == f1 || core[i] == f2);
  /* Each handle carries its own reference; giving them back keeps the
   * solver's core. */
  for (i = 0; i < n; ++i) vorlanix_term_release(core[i]);
  /* Uses its own count, so that n still holds the first one for comparison. */
  again = vorlanix_get_unsat_core(cores, &m);
  CHECK(m == n);
  for (i = 0; i < m; ++i) CHECK(again[i] == f1 || again[i] == f2);
  /* The assertions include f3, which the core left out. */
  vorlanix_get_assertions(cores, &n);
  CHECK(n == 3);
  /* The last check had no assumptions, so there are none to report. That is a valid empty answer
     and not an error. */
  CHECK(vorlanix_get_unsat_assumptions(cores, &n) == NULL && n == 0);
  EXPECT_NO_ABORT();
  vorlanix_delete(plain);
  vorlanix_delete(cores);
  fixture_delete(&fx);
}

/* Simplifies single terms and the whole solver. Results are compared as handles, so a sum must
   come back as the value term itself and not as an equal expression. */
void
test_solver_simplify(void)
{
  Fixture fx = fixture_new();
  Vorlanix* solver = vorlanix_new(fx.tm, NULL);
  uint64_t a, b;
  record_aborts();
  /* Ground sums come back as the value machine arithmetic gives. */
  for (a = 0; a < 256; a += 37)
  {
    for (b = 0; b < 256; b += 53)
    {
      VorlanixTerm sum = vorlanix_mk_term2(
          fx.tm, VORLANIX_KIND_BV_ADD, bv(&fx, fx.bv8, a), bv(&fx, fx.bv8, b));
      /* Sums past 8 bits wrap: 222 + 212 = 434 gives 178. */
      CHECK(vorlanix_simplify_term(solver, sum)
            == bv(&fx, fx.bv8, (a + b) % 256));
    }
  }
  /* x = x holds for every x, so simplifying must leave the solver satisfiable. */
  vorlanix_assert(solver, eq(&fx, fx.x, fx.x));
  vorlanix_simplify(solver);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  CHECK(vorlanix_simplify_term(solver, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_simplify_term(Vorlanix*, "
      "VorlanixTerm)",
      "invalid term");
  vorlanix_simplify(NULL);
  EXPECT_CHECK("void vorlanix_simplify(Vorlanix*)", "expected non-null object");
  CHECK(vorlanix_check_sat(NULL) == VORLANIX_UNKNOWN);
  EXPECT_CHECK("VorlanixResult vorlanix_check_sat(Vorlanix*)",
               "expected non-null object");
  vorlanix_delete(solver);
  fixture_delete(&fx);
}

/* Reads the statistics as two parallel arrays with one shared count, where keys[i] names
   values[i]. */
void
test_solver_statistics(void)
{
  static const char* sig =
      "void vorlanix_get_statistics(Vorlanix*, const char***, const char***, "
      "size_t*)";
  Fixture fx = fixture_new();
  Vorlanix* solver = vorlanix_new(fx.tm, NULL);
  const char** keys = NULL;
  const char** values = NULL;
  size_t n = 0, i;
  record_aborts();
  vorlanix_assert(solver, eq(&fx, fx.x, bv(&fx, fx.bv8, 1)));
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  vorlanix_get_statistics(solver, &keys, &values, &n);
  CHECK(n > 0 && keys != NULL && values != NULL);
  for (i = 0; i < n; ++i)
  {
    CHECK(keys[i] != NULL && values[i] != NULL);
    /* Strictly below zero asks for sorted keys without duplicates. The first key has no
       predecessor to compare with. */
    if (i > 0) CHECK(strcmp(keys[i - 1], keys[i]) < 0);
  }
  /* A single null output is enough for a refusal, even with the others valid. */
  vorlanix_get_statistics(solver, &keys, NULL, &n);
  EXPECT_CHECK(sig, "expected non-null object");
  vorlanix_get_statistics(NULL, &keys, &values, &n);
  EXPECT_CHECK(sig, "expected non-null object");
  vorlanix_delete(solver);
  fixture_delete(&fx);
}

/* State handed to the poll callback. The solver gets a pointer to it, so it must live as long as a
   check may poll it. */
typedef struct Poll
{
  int calls;
  /* 0 lets the check go on, any other number asks it to stop. */
  int answer;
} Poll;

/* Counts each poll and returns the prepared answer. state must point to a Poll, as it is used
   without a null check. */
static int32_t
poll(void* state)
{
  Poll* p = (Poll*)state;
  ++p->calls;
  return p->answer;
}

/* Swaps callbacks on one solver and tells from their counters which one was polled. The formulas
   stay the same throughout, so a changed answer comes from the callback alone. */
void
test_solver_termination_callback(void)
{
  static const char* sig =
      "void vorlanix_set_termination_callback(Vorlanix*, int32_t (*)(void*), "
      "void*)";
  Fixture fx = fixture_new();
  Vorlanix* solver = vorlanix_new(fx.tm, NULL);
  Poll first = {0, 0}, stop = {0, 1};
  /* The product wraps at 8 bits. 11 * 13 = 143 is one solution, so an uninterrupted check ends in
     SAT. */
  VorlanixTerm mul = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_MUL, fx.x, fx.y);
  VorlanixTerm one = bv(&fx, fx.bv8, 1);
  record_aborts();
  CHECK(vorlanix_get_termination_callback_state(solver) == NULL);
  /* x * y = 143 with neither 1 needs search. */
  vorlanix_assert(solver, eq(&fx, mul, bv(&fx, fx.bv8, 143)));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(fx.tm, VORLANIX_KIND_DISTINCT, fx.x, one));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(fx.tm, VORLANIX_KIND_DISTINCT, fx.y, one));
  vorlanix_set_termination_callback(solver, poll, &first);
  CHECK(vorlanix_get_termination_callback_state(solver) == &first);
  vorlanix_set_termination_callback(solver, poll, &stop);
  CHECK(vorlanix_get_termination_callback_state(solver) == &stop);
  /* Only the latest callback is polled, with its own state. */
  CHECK(vorlanix_check_sat(solver) == VORLANIX_UNKNOWN);
  CHECK(stop.calls > 0 && first.calls == 0);
  /* An interrupted check does not spoil the solver: with a callback that answers 0, the same
     formulas are decided. */
  vorlanix_set_termination_callback(solver, poll, &first);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  CHECK(first.calls > 0);
  EXPECT_NO_ABORT();
  /* A null callback is refused and does not clear the old one, so the state read next is still
     that of first. */
  vorlanix_set_termination_callback(solver, NULL, &stop);
  EXPECT_CHECK(sig, "expected non-null object");
  CHECK(vorlanix_get_termination_callback_state(solver) == &first);
  vorlanix_set_termination_callback(NULL, poll, &stop);
  EXPECT_CHECK(sig, "expected non-null object");
  CHECK(vorlanix_get_termination_callback_state(NULL) == NULL);
  EXPECT_CHECK("void* vorlanix_get_termination_callback_state(Vorlanix*)",
               "expected non-null object");
  vorlanix_delete(solver);
  fixture_delete(&fx);
}

/* Every solver function refuses a null record first, with its own text. */
void
test_solver_null_record(void)
{
  Fixture fx = fixture_new();
  VorlanixTerm args[1];
  const char** names;
  /* 4 is kept by the refused calls below, which shows that they do not write the count. */
  size_t n = 4;
  args[0] = fx.a;
  record_aborts();
  vorlanix_assert(NULL, NULL);
  EXPECT_CHECK("void vorlanix_assert(Vorlanix*, VorlanixTerm)",
               "expected non-null object");
  /* The term is null too, but would be reported as "invalid term". The text shows that the solver
     is looked at first. */
  CHECK(!vorlanix_is_unsat_assumption(NULL, NULL));
  EXPECT_CHECK("bool vorlanix_is_unsat_assumption(Vorlanix*, VorlanixTerm)",
               "expected non-null object");
  CHECK(vorlanix_simplify_term(NULL, fx.x) == NULL);
  EXPECT_CHECK(
      "vorlanix_term_t* vorlanix_simplify_term(Vorlanix*, "
      "VorlanixTerm)",
      "expected non-null object");
  CHECK(vorlanix_get_value(NULL, NULL) == NULL);
  EXPECT_CHECK("vorlanix_term_t* vorlanix_get_value(Vorlanix*, VorlanixTerm)",
               "expected non-null object");
  CHECK(vorlanix_check_sat_assuming(NULL, 1, args) == VORLANIX_UNKNOWN);
  EXPECT_CHECK(
      "VorlanixResult vorlanix_check_sat_assuming(Vorlanix*, "
      "uint32_t, vorlanix_term_t**)",
      "expected non-null object");
  CHECK(vorlanix_get_assertions(NULL, &n) == NULL && n == 4);
  EXPECT_CHECK(
      "vorlanix_term_t* const* vorlanix_get_assertions(Vorlanix*, "
      "size_t*)",
      "expected non-null object");
  CHECK(vorlanix_get_unsat_assumptions(NULL, &n) == NULL && n == 4);
  EXPECT_CHECK(
      "vorlanix_term_t* const* vorlanix_get_unsat_assumptions("
      "Vorlanix*, size_t*)",
      "expected non-null object");
  vorlanix_get_statistics(NULL, &names, &names, NULL);
  EXPECT_CHECK(
      "void vorlanix_get_statistics(Vorlanix*, const char***, "
      "const char***, size_t*)",
      "expected non-null object");
  /* The count is also past the 32-bit limit, yet the null solver is reported and not the range. */
  vorlanix_push(NULL, (uint64_t)1 << 40);
  EXPECT_CHECK("void vorlanix_push(Vorlanix*, uint64_t)",
               "expected non-null object");
  fixture_delete(&fx);
}

/* A callback that tries to end or change its own solver mid-check. */
static int32_t
meddle(void* state)
{
  Vorlanix* solver = (Vorlanix*)state;
  vorlanix_delete(solver);
  /* Only the very first refusal can be matched here. At a second poll the three from the first are
     already counted, so the count would be 4. */
  if (aborts() == 1)
  {
    CHECK_STR(last_abort(),
              "vorlanix: error:  invalid call to 'void "
              "vorlanix_delete(Vorlanix*)', not allowed from "
              "inside the terminator of this solver\n");
  }
  /* The refused deletion returned and left the solver alive, so it can still be used here. */
  vorlanix_push(solver, 1);
  vorlanix_set_termination_callback(solver, poll, NULL);
  /* Asks the check to stop, which the test sees as UNKNOWN. */
  return 1;
}

/* Lets a callback act on the solver that is polling it. The formulas need search, so that the
   callback is reached at all. */
void
test_solver_callback_reentry(void)
{
  Fixture fx = fixture_new();
  Vorlanix* solver = vorlanix_new(fx.tm, NULL);
  VorlanixTerm one = bv(&fx, fx.bv8, 1);
  record_aborts();
  vorlanix_assert(
      solver,
      eq(&fx, vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_MUL, fx.x, fx.y),
         bv(&fx, fx.bv8, 143)));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(fx.tm, VORLANIX_KIND_DISTINCT, fx.x, one));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(fx.tm, VORLANIX_KIND_DISTINCT, fx.y, one));
  /* The solver is its own callback state, which is how meddle gets hold of it. */
  vorlanix_set_termination_callback(solver, meddle, solver);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_UNKNOWN);
  /* Three refusals at the first poll; the solver and callback stay. */
  CHECK(aborts() >= 3 && aborts() % 3 == 0);
  /* The last of the three calls in meddle is the attempt to swap the callback. Its message names
     the inner C++ function and not the C one. */
  CHECK_STR(last_abort(),
            "vorlanix: error:  invalid call to 'void "
            "vorlanix::Vorlanix::configure_terminator(vorlanix::Terminator*)', "
            "not allowed from inside the terminator of this solver\n");
  /* Drops the expected reports, so that the final check covers only what follows. */
  forget_aborts();
  CHECK(vorlanix_get_termination_callback_state(solver) == solver);
  /* Between checks the swap is allowed. No check may follow, because poll would dereference the
     null state. */
  vorlanix_set_termination_callback(solver, poll, NULL);
  vorlanix_delete(solver);
  EXPECT_NO_ABORT();
  fixture_delete(&fx);
}
