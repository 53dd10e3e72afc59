package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

/** Solvers over factoring problems that keep the SAT solver, and with it the terminator, busy. */
final class Problems {
  private Problems() {}

  /** x * y = n without overflow, x and y above 1: `width` bits. */
  static long factoring(Arena a, int width, String n) {
    long solver = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    long bv = a.bvSort(width);
    long x = a.constant(bv, "x");
    long y = a.constant(bv, "y");
    long one = a.term(TermManager_mk_bv_one(a.tm, null, bv, null));
    long c = a.term(TermManager_mk_bv_value__SWIG_0(a.tm, null, bv, null, n, (short) 10));
    long[] assertions = {
      a.app(Kind.EQUAL, a.app(Kind.BV_MUL, x, y), c),
      a.app(Kind.NOT, a.app(Kind.BV_UMULO, x, y)),
      a.app(Kind.BV_UGT, x, one),
      a.app(Kind.BV_UGT, y, one),
    };
    for (long f : assertions) Vorlanix_assert_formula(solver, null, f, null);
    return solver;
  }

  /** Satisfiable at once (143 = 11 * 13), after a few polls. */
  static long easy(Arena a) {
    return factoring(a, 8, "143");
  }

  /** 2^61 - 1 is prime: unsatisfiable, and far too hard to finish. */
  static long hard(Arena a) {
    return factoring(a, 64, "2305843009213693951");
  }
}
