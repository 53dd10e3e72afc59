package org.kovaline.ostrel.solvers.vorlanix.api;

/** Natives of the tests' own library (vorlanix.test_library). */
final class NativeThreads {
  private NativeThreads() {}

  static {
    System.load(System.getProperty("vorlanix.test_library"));
  }

  /** Polls once from a new native thread. Bits: 1 the thread was detached
   * before the poll, 2 the answer, 4 it was detached again after it. */
  static native int pollFromNewThread(long terminator);

  /** Polls `count` times within one native call; the number of true answers. */
  static native int pollTimes(long terminator, int count);

  /** A native terminator that is no director, always answering `answer`. */
  static native long newPlainTerminator(boolean answer);
}
