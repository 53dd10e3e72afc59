package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Random Boolean and bit-vector scripts through the natives only. SAT: the
 * model substituted into every formula simplifies to true. UNSAT: no
 * assignment of the four inputs satisfies the formulas, and the core and the
 * failed assumptions are unsatisfiable again in a fresh solver. With
 * -Dvorlanix.oracle=z3, z3 instead answers the printed formula of every
 * plain check (the case is skipped without z3).
 */
public final class OracleTest {
  static final int SCRIPTS = Integer.getInteger("vorlanix.scripts", 30);
  static final int STEPS = 12;

  static final int[] BV_OPS = {Kind.BV_ADD, Kind.BV_SUB, Kind.BV_MUL, Kind.BV_AND, Kind.BV_OR, Kind.BV_XOR,
      Kind.BV_SHL, Kind.BV_SHR, Kind.BV_UDIV, Kind.BV_UREM, Kind.BV_NOT, Kind.BV_NEG, Kind.ITE, Kind.BV_EXTRACT};
  static final int[] BOOL_OPS = {Kind.NOT, Kind.AND, Kind.OR, Kind.XOR, Kind.IMPLIES, Kind.ITE};
  static final int[] PREDICATES = {Kind.EQUAL, Kind.DISTINCT, Kind.BV_ULT, Kind.BV_SLT, Kind.BV_ULE, Kind.BV_SGE};

  final Arena a;
  final long bool;
  final long bv3;
  final long[] inputs; // p, q: Bool; u, v: 3 bits
  long state;

  OracleTest(Arena a, long seed) {
    this.a = a;
    bool = a.boolSort();
    bv3 = a.bvSort(3);
    inputs = new long[] {a.constant(bool, "p"), a.constant(bool, "q"), a.constant(bv3, "u"), a.constant(bv3, "v")};
    state = seed;
  }

  /** splitmix64 */
  int pick(int n) {
    long z = (state += 0x9e3779b97f4a7c15L);
    z = (z ^ (z >>> 30)) * 0xbf58476d1ce4e5b9L;
    z = (z ^ (z >>> 27)) * 0x94d049bb133111ebL;
    return (int) Long.remainderUnsigned(z ^ (z >>> 31), n);
  }

  long mk(int kind, long... args) {
    return switch (args.length) {
      case 1 -> a.term(TermManager_mk_term__SWIG_0(a.tm, null, kind, args[0], null));
      case 2 -> a.term(TermManager_mk_term__SWIG_3(a.tm, null, kind, args[0], null, args[1], null));
      default -> a.term(TermManager_mk_term__SWIG_6(a.tm, null, kind, args[0], null, args[1], null, args[2], null));
    };
  }

  /** A term of width 3, or 4 through an extension. */
  long bvTerm(int width, int depth) {
    if (width == 4) {
      return a.term(TermManager_mk_term__SWIG_1(a.tm, null, Kind.BV_ZERO_EXTEND, bvTerm(3, depth), null, 1));
    }
    if (depth <= 0 || pick(4) == 0) {
      return pick(3) == 0 ? a.bv(bv3, pick(8)) : inputs[2 + pick(2)];
    }
    int k = BV_OPS[pick(BV_OPS.length)];
    if (k == Kind.BV_NOT || k == Kind.BV_NEG) return mk(k, bvTerm(3, depth - 1));
    if (k == Kind.ITE) return mk(k, formula(depth - 1), bvTerm(3, depth - 1), bvTerm(3, depth - 1));
    if (k == Kind.BV_EXTRACT) {
      return a.term(TermManager_mk_term__SWIG_2(a.tm, null, k, bvTerm(4, depth - 1), null, 2, 0));
    }
    return mk(k, bvTerm(3, depth - 1), bvTerm(3, depth - 1));
  }

  long formula(int depth) {
    if (depth == 0 || pick(5) == 0) return inputs[pick(2)];
    if (pick(2) == 0) {
      int w = 3 + pick(2);
      return mk(PREDICATES[pick(PREDICATES.length)], bvTerm(w, depth - 1), bvTerm(w, depth - 1));
    }
    int k = BOOL_OPS[pick(BOOL_OPS.length)];
    if (k == Kind.NOT) return mk(k, formula(depth - 1));
    if (k == Kind.ITE) return mk(k, formula(depth - 1), formula(depth - 1), formula(depth - 1));
    return mk(k, formula(depth - 1), formula(depth - 1));
  }

  /** Whether every formula simplifies to true under the values of the inputs. */
  boolean holds(long eval, List<Long> formulas, long[] values) {
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    for (int i = 0; i < 4; i++) Map_TermTerm_putUnchecked(map, null, inputs[i], null, values[i], null);
    try {
      for (long f : formulas) {
        long ground = TermManager_substitute_term(a.tm, null, f, null, map, null);
        long value = Vorlanix_simplify(eval, null, ground, null);
        boolean isValue = Term_is_value(value, null);
        boolean isTrue = Term_is_true(value, null);
        delete_Term(ground);
        delete_Term(value);
        if (!isValue) fail("evaluation", "not a value");
        if (!isTrue) return false;
      }
      return true;
    } finally {
      a.delete(Arena.Kind.MAP, map);
    }
  }

  boolean satisfiable(long eval, List<Long> formulas) {
    for (int bits = 0; bits < 256; bits++) {
      long[] values = {
        a.term((bits & 1) != 0 ? TermManager_mk_true(a.tm, null) : TermManager_mk_false(a.tm, null)),
        a.term((bits & 2) != 0 ? TermManager_mk_true(a.tm, null) : TermManager_mk_false(a.tm, null)),
        a.bv(bv3, (bits >> 2) & 7),
        a.bv(bv3, bits >> 5),
      };
      if (holds(eval, formulas, values)) return true;
    }
    return false;
  }

  long solver() {
    long opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
    for (int o : new int[] {Option.PRODUCE_MODELS, Option.PRODUCE_UNSAT_CORES, Option.PRODUCE_UNSAT_ASSUMPTIONS}) {
      Options_set__SWIG_3(opts, null, o, 1);
    }
    return a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_0(a.tm, null, opts, null));
  }

  int resolve(List<Long> formulas) {
    long fresh = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    for (long f : formulas) Vorlanix_assert_formula(fresh, null, f, null);
    return Vorlanix_check_sat__SWIG_1(fresh, null);
  }

  /** One script; the printed formulas of its plain checks with the answers. */
  void script(int n, List<String> printed, List<Integer> answers, boolean selfChecks) {
    long s = solver();
    long eval = a.own(Arena.Kind.SOLVER, new_Vorlanix__SWIG_1(a.tm, null));
    List<List<Long>> levels = new ArrayList<>();
    levels.add(new ArrayList<>());
    for (int step = 0; step < STEPS; step++) {
      String what = "script " + n + " step " + step;
      int action = pick(6);
      if (action == 0 && levels.size() > 1) {
        Vorlanix_pop(s, null, 1);
        levels.remove(levels.size() - 1);
        continue;
      }
      if (action == 1) {
        Vorlanix_push(s, null, 1);
        levels.add(new ArrayList<>());
        continue;
      }
      long f = formula(3);
      Vorlanix_assert_formula(s, null, f, null);
      levels.get(levels.size() - 1).add(f);
      List<Long> asserted = new ArrayList<>();
      for (List<Long> l : levels) asserted.addAll(l);
      List<Long> assumptions = new ArrayList<>();
      if (pick(3) == 0) for (int i = pick(3) + 1; i > 0; i--) assumptions.add(formula(2));
      int res = assumptions.isEmpty() ? Vorlanix_check_sat__SWIG_1(s, null)
          : Vorlanix_check_sat__SWIG_0(s, null, a.vectorOfTerms(assumptions.stream().mapToLong(x -> x).toArray()), null);
      if (assumptions.isEmpty()) {
        printed.add(Vorlanix_print_formula(s, null));
        answers.add(res);
      }
      if (!selfChecks) continue;
      List<Long> all = new ArrayList<>(asserted);
      all.addAll(assumptions);
      if (res == Result_SAT_get()) {
        long[] values = new long[4];
        for (int i = 0; i < 4; i++) values[i] = a.term(Vorlanix_get_value(s, null, inputs[i], null));
        that(what + ": the model satisfies every formula", holds(eval, all, values));
        continue;
      }
      equal(what + ": sat or unsat", Result_UNSAT_get(), res);
      that(what + ": no assignment satisfies them", !satisfiable(eval, all));
      long[] core = a.terms(a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_unsat_core(s, null)));
      List<Long> coreList = new ArrayList<>();
      for (long c : core) coreList.add(c);
      equal(what + ": the core alone", Result_UNSAT_get(), resolve(coreList));
      if (!assumptions.isEmpty()) {
        long[] failed = a.terms(a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_unsat_assumptions(s, null)));
        List<Long> again = new ArrayList<>(asserted);
        for (long fa : failed) {
          boolean given = false;
          for (long as : assumptions) given |= Term_isEqual(fa, null, as, null);
          that(what + ": a failed assumption was given", given);
          again.add(fa);
        }
        equal(what + ": the failed assumptions alone", Result_UNSAT_get(), resolve(again));
      }
    }
  }

  static String z3() {
    for (String dir : System.getenv().getOrDefault("PATH", "").split(File.pathSeparator)) {
      File f = new File(dir, "z3");
      if (f.canExecute()) return f.getPath();
    }
    return null;
  }

  /** z3's answers to the texts, in one run. */
  static List<String> z3Answers(String z3, List<String> texts) throws IOException, InterruptedException {
    StringBuilder input = new StringBuilder();
    for (String t : texts) input.append(t.replace("(exit)", "")).append("(reset)\n");
    ProcessBuilder pb = new ProcessBuilder(z3, "-in");
    // The sanitizers' runtime is for the library, not for z3.
    pb.environment().remove("LD_PRELOAD");
    pb.redirectErrorStream(true);
    Process p = pb.start();
    p.getOutputStream().write(input.toString().getBytes(StandardCharsets.UTF_8));
    p.getOutputStream().close();
    String out = new String(p.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
    p.waitFor();
    List<String> res = new ArrayList<>();
    for (String line : out.split("\n")) if (!line.isBlank()) res.add(line.trim());
    return res;
  }

  public static void main(String[] args) throws IOException, InterruptedException {
    boolean withZ3 = "z3".equals(System.getProperty("vorlanix.oracle"));
    String z3 = withZ3 ? z3() : null;
    if (withZ3 && z3 == null) {
      System.out.println("skipped: z3 not found");
      System.exit(77);
    }
    List<String> printed = new ArrayList<>();
    List<Integer> answers = new ArrayList<>();
    for (int n = 0; n < SCRIPTS; n++) {
      try (Arena a = new Arena()) {
        new OracleTest(a, 1000 + n).script(n, printed, answers, !withZ3);
      }
    }
    long sat = answers.stream().filter(r -> r == Result_SAT_get()).count();
    System.out.println("plain checks: " + sat + " sat, " + (answers.size() - sat) + " other");
    that("both answers occur", sat > 0 && sat < answers.size());
    if (withZ3) {
      List<String> theirs = z3Answers(z3, printed);
      equal("z3 answered every check", printed.size(), theirs.size());
      for (int i = 0; i < Math.min(theirs.size(), answers.size()); i++) {
        String ours = answers.get(i) == Result_SAT_get() ? "sat" : answers.get(i) == Result_UNSAT_get() ? "unsat" : "unknown";
        equal("check " + i, theirs.get(i), ours);
      }
    }
    finish(withZ3 ? "oracle_z3" : "oracle");
  }
}
