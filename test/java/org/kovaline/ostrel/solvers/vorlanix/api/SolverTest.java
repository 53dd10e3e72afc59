package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

/** The solver object: levels, assertions, checks, values, cores. */
public final class SolverTest {
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;
  private static final String LEVELS = "argument 'nlevels' must be in [0, 4294967295]";

  private static Arena a;

  public static void main(String[] args) {
    try (Arena arena = new Arena()) {
      a = arena;
      construction();
      levels();
      assertionsAndChecks();
      values();
      coresAndAssumptions();
      simplifyAndPrint();
    }
    finish("solver");
  }

  static long options(int... trueOptions) {
    long o = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
    for (int opt : trueOptions) Options_set__SWIG_3(o, null, opt, 1);
    return o;
  }

  static long solver(int... trueOptions) {
    return a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_0(a.tm, null, options(trueOptions), null));
  }

  static void construction() {
    long o = options();
    refusals(
        new Refusal("manager 0 before options 0", NPE, "vorlanix::TermManager & is null",
            () -> new_Vorlanix__SWIG_0(0, null, 0, null)),
        new Refusal("options 0", NPE, "vorlanix::Options const & is null",
            () -> new_Vorlanix__SWIG_0(a.tm, null, 0, null)),
        new Refusal("default options, manager 0", NPE, "vorlanix::TermManager & is null",
            () -> new_Vorlanix__SWIG_1(0, null)));
    long s = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_0(a.tm, null, o, null));
    equal("the term manager it was made on", a.tm, Vorlanix_term_mgr(s, null));
    long d = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    equal("with default options too", a.tm, Vorlanix_term_mgr(d, null));
    // The solver keeps a copy: later changes of the options do not reach it.
    Options_set__SWIG_3(o, null, Option.PRODUCE_MODELS, 1);
    long p = a.constant(a.boolSort(), "p");
    Vorlanix_assert_formula(s, null, p, null);
    equal("sat", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    raisesEnding("models stay off", IAE, "model production not enabled", () -> Vorlanix_get_value(s, null, p, null));
  }

  static void levels() {
    long s = solver();
    long p = a.constant(a.boolSort(), "p");
    long notP = a.app(Kind.NOT, p);
    Vorlanix_assert_formula(s, null, p, null);
    Vorlanix_push(s, null, 2);
    Vorlanix_assert_formula(s, null, notP, null);
    equal("unsat inside", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    Vorlanix_pop(s, null, 2);
    equal("sat again", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    Vorlanix_push(s, null, 0);
    Vorlanix_pop(s, null, 0);
    long[] bad = {-1, 1L << 32, (1L << 32) + 1, Long.MIN_VALUE};
    for (long n : bad) {
      raises("push " + n, IAE, LEVELS, () -> { Vorlanix_push(s, null, n); return null; });
      raises("pop " + n, IAE, LEVELS, () -> { Vorlanix_pop(s, null, n); return null; });
    }
    raisesEnding("pop above the pushed levels", IAE,
        "number of context levels to pop (1) greater than number of pushed context levels (0)",
        () -> { Vorlanix_pop(s, null, 1); return null; });
    equal("nothing was pushed by the refusals", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
  }

  static void assertionsAndChecks() {
    long s = solver();
    long bv4 = a.bvSort(4);
    long x = a.constant(bv4, "x");
    long f1 = a.app(Kind.BV_ULT, x, a.bv(bv4, 3));
    long f2 = a.app(Kind.BV_UGT, x, a.bv(bv4, 1));
    Vorlanix_assert_formula(s, null, f1, null);
    Vorlanix_assert_formula(s, null, f2, null);
    long asserted = a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_assertions(s, null));
    equal("two assertions", 2, Vector_Term_doSize(asserted, null));
    that("oldest first", Term_isEqual(Vector_Term_doGet(asserted, null, 0), null, f1, null)
        && Term_isEqual(Vector_Term_doGet(asserted, null, 1), null, f2, null));
    long empty = a.vectorOfTerms();
    equal("no assumptions as a plain check", Vorlanix_check_sat__SWIG_1(s, null),
        Vorlanix_check_sat__SWIG_0(s, null, empty, null));
    long two = a.app(Kind.EQUAL, x, a.bv(bv4, 2));
    equal("under an assumption that holds", Result_SAT_get(),
        Vorlanix_check_sat__SWIG_0(s, null, a.vectorOfTerms(two), null));
    long zero = a.app(Kind.EQUAL, x, a.bv(bv4, 0));
    equal("under one that cannot", Result_UNSAT_get(),
        Vorlanix_check_sat__SWIG_0(s, null, a.vectorOfTerms(zero), null));
    refusals(
        new Refusal("assert 0", NPE, "vorlanix::Term const & is null",
            () -> { Vorlanix_assert_formula(s, null, 0, null); return null; }),
        new Refusal("assumptions 0", NPE, "std::vector< vorlanix::Term > const & is null",
            () -> Vorlanix_check_sat__SWIG_0(s, null, 0, null)),
        new Refusal("value of 0", NPE, "vorlanix::Term const & is null", () -> Vorlanix_get_value(s, null, 0, null)),
        new Refusal("simplify 0", NPE, "vorlanix::Term const & is null", () -> Vorlanix_simplify(s, null, 0, null)));
    raisesEnding("a non-Boolean assertion", IAE, "expected Boolean term",
        () -> { Vorlanix_assert_formula(s, null, x, null); return null; });
    raisesEnding("a null-term assumption", IAE, "expected non-null term",
        () -> Vorlanix_check_sat__SWIG_0(s, null, a.vectorOfTerms(a.term(new_Term())), null));
  }

  /** The model satisfies the assertions: substituted back, they simplify to true. */
  static void values() {
    long s = solver(Option.PRODUCE_MODELS);
    long bv8 = a.bvSort(8);
    long x = a.constant(bv8, "x");
    long y = a.constant(bv8, "y");
    long f = a.app(Kind.EQUAL, a.app(Kind.BV_MUL, x, y), a.bv(bv8, 143));
    long g = a.app(Kind.BV_UGT, x, a.bv(bv8, 1));
    long h = a.app(Kind.BV_UGT, y, x);
    raisesEnding("before any check", IAE, "cannot get value if input formula is not sat",
        () -> Vorlanix_get_value(s, null, x, null));
    for (long t : new long[] {f, g, h}) Vorlanix_assert_formula(s, null, t, null);
    equal("sat", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    for (long c : new long[] {x, y}) {
      long v = a.term(Vorlanix_get_value(s, null, c, null));
      that("a value", Term_is_value(v, null));
      Map_TermTerm_putUnchecked(map, null, c, null, v, null);
    }
    long check = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    for (long t : new long[] {f, g, h}) {
      long sub = a.term(TermManager_substitute_term(a.tm, null, t, null, map, null));
      that("holds in the model", Term_is_true(a.term(Vorlanix_simplify(check, null, sub, null)), null));
    }
    Vorlanix_push(s, null, 1);
    Vorlanix_assert_formula(s, null, a.app(Kind.EQUAL, x, y), null);
    equal("unsat", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    raisesEnding("after unsat", IAE, "cannot get value if input formula is not sat",
        () -> Vorlanix_get_value(s, null, x, null));
    try (Arena other = new Arena()) {
      long z = other.constant(other.bvSort(8), "z");
      Vorlanix_pop(s, null, 1);
      Vorlanix_check_sat__SWIG_1(s, null);
      raisesEnding("a term of another manager", IAE, "mismatching term manager for term",
          () -> Vorlanix_get_value(s, null, z, null));
    }
  }

  /** Cores and failed assumptions are unsatisfiable alone, in a fresh solver. */
  static void coresAndAssumptions() {
    long s = solver(Option.PRODUCE_UNSAT_CORES, Option.PRODUCE_UNSAT_ASSUMPTIONS);
    long bv4 = a.bvSort(4);
    long x = a.constant(bv4, "x");
    long[] formulas = {
      a.app(Kind.BV_ULT, x, a.bv(bv4, 5)),
      a.app(Kind.EQUAL, a.constant(bv4, "unrelated"), a.bv(bv4, 9)),
      a.app(Kind.BV_UGT, x, a.bv(bv4, 7)),
    };
    for (long f : formulas) Vorlanix_assert_formula(s, null, f, null);
    raisesEnding("core before unsat", IAE, "cannot get unsat core if input formula is not unsat",
        () -> Vorlanix_get_unsat_core(s, null));
    equal("unsat", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(s, null));
    long[] core = a.terms(a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_unsat_core(s, null)));
    that("a core", core.length > 0 && core.length <= formulas.length);
    long fresh = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    for (long c : core) Vorlanix_assert_formula(fresh, null, c, null);
    equal("the core alone", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(fresh, null));

    long t = solver(Option.PRODUCE_UNSAT_ASSUMPTIONS);
    Vorlanix_assert_formula(t, null, formulas[0], null);
    long p = a.constant(a.boolSort(), "p");
    long assumptions = a.vectorOfTerms(formulas[2], p, formulas[1]);
    equal("unsat under assumptions", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_0(t, null, assumptions, null));
    long[] failed = a.terms(a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_unsat_assumptions(t, null)));
    that("some failed", failed.length > 0);
    long again = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    Vorlanix_assert_formula(again, null, formulas[0], null);
    for (long f : failed) {
      that("a given assumption", Term_isEqual(f, null, formulas[2], null) || Term_isEqual(f, null, p, null)
          || Term_isEqual(f, null, formulas[1], null));
      Vorlanix_assert_formula(again, null, f, null);
    }
    equal("the failed ones alone", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(again, null));
    long off = solver();
    Vorlanix_check_sat__SWIG_1(off, null);
    raisesEnding("cores off", IAE, "unsat core production not enabled", () -> Vorlanix_get_unsat_core(off, null));
    raisesEnding("assumptions off", IAE, "unsat assumptions production not enabled",
        () -> Vorlanix_get_unsat_assumptions(off, null));
  }

  static void simplifyAndPrint() {
    long s = solver();
    long bv4 = a.bvSort(4);
    long x = a.constant(bv4, "x");
    long sum = a.app(Kind.BV_ADD, a.bv(bv4, 6), a.bv(bv4, 13));
    that("values folded", Term_isEqual(a.term(Vorlanix_simplify(s, null, sum, null)), null, a.bv(bv4, 3), null));
    long t = a.app(Kind.BV_ADD, x, sum);
    Vorlanix_assert_formula(s, null, a.app(Kind.EQUAL, t, a.bv(bv4, 3)), null);
    String text = Vorlanix_print_formula(s, null);
    that("a script", text.contains("(declare-const x (_ BitVec 4))") && text.contains("(check-sat)"));
    // Read back by a parser, the script is the same problem.
    long opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
    long parser = a.own(Arena.Kind.PARSER, new_Parser__SWIG_1(a.tm, null, opts, null));
    Parser_parse__SWIG_0(parser, null, text.replace("(check-sat)", "").replace("(exit)", ""), true, false);
    long parsed = a.own(Arena.Kind.SOLVER, Parser_vorlanix(parser, null));
    equal("same answer", Vorlanix_check_sat__SWIG_1(s, null), Vorlanix_check_sat__SWIG_1(parsed, null));
  }
}
