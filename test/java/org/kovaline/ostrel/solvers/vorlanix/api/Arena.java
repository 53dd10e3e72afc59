package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.util.ArrayList;
import java.util.function.LongConsumer;

/**
 * A term manager and every handle a test made with it, deleted in an order
 * that keeps the manager last: a Term or Sort left over would make a debug
 * build's delete_TermManager assert.
 */
final class Arena implements AutoCloseable {
  /** Deleted first to last: what refers to others goes first. */
  enum Kind {
    ITERATOR(VorlanixNativeJNI::delete_Map_TermTerm_Iterator),
    MAP(VorlanixNativeJNI::delete_Map_TermTerm),
    PARSER(VorlanixNativeJNI::delete_Parser),
    SOLVER(VorlanixNativeJNI::delete_Vorlanix),
    TERMINATOR(VorlanixNativeJNI::delete_Terminator),
    VECTOR_INT(VorlanixNativeJNI::delete_Vector_Int),
    VECTOR_STRING(VorlanixNativeJNI::delete_Vector_String),
    VECTOR_TERM(VorlanixNativeJNI::delete_Vector_Term),
    VECTOR_SORT(VorlanixNativeJNI::delete_Vector_Sort),
    TERM(VorlanixNativeJNI::delete_Term),
    SORT(VorlanixNativeJNI::delete_Sort),
    OPTIONS(VorlanixNativeJNI::delete_Options);

    final LongConsumer deleter;

    Kind(LongConsumer deleter) {
      this.deleter = deleter;
    }
  }

  final long tm = new_TermManager();
  private final ArrayList<ArrayList<Long>> owned = new ArrayList<>();

  Arena() {
    for (int i = 0; i < Kind.values().length; i++) owned.add(new ArrayList<>());
  }

  /** Takes a handle (0 is passed through and not kept). */
  long own(Kind kind, long handle) {
    if (handle != 0) owned.get(kind.ordinal()).add(handle);
    return handle;
  }

  long term(long handle) {
    return own(Kind.TERM, handle);
  }

  long sort(long handle) {
    return own(Kind.SORT, handle);
  }

  /** Deletes one handle now, before the rest. */
  void delete(Kind kind, long handle) {
    if (owned.get(kind.ordinal()).remove(Long.valueOf(handle))) kind.deleter.accept(handle);
  }

  long boolSort() {
    return sort(TermManager_mk_bool_sort(tm, null));
  }

  long bvSort(int width) {
    return sort(TermManager_mk_bv_sort(tm, null, width));
  }

  long bv(long sort, long value) {
    return term(TermManager_mk_bv_value_int64(tm, null, sort, null, value));
  }

  long constant(long sort, String symbol) {
    return term(TermManager_mk_const(tm, null, sort, null, symbol));
  }

  long app(int kind, long... args) {
    long vec = own(Kind.VECTOR_TERM, new_Vector_Term__SWIG_0());
    for (long a : args) Vector_Term_doAdd__SWIG_0(vec, null, a, null);
    long empty = own(Kind.VECTOR_INT, new_Vector_Int__SWIG_0());
    return term(TermManager_mk_term__SWIG_7(tm, null, kind, vec, null, empty, null));
  }

  long vectorOfTerms(long... terms) {
    long vec = own(Kind.VECTOR_TERM, new_Vector_Term__SWIG_0());
    for (long t : terms) Vector_Term_doAdd__SWIG_0(vec, null, t, null);
    return vec;
  }

  /** The elements of a Vector_Term handle the arena owns: borrowed, valid
   * until it closes. */
  long[] terms(long vec) {
    int n = Vector_Term_doSize(vec, null);
    long[] res = new long[n];
    for (int i = 0; i < n; i++) res[i] = Vector_Term_doGet(vec, null, i);
    return res;
  }

  @Override
  public void close() {
    for (Kind kind : Kind.values()) {
      for (long h : owned.get(kind.ordinal())) kind.deleter.accept(h);
      owned.get(kind.ordinal()).clear();
    }
    delete_TermManager(tm);
  }
}
