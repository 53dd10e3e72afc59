/* Random Boolean and bit-vector scripts through the C functions only. Every
 * answer is checked independently: SAT by substituting the model into the
 * formulas, UNSAT by trying every assignment of the four inputs, cores and
 * failed assumptions again in fresh solver records, and all answers against
 * z3's on the same formulas (skipped without z3). */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "harness.h"
#include "tests.h"

/* Builds random formulas over two Booleans and two 3-bit vectors, feeds them to a solver in
   scripts of assert, push, pop and check steps, and tests each answer by other means. One
   generator state drives the choices, and one term manager makes the terms, so the same terms can
   go to the solver under test, to fresh solvers and to the evaluator. A satisfiable answer is
   tested through its model; an unsatisfiable one through all 256 assignments, its core and its
   failed assumptions. Each checked set of formulas is also written to a script file, whose answers
   from z3 are compared in the same order at the end. */
enum
{
  SCRIPTS = 30,
  STEPS = 12,
  /* Ample for one script: a step adds at most one formula, and a check adds at most two
     assumptions to those asserted. */
  MAX_TERMS = 64,
  /* A step makes at most one check, so 30 * 12 = 360 answers are enough. */
  MAX_CHECKS = SCRIPTS * STEPS
};

typedef struct Gen
{
  VorlanixTermManager* tm;
  uint64_t state;
  VorlanixSort bool_sort, bv3;
  /* The positions matter: formula() draws from 0 and 1, bv_term() from 2 and 3, and satisfiable()
     fills its values in this order. */
  VorlanixTerm inputs[4]; /* p, q: Bool; u, v: 3 bits */
} Gen;

/* Returns a number from 0 to n - 1 and advances the state, so an added or removed call changes
   every later choice. n must not be 0. */
static uint64_t
pick(Gen* g, uint64_t n)
{
  /* splitmix64 */
  uint64_t z = (g->state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return (z ^ (z >> 31)) % n;
}

/* Needed because the two generators call each other: a bit-vector ITE takes a formula as its
   condition, and a predicate takes bit-vector operands. */
static VorlanixTerm formula(Gen* g, int depth);

/** A term of width 3 or 4; width 4 only through extension. */
static VorlanixTerm
bv_term(Gen* g, uint64_t width, int depth)
{
  /* A kind added here without a case in the switch is built with two operands of width 3. */
  static const VorlanixKind ops[] = {
      VORLANIX_KIND_BV_ADD,  VORLANIX_KIND_BV_SUB,    VORLANIX_KIND_BV_MUL,
      VORLANIX_KIND_BV_AND,  VORLANIX_KIND_BV_OR,     VORLANIX_KIND_BV_XOR,
      VORLANIX_KIND_BV_SHL,  VORLANIX_KIND_BV_SHR,    VORLANIX_KIND_BV_UDIV,
      VORLANIX_KIND_BV_UREM, VORLANIX_KIND_BV_NOT,    VORLANIX_KIND_BV_NEG,
      VORLANIX_KIND_ITE,     VORLANIX_KIND_BV_EXTRACT};
  VorlanixKind k;
  if (width == 4)
  {
    /* Extends a 3-bit term by one zero bit. The depth is passed on unchanged, and the inner call
       has width 3, so this branch is not entered twice in a row. */
    return vorlanix_mk_term1_indexed1(g->tm, VORLANIX_KIND_BV_ZERO_EXTEND,
                                      bv_term(g, 3, depth), 1);
  }
  /* At depth 0 a leaf is forced, which ends the recursion; above that it comes up one time in
     four. A third of the leaves are constants from 0 to 7, the rest are u or v. */
  if (depth <= 0 || pick(g, 4) == 0)
  {
    if (pick(g, 3) == 0)
      return vorlanix_mk_bv_value_uint64(g->tm, g->bv3, pick(g, 8));
    return g->inputs[2 + pick(g, 2)];
  }
  k = ops[pick(g, sizeof(ops) / sizeof(ops[0]))];
  switch (k)
  {
    case VORLANIX_KIND_BV_NOT:
    case VORLANIX_KIND_BV_NEG:
      return vorlanix_mk_term1(g->tm, k, bv_term(g, 3, depth - 1));
    case VORLANIX_KIND_ITE:
      return vorlanix_mk_term3(g->tm, k, formula(g, depth - 1),
                               bv_term(g, 3, depth - 1),
                               bv_term(g, 3, depth - 1));
    /* Takes bits 2 down to 0 of a 4-bit term, which brings the result back to the width of 3 that
       the callers rely on. */
    case VORLANIX_KIND_BV_EXTRACT:
      return vorlanix_mk_term1_indexed2(g->tm, k, bv_term(g, 4, depth - 1), 2,
                                        0);
    default:
      /* Both operands draw from the same state, and C leaves the order of argument evaluation to
         the compiler. */
      return vorlanix_mk_term2(g->tm, k, bv_term(g, 3, depth - 1),
                               bv_term(g, 3, depth - 1));
  }
}

static VorlanixTerm
formula(Gen* g, int depth)
{
  static const VorlanixKind bool_ops[] = {
      VORLANIX_KIND_NOT, VORLANIX_KIND_AND,     VORLANIX_KIND_OR,
      VORLANIX_KIND_XOR, VORLANIX_KIND_IMPLIES, VORLANIX_KIND_ITE};
  static const VorlanixKind preds[] = {
      VORLANIX_KIND_EQUAL,  VORLANIX_KIND_DISTINCT, VORLANIX_KIND_BV_ULT,
      VORLANIX_KIND_BV_SLT, VORLANIX_KIND_BV_ULE,   VORLANIX_KIND_BV_SGE};
  VorlanixKind k;
  if (depth == 0 || pick(g, 5) == 0) return g->inputs[pick(g, 2)];
  if (pick(g, 2) == 0)
  {
    /* Drawn once and used for both operands, since a predicate needs them to have the same width. */
    uint64_t w = 3 + pick(g, 2);
    k = preds[pick(g, sizeof(preds) / sizeof(preds[0]))];
    return vorlanix_mk_term2(g->tm, k, bv_term(g, w, depth - 1),
                             bv_term(g, w, depth - 1));
  }
  k = bool_ops[pick(g, sizeof(bool_ops) / sizeof(bool_ops[0]))];
  if (k == VORLANIX_KIND_NOT)
    return vorlanix_mk_term1(g->tm, k, formula(g, depth - 1));
  if (k == VORLANIX_KIND_ITE)
  {
    return vorlanix_mk_term3(g->tm, k, formula(g, depth - 1),
                             formula(g, depth - 1), formula(g, depth - 1));
  }
  return vorlanix_mk_term2(g->tm, k, formula(g, depth - 1),
                           formula(g, depth - 1));
}

/** Whether every formula simplifies to true under the input values. */
static bool
holds(Gen* g, Vorlanix* eval, VorlanixTerm* formulas, size_t n,
      VorlanixTerm* values)
{
  /* Stops at the first formula that is not true. An empty set holds. */
  size_t i;
  for (i = 0; i < n; ++i)
  {
    /* Replaces all four inputs, so no free constant is left and simplification must end in a
       value, as the check below demands. The solver being tested takes no part in this. */
    VorlanixTerm ground =
        vorlanix_substitute_term(formulas[i], 4, g->inputs, values);
    VorlanixTerm value = vorlanix_simplify_term(eval, ground);
    CHECK(vorlanix_term_is_value(value));
    if (!vorlanix_term_is_true(value)) return false;
  }
  return true;
}

/** Whether some assignment of the four inputs satisfies all formulas. */
static bool
satisfiable(Gen* g, Vorlanix* eval, VorlanixTerm* formulas, size_t n)
{
  uint64_t bits;
  /* 2 * 2 * 8 * 8 = 256 assignments, one per value of bits. For 173, binary 10101101, p is true, q
     is false, u is (173 >> 2) & 7 = 3 and v is 173 >> 5 = 5. */
  for (bits = 0; bits < 256; ++bits)
  {
    VorlanixTerm values[4];
    values[0] = (bits & 1) ? vorlanix_mk_true(g->tm) : vorlanix_mk_false(g->tm);
    values[1] = (bits & 2) ? vorlanix_mk_true(g->tm) : vorlanix_mk_false(g->tm);
    values[2] = vorlanix_mk_bv_value_uint64(g->tm, g->bv3, (bits >> 2) & 7);
    values[3] = vorlanix_mk_bv_value_uint64(g->tm, g->bv3, bits >> 5);
    if (holds(g, eval, formulas, n, values)) return true;
  }
  return false;
}

/* Solves in a new solver with default options, so nothing learnt or asserted earlier can influence
   the answer. With m equal to 0 the assumptions are not read and may be null; m may not exceed
   MAX_TERMS. */
static VorlanixResult
fresh_check(Gen* g, VorlanixTerm* asserted, size_t n,
            vorlanix_term_t* const* assumptions, size_t m)
{
  Vorlanix* solver = vorlanix_new(g->tm, NULL);
  VorlanixTerm copy[MAX_TERMS];
  VorlanixResult res;
  size_t i;
  for (i = 0; i < n; ++i) vorlanix_assert(solver, asserted[i]);
  for (i = 0; i < m; ++i) copy[i] = assumptions[i];
  res = vorlanix_check_sat_assuming(solver, (uint32_t)m, copy);
  vorlanix_delete(solver);
  return res;
}

/* Compares handles, not structure, so t must be the very term that was passed to the solver. */
static bool
contains(vorlanix_term_t* const* terms, size_t n, VorlanixTerm t)
{
  size_t i;
  for (i = 0; i < n; ++i)
  {
    if (terms[i] == t) return true;
  }
  return false;
}

/** Appends the script of the formulas, as the solver prints it, to `out`
 * inside a level of its own. */
static void
append_script(Gen* g, FILE* out, VorlanixTerm* formulas, size_t n)
{
  Vorlanix* solver = vorlanix_new(g->tm, NULL);
  char* text = NULL;
  size_t len = 0;
  FILE* mem = open_memstream(&text, &len);
  char* line;
  size_t i;
  for (i = 0; i < n; ++i) vorlanix_assert(solver, formulas[i]);
  vorlanix_print_formula(solver, "smt2", mem, 2);
  /* Must come before text is read: a memory stream sets the buffer and its length only when
     flushed or closed. The buffer then belongs to this function and is freed below. */
  fclose(mem);
  fputs("(push 1)\n", out);
  for (line = strtok(text, "\n"); line != NULL; line = strtok(NULL, "\n"))
  {
    /* The logic is set once at the top of the file, and an exit would end z3 before the scripts
       that follow. */
    if (strncmp(line, "(set-logic", 10) == 0 || strcmp(line, "(exit)") == 0)
      continue;
    fprintf(out, "%s\n", line);
  }
  fputs("(pop 1)\n", out);
  free(text);
  vorlanix_delete(solver);
}

/** Compares z3's answers to the script with `answers`. */
static void
compare_with_z3(const char* script, VorlanixResult* answers, size_t n)
{
  char command[512];
  char line[64];
  size_t i = 0;
  FILE* z3;
  /* Without z3 the test goes on and passes on its other checks. */
  if (access("/usr/bin/z3", X_OK) != 0)
  {
    fprintf(stderr, "z3 not installed: comparison skipped\n");
    return;
  }
  snprintf(command, sizeof(command), "/usr/bin/z3 -smt2 %s", script);
  z3 = popen(command, "r");
  CHECK(z3 != NULL);
  if (z3 == NULL) return;
  while (fgets(line, sizeof(line), z3) != NULL)
  {
    const char* expected = answers[i] == VORLANIX_SAT ? "sat\n" : "unsat\n";
    if (i >= n) break;
    /* fgets keeps the newline, so the expected text has one. An error message from z3 does not
       match either and fails here. */
    CHECK_STR(line, expected);
    ++i;
  }
  CHECK(pclose(z3) == 0);
  /* Fails when z3 gave fewer answers than there were checks. */
  CHECK(i == n);
}

void
test_oracle_random_formulas(void)
{
  Gen g;
  Vorlanix* eval;
  VorlanixResult answers[MAX_CHECKS];
  size_t num_checks = 0, num_sat = 0, num_unsat = 0, num_failed = 0;
  char script_name[256];
  FILE* script;
  int s, step;
  record_aborts();
  g.tm = vorlanix_term_manager_new();
  /* A fixed start, so that repeated runs of one build produce the same formulas. */
  g.state = 20261227;
  g.bool_sort = vorlanix_mk_bool_sort(g.tm);
  g.bv3 = vorlanix_mk_bv_sort(g.tm, 3);
  g.inputs[0] = vorlanix_mk_const(g.tm, g.bool_sort, "p");
  g.inputs[1] = vorlanix_mk_const(g.tm, g.bool_sort, "q");
  g.inputs[2] = vorlanix_mk_const(g.tm, g.bv3, "u");
  g.inputs[3] = vorlanix_mk_const(g.tm, g.bv3, "v");
  eval = vorlanix_new(g.tm, NULL);
  temp_name(script_name, sizeof(script_name), "oracle.smt2");
  script = fopen(script_name, "w");
  CHECK(script != NULL);
  fputs("(set-logic QF_BV)\n", script);
  for (s = 0; s < SCRIPTS; ++s)
  {
    VorlanixOptions* options = vorlanix_options_new();
    Vorlanix* solver;
    /* The formulas asserted per open level, flattened. */
    VorlanixTerm asserted[MAX_TERMS];
    /* Holds the number of formulas at each push. With two asserted, a push stores 2; after a third
       formula, the pop sets the count back to 2. */
    size_t level_start[MAX_TERMS];
    size_t num_asserted = 0, num_levels = 0;
    /* These three options enable the model values, the core and the failed assumptions that are
       read below. */
    vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_MODELS, 1);
    vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_CORES, 1);
    vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_ASSUMPTIONS, 1);
    /* Cycles through levels 0, 1 and 2, so each gets ten of the thirty scripts. */
    vorlanix_set_option(options, VORLANIX_OPT_REWRITE_LEVEL, (uint64_t)s % 3);
    solver = vorlanix_new(g.tm, options);
    vorlanix_options_delete(options);
    for (step = 0; step < STEPS; ++step)
    {
      /* Of ten values, 0 to 3 assert, 4 pushes, 5 pops and the rest check. */
      uint64_t op = pick(&g, 10);
      VorlanixTerm assumptions[3], all[MAX_TERMS];
      size_t num_assumptions = 0, num_all, i;
      VorlanixResult res;
      if (op < 4)
      {
        asserted[num_asserted++] = formula(&g, 3);
        vorlanix_assert(solver, asserted[num_asserted - 1]);
        continue;
      }
      if (op == 4)
      {
        vorlanix_push(solver, 1);
        level_start[num_levels++] = num_asserted;
        continue;
      }
      /* With no open level, a 5 falls through to a check, so there is never a pop without its
         push. */
      if (op == 5 && num_levels > 0)
      {
        vorlanix_pop(solver, 1);
        num_asserted = level_start[--num_levels];
        continue;
      }
      for (i = pick(&g, 3); i > 0; --i)
        assumptions[num_assumptions++] = formula(&g, 2);
      res = vorlanix_check_sat_assuming(solver, (uint32_t)num_assumptions,
                                        assumptions);
      CHECK(res == VORLANIX_SAT || res == VORLANIX_UNSAT);
      /* Assumptions count like assertions for this one answer, so the joined list is what the
         model, the core and z3 are tested against. */
      num_all = num_asserted + num_assumptions;
      memcpy(all, asserted, num_asserted * sizeof(VorlanixTerm));
      memcpy(all + num_asserted, assumptions,
             num_assumptions * sizeof(VorlanixTerm));
      /* The answer and its script are added together, which keeps answer i in line with the i-th
         answer from z3. */
      answers[num_checks++] = res;
      append_script(&g, script, all, num_all);
      if (res == VORLANIX_SAT)
      {
        VorlanixTerm values[4];
        ++num_sat;
        for (i = 0; i < 4; ++i)
          values[i] = vorlanix_get_value(solver, g.inputs[i]);
        for (i = 0; i < num_all; ++i)
        {
          /* Asks the solver for its own value of each formula; holds() then works it out again
             from the four input values alone. */
          CHECK(vorlanix_term_is_true(vorlanix_get_value(solver, all[i])));
        }
        CHECK(holds(&g, eval, all, num_all, values));
      }
      else
      {
        vorlanix_term_t* const* core;
        vorlanix_term_t* const* failed;
        size_t core_size = 0, num_fail = 0;
        ++num_unsat;
        CHECK(!satisfiable(&g, eval, all, num_all));
        core = vorlanix_get_unsat_core(solver, &core_size);
        for (i = 0; i < core_size; ++i) CHECK(contains(all, num_all, core[i]));
        /* A core counts only if it is unsatisfiable by itself. It may contain assumptions, which
           are asserted here like the other formulas. */
        CHECK(fresh_check(&g, (VorlanixTerm*)core, core_size, NULL, 0)
              == VORLANIX_UNSAT);
        failed = vorlanix_get_unsat_assumptions(solver, &num_fail);
        for (i = 0; i < num_assumptions; ++i)
        {
          CHECK(vorlanix_is_unsat_assumption(solver, assumptions[i])
                == contains(failed, num_fail, assumptions[i]));
        }
        for (i = 0; i < num_fail; ++i)
        {
          CHECK(contains(assumptions, num_assumptions, failed[i]));
        }
        /* The assertions with only the failed assumptions must still be unsatisfiable. If none
           failed, the assertions alone must be. */
        CHECK(fresh_check(&g, asserted, num_asserted, failed, num_fail)
              == VORLANIX_UNSAT);
        if (num_fail > 0) ++num_failed;
      }
    }
    vorlanix_delete(solver);
  }
  /* Closing writes out what is still buffered, so it has to come before z3 reads the file. */
  fclose(script);
  compare_with_z3(script_name, answers, num_checks);
  remove(script_name);
  /* The generator must reach both answers often enough to test anything. */
  CHECK(num_sat > 10 && num_unsat > 10 && num_failed > 5);
  EXPECT_NO_ABORT();
  /* The evaluator uses the term manager, which is therefore deleted last. */
  vorlanix_delete(eval);
  vorlanix_term_manager_delete(g.tm);
}
