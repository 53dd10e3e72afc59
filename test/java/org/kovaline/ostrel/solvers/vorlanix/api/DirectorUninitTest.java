package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

/** Run with the module not initialised: an upcall then answers false and
 * reports it, until swig_module_init runs. */
public final class DirectorUninitTest {
  static class Stopping extends Terminator {
    @Override
    public boolean terminate() {
      return true;
    }
  }

  public static void main(String[] args) {
    Stopping t = new Stopping();
    String msg = "terminator upcall before swig_module_init";
    raises("a direct poll", IllegalStateException.class, msg, () -> Terminator_terminate(t.handle(), t));
    try (Arena a = new Arena()) {
      long easy = Problems.easy(a);
      Vorlanix_configure_terminator(easy, null, t.handle(), t);
      raises("a check", IllegalStateException.class, msg, () -> Vorlanix_check_sat__SWIG_1(easy, null));
      swig_module_init();
      that("after initialisation", Terminator_terminate(t.handle(), t));
      long hard = Problems.hard(a);
      Vorlanix_configure_terminator(hard, null, t.handle(), t);
      equal("it stops a check", Result_UNKNOWN_get(), Vorlanix_check_sat__SWIG_1(hard, null));
      Vorlanix_configure_terminator(easy, null, 0, null);
      Vorlanix_configure_terminator(hard, null, 0, null);
    }
    t.delete();
    finish("director_uninit");
  }
}
