package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.function.BiPredicate;

/** The queries of Term and Sort. */
public final class TermSortTest {
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;

  private static Arena a;

  public static void main(String[] args) {
    try (Arena arena = new Arena()) {
      a = arena;
      termPredicates();
      sortPredicates();
      nullTermAndSort();
      structure();
      valuesAndText();
      identity();
      narrowing();
    }
    finish("terms");
  }

  record Predicate(String name, BiPredicate<Long, Object> call) {}

  private static Predicate p(String name, java.util.function.LongPredicate call) {
    return new Predicate(name, (h, unused) -> call.test(h));
  }

  static final List<Predicate> TERM_PREDICATES = List.of(
      p("is_null", h -> Term_is_null(h, null)), p("is_const", h -> Term_is_const(h, null)),
      p("is_variable", h -> Term_is_variable(h, null)), p("is_value", h -> Term_is_value(h, null)),
      p("is_true", h -> Term_is_true(h, null)), p("is_false", h -> Term_is_false(h, null)),
      p("is_bv_value_zero", h -> Term_is_bv_value_zero(h, null)),
      p("is_bv_value_one", h -> Term_is_bv_value_one(h, null)),
      p("is_bv_value_ones", h -> Term_is_bv_value_ones(h, null)),
      p("is_bv_value_min_signed", h -> Term_is_bv_value_min_signed(h, null)),
      p("is_bv_value_max_signed", h -> Term_is_bv_value_max_signed(h, null)),
      p("is_fp_value_pos_zero", h -> Term_is_fp_value_pos_zero(h, null)),
      p("is_fp_value_neg_zero", h -> Term_is_fp_value_neg_zero(h, null)),
      p("is_fp_value_pos_inf", h -> Term_is_fp_value_pos_inf(h, null)),
      p("is_fp_value_neg_inf", h -> Term_is_fp_value_neg_inf(h, null)),
      p("is_fp_value_nan", h -> Term_is_fp_value_nan(h, null)),
      p("is_rm_value_rna", h -> Term_is_rm_value_rna(h, null)),
      p("is_rm_value_rne", h -> Term_is_rm_value_rne(h, null)),
      p("is_rm_value_rtn", h -> Term_is_rm_value_rtn(h, null)),
      p("is_rm_value_rtp", h -> Term_is_rm_value_rtp(h, null)),
      p("is_rm_value_rtz", h -> Term_is_rm_value_rtz(h, null)));

  record Row(String name, long term, Set<String> holds) {}

  /** Each term against all 21 predicates: exactly the listed ones hold. */
  static void termPredicates() {
    long tm = a.tm;
    long bv4 = a.bvSort(4);
    long fp = a.sort(TermManager_mk_fp_sort(tm, null, 5, 11));
    String v = "is_value";
    List<Row> rows = new ArrayList<>(List.of(
        new Row("null", a.term(new_Term()), Set.of("is_null")),
        new Row("true", a.term(TermManager_mk_true(tm, null)), Set.of(v, "is_true")),
        new Row("false", a.term(TermManager_mk_false(tm, null)), Set.of(v, "is_false")),
        new Row("bv zero", a.term(TermManager_mk_bv_zero(tm, null, bv4, null)), Set.of(v, "is_bv_value_zero")),
        new Row("bv one", a.term(TermManager_mk_bv_one(tm, null, bv4, null)), Set.of(v, "is_bv_value_one")),
        new Row("bv ones", a.term(TermManager_mk_bv_ones(tm, null, bv4, null)), Set.of(v, "is_bv_value_ones")),
        new Row("bv min", a.term(TermManager_mk_bv_min_signed(tm, null, bv4, null)),
            Set.of(v, "is_bv_value_min_signed")),
        new Row("bv max", a.term(TermManager_mk_bv_max_signed(tm, null, bv4, null)),
            Set.of(v, "is_bv_value_max_signed")),
        new Row("bv 5", a.bv(bv4, 5), Set.of(v)),
        new Row("+0", a.term(TermManager_mk_fp_pos_zero(tm, null, fp, null)), Set.of(v, "is_fp_value_pos_zero")),
        new Row("-0", a.term(TermManager_mk_fp_neg_zero(tm, null, fp, null)), Set.of(v, "is_fp_value_neg_zero")),
        new Row("+inf", a.term(TermManager_mk_fp_pos_inf(tm, null, fp, null)), Set.of(v, "is_fp_value_pos_inf")),
        new Row("-inf", a.term(TermManager_mk_fp_neg_inf(tm, null, fp, null)), Set.of(v, "is_fp_value_neg_inf")),
        new Row("nan", a.term(TermManager_mk_fp_nan(tm, null, fp, null)), Set.of(v, "is_fp_value_nan")),
        new Row("constant", a.constant(bv4, "c"), Set.of("is_const")),
        new Row("variable", a.term(TermManager_mk_var(tm, null, bv4, null, "x")), Set.of("is_variable")),
        new Row("bvadd", a.app(Kind.BV_ADD, a.constant(bv4, "d"), a.bv(bv4, 1)), Set.of())));
    String[] rms = {"rne", "rna", "rtn", "rtp", "rtz"};
    for (int r = 0; r < rms.length; r++) {
      rows.add(new Row(rms[r], a.term(TermManager_mk_rm_value(tm, null, r)), Set.of(v, "is_rm_value_" + rms[r])));
    }
    for (Row row : rows) {
      for (Predicate pr : TERM_PREDICATES) {
        boolean got = (Boolean) returns(row.name() + " " + pr.name(), () -> pr.call().test(row.term(), null));
        equal(row.name() + " " + pr.name(), row.holds().contains(pr.name()), got);
      }
    }
  }

  static void sortPredicates() {
    long tm = a.tm;
    long bool = a.boolSort();
    long bv4 = a.bvSort(4);
    long fp = a.sort(TermManager_mk_fp_sort(tm, null, 8, 24));
    long rm = a.sort(Term_sort(a.term(TermManager_mk_rm_value(tm, null, 0)), null));
    long arr = a.sort(TermManager_mk_array_sort(tm, null, bv4, null, bool, null));
    long dom = a.own(Arena.Kind.VECTOR_SORT, new_Vector_Sort__SWIG_0());
    Vector_Sort_doAdd__SWIG_0(dom, null, bv4, null);
    Vector_Sort_doAdd__SWIG_0(dom, null, bool, null);
    long fun = a.sort(TermManager_mk_fun_sort(tm, null, dom, null, fp, null));
    Object[][] rows = {{"null", a.sort(new_Sort()), "is_null"}, {"bool", bool, "is_bool"}, {"bv", bv4, "is_bv"},
        {"fp", fp, "is_fp"}, {"rm", rm, "is_rm"}, {"array", arr, "is_array"}, {"fun", fun, "is_fun"}};
    for (Object[] row : rows) {
      long s = (Long) row[1];
      boolean[] got = {Sort_is_null(s, null), Sort_is_bool(s, null), Sort_is_bv(s, null), Sort_is_fp(s, null),
          Sort_is_rm(s, null), Sort_is_array(s, null), Sort_is_fun(s, null)};
      String[] names = {"is_null", "is_bool", "is_bv", "is_fp", "is_rm", "is_array", "is_fun"};
      for (int i = 0; i < names.length; i++) equal(row[0] + " " + names[i], names[i].equals(row[2]), got[i]);
    }
    equal("array index", true, Sort_isEqual(a.sort(Sort_array_index(arr, null)), null, bv4, null));
    equal("array element", true, Sort_isEqual(a.sort(Sort_array_element(arr, null)), null, bool, null));
    equal("arity", 2, Sort_fun_arity(fun, null));
    long domain = a.own(Arena.Kind.VECTOR_SORT, Sort_fun_domain(fun, null));
    equal("domain size", 2, Vector_Sort_doSize(domain, null));
    that("domain in order", Sort_isEqual(Vector_Sort_doGet(domain, null, 0), null, bv4, null)
        && Sort_isEqual(Vector_Sort_doGet(domain, null, 1), null, bool, null));
    that("codomain", Sort_isEqual(a.sort(Sort_fun_codomain(fun, null)), null, fp, null));
    equal("bv size", 4, Sort_bv_size(bv4, null));
    equal("single precision exponent", 8, Sort_fp_exp_size(fp, null));
    equal("single precision significand", 24, Sort_fp_sig_size(fp, null));
    equal("bv text", "(_ BitVec 4)", Sort_toString(bv4, null));
    equal("fp text", "(_ FloatingPoint 8 24)", Sort_toString(fp, null));
    raisesEnding("bv size of Bool", IAE, "expected bit-vector sort", () -> Sort_bv_size(bool, null));
    raisesEnding("arity of a bv sort", IAE, "expected function sort", () -> Sort_fun_arity(bv4, null));
  }

  /** A null term or sort: predicates answer false, everything else refuses. */
  static void nullTermAndSort() {
    long t = a.term(new_Term());
    long s = a.sort(new_Sort());
    raisesEnding("kind of a null term", IAE, "expected non-null object", () -> Term_kind(t, null));
    raisesEnding("sort of a null term", IAE, "expected non-null object", () -> Term_sort(t, null));
    raisesEnding("id of a null term", IAE, "expected non-null object", () -> Term_id(t, null));
    raisesEnding("hash of a null term", IAE, "expected non-null term", () -> Term_hashCode(t, null));
    raisesEnding("symbol of a null term", IAE, "expected non-null object", () -> Term_symbol(t, null));
    raisesEnding("id of a null sort", IAE, "expected non-null object", () -> Sort_id(s, null));
    raisesEnding("hash of a null sort", IAE, "expected non-null sort", () -> Sort_hashCode(s, null));
    that("two null terms are equal", Term_isEqual(t, null, a.term(new_Term()), null));
    that("two null sorts are equal", Sort_isEqual(s, null, a.sort(new_Sort()), null));
    that("a null and a non-null term differ", !Term_isEqual(t, null, a.term(TermManager_mk_true(a.tm, null)), null));
  }

  static void structure() {
    long bv8 = a.bvSort(8);
    long x = a.constant(bv8, "x");
    long y = a.constant(bv8, "y");
    long sum = a.app(Kind.BV_ADD, x, y);
    equal("kind", Kind.BV_ADD, Term_kind(sum, null));
    equal("children", 2L, Term_num_children(sum, null));
    long kids = a.own(Arena.Kind.VECTOR_TERM, Term_children(sum, null));
    for (int i = 0; i < 2; i++) {
      long child = a.term(Term_get(sum, null, i));
      that("child " + i, Term_isEqual(child, null, Vector_Term_doGet(kids, null, i), null));
    }
    that("children in order", Term_isEqual(Vector_Term_doGet(kids, null, 0), null, x, null));
    raisesEnding("child at the count", IAE, "' is greater than number of children",
        () -> Term_get(sum, null, 2));
    long ext = a.term(TermManager_mk_term__SWIG_2(a.tm, null, Kind.BV_EXTRACT, x, null, 6, 2));
    equal("extract indices", 2L, Term_num_indices(ext, null));
    long idx = a.own(Arena.Kind.VECTOR_INT, Term_indices(ext, null));
    equal("upper then lower", List.of(6, 2), List.of(Vector_Int_doGet(idx, null, 0), Vector_Int_doGet(idx, null, 1)));
    long none = a.own(Arena.Kind.VECTOR_INT, Term_indices(sum, null));
    that("no indices", Vector_Int_isEmpty(none, null));
    equal("sort of bits 6 to 2", 5, Sort_bv_size(a.sort(Term_sort(ext, null)), null));
    equal("symbol", "x", Term_symbol(x, null));
    equal("empty symbol is present", "", Term_symbol(a.constant(bv8, ""), null));
    equal("no symbol is null", null, Term_symbol(sum, null));
  }

  static void valuesAndText() {
    long tm = a.tm;
    long bv4 = a.bvSort(4);
    long five = a.bv(bv4, 5);
    equal("binary by default", Term_toString__SWIG_0(five, null, (short) 2), Term_toString__SWIG_1(five, null));
    equal("binary text", "#b0101", Term_toString__SWIG_1(five, null));
    equal("decimal text", "(_ bv5 4)", Term_toString__SWIG_0(five, null, (short) 10));
    equal("the base's low byte: 266 is 10", Term_toString__SWIG_0(five, null, (short) 10),
        Term_toString__SWIG_0(five, null, (short) 266));
    equal("bv value", "0101", Term_to_bv(five, null));
    that("true", Term_to_bool(a.term(TermManager_mk_true(tm, null)), null));
    that("false", !Term_to_bool(a.term(TermManager_mk_false(tm, null)), null));
    for (int r = 0; r < 5; r++) equal("rounding mode " + r, r, Term_to_rm(a.term(TermManager_mk_rm_value(tm, null, r)), null));
    long fp = a.sort(TermManager_mk_fp_sort(tm, null, 8, 24));
    String bits = Term_to_bv(a.term(TermManager_mk_fp_neg_inf(tm, null, fp, null)), null);
    equal("-inf of (8, 24), sign exponent significand", "1" + "1".repeat(8) + "0".repeat(23), bits);
    long p = a.constant(a.boolSort(), "p");
    refusals(
        new Refusal("to_bool of a constant", IAE, "expected Boolean value", () -> Term_to_bool(p, null)),
        new Refusal("to_bool of a bv value", IAE, "expected Boolean value", () -> Term_to_bool(five, null)),
        new Refusal("to_rm of a bv value", IAE, "expected rounding-mode value", () -> Term_to_rm(five, null)),
        new Refusal("to_bv of a Boolean", IAE, "expected bit-vector or floating-point value", () -> Term_to_bv(p, null)),
        new Refusal("to_bv of a bv constant", IAE, "expected bit-vector or floating-point value",
            () -> Term_to_bv(a.constant(bv4, "k"), null)));
  }

  /** Handles made apart for one term or sort are equal and hash alike. */
  static void identity() {
    long bv4 = a.bvSort(4);
    long one = a.bv(bv4, 1);
    long again = a.term(TermManager_mk_bv_one(a.tm, null, bv4, null));
    that("two handles", one != again);
    that("one term", Term_isEqual(one, null, again, null));
    equal("one hash", Term_hashCode(one, null), Term_hashCode(again, null));
    equal("hash is the id", Term_id(one, null), Term_hashCode(one, null));
    that("another term differs", !Term_isEqual(one, null, a.bv(bv4, 2), null));
    long bv4again = a.bvSort(4);
    that("one sort", Sort_isEqual(bv4, null, bv4again, null));
    equal("one sort hash", Sort_hashCode(bv4, null), Sort_hashCode(bv4again, null));
    equal("sort hash is the id", Sort_id(bv4, null), Sort_hashCode(bv4, null));
    refusals(
        new Refusal("isEqual with 0", NPE, "Attempt to dereference null vorlanix::Term",
            () -> Term_isEqual(one, null, 0, null)),
        new Refusal("Sort isEqual with 0", NPE, "Attempt to dereference null vorlanix::Sort",
            () -> Sort_isEqual(bv4, null, 0, null)));
  }

  /** An index beyond a Java int is refused, not cut to its low 32 bits. */
  static void narrowing() {
    long x = a.constant(a.bvSort(8), "r");
    long rot = a.term(TermManager_mk_term__SWIG_1(a.tm, null, Kind.BV_ROLI, x, null, -1));
    raises("index 2^64-1", IAE, "value 18446744073709551615 does not fit into a Java int",
        () -> Term_indices(rot, null));
  }
}
