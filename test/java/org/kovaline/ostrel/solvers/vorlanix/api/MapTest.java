package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.util.HashMap;
import java.util.Map;
import java.util.Random;

/** Map_TermTerm and Map_TermTerm_Iterator. */
public final class MapTest {
  private static final Class<IllegalStateException> ISE = IllegalStateException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;
  private static final String INVALID = "invalid map iterator";
  private static final String TERM_NULL = "vorlanix::Term const & is null";

  private static Arena a;
  private static long bv8;

  public static void main(String[] args) {
    try (Arena arena = new Arena()) {
      a = arena;
      bv8 = a.bvSort(8);
      againstHashMap(new Random(11));
      edgeCases();
      invalidIterators();
      nullArguments();
    }
    finish("map");
  }

  static long key(int k) {
    return a.bv(bv8, k);
  }

  static int valueOf(long term) {
    return Integer.parseInt(Term_to_bv(term, null), 2);
  }

  static long iterator(long handle) {
    return a.own(Arena.Kind.ITERATOR, handle);
  }

  /** Key to mapped value of a whole walk from begin to end. */
  static Map<Integer, Integer> walk(long map) {
    Map<Integer, Integer> res = new HashMap<>();
    long end = iterator(Map_TermTerm_end(map, null));
    long it = iterator(Map_TermTerm_begin(map, null));
    while (Map_TermTerm_Iterator_isNot(it, null, end, null)) {
      long k = Map_TermTerm_Iterator_getKey(it, null);
      long v = Map_TermTerm_Iterator_getValue(it, null);
      if (res.put(valueOf(k), valueOf(v)) != null) fail("walk", "a key twice");
      delete_Term(k);
      delete_Term(v);
      it = iterator(Map_TermTerm_Iterator_getNextUnchecked(it, null));
    }
    return res;
  }

  static void againstHashMap(Random rnd) {
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map<Integer, Integer> model = new HashMap<>();
    for (int step = 0; step < 300; step++) {
      int k = rnd.nextInt(40);
      int v = rnd.nextInt(256);
      String what = "step " + step;
      switch (rnd.nextInt(5)) {
        case 0, 1 -> {
          Map_TermTerm_putUnchecked(map, null, key(k), null, key(v), null);
          model.put(k, v);
        }
        case 2 -> equal(what + " contains", model.containsKey(k),
            Map_TermTerm_containsImpl(map, null, key(k), null));
        case 3 -> {
          long it = iterator(Map_TermTerm_find(map, null, key(k), null));
          long end = iterator(Map_TermTerm_end(map, null));
          boolean found = Map_TermTerm_Iterator_isNot(it, null, end, null);
          equal(what + " find", model.containsKey(k), found);
          if (found) {
            long got = Map_TermTerm_Iterator_getValue(it, null);
            equal(what + " mapped", model.get(k), valueOf(got));
            delete_Term(got);
            Map_TermTerm_removeUnchecked(map, null, it, null);
            model.remove(k);
          }
        }
        default -> {
          if (rnd.nextInt(8) == 0) {
            Map_TermTerm_clear(map, null);
            model.clear();
          }
        }
      }
      equal(what + " size", model.size(), Map_TermTerm_sizeImpl(map, null));
      equal(what + " isEmpty", model.isEmpty(), Map_TermTerm_isEmpty(map, null));
    }
    equal("walk", model, walk(map));
    long copy = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_1(map, null));
    Map_TermTerm_clear(map, null);
    equal("copy independent", model, walk(copy));
  }

  static void edgeCases() {
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map_TermTerm_putUnchecked(map, null, key(1), null, key(10), null);
    Map_TermTerm_putUnchecked(map, null, key(1), null, key(11), null);
    equal("a present key replaced", Map.of(1, 11), walk(map));
    equal("size unchanged", 1, Map_TermTerm_sizeImpl(map, null));
    long absent = iterator(Map_TermTerm_find(map, null, key(2), null));
    long end = iterator(Map_TermTerm_end(map, null));
    that("absent key at the end", !Map_TermTerm_Iterator_isNot(absent, null, end, null));
    long it = iterator(Map_TermTerm_find(map, null, key(1), null));
    Map_TermTerm_Iterator_setValue(it, null, key(12), null);
    equal("set through the iterator", Map.of(1, 12), walk(map));
    long next = iterator(Map_TermTerm_Iterator_getNextUnchecked(it, null));
    that("one step to the end", !Map_TermTerm_Iterator_isNot(next, null, end, null));
    that("the iterator itself did not move", Map_TermTerm_Iterator_isNot(it, null, end, null));
    long empty = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    that("begin of an empty map is its end", !Map_TermTerm_Iterator_isNot(
        iterator(Map_TermTerm_begin(empty, null)), null, iterator(Map_TermTerm_end(empty, null)), null));
    // Hashing a null term is the public interface's refusal.
    long nullTerm = a.term(new_Term());
    raisesEnding("put with a null-term key", IllegalArgumentException.class, "expected non-null term",
        () -> { Map_TermTerm_putUnchecked(map, null, nullTerm, null, key(1), null); return null; });
    raisesEnding("find a null term", IllegalArgumentException.class, "expected non-null term",
        () -> Map_TermTerm_find(map, null, nullTerm, null));
  }

  /** Iterators at the end, of a cleared, changed or deleted map, or of an
   * erased entry, are refused; the others keep working. */
  static void invalidIterators() {
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map_TermTerm_putUnchecked(map, null, key(1), null, key(1), null);
    Map_TermTerm_putUnchecked(map, null, key(2), null, key(2), null);
    long end = iterator(Map_TermTerm_end(map, null));
    long one = iterator(Map_TermTerm_find(map, null, key(1), null));
    long two = iterator(Map_TermTerm_find(map, null, key(2), null));
    refusals(
        new Refusal("key at the end", ISE, INVALID, () -> Map_TermTerm_Iterator_getKey(end, null)),
        new Refusal("value at the end", ISE, INVALID, () -> Map_TermTerm_Iterator_getValue(end, null)),
        new Refusal("next of the end", ISE, INVALID, () -> Map_TermTerm_Iterator_getNextUnchecked(end, null)),
        new Refusal("set at the end", ISE, INVALID,
            () -> { Map_TermTerm_Iterator_setValue(end, null, key(3), null); return null; }),
        new Refusal("remove at the end", ISE, INVALID,
            () -> { Map_TermTerm_removeUnchecked(map, null, end, null); return null; }));
    long other = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_1(map, null));
    raises("remove through another map", ISE, INVALID,
        () -> { Map_TermTerm_removeUnchecked(other, null, one, null); return null; });
    Map_TermTerm_removeUnchecked(map, null, one, null);
    raises("an erased entry", ISE, INVALID, () -> Map_TermTerm_Iterator_getKey(one, null));
    long k2 = Map_TermTerm_Iterator_getKey(two, null);
    equal("another entry still valid", 2, valueOf(k2));
    delete_Term(k2);
    // Enough new keys to rehash: every iterator made before is invalid.
    for (int k = 10; k < 200; k++) Map_TermTerm_putUnchecked(map, null, key(k), null, key(k), null);
    raises("after a rehash", ISE, INVALID, () -> Map_TermTerm_Iterator_getValue(two, null));
    raises("isNot after a rehash", ISE, INVALID, () -> Map_TermTerm_Iterator_isNot(two, null, two, null));
    long fresh = iterator(Map_TermTerm_begin(map, null));
    Map_TermTerm_clear(map, null);
    raises("after clear", ISE, INVALID, () -> Map_TermTerm_Iterator_getKey(fresh, null));
    long gone = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    Map_TermTerm_putUnchecked(gone, null, key(5), null, key(5), null);
    long orphan = iterator(Map_TermTerm_begin(gone, null));
    a.delete(Arena.Kind.MAP, gone);
    raises("of a deleted map", ISE, INVALID, () -> Map_TermTerm_Iterator_getKey(orphan, null));
  }

  static void nullArguments() {
    long map = a.own(Arena.Kind.MAP, new_Map_TermTerm__SWIG_0());
    long it = iterator(Map_TermTerm_begin(map, null));
    String iter = "Attempt to dereference null std::unordered_map< vorlanix::Term,vorlanix::Term >::iterator";
    refusals(
        new Refusal("copy of 0", NPE, "std::unordered_map< vorlanix::Term,vorlanix::Term > const & is null",
            () -> new_Map_TermTerm__SWIG_1(0, null)),
        new Refusal("find 0", NPE, TERM_NULL, () -> Map_TermTerm_find(map, null, 0, null)),
        new Refusal("contains 0", NPE, TERM_NULL, () -> Map_TermTerm_containsImpl(map, null, 0, null)),
        new Refusal("put key 0 before value 0", NPE, TERM_NULL,
            () -> { Map_TermTerm_putUnchecked(map, null, 0, null, 0, null); return null; }),
        new Refusal("put value 0", NPE, TERM_NULL,
            () -> { Map_TermTerm_putUnchecked(map, null, key(1), null, 0, null); return null; }),
        new Refusal("remove 0", NPE, iter + " const",
            () -> { Map_TermTerm_removeUnchecked(map, null, 0, null); return null; }),
        new Refusal("isNot 0", NPE, iter, () -> Map_TermTerm_Iterator_isNot(it, null, 0, null)),
        new Refusal("setValue 0", NPE, TERM_NULL,
            () -> { Map_TermTerm_Iterator_setValue(it, null, 0, null); return null; }));
    equal("nothing added", 0, Map_TermTerm_sizeImpl(map, null));
  }
}
