package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.math.BigInteger;
import java.util.ArrayList;
import java.util.List;

/** Enumeration constants, version texts and Options. */
public final class OptionsTest {
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;

  public static void main(String[] args) {
    constants();
    versionTexts();
    try (Arena a = new Arena()) {
      long opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
      for (int o = 0; o < Option.NUM_OPTIONS; o++) everyOption(a, opts, o);
      values(a, opts);
      refusals(a, opts);
      arguments(a);
    }
    finish("options");
  }

  static void constants() {
    equal("SAT", 10, Result_SAT_get());
    equal("UNSAT", 20, Result_UNSAT_get());
    equal("UNKNOWN", 0, Result_UNKNOWN_get());
    int[] rms = {RoundingMode_RNE_get(), RoundingMode_RNA_get(), RoundingMode_RTN_get(),
        RoundingMode_RTP_get(), RoundingMode_RTZ_get()};
    for (int i = 0; i < rms.length; i++) equal("rounding mode " + i, i, rms[i]);
    equal("CONSTANT", Kind.CONSTANT, Kind_CONSTANT_get());
  }

  static void versionTexts() {
    String v = version();
    String g = git_id();
    String c = copyright();
    that("version", v != null && !v.isEmpty());
    that("the revision ends the version", g != null && !g.isEmpty() && v.endsWith(g));
    that("copyright", c != null && !c.isEmpty());
  }

  static List<String> strings(Arena a, long vec) {
    a.own(Arena.Kind.VECTOR_STRING, vec);
    List<String> res = new ArrayList<>();
    for (int i = 0; i < Vector_String_doSize(vec, null); i++) res.add(Vector_String_doGet(vec, null, i));
    return res;
  }

  /** Each option answers consistently by number, long and short name. */
  static void everyOption(Arena a, long opts, int o) {
    String what = "option " + o;
    String lng = Options_lng(opts, null, o);
    String shrt = Options_shrt(opts, null, o);
    that(what + " long name", lng != null && !lng.isEmpty() && Options_is_valid(opts, null, lng));
    equal(what + " by long name", o, Options_option(opts, null, lng));
    if (shrt != null) {
      that(what + " short name", !shrt.isEmpty() && Options_is_valid(opts, null, shrt));
      equal(what + " by short name", o, Options_option(opts, null, shrt));
    }
    String d = Options_description(opts, null, o);
    that(what + " description", d != null && !d.isEmpty());
    boolean b = Options_is_bool(opts, null, o);
    boolean n = Options_is_numeric(opts, null, o);
    boolean m = Options_is_mode(opts, null, o);
    equal(what + " one kind", 1, (b ? 1 : 0) + (n ? 1 : 0) + (m ? 1 : 0));
    List<String> modes = strings(a, Options_modes(opts, null, o));
    equal(what + " modes exactly for mode options", m, !modes.isEmpty());
    if (m) {
      that(what + " current mode listed", modes.contains(Options_get_mode(opts, null, o)));
      long copy = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_1(opts, null));
      for (String mode : modes) {
        // A listed mode may need a component this build lacks.
        try {
          Options_set__SWIG_0(copy, null, o, mode);
          equal(what + " mode " + mode, mode, Options_get_mode(copy, null, o));
        } catch (IllegalArgumentException e) {
          that(what + " mode " + mode + " refused with a reason", !e.getMessage().isEmpty());
        }
      }
      raisesEnding(what + " get", IAE, "expected Boolean or numeric option", () -> Options_get(opts, null, o));
      raisesEnding(what + " unknown mode", IAE, "invalid mode for option",
          () -> { Options_set__SWIG_0(copy, null, o, "no-such-mode"); return null; });
      return;
    }
    raisesEnding(what + " get_mode", IAE, "expected option with option modes",
        () -> Options_get_mode(opts, null, o));
    raisesEnding(what + " set a mode", IAE, "expected option with option modes",
        () -> { Options_set__SWIG_0(opts, null, o, "x"); return null; });
    BigInteger value = Options_get(opts, null, o);
    that(what + " value not negative", value.signum() >= 0);
    if (b) that(what + " Boolean 0 or 1", value.equals(BigInteger.ZERO) || value.equals(BigInteger.ONE));
    // The value as text sets the same value again.
    long copy = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_1(opts, null));
    Options_set__SWIG_1(copy, null, lng, value.toString());
    equal(what + " set by text", value, Options_get(copy, null, o));
  }

  static void values(Arena a, long opts) {
    equal("no short name is null", null, Options_shrt(opts, null, Option.BV_SOLVER));
    long o = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_1(opts, null));
    Options_set__SWIG_3(o, null, Option.PRODUCE_MODELS, -1);
    equal("-1 sets a Boolean option", BigInteger.ONE, Options_get(o, null, Option.PRODUCE_MODELS));
    Options_set__SWIG_3(o, null, Option.PRODUCE_MODELS, 0);
    equal("0 clears it", BigInteger.ZERO, Options_get(o, null, Option.PRODUCE_MODELS));
    Options_set__SWIG_3(o, null, Option.TIME_LIMIT_PER, -1);
    equal("the top bit set comes back positive", BigInteger.ONE.shiftLeft(64).subtract(BigInteger.ONE),
        Options_get(o, null, Option.TIME_LIMIT_PER));
    raisesEnding("-1 above a lower maximum", IAE, "invalid option value, expected value <= 4294967295",
        () -> { Options_set__SWIG_3(o, null, Option.SEED, -1); return null; });
    Options_set__SWIG_3(o, null, Option.SEED, 77);
    equal("a copy is independent", BigInteger.valueOf(27644437), Options_get(opts, null, Option.SEED));
    equal("of its source", BigInteger.valueOf(77), Options_get(o, null, Option.SEED));
  }

  static void refusals(Arena a, long opts) {
    long args = a.own(Arena.Kind.VECTOR_STRING, new_Vector_String__SWIG_0());
    Check.refusals(
        new Refusal("copy of 0", NPE, "vorlanix::Options const & is null", () -> new_Options__SWIG_1(0, null)),
        new Refusal("is_valid null", NPE, "null string", () -> Options_is_valid(opts, null, null)),
        new Refusal("set mode null", NPE, "null string",
            () -> { Options_set__SWIG_0(opts, null, Option.BV_SOLVER, null); return null; }),
        new Refusal("set by name, null name", NPE, "null string",
            () -> { Options_set__SWIG_1(opts, null, null, "1"); return null; }),
        new Refusal("set by name, null value", NPE, "null string",
            () -> { Options_set__SWIG_1(opts, null, "seed", null); return null; }),
        new Refusal("set arguments 0", NPE, "std::vector< std::string > const & is null",
            () -> { Options_set__SWIG_2(opts, null, 0, null); return null; }));
    returns("no arguments", () -> {
      Options_set__SWIG_2(opts, null, args, null);
      return null;
    });
    int[] unknown = {Option.NUM_OPTIONS, -1};
    for (int o : unknown) {
      Throwable t = raised("is_bool(" + o + ")", () -> Options_is_bool(opts, null, o));
      that("is_bool(" + o + ") is a failed lookup", t instanceof IllegalArgumentException
          && !t.getMessage().startsWith("invalid call"));
    }
    // A null name reaches the public interface as a null pointer.
    Throwable t = raised("option(null)", () -> Options_option(opts, null, null));
    that("option(null) is IllegalArgumentException", t instanceof IllegalArgumentException);
    raisesEnding("option of an unknown name", IAE, "invalid option 'nonsense'",
        () -> Options_option(opts, null, "nonsense"));
    that("is_valid of an unknown name", !Options_is_valid(opts, null, "nonsense"));
  }

  /** Command-line arguments apply one by one and keep what was applied before a refusal. */
  static void arguments(Arena a) {
    long o = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
    long args = a.own(Arena.Kind.VECTOR_STRING, new_Vector_String__SWIG_0());
    for (String s : new String[] {"--seed", "5", "--produce-models", "--nonsense"}) {
      Vector_String_doAdd__SWIG_0(args, null, s);
    }
    raisesEnding("an unknown argument", IAE, "invalid option '--nonsense'",
        () -> { Options_set__SWIG_2(o, null, args, null); return null; });
    equal("seed applied before", BigInteger.valueOf(5), Options_get(o, null, Option.SEED));
    equal("models applied before", BigInteger.ONE, Options_get(o, null, Option.PRODUCE_MODELS));
  }
}
