package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/** Vector_Int, Vector_String, Vector_Term and Vector_Sort. */
public final class VectorTest {
  private static final Class<IndexOutOfBoundsException> IOOBE = IndexOutOfBoundsException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;
  private static final String RANGE = "vector index out of range";

  /**
   * One vector kind, with the model's ints as its elements: elem makes the
   * element of an int, value reads one back and releases what it owns.
   */
  interface Kind<E> {
    String name();
    E elem(int k);
    int value(E e, boolean owned);
    long make();
    long copy(long v);
    long filled(int count, E x);
    long capacity(long v);
    void reserve(long v, long n);
    boolean isEmpty(long v);
    void clear(long v);
    int size(long v);
    void add(long v, E x);
    void insert(long v, int index, E x);
    E remove(long v, int index);
    E get(long v, int index);
    E set(long v, int index, E x);
    void removeRange(long v, int from, int to);
    void delete(long v);
  }

  static final class Ints implements Kind<Integer> {
    public String name() { return "Int"; }
    public Integer elem(int k) { return k; }
    public int value(Integer e, boolean owned) { return e; }
    public long make() { return new_Vector_Int__SWIG_0(); }
    public long copy(long v) { return new_Vector_Int__SWIG_1(v, null); }
    public long filled(int n, Integer x) { return new_Vector_Int__SWIG_2(n, x); }
    public long capacity(long v) { return Vector_Int_capacity(v, null); }
    public void reserve(long v, long n) { Vector_Int_reserve(v, null, n); }
    public boolean isEmpty(long v) { return Vector_Int_isEmpty(v, null); }
    public void clear(long v) { Vector_Int_clear(v, null); }
    public int size(long v) { return Vector_Int_doSize(v, null); }
    public void add(long v, Integer x) { Vector_Int_doAdd__SWIG_0(v, null, x); }
    public void insert(long v, int i, Integer x) { Vector_Int_doAdd__SWIG_1(v, null, i, x); }
    public Integer remove(long v, int i) { return Vector_Int_doRemove(v, null, i); }
    public Integer get(long v, int i) { return Vector_Int_doGet(v, null, i); }
    public Integer set(long v, int i, Integer x) { return Vector_Int_doSet(v, null, i, x); }
    public void removeRange(long v, int f, int t) { Vector_Int_doRemoveRange(v, null, f, t); }
    public void delete(long v) { delete_Vector_Int(v); }
  }

  static final class Strings implements Kind<String> {
    public String name() { return "String"; }
    public String elem(int k) { return "s\u00e9\uD83D\uDE00" + k; }
    public int value(String e, boolean owned) { return Integer.parseInt(e.substring(4)); }
    public long make() { return new_Vector_String__SWIG_0(); }
    public long copy(long v) { return new_Vector_String__SWIG_1(v, null); }
    public long filled(int n, String x) { return new_Vector_String__SWIG_2(n, x); }
    public long capacity(long v) { return Vector_String_capacity(v, null); }
    public void reserve(long v, long n) { Vector_String_reserve(v, null, n); }
    public boolean isEmpty(long v) { return Vector_String_isEmpty(v, null); }
    public void clear(long v) { Vector_String_clear(v, null); }
    public int size(long v) { return Vector_String_doSize(v, null); }
    public void add(long v, String x) { Vector_String_doAdd__SWIG_0(v, null, x); }
    public void insert(long v, int i, String x) { Vector_String_doAdd__SWIG_1(v, null, i, x); }
    public String remove(long v, int i) { return Vector_String_doRemove(v, null, i); }
    public String get(long v, int i) { return Vector_String_doGet(v, null, i); }
    public String set(long v, int i, String x) { return Vector_String_doSet(v, null, i, x); }
    public void removeRange(long v, int f, int t) { Vector_String_doRemoveRange(v, null, f, t); }
    public void delete(long v) { delete_Vector_String(v); }
  }

  /** Terms are 8-bit values k; removed and replaced ones are owned copies. */
  static final class Terms implements Kind<Long> {
    final Arena a;
    final long bv8;
    Terms(Arena a) { this.a = a; this.bv8 = a.bvSort(8); }
    public String name() { return "Term"; }
    public Long elem(int k) { return a.bv(bv8, k); }
    public int value(Long e, boolean owned) {
      int res = Integer.parseInt(Term_to_bv(e, null), 2);
      if (owned) delete_Term(e);
      return res;
    }
    public long make() { return new_Vector_Term__SWIG_0(); }
    public long copy(long v) { return new_Vector_Term__SWIG_1(v, null); }
    public long filled(int n, Long x) { return new_Vector_Term__SWIG_2(n, x, null); }
    public long capacity(long v) { return Vector_Term_capacity(v, null); }
    public void reserve(long v, long n) { Vector_Term_reserve(v, null, n); }
    public boolean isEmpty(long v) { return Vector_Term_isEmpty(v, null); }
    public void clear(long v) { Vector_Term_clear(v, null); }
    public int size(long v) { return Vector_Term_doSize(v, null); }
    public void add(long v, Long x) { Vector_Term_doAdd__SWIG_0(v, null, x, null); }
    public void insert(long v, int i, Long x) { Vector_Term_doAdd__SWIG_1(v, null, i, x, null); }
    public Long remove(long v, int i) { return Vector_Term_doRemove(v, null, i); }
    public Long get(long v, int i) { return Vector_Term_doGet(v, null, i); }
    public Long set(long v, int i, Long x) { return Vector_Term_doSet(v, null, i, x, null); }
    public void removeRange(long v, int f, int t) { Vector_Term_doRemoveRange(v, null, f, t); }
    public void delete(long v) { delete_Vector_Term(v); }
  }

  /** Sorts are bit-vector sorts of width k + 1. */
  static final class Sorts implements Kind<Long> {
    final Arena a;
    Sorts(Arena a) { this.a = a; }
    public String name() { return "Sort"; }
    public Long elem(int k) { return a.bvSort(k + 1); }
    public int value(Long e, boolean owned) {
      int res = Sort_bv_size(e, null) - 1;
      if (owned) delete_Sort(e);
      return res;
    }
    public long make() { return new_Vector_Sort__SWIG_0(); }
    public long copy(long v) { return new_Vector_Sort__SWIG_1(v, null); }
    public long filled(int n, Long x) { return new_Vector_Sort__SWIG_2(n, x, null); }
    public long capacity(long v) { return Vector_Sort_capacity(v, null); }
    public void reserve(long v, long n) { Vector_Sort_reserve(v, null, n); }
    public boolean isEmpty(long v) { return Vector_Sort_isEmpty(v, null); }
    public void clear(long v) { Vector_Sort_clear(v, null); }
    public int size(long v) { return Vector_Sort_doSize(v, null); }
    public void add(long v, Long x) { Vector_Sort_doAdd__SWIG_0(v, null, x, null); }
    public void insert(long v, int i, Long x) { Vector_Sort_doAdd__SWIG_1(v, null, i, x, null); }
    public Long remove(long v, int i) { return Vector_Sort_doRemove(v, null, i); }
    public Long get(long v, int i) { return Vector_Sort_doGet(v, null, i); }
    public Long set(long v, int i, Long x) { return Vector_Sort_doSet(v, null, i, x, null); }
    public void removeRange(long v, int f, int t) { Vector_Sort_doRemoveRange(v, null, f, t); }
    public void delete(long v) { delete_Vector_Sort(v); }
  }

  public static void main(String[] args) {
    try (Arena a = new Arena()) {
      List<Kind<?>> kinds = List.of(new Ints(), new Strings(), new Terms(a), new Sorts(a));
      for (Kind<?> k : kinds) {
        againstArrayList(k, new Random(7));
        edgeCases(k);
      }
      nullElements(a);
      borrowedAndOwned(a);
    }
    finish("vector");
  }

  private static <E> List<Integer> contents(Kind<E> k, long v) {
    List<Integer> res = new ArrayList<>();
    for (int i = 0; i < k.size(v); i++) res.add(k.value(k.get(v, i), false));
    return res;
  }

  /** Random operations, some with indices out of range, on the native
   * vector and on a java.util.ArrayList; the contents stay equal. */
  static <E> void againstArrayList(Kind<E> k, Random rnd) {
    long v = k.make();
    List<Integer> model = new ArrayList<>();
    for (int step = 0; step < 400; step++) {
      int n = model.size();
      int i = rnd.nextInt(n + 3) - 1;
      int x = rnd.nextInt(100);
      String what = k.name() + " step " + step;
      switch (rnd.nextInt(7)) {
        case 0 -> {
          k.add(v, k.elem(x));
          model.add(x);
        }
        case 1 -> {
          if (i >= 0 && i <= n) {
            k.insert(v, i, k.elem(x));
            model.add(i, x);
          } else {
            raises(what + " insert " + i, IOOBE, RANGE, () -> { k.insert(v, i, k.elem(x)); return null; });
          }
        }
        case 2 -> {
          if (i >= 0 && i < n) {
            equal(what + " remove", model.remove(i), k.value(k.remove(v, i), true));
          } else {
            raises(what + " remove " + i, IOOBE, RANGE, () -> k.remove(v, i));
          }
        }
        case 3 -> {
          if (i >= 0 && i < n) {
            equal(what + " set", model.set(i, x), k.value(k.set(v, i, k.elem(x)), true));
          } else {
            raises(what + " set " + i, IOOBE, RANGE, () -> k.set(v, i, k.elem(x)));
          }
        }
        case 4 -> {
          int to = rnd.nextInt(n + 3) - 1;
          if (i >= 0 && i <= to && to <= n) {
            k.removeRange(v, i, to);
            model.subList(i, to).clear();
          } else {
            raises(what + " removeRange " + i + " " + to, IOOBE, RANGE,
                () -> { k.removeRange(v, i, to); return null; });
          }
        }
        case 5 -> {
          if (i >= 0 && i < n) {
            equal(what + " get", model.get(i), k.value(k.get(v, i), false));
          } else {
            raises(what + " get " + i, IOOBE, RANGE, () -> k.get(v, i));
          }
        }
        default -> {
          if (rnd.nextInt(10) == 0) {
            k.clear(v);
            model.clear();
          }
        }
      }
      equal(what + " size", model.size(), k.size(v));
      equal(what + " isEmpty", model.isEmpty(), k.isEmpty(v));
    }
    equal(k.name() + " contents", model, contents(k, v));
    long c = k.copy(v);
    k.clear(v);
    equal(k.name() + " copy independent", model, contents(k, c));
    k.delete(c);
    k.delete(v);
  }

  static <E> void edgeCases(Kind<E> k) {
    String n = k.name();
    long v = k.make();
    raises(n + " get on empty", IOOBE, RANGE, () -> k.get(v, 0));
    k.insert(v, 0, k.elem(1));
    k.insert(v, 1, k.elem(2));
    equal(n + " insert at 0 and at size", List.of(1, 2), contents(k, v));
    raises(n + " insert at size + 1", IOOBE, RANGE, () -> { k.insert(v, 3, k.elem(3)); return null; });
    returns(n + " removeRange 2..2", () -> { k.removeRange(v, 2, 2); return null; });
    raises(n + " removeRange 1..0", IOOBE, RANGE, () -> { k.removeRange(v, 1, 0); return null; });
    equal(n + " nothing removed", List.of(1, 2), contents(k, v));
    // Taken unsigned: beyond the largest vector, with the library's text.
    Throwable t = raised(n + " reserve -1", () -> { k.reserve(v, -1); return null; });
    that(n + " reserve -1 refused", t instanceof IndexOutOfBoundsException && t.getMessage() != null);
    k.reserve(v, 50);
    that(n + " capacity after reserve", k.capacity(v) >= 50);
    k.delete(v);

    long empty = k.filled(0, k.elem(5));
    equal(n + " count 0", 0, k.size(empty));
    k.delete(empty);
    long three = k.filled(3, k.elem(5));
    equal(n + " count 3", List.of(5, 5, 5), contents(k, three));
    k.delete(three);
    raises(n + " count -1", IOOBE, "vector count must be positive", () -> k.filled(-1, k.elem(5)));
    raises(n + " copy of 0", NPE, "std::vector< " + cppElement(n) + " > const & is null",
        () -> k.copy(0));
  }

  private static String cppElement(String kind) {
    return switch (kind) {
      case "Int" -> "int";
      case "String" -> "std::string";
      default -> "vorlanix::" + kind;
    };
  }

  /** The element is checked before the count and before the index. */
  static void nullElements(Arena a) {
    long strings = a.own(Arena.Kind.VECTOR_STRING, new_Vector_String__SWIG_0());
    long terms = a.own(Arena.Kind.VECTOR_TERM, new_Vector_Term__SWIG_0());
    long sorts = a.own(Arena.Kind.VECTOR_SORT, new_Vector_Sort__SWIG_0());
    String tv = "std::vector< vorlanix::Term >::value_type const & is null";
    String sv = "std::vector< vorlanix::Sort >::value_type const & is null";
    refusals(
        new Refusal("String filled, null and -1", NPE, "null string", () -> new_Vector_String__SWIG_2(-1, null)),
        new Refusal("Term filled, 0 and -1", NPE, "vorlanix::Term const & is null",
            () -> new_Vector_Term__SWIG_2(-1, 0, null)),
        new Refusal("Sort filled, 0 and -1", NPE, "vorlanix::Sort const & is null",
            () -> new_Vector_Sort__SWIG_2(-1, 0, null)),
        new Refusal("String add null", NPE, "null string", () -> { Vector_String_doAdd__SWIG_0(strings, null, null); return null; }),
        new Refusal("String insert null, bad index", NPE, "null string",
            () -> { Vector_String_doAdd__SWIG_1(strings, null, 9, null); return null; }),
        new Refusal("String set null, bad index", NPE, "null string", () -> Vector_String_doSet(strings, null, 9, null)),
        new Refusal("Term add 0", NPE, tv, () -> { Vector_Term_doAdd__SWIG_0(terms, null, 0, null); return null; }),
        new Refusal("Term insert 0, bad index", NPE, tv,
            () -> { Vector_Term_doAdd__SWIG_1(terms, null, 9, 0, null); return null; }),
        new Refusal("Term set 0, bad index", NPE, tv, () -> Vector_Term_doSet(terms, null, 9, 0, null)),
        new Refusal("Sort add 0", NPE, sv, () -> { Vector_Sort_doAdd__SWIG_0(sorts, null, 0, null); return null; }),
        new Refusal("Sort insert 0, bad index", NPE, sv,
            () -> { Vector_Sort_doAdd__SWIG_1(sorts, null, 9, 0, null); return null; }),
        new Refusal("Sort set 0, bad index", NPE, sv, () -> Vector_Sort_doSet(sorts, null, 9, 0, null)));
    equal("nothing added", 0, Vector_String_doSize(strings, null) + Vector_Term_doSize(terms, null)
        + Vector_Sort_doSize(sorts, null));
  }

  /** doGet lends the element itself; doRemove and doSet hand out copies. */
  static void borrowedAndOwned(Arena a) {
    long bv8 = a.bvSort(8);
    long x = a.bv(bv8, 3);
    long vec = a.vectorOfTerms(x, x);
    long first = Vector_Term_doGet(vec, null, 0);
    equal("the same element twice", first, Vector_Term_doGet(vec, null, 0));
    that("an element, not the argument", first != x);
    that("the element is the term", Term_isEqual(first, null, x, null));
    long removed = Vector_Term_doRemove(vec, null, 1);
    that("a fresh copy", removed != x && removed != first);
    that("of the term", Term_isEqual(removed, null, x, null));
    delete_Term(removed);
  }
}
