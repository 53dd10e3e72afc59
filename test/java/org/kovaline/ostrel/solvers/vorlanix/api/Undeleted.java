package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

/**
 * Deletes a term manager while a Term (argument "term") or a Sort (argument
 * "sort") handle is left: a build with assertions stops there, which is what
 * keeps the other Java tests honest about deleting every Term and Sort.
 */
public final class Undeleted {
  public static void main(String[] args) {
    long tm = new_TermManager();
    boolean sort = args.length > 0 && args[0].equals("sort");
    long left = sort ? TermManager_mk_bool_sort(tm, null) : TermManager_mk_true(tm, null);
    System.out.println("left over: " + (sort ? Sort_toString(left, null) : Term_toString__SWIG_1(left, null)));
    delete_TermManager(tm);
    System.out.println("not stopped");
  }
}
