package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.math.BigInteger;
import java.util.Random;

/** The makers of TermManager: sorts, values, constants, terms, substitution. */
public final class TermManagerTest {
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;
  private static final String SORT_NULL = "vorlanix::Sort const & is null";
  private static final String TERM_NULL = "vorlanix::Term const & is null";
  private static final BigInteger TWO64 = BigInteger.ONE.shiftLeft(64);

  private static Arena a;
  private static long tm;

  public static void main(String[] args) {
    try (Arena arena = new Arena()) {
      a = arena;
      tm = a.tm;
      sorts();
      bvValuesAgainstBigInteger(new Random(3));
      bvValueRefusals();
      fpValuesAgainstJavaFloat();
      fpRefusals();
      constantsAndVariables();
      termForms();
      substitution();
    }
    finish("term_manager");
  }

  static boolean same(long t, long u) {
    return Term_isEqual(t, null, u, null);
  }

  static void sorts() {
    long bool = a.boolSort();
    that("bool", Sort_is_bool(bool, null));
    long bv = a.bvSort(12);
    equal("bv width", 12, Sort_bv_size(bv, null));
    long fp = a.sort(TermManager_mk_fp_sort(tm, null, 5, 11));
    equal("fp", 11, Sort_fp_sig_size(fp, null));
    long arr = a.sort(TermManager_mk_array_sort(tm, null, bv, null, bool, null));
    that("array", Sort_is_array(arr, null));
    long dom = a.own(Arena.Kind.VECTOR_SORT, new_Vector_Sort__SWIG_2(3, bv, null));
    long fun = a.sort(TermManager_mk_fun_sort(tm, null, dom, null, bool, null));
    equal("fun arity", 3, Sort_fun_arity(fun, null));
    long empty = a.own(Arena.Kind.VECTOR_SORT, new_Vector_Sort__SWIG_0());
    refusals(
        new Refusal("array, index 0 before element 0", NPE, SORT_NULL,
            () -> TermManager_mk_array_sort(tm, null, 0, null, 0, null)),
        new Refusal("array, element 0", NPE, SORT_NULL, () -> TermManager_mk_array_sort(tm, null, bv, null, 0, null)),
        new Refusal("fun, domain 0 before codomain 0", NPE, "std::vector< vorlanix::Sort > const & is null",
            () -> TermManager_mk_fun_sort(tm, null, 0, null, 0, null)),
        new Refusal("fun, codomain 0", NPE, SORT_NULL, () -> TermManager_mk_fun_sort(tm, null, dom, null, 0, null)));
    raisesEnding("fun of no domain", IAE, "function arity must be > 0",
        () -> TermManager_mk_fun_sort(tm, null, empty, null, bool, null));
    // Sizes are sign-extended: -1 asks for 2^64-1 bits, which is refused.
    Throwable t = raised("bv of -1", () -> TermManager_mk_bv_sort(tm, null, -1));
    that("bv of -1 refused by the public interface", t instanceof IllegalArgumentException
        && t.getMessage().startsWith("invalid call to 'vorlanix::Sort vorlanix::TermManager::mk_bv_sort"));
    raisesEnding("fp sig 1", IAE, "argument 'sig_size' must be > 1", () -> TermManager_mk_fp_sort(tm, null, 5, 1));
  }

  /** A bit-vector value from text in each base, from a BigInteger and from
   * a long is the one Java's BigInteger reads in the text. */
  static void bvValuesAgainstBigInteger(Random rnd) {
    int[] widths = {1, 3, 8, 17, 63, 64};
    for (int w : widths) {
      long sort = a.bvSort(w);
      for (int i = 0; i < 12; i++) {
        BigInteger v = new BigInteger(w, rnd);
        long fromUnsigned = a.term(TermManager_mk_bv_value_uint64(tm, null, sort, null, v));
        for (int base : new int[] {2, 10, 16}) {
          long t = a.term(TermManager_mk_bv_value__SWIG_0(tm, null, sort, null, v.toString(base), (short) base));
          that("width " + w + " value " + v + " base " + base, same(t, fromUnsigned));
        }
        equal("digits of " + v, v, new BigInteger(Term_to_bv(fromUnsigned, null), 2));
        // The same bits as a signed number.
        BigInteger signed = v.testBit(w - 1) ? v.subtract(BigInteger.ONE.shiftLeft(w)) : v;
        long fromSigned = a.term(TermManager_mk_bv_value_int64(tm, null, sort, null, signed.longValueExact()));
        that("signed " + signed, same(fromSigned, fromUnsigned));
        long fromNegative = a.term(TermManager_mk_bv_value__SWIG_0(tm, null, sort, null, signed.toString(), (short) 10));
        that("decimal " + signed, same(fromNegative, fromUnsigned));
      }
    }
    long bv3 = a.bvSort(3);
    that("101 in binary by default", same(a.term(TermManager_mk_bv_value__SWIG_1(tm, null, bv3, null, "101")),
        a.bv(bv3, 5)));
    long bv64 = a.bvSort(64);
    long ones = a.term(TermManager_mk_bv_ones(tm, null, bv64, null));
    long min = a.term(TermManager_mk_bv_min_signed(tm, null, bv64, null));
    Object[][] uint64 = {{TWO64.subtract(BigInteger.ONE), ones}, {BigInteger.valueOf(-1), ones},
        {BigInteger.ONE.shiftLeft(63), min}, {BigInteger.ONE.shiftLeft(63).negate(), min}};
    for (Object[] row : uint64) {
      long t = a.term(TermManager_mk_bv_value_uint64(tm, null, bv64, null, (BigInteger) row[0]));
      that("BigInteger " + row[0], same(t, (Long) row[1]));
    }
  }

  static void bvValueRefusals() {
    long bv8 = a.bvSort(8);
    String fits = "BigInteger value does not fit into 64 bits";
    refusals(
        new Refusal("2^64", IAE, fits, () -> TermManager_mk_bv_value_uint64(tm, null, bv8, null, TWO64)),
        new Refusal("-2^63-1", IAE, fits, () -> TermManager_mk_bv_value_uint64(tm, null, bv8, null,
            BigInteger.ONE.shiftLeft(63).negate().subtract(BigInteger.ONE))),
        new Refusal("2^100", IAE, fits, () -> TermManager_mk_bv_value_uint64(tm, null, bv8, null,
            BigInteger.ONE.shiftLeft(100))),
        new Refusal("BigInteger null", NPE, "BigInteger null",
            () -> TermManager_mk_bv_value_uint64(tm, null, bv8, null, null)),
        new Refusal("sort 0 before BigInteger null", NPE, SORT_NULL,
            () -> TermManager_mk_bv_value_uint64(tm, null, 0, null, null)),
        new Refusal("sort 0 before a null string", NPE, SORT_NULL,
            () -> TermManager_mk_bv_value__SWIG_0(tm, null, 0, null, null, (short) 2)),
        new Refusal("null string", NPE, "null string",
            () -> TermManager_mk_bv_value__SWIG_1(tm, null, bv8, null, null)),
        new Refusal("base 258", IAE, "invalid number base 258",
            () -> TermManager_mk_bv_value__SWIG_0(tm, null, bv8, null, "1", (short) 258)),
        new Refusal("base -2", IAE, "invalid number base -2",
            () -> TermManager_mk_bv_value__SWIG_0(tm, null, bv8, null, "1", (short) -2)),
        new Refusal("int64 sort 0", NPE, SORT_NULL, () -> TermManager_mk_bv_value_int64(tm, null, 0, null, 1)));
    raisesEnding("256 in 8 bits", IAE, "does not fit into a bit-vector of size '8'",
        () -> TermManager_mk_bv_value_uint64(tm, null, bv8, null, BigInteger.valueOf(256)));
    raisesEnding("signed -129 in 8 bits", IAE, "does not fit into a bit-vector of size '8'",
        () -> TermManager_mk_bv_value_int64(tm, null, bv8, null, -129));
    raisesEnding("binary digits", IAE, "invalid binary string",
        () -> TermManager_mk_bv_value__SWIG_1(tm, null, bv8, null, "102"));
    Throwable t = raised("base 3", () -> TermManager_mk_bv_value__SWIG_0(tm, null, bv8, null, "1", (short) 3));
    that("base 3 refused by the public interface", t instanceof IllegalArgumentException
        && t.getMessage().startsWith("invalid call to"));
    String[] specials = {"zero", "one", "ones", "min", "max"};
    for (String s : specials) {
      raises("bv " + s + " of 0", NPE, SORT_NULL, () -> switch (s) {
        case "zero" -> TermManager_mk_bv_zero(tm, null, 0, null);
        case "one" -> TermManager_mk_bv_one(tm, null, 0, null);
        case "ones" -> TermManager_mk_bv_ones(tm, null, 0, null);
        case "min" -> TermManager_mk_bv_min_signed(tm, null, 0, null);
        default -> TermManager_mk_bv_max_signed(tm, null, 0, null);
      });
    }
  }

  static String bits32(float f) {
    String b = Integer.toBinaryString(Float.floatToRawIntBits(f));
    return "0".repeat(32 - b.length()) + b;
  }

  /** Reals rounded to single precision under RNE, as Java rounds them. */
  static void fpValuesAgainstJavaFloat() {
    long fp32 = a.sort(TermManager_mk_fp_sort(tm, null, 8, 24));
    long rne = a.term(TermManager_mk_rm_value(tm, null, RoundingMode_RNE_get()));
    String[] reals = {"0.1", "-2.5", "1234.5678", "0", "16777217", "3.14159265358979", "-0.000001"};
    for (String r : reals) {
      long t = a.term(TermManager_mk_fp_value__SWIG_1(tm, null, fp32, null, rne, null, r));
      equal("real " + r, bits32(Float.parseFloat(r)), Term_to_bv(t, null));
    }
    int[][] fractions = {{1, 3}, {-2, 7}, {22, 7}, {1, 1024}};
    for (int[] f : fractions) {
      long t = a.term(TermManager_mk_fp_value__SWIG_2(tm, null, fp32, null, rne, null,
          Integer.toString(f[0]), Integer.toString(f[1])));
      equal("fraction " + f[0] + "/" + f[1], bits32((float) f[0] / (float) f[1]), Term_to_bv(t, null));
    }
    // From the fields: the IEEE bits are the three values one after another.
    long sign = a.bv(a.bvSort(1), 1);
    long exp = a.bv(a.bvSort(8), 0x81);
    long sig = a.bv(a.bvSort(23), 0x400000);
    long v = a.term(TermManager_mk_fp_value__SWIG_0(tm, null, sign, null, exp, null, sig, null));
    equal("fields", Term_to_bv(sign, null) + Term_to_bv(exp, null) + Term_to_bv(sig, null), Term_to_bv(v, null));
    equal("fields are -6", bits32(-6f), Term_to_bv(v, null));
    String[] specials = {"pos_zero", "neg_zero", "pos_inf", "neg_inf", "nan"};
    float[] java = {0f, -0f, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY};
    for (int i = 0; i < java.length; i++) {
      long t = a.term(switch (i) {
        case 0 -> TermManager_mk_fp_pos_zero(tm, null, fp32, null);
        case 1 -> TermManager_mk_fp_neg_zero(tm, null, fp32, null);
        case 2 -> TermManager_mk_fp_pos_inf(tm, null, fp32, null);
        default -> TermManager_mk_fp_neg_inf(tm, null, fp32, null);
      });
      equal("fp " + specials[i], bits32(java[i]), Term_to_bv(t, null));
    }
    that("nan", Float.isNaN(Float.intBitsToFloat((int) Long.parseLong(
        Term_to_bv(a.term(TermManager_mk_fp_nan(tm, null, fp32, null)), null), 2))));
  }

  static void fpRefusals() {
    long fp = a.sort(TermManager_mk_fp_sort(tm, null, 5, 11));
    long rm = a.term(TermManager_mk_rm_value(tm, null, 0));
    long b1 = a.bv(a.bvSort(1), 0);
    refusals(
        new Refusal("fields: sign 0 first", NPE, TERM_NULL,
            () -> TermManager_mk_fp_value__SWIG_0(tm, null, 0, null, 0, null, 0, null)),
        new Refusal("fields: exponent 0", NPE, TERM_NULL,
            () -> TermManager_mk_fp_value__SWIG_0(tm, null, b1, null, 0, null, 0, null)),
        new Refusal("fields: significand 0", NPE, TERM_NULL,
            () -> TermManager_mk_fp_value__SWIG_0(tm, null, b1, null, b1, null, 0, null)),
        new Refusal("real: sort 0 first", NPE, SORT_NULL,
            () -> TermManager_mk_fp_value__SWIG_1(tm, null, 0, null, 0, null, null)),
        new Refusal("real: rm 0 before the string", NPE, TERM_NULL,
            () -> TermManager_mk_fp_value__SWIG_1(tm, null, fp, null, 0, null, null)),
        new Refusal("real: null", NPE, "null string",
            () -> TermManager_mk_fp_value__SWIG_1(tm, null, fp, null, rm, null, null)),
        new Refusal("fraction: num null first", NPE, "null string",
            () -> TermManager_mk_fp_value__SWIG_2(tm, null, fp, null, rm, null, null, null)),
        new Refusal("fraction: den null", NPE, "null string",
            () -> TermManager_mk_fp_value__SWIG_2(tm, null, fp, null, rm, null, "1", null)));
    for (int i = 0; i < 5; i++) {
      int k = i;
      raises("fp special " + i + " of 0", NPE, SORT_NULL, () -> switch (k) {
        case 0 -> TermManager_mk_fp_pos_zero(tm, null, 0, null);
        case 1 -> TermManager_mk_fp_neg_zero(tm, null, 0, null);
        case 2 -> TermManager_mk_fp_pos_inf(tm, null, 0, null);
        case 3 -> TermManager_mk_fp_neg_inf(tm, null, 0, null);
        default -> TermManager_mk_fp_nan(tm, null, 0, null);
      });
    }
    raisesEnding("invalid real", IAE, "invalid real string",
        () -> TermManager_mk_fp_value__SWIG_1(tm, null, fp, null, rm, null, "x1"));
    raisesEnding("sign of two bits", IAE, "invalid bit-vector size for argument 'bv_sign', expected size 1",
        () -> TermManager_mk_fp_value__SWIG_0(tm, null, a.bv(a.bvSort(2), 0), null, b1, null, b1, null));
    for (int bad : new int[] {5, -1}) {
      Throwable t = raised("rounding mode " + bad, () -> TermManager_mk_rm_value(tm, null, bad));
      that("rounding mode " + bad + " is a failed lookup", t instanceof IllegalArgumentException);
    }
  }

  static void constantsAndVariables() {
    long bv4 = a.bvSort(4);
    long bool = a.boolSort();
    long c1 = a.constant(bv4, "c");
    long c2 = a.constant(bv4, "c");
    that("a new constant at every call", !same(c1, c2) && Term_is_const(c1, null));
    equal("empty symbol", "", Term_symbol(a.constant(bv4, ""), null));
    long v = a.term(TermManager_mk_var(tm, null, bv4, null, ""));
    that("variable", Term_is_variable(v, null));
    equal("variable's empty symbol", "", Term_symbol(v, null));
    long zero = a.bv(bv4, 0);
    long arr = a.sort(TermManager_mk_array_sort(tm, null, bv4, null, bv4, null));
    long ca = a.term(TermManager_mk_const_array(tm, null, arr, null, zero, null));
    equal("constant array", Kind.CONST_ARRAY, Term_kind(ca, null));
    long dom = a.own(Arena.Kind.VECTOR_SORT, new_Vector_Sort__SWIG_2(1, bv4, null));
    long fun = a.sort(TermManager_mk_fun_sort(tm, null, dom, null, bool, null));
    refusals(
        new Refusal("const sort 0 before null symbol", NPE, SORT_NULL, () -> TermManager_mk_const(tm, null, 0, null, null)),
        new Refusal("const null symbol", NPE, "null string", () -> TermManager_mk_const(tm, null, bv4, null, null)),
        new Refusal("var sort 0", NPE, SORT_NULL, () -> TermManager_mk_var(tm, null, 0, null, "x")),
        new Refusal("var null symbol", NPE, "null string", () -> TermManager_mk_var(tm, null, bv4, null, null)),
        new Refusal("const array sort 0", NPE, SORT_NULL, () -> TermManager_mk_const_array(tm, null, 0, null, 0, null)),
        new Refusal("const array value 0", NPE, TERM_NULL, () -> TermManager_mk_const_array(tm, null, arr, null, 0, null)));
    raisesEnding("var of a function sort", IAE, "expected non-function sort",
        () -> TermManager_mk_var(tm, null, fun, null, "f"));
    that("a constant of a function sort", Sort_is_fun(a.sort(Term_sort(a.constant(fun, "f"), null)), null));
  }

  static long ints(int... values) {
    long vec = a.own(Arena.Kind.VECTOR_INT, new_Vector_Int__SWIG_0());
    for (int v : values) Vector_Int_doAdd__SWIG_0(vec, null, v);
    return vec;
  }

  static long general(int kind, long[] terms, int... indices) {
    return a.term(TermManager_mk_term__SWIG_7(tm, null, kind, a.vectorOfTerms(terms), null, ints(indices), null));
  }

  /** Each fixed form builds the term the general form builds. */
  static void termForms() {
    long bv8 = a.bvSort(8);
    long x = a.constant(bv8, "x");
    long y = a.constant(bv8, "y");
    long p = a.constant(a.boolSort(), "p");
    long rm = a.term(TermManager_mk_rm_value(tm, null, 0));
    long f = a.constant(a.sort(TermManager_mk_fp_sort(tm, null, 5, 11)), "f");
    Object[][] rows = {
      {"1 term", a.term(TermManager_mk_term__SWIG_0(tm, null, Kind.BV_NOT, x, null)), general(Kind.BV_NOT, new long[] {x})},
      {"1 term 1 index", a.term(TermManager_mk_term__SWIG_1(tm, null, Kind.BV_ZERO_EXTEND, x, null, 3)),
          general(Kind.BV_ZERO_EXTEND, new long[] {x}, 3)},
      {"1 term 2 indices", a.term(TermManager_mk_term__SWIG_2(tm, null, Kind.BV_EXTRACT, x, null, 5, 1)),
          general(Kind.BV_EXTRACT, new long[] {x}, 5, 1)},
      {"2 terms", a.term(TermManager_mk_term__SWIG_3(tm, null, Kind.BV_ADD, x, null, y, null)),
          general(Kind.BV_ADD, new long[] {x, y})},
      {"2 terms 1 index", a.term(TermManager_mk_term__SWIG_4(tm, null, Kind.FP_TO_SBV, rm, null, f, null, 6)),
          general(Kind.FP_TO_SBV, new long[] {rm, f}, 6)},
      {"2 terms 2 indices", a.term(TermManager_mk_term__SWIG_5(tm, null, Kind.FP_TO_FP_FROM_SBV, rm, null, x, null, 8, 24)),
          general(Kind.FP_TO_FP_FROM_SBV, new long[] {rm, x}, 8, 24)},
      {"3 terms", a.term(TermManager_mk_term__SWIG_6(tm, null, Kind.ITE, p, null, x, null, y, null)),
          general(Kind.ITE, new long[] {p, x, y})},
    };
    for (Object[] row : rows) that((String) row[0], same((Long) row[1], (Long) row[2]));
    equal("no indices from an empty Vector_Int", 0L, Term_num_indices((Long) rows[3][2], null));
    refusals(
        new Refusal("first term 0", NPE, TERM_NULL, () -> TermManager_mk_term__SWIG_0(tm, null, Kind.BV_NOT, 0, null)),
        new Refusal("second term 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_3(tm, null, Kind.BV_ADD, x, null, 0, null)),
        new Refusal("third term 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_6(tm, null, Kind.ITE, p, null, x, null, 0, null)),
        new Refusal("2 terms 1 index, second 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_4(tm, null, Kind.FP_TO_SBV, rm, null, 0, null, 6)),
        new Refusal("2 terms 2 indices, first 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_5(tm, null, Kind.FP_TO_FP_FROM_SBV, 0, null, x, null, 8, 24)),
        new Refusal("1 term 1 index, 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_1(tm, null, Kind.BV_ZERO_EXTEND, 0, null, 3)),
        new Refusal("1 term 2 indices, 0", NPE, TERM_NULL,
            () -> TermManager_mk_term__SWIG_2(tm, null, Kind.BV_EXTRACT, 0, null, 5, 1)),
        new Refusal("general, terms 0 first", NPE, "std::vector< vorlanix::Term > const & is null",
            () -> TermManager_mk_term__SWIG_7(tm, null, Kind.AND, 0, null, 0, null)),
        new Refusal("general, indices 0", NPE, "std::vector< int > const & is null",
            () -> TermManager_mk_term__SWIG_7(tm, null, Kind.AND, a.vectorOfTerms(p, p), null, 0, null)));
    raisesEnding("an index of -1 is 2^64-1", IAE, "extending term of bit-vector size 8 with 18446744073709551615 bits "
        + "exceeds maximum bit-vector size of 2147483647",
        () -> TermManager_mk_term__SWIG_1(tm, null, Kind.BV_ZERO_EXTEND, x, null, -1));
    raisesEnding("kind and children that do not fit", IAE, "term with unexpected sort at index 0",
        () -> TermManager_mk_term__SWIG_0(tm, null, Kind.NOT, x, null));
    for (int kind : new int[] {100, -1}) {
      Throwable t = raised("kind " + kind, () -> TermManager_mk_term__SWIG_0(tm, null, kind, x, null));
      that("kind " + kind + " refused", t instanceof IllegalArgumentException);
    }
    try (Arena other = new Arena()) {
      long z = other.constant(other.bvSort(8), "z");
      raisesEnding("a term of another manager", IAE, "mismatching term manager for term at index 1",
          () -> TermManager_mk_term__SWIG_3(tm, null, Kind.BV_ADD, x, null, z, null));
    }
  }

  /** A substitution gives the term built with the values in place. */
  static void substitution() {
    long bv8 = a.bvSort(8);
    long x = a.constant(bv8, "x");
    long y = a.constant(bv8, "y");
    long five = a.bv(bv8, 5);
    long sum = a.app(Kind.BV_ADD, x, y);
    long prod = a.app(Kind.BV_MUL, x, x);
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map_TermTerm_putUnchecked(map, null, x, null, five, null);
    long one = a.term(TermManager_substitute_term(tm, null, sum, null, map, null));
    that("substitute_term", same(one, a.app(Kind.BV_ADD, five, y)));
    long terms = a.vectorOfTerms(sum, prod);
    TermManager_substitute_terms(tm, null, terms, null, map, null);
    that("substitute_terms in place", same(Vector_Term_doGet(terms, null, 0), one)
        && same(Vector_Term_doGet(terms, null, 1), a.app(Kind.BV_MUL, five, five)));
    long bad = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map_TermTerm_putUnchecked(bad, null, x, null, a.constant(a.boolSort(), "b"), null);
    refusals(
        new Refusal("term 0 before map 0", NPE, TERM_NULL, () -> TermManager_substitute_term(tm, null, 0, null, 0, null)),
        new Refusal("map 0", NPE, "std::unordered_map< vorlanix::Term,vorlanix::Term > const & is null",
            () -> TermManager_substitute_term(tm, null, sum, null, 0, null)),
        new Refusal("terms 0", NPE, "std::vector< vorlanix::Term > & is null",
            () -> { TermManager_substitute_terms(tm, null, 0, null, map, null); return null; }));
    raisesEnding("mismatching sorts", IAE, "invalid term substitution, mismatching sorts: x -> b",
        () -> TermManager_substitute_term(tm, null, sum, null, bad, null));
  }

}
