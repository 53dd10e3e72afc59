/* The C interface: a factoring problem checked, a model read, a
 * contradiction's unsat core read, then a script parsed. Exits 1 when an
 * answer is not the expected one. */
#include <stdio.h>
#include <stdlib.h>

#include "vorlanix/c/vorlanix.h"

int
main(void)
{
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  VorlanixOptions* options = vorlanix_options_new();
  Vorlanix* solver;
  VorlanixParser* parser;
  VorlanixSort bv8;
  VorlanixTerm x, y, one, product, greater;
  vorlanix_term_t* const* core;
  const char* error = NULL;
  size_t core_size = 0;
  unsigned long vx, vy;
  int ok = 1;

  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_MODELS, 1);
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_CORES, 1);
  solver = vorlanix_new(tm, options);

  /* x * y = 143 in 8 bits, x < y, neither 1. */
  bv8 = vorlanix_mk_bv_sort(tm, 8);
  x = vorlanix_mk_const(tm, bv8, "x");
  y = vorlanix_mk_const(tm, bv8, "y");
  one = vorlanix_mk_bv_one(tm, bv8);
  product = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_MUL, x, y);
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL, product,
                                    vorlanix_mk_bv_value_uint64(tm, bv8, 143)));
  vorlanix_assert(solver, vorlanix_mk_term2(tm, VORLANIX_KIND_BV_ULT, x, y));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_DISTINCT, x, one));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_DISTINCT, y, one));

  ok &= vorlanix_check_sat(solver) == VORLANIX_SAT;
  vx = strtoul(
      vorlanix_term_value_get_str_fmt(vorlanix_get_value(solver, x), 10), NULL,
      10);
  vy = strtoul(
      vorlanix_term_value_get_str_fmt(vorlanix_get_value(solver, y), 10), NULL,
      10);
  printf("x = %lu, y = %lu\n", vx, vy);
  ok &= (vx * vy) % 256 == 143 && vx < vy;

  /* x > y contradicts x < y: the core says so. */
  vorlanix_push(solver, 1);
  greater = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_UGT, x, y);
  vorlanix_assert(solver, greater);
  ok &= vorlanix_check_sat(solver) == VORLANIX_UNSAT;
  core = vorlanix_get_unsat_core(solver, &core_size);
  printf("unsat core of %zu formulas:\n", core_size);
  while (core_size-- > 0)
  {
    printf("  %s\n", vorlanix_term_to_string_fmt(*core++, 10));
  }
  vorlanix_pop(solver, 1);
  vorlanix_delete(solver);

  /* A script; the answers go to standard output. The option set above
   * says produce-models, which get-value needs. */
  parser = vorlanix_parser_new(tm, options, "smt2", 16, "<stdout>");
  vorlanix_parser_parse(parser,
                        "(declare-const z (_ BitVec 8))"
                        "(assert (= (bvmul z #x0b) #x8f))"
                        "(check-sat)(get-value (z))",
                        false, false, &error);
  ok &= error == NULL;
  vorlanix_parser_delete(parser);

  vorlanix_options_delete(options);
  vorlanix_term_manager_delete(tm);
  return ok ? 0 : 1;
}
