package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.lang.ref.WeakReference;

/** A Java object as the terminator of a check. */
public final class DirectorTest {
  private static final String PURE =
      "Attempted to invoke pure virtual method vorlanix::Terminator::terminate.";
  private static final String NO_PEER = "null upcall object in vorlanix::Terminator::terminate ";

  /** Counts its polls and answers true from poll `stopAt` on. */
  static class Counting extends Terminator {
    final long stopAt;
    long polls;
    boolean daemon;
    Thread thread;

    Counting(long stopAt) {
      this.stopAt = stopAt;
    }

    @Override
    public boolean terminate() {
      thread = Thread.currentThread();
      daemon = thread.isDaemon();
      return ++polls >= stopAt;
    }
  }

  /** Throws with the given message. */
  static class Throwing extends Terminator {
    final String message;

    Throwing(String message) {
      this.message = message;
    }

    @Override
    public boolean terminate() {
      throw new IllegalStateException(message);
    }
  }

  private static Arena a;

  public static void main(String[] args) throws InterruptedException {
    try (Arena arena = new Arena()) {
      a = arena;
      stopping();
      withoutOverride();
      throwing();
      collectedPeer();
      disconnection();
      secondConnection();
      notADirector();
      nativeThread();
      manyPolls();
      reentrance();
      throwingError();
    }
    finish("director");
  }

  static int check(long solver, Terminator t) {
    Vorlanix_configure_terminator(solver, null, t == null ? 0 : t.handle(), t);
    return Vorlanix_check_sat__SWIG_1(solver, null);
  }

  static void uninstall(long solver) {
    Vorlanix_configure_terminator(solver, null, 0, null);
  }

  static boolean collected(WeakReference<?> ref) throws InterruptedException {
    for (int i = 0; i < 100 && ref.get() != null; i++) {
      System.gc();
      Thread.sleep(5);
    }
    return ref.get() == null;
  }

  static void stopping() {
    Counting t = new Counting(1);
    long hard = Problems.hard(a);
    equal("true stops the check: unknown", Result_UNKNOWN_get(), check(hard, t));
    equal("stopped at the first poll", 1L, t.polls);
    that("the upcall ran on the checking thread", t.thread == Thread.currentThread());
    Counting never = new Counting(Long.MAX_VALUE);
    long easy = Problems.easy(a);
    equal("false lets it finish", Result_SAT_get(), check(easy, never));
    that("polled", never.polls > 0);
    that("Terminator_terminate makes the upcall", Terminator_terminate(t.handle(), t));
    equal("through the upcall", 2L, t.polls);
    uninstall(hard);
    t.delete();
    never.delete();
  }

  /** The native base has no answer: RuntimeException once the check is over. */
  static void withoutOverride() {
    Terminator base = new Terminator();
    long easy = Problems.easy(a);
    raises("a check", RuntimeException.class, PURE, () -> check(easy, base));
    raises("a direct poll", RuntimeException.class, PURE, base::terminate);
    equal("the solver goes on", Result_SAT_get(), check(easy, null));
    base.delete();
  }

  static void throwing() {
    long hard = Problems.hard(a);
    Throwing t = new Throwing("stop here");
    raises("its message", IllegalArgumentException.class, "stop here", () -> check(hard, t));
    Throwing silent = new Throwing(null);
    raises("no message", IllegalArgumentException.class, "Unspecified DirectorException message",
        () -> check(hard, silent));
    raises("a direct poll", IllegalArgumentException.class, "stop here",
        () -> Terminator_terminate(t.handle(), t));
    long easy = Problems.easy(a);
    equal("a solver goes on after it", Result_SAT_get(), check(easy, null));
    uninstall(hard);
    t.delete();
    silent.delete();
  }

  /** A peer held weakly may be collected: its polls are NullPointerException. */
  static void collectedPeer() throws InterruptedException {
    Counting t = new Counting(1);
    long handle = t.handle();
    WeakReference<Counting> ref = new WeakReference<>(t);
    t = null;
    that("collected", collected(ref));
    long easy = Problems.easy(a);
    Vorlanix_configure_terminator(easy, null, handle, null);
    raises("a check", NullPointerException.class, NO_PEER, () -> Vorlanix_check_sat__SWIG_1(easy, null));
    raises("a direct poll", NullPointerException.class, NO_PEER, () -> Terminator_terminate(handle, null));
    Vorlanix_configure_terminator(easy, null, 0, null);
    delete_Terminator(handle);
  }

  /** Deleting tells the peer once to forget its handle and lets it go. */
  static void disconnection() throws InterruptedException {
    Counting owned = new Counting(1);
    owned.delete();
    equal("deleted by Java: disconnected once", 1, owned.disconnects);
    equal("handle forgotten", 0L, owned.handle());

    Counting held = new Counting(1);
    held.swigReleaseOwnership();
    long handle = held.handle();
    WeakReference<Counting> ref = new WeakReference<>(held);
    held = null;
    that("a strong peer stays", !collected(ref));
    that("and answers", Terminator_terminate(handle, null));
    delete_Terminator(handle);
    Counting peer = ref.get();
    that("disconnected once", peer != null && peer.disconnects == 1 && peer.handle() == 0);
    peer = null;
    that("then released", collected(ref));

    Counting back = new Counting(1);
    back.swigReleaseOwnership();
    back.swigTakeOwnership();
    long backHandle = back.handle();
    WeakReference<Counting> backRef = new WeakReference<>(back);
    back = null;
    that("weak again after taking ownership", collected(backRef));
    delete_Terminator(backHandle);
  }

  static void secondConnection() {
    Counting t = new Counting(Long.MAX_VALUE);
    Counting other = new Counting(Long.MAX_VALUE);
    Terminator_director_connect(other, t.handle(), true, true);
    Terminator_terminate(t.handle(), t);
    that("the first peer still answers", t.polls == 1 && other.polls == 0);
    t.delete();
    other.delete();
  }

  static void notADirector() {
    Counting t = new Counting(1);
    long plain = a.own(Arena.Kind.TERMINATOR, NativeThreads.newPlainTerminator(true));
    Terminator_director_connect(t, plain, true, true);
    Terminator_change_ownership(t, plain, true);
    Terminator_director_connect(t, 0, true, true);
    Terminator_change_ownership(t, 0, false);
    that("its own answer", Terminator_terminate(plain, null));
    equal("no upcall", 0L, t.polls);
    long hard = Problems.hard(a);
    Vorlanix_configure_terminator(hard, null, plain, null);
    equal("it stops a check", Result_UNKNOWN_get(), Vorlanix_check_sat__SWIG_1(hard, null));
    Vorlanix_configure_terminator(hard, null, 0, null);
    t.delete();
  }

  /** A thread the virtual machine does not know is attached as a daemon for the upcall. */
  static void nativeThread() {
    Counting t = new Counting(1);
    equal("detached, true, detached again", 7, NativeThreads.pollFromNewThread(t.handle()));
    that("on another thread", t.thread != null && t.thread != Thread.currentThread());
    that("as a daemon", t.daemon);
    Terminator base = new Terminator();
    equal("a failing upcall answers false there", 5, NativeThreads.pollFromNewThread(base.handle()));
    returns("nothing pending here", () -> Terminator_terminate(t.handle(), t));
    t.delete();
    base.delete();
  }

  /** Every upcall has its own local frame: many polls in one native call do not pile up
   * local references (the JNI checks would warn). */
  static void manyPolls() {
    Counting t = new Counting(Long.MAX_VALUE);
    equal("100000 polls in one native call", 0, NativeThreads.pollTimes(t.handle(), 100000));
    equal("each an upcall", 100000L, t.polls);
    Counting stop = new Counting(2000);
    long hard = Problems.hard(a);
    equal("2000 polls in one check", Result_UNKNOWN_get(), check(hard, stop));
    equal("then stopped", 2000L, stop.polls);
    uninstall(hard);
    swig_module_init();
    that("a second module initialisation changes nothing", Terminator_terminate(stop.handle(), stop));
    t.delete();
    stop.delete();
  }

  /**
   * A terminator that calls back into the natives: the solver it polls for
   * refuses every call, a failing nested check raises inside the upcall only,
   * and nothing is left pending for the outer check.
   */
  static void reentrance() {
    String refused = "not allowed from inside the terminator of this solver";
    long hard = Problems.hard(a);
    long[] self = {hard};
    Calling again = new Calling(() -> Vorlanix_check_sat__SWIG_1(self[0], null), true, false);
    equal("a check from inside its own terminator: stopped", Result_UNKNOWN_get(), check(hard, again));
    that("the inner check was refused", again.caught instanceof IllegalArgumentException
        && again.caught.getMessage().endsWith(refused));
    Calling assertion = new Calling(() -> {
      Vorlanix_assert_formula(self[0], null, a.term(TermManager_mk_false(a.tm, null)), null);
      return null;
    }, true, true);
    raisesEnding("the refusal let through", IllegalArgumentException.class, refused,
        () -> check(hard, assertion));
    // the four formulas, or what preprocessing made of them: it may split them
    that("the solver goes on", Vector_Term_doSize(a.own(Arena.Kind.VECTOR_TERM,
        Vorlanix_get_assertions(hard, null)), null) >= 4);

    // A nested check on another solver whose terminator throws.
    long other = Problems.hard(a);
    Throwing inner = new Throwing("inner");
    Vorlanix_configure_terminator(other, null, inner.handle(), inner);
    Calling nested = new Calling(() -> Vorlanix_check_sat__SWIG_1(other, null), false, false);
    long easy = Problems.easy(a);
    equal("the outer check is not stopped", Result_SAT_get(), check(easy, nested));
    that("the nested check raised inside the upcall", nested.caught instanceof IllegalArgumentException
        && "inner".equals(nested.caught.getMessage()));
    Calling passOn = new Calling(() -> Vorlanix_check_sat__SWIG_1(other, null), false, true);
    raises("the nested failure let through", IllegalArgumentException.class, "inner", () -> check(easy, passOn));
    Calling direct = new Calling(() -> Terminator_terminate(inner.handle(), inner), false, false);
    returns("a direct poll of a throwing terminator inside an upcall", () -> check(easy, direct));
    that("raised there", direct.caught instanceof IllegalArgumentException);
    for (long s : new long[] {hard, other, easy}) uninstall(s);
    for (Terminator t : new Terminator[] {again, assertion, inner, nested, passOn, direct}) t.delete();

    // The check keeps the solver alive while its terminator deletes the last handle.
    long doomed = new_Vorlanix__SWIG_1(a.tm, null);
    Vorlanix_assert_formula(doomed, null, a.term(TermManager_mk_true(a.tm, null)), null);
    Calling deleting = new Calling(() -> {
      delete_Vorlanix(doomed);
      return null;
    }, true, false);
    Vorlanix_configure_terminator(doomed, null, deleting.handle(), deleting);
    equal("a terminator that deletes its solver stops the check", Result_UNKNOWN_get(),
        Vorlanix_check_sat__SWIG_1(doomed, null));
    that("without a failure", deleting.caught == null && deleting.polls > 0);
    deleting.delete();

    // Answering false does not keep it going: the deletion stops the check,
    // and the terminator is not polled again (the problem takes more polls).
    long easy2 = Problems.easy(a);
    Calling deletingOnly = new Calling(() -> {
      a.delete(Arena.Kind.SOLVER, easy2);
      return null;
    }, false, false);
    Vorlanix_configure_terminator(easy2, null, deletingOnly.handle(), deletingOnly);
    equal("a terminator that deletes its solver and answers false stops the check",
        Result_UNKNOWN_get(), Vorlanix_check_sat__SWIG_1(easy2, null));
    that("without a failure", deletingOnly.caught == null);
    equal("polled once", 1, deletingOnly.polls);
    deletingOnly.delete();
    long control = Problems.easy(a);
    Calling counting = new Calling(() -> null, false, false);
    equal("the same check without the deletion", Result_SAT_get(), check(control, counting));
    that("polls more than once", counting.polls > 1);
    uninstall(control);
    counting.delete();
  }

  /** An Error, as a stack overflow, is a failure like any other throwable. */
  static void throwingError() {
    Calling deep = new Calling(DirectorTest::recurse, false, true);
    long easy = Problems.easy(a);
    Throwable t = raised("a stack overflow in the upcall", () -> check(easy, deep));
    that("IllegalArgumentException", t instanceof IllegalArgumentException);
    that("from the overflow", deep.caught instanceof StackOverflowError);
    equal("the solver goes on", Result_SAT_get(), check(easy, null));
    deep.delete();
  }

  static Object recurse() {
    return recurse() == null ? 1 : 2;
  }
}
