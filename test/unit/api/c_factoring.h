// A problem for the C interface whose check searches, and so polls the
// termination callback: x * y = 143 over 8 bits, neither factor 1.
#pragma once

#include "vorlanix/c/vorlanix.h"

namespace vorlanix::test {

/** Asserts it on `solver` over the 8-bit constants `x` and `y`. */
inline void
assert_c_factoring(VorlanixTermManager* tm, ::Vorlanix* solver, VorlanixTerm x,
                   VorlanixTerm y)
{
  VorlanixSort bv8 = vorlanix_term_get_sort(x);
  VorlanixTerm one = vorlanix_mk_bv_one(tm, bv8);
  VorlanixTerm c143 = vorlanix_mk_bv_value_uint64(tm, bv8, 143);
  VorlanixTerm prod = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_MUL, x, y);
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_EQUAL, prod, c143));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_DISTINCT, x, one));
  vorlanix_assert(solver,
                  vorlanix_mk_term2(tm, VORLANIX_KIND_DISTINCT, y, one));
}

}  // namespace vorlanix::test
