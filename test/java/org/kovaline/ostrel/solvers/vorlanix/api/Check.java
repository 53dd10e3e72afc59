package org.kovaline.ostrel.solvers.vorlanix.api;

import java.util.Objects;

/**
 * The tests' checks: a failed one is printed and counted, and finish()
 * ends the virtual machine with status 1 after any failure.
 */
final class Check {
  private Check() {}

  /** A native call of a table row. */
  interface Call {
    Object run() throws Throwable;
  }

  /** A call that must raise exactly `type` with exactly `message`. */
  record Refusal(String what, Class<? extends Throwable> type, String message, Call call) {}

  private static int checks;
  private static int failures;

  static void fail(String what, String why) {
    failures++;
    System.out.println("FAILED " + what + ": " + why);
  }

  static void that(String what, boolean ok) {
    checks++;
    if (!ok) fail(what, "does not hold");
  }

  static void equal(String what, Object expected, Object actual) {
    checks++;
    if (!Objects.equals(expected, actual)) {
      fail(what, "expected <" + expected + "> but got <" + actual + ">");
    }
  }

  /** The call's result; a throwable fails the check and gives null. */
  static Object returns(String what, Call call) {
    checks++;
    try {
      return call.run();
    } catch (Throwable t) {
      fail(what, "raised " + t);
      return null;
    }
  }

  /** What the call raises, or null (and a failure) when it returns. */
  static Throwable raised(String what, Call call) {
    checks++;
    try {
      Object res = call.run();
      fail(what, "returned <" + res + "> instead of raising");
    } catch (Throwable t) {
      return t;
    }
    return null;
  }

  static void raises(String what, Class<? extends Throwable> type, String message, Call call) {
    Throwable t = raised(what, call);
    if (t == null) return;
    if (t.getClass() != type || !Objects.equals(message, t.getMessage())) {
      fail(what, "raised " + t + " instead of " + type.getName() + ": " + message);
    }
  }

  /** As raises, for the messages whose start names a public signature. */
  static void raisesEnding(String what, Class<? extends Throwable> type, String suffix, Call call) {
    Throwable t = raised(what, call);
    if (t == null) return;
    String msg = t.getMessage();
    if (t.getClass() != type || msg == null || !msg.endsWith(suffix)) {
      fail(what, "raised " + t + " instead of " + type.getName() + " ending in " + suffix);
    }
  }

  static void refusals(Refusal... rows) {
    for (Refusal r : rows) raises(r.what(), r.type(), r.message(), r.call());
  }

  static void finish(String family) {
    System.out.println(family + ": " + checks + " checks, " + failures + " failed");
    System.exit(failures == 0 ? 0 : 1);
  }
}
