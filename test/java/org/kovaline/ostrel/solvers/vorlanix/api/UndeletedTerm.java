package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

/**
 * Deletes a term manager while a Term handle is left: a build with
 * assertions stops there, which is what keeps the other Java tests honest
 * about deleting every Term and Sort.
 */
public final class UndeletedTerm {
  public static void main(String[] args) {
    long tm = new_TermManager();
    long left = TermManager_mk_true(tm, null);
    System.out.println("left over: " + Term_toString__SWIG_1(left, null));
    delete_TermManager(tm);
    System.out.println("not stopped");
  }
}
