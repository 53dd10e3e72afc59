/* The rounds of array_rounds.py through the C interface: every round makes
 * its terms, checks, and releases every handle it made. Reads the variant
 * and the window from the arguments and one constant a line from standard
 * input; prints one answer a round, then for the first and the last window
 * of rounds "window first|last WALL_S CPU_S RSS_KB" (RSS after the
 * window).
 *
 *   array_rounds VARIANT WINDOW < constants
 *   VARIANT: levels | assuming | fresh (constants of the C interface belong
 *   to no level, so declarations at the top are the levels variant here)
 */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "vorlanix/c/vorlanix.h"

#define MAX_ROUNDS 1000000

static double
seconds(clockid_t clock)
{
  struct timespec ts;
  clock_gettime(clock, &ts);
  return (double) ts.tv_sec + (double) ts.tv_nsec * 1e-9;
}

static long
rss_kb(void)
{
  char line[256];
  long kb = -1;
  FILE* fh = fopen("/proc/self/status", "r");
  if (!fh) return -1;
  while (fgets(line, sizeof line, fh))
  {
    if (strncmp(line, "VmRSS:", 6) == 0)
    {
      kb = strtol(line + 6, NULL, 10);
      break;
    }
  }
  fclose(fh);
  return kb;
}

/* The round's terms, released together at its end. */
typedef struct
{
  VorlanixTerm terms[16];
  int count;
} Made;

static VorlanixTerm
keep(Made* made, VorlanixTerm term)
{
  made->terms[made->count++] = term;
  return term;
}

int
main(int argc, char** argv)
{
  static unsigned long constants[MAX_ROUNDS];
  const char* variant;
  long window;
  int rounds = 0;
  VorlanixTermManager* tm;
  Vorlanix* solver;
  VorlanixSort bv16, array_sort;
  VorlanixTerm x, y, a, one;
  double start = 0, start_cpu = 0;

  if (argc != 3)
  {
    fprintf(stderr, "usage: %s levels|assuming|fresh WINDOW\n", argv[0]);
    return 2;
  }
  variant = argv[1];
  window = strtol(argv[2], NULL, 10);
  while (rounds < MAX_ROUNDS && scanf("%lu", &constants[rounds]) == 1)
  {
    ++rounds;
  }
  if (window <= 0 || 2 * window > rounds)
  {
    fprintf(stderr, "need at least two windows of rounds\n");
    return 2;
  }

  tm = vorlanix_term_manager_new();
  solver = vorlanix_new(tm, NULL);
  bv16 = vorlanix_mk_bv_sort(tm, 16);
  array_sort = vorlanix_mk_array_sort(tm, bv16, bv16);
  x = vorlanix_mk_const(tm, bv16, "x");
  y = vorlanix_mk_const(tm, bv16, "y");
  a = vorlanix_mk_const(tm, array_sort, "A");
  one = vorlanix_mk_bv_one(tm, bv16);
  {
    VorlanixTerm gx = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_UGT, x, one);
    VorlanixTerm gy = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_UGT, y, one);
    vorlanix_assert(solver, gx);
    vorlanix_assert(solver, gy);
    vorlanix_term_release(gx);
    vorlanix_term_release(gy);
  }

  for (int i = 0; i < rounds; ++i)
  {
    Made made = {{0}, 0};
    VorlanixTerm base = a, z, store, read, product, first, second;
    VorlanixResult result;
    char name[32];

    if (i == 0 || i == rounds - window)
    {
      start = seconds(CLOCK_MONOTONIC);
      start_cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    snprintf(name, sizeof name, "z_%d", i);
    z = keep(&made, vorlanix_mk_const(tm, bv16, name));
    if (strcmp(variant, "fresh") == 0)
    {
      snprintf(name, sizeof name, "B_%d", i);
      base = keep(&made, vorlanix_mk_const(tm, array_sort, name));
    }
    store = keep(&made, vorlanix_mk_term3(tm, VORLANIX_KIND_STORE, base, z, x));
    read = keep(&made, vorlanix_mk_term2(tm, VORLANIX_KIND_SELECT, store, z));
    product = keep(&made, vorlanix_mk_term2(tm, VORLANIX_KIND_BV_MUL, x, y));
    first = keep(&made,
                 vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL, read, product));
    second = keep(
        &made,
        vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL, product,
                          keep(&made, vorlanix_mk_bv_value_uint64(
                                          tm, bv16, constants[i]))));
    if (strcmp(variant, "assuming") == 0)
    {
      VorlanixTerm assumptions[2] = {first, second};
      result = vorlanix_check_sat_assuming(solver, 2, assumptions);
    }
    else
    {
      vorlanix_push(solver, 2);
      vorlanix_assert(solver, first);
      vorlanix_assert(solver, second);
      result = vorlanix_check_sat(solver);
      vorlanix_pop(solver, 2);
    }
    puts(result == VORLANIX_SAT     ? "sat"
         : result == VORLANIX_UNSAT ? "unsat"
                                    : "unknown");
    for (int k = 0; k < made.count; ++k) vorlanix_term_release(made.terms[k]);
    if (i == window - 1 || i == rounds - 1)
    {
      printf("window %s %.6f %.6f %ld\n", i == window - 1 ? "first" : "last",
             seconds(CLOCK_MONOTONIC) - start,
             seconds(CLOCK_PROCESS_CPUTIME_ID) - start_cpu, rss_kb());
    }
  }

  vorlanix_delete(solver);
  vorlanix_term_manager_delete(tm);
  return 0;
}
