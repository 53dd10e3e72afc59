/* A C client of the installed library: one check through the C interface. */
#include <stdio.h>

#include <vorlanix/c/vorlanix.h>

/* Asserts x + x = 1 over 4-bit vectors and exits 0 only on unsat: the sum is taken modulo 16 and
   so is even, which leaves no x that gives 1. */
int
main(void)
{
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  Vorlanix* solver        = vorlanix_new(tm, NULL);
  VorlanixSort bv4        = vorlanix_mk_bv_sort(tm, 4);
  VorlanixTerm x          = vorlanix_mk_const(tm, bv4, "x");
  VorlanixTerm sum        = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_ADD, x, x);
  VorlanixResult res;
  vorlanix_assert(solver, vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL, sum,
                                            vorlanix_mk_bv_one(tm, bv4)));
  res = vorlanix_check_sat(solver);
  printf("%s %s\n", vorlanix_term_to_string(sum), vorlanix_result_to_string(res));
  /* The solver was created from tm, so it is deleted first. */
  vorlanix_delete(solver);
  vorlanix_term_manager_delete(tm);
  return res == VORLANIX_UNSAT ? 0 : 1;
}
