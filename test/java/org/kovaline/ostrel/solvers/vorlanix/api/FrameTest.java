package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.function.LongConsumer;

/** What every native shares: handles, null checks, texts, the exception gate. */
public final class FrameTest {
  private static final Class<NullPointerException> NPE = NullPointerException.class;
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;

  public static void main(String[] args) throws IOException {
    deletersIgnoreZero();
    zeroReceivers();
    firstFailedCheckOnly();
    textsRoundTrip();
    nativeBytesDecode();
    publicMessagesWhole();
    finish("frame");
  }

  static void deletersIgnoreZero() {
    LongConsumer[] deleters = {
      VorlanixNativeJNI::delete_Vector_Int, VorlanixNativeJNI::delete_Vector_String,
      VorlanixNativeJNI::delete_Vector_Term, VorlanixNativeJNI::delete_Vector_Sort,
      VorlanixNativeJNI::delete_Map_TermTerm, VorlanixNativeJNI::delete_Map_TermTerm_Iterator,
      VorlanixNativeJNI::delete_Options, VorlanixNativeJNI::delete_Term,
      VorlanixNativeJNI::delete_Sort, VorlanixNativeJNI::delete_Terminator,
      VorlanixNativeJNI::delete_TermManager, VorlanixNativeJNI::delete_Vorlanix,
      VorlanixNativeJNI::delete_Parser,
    };
    for (int i = 0; i < deleters.length; i++) {
      LongConsumer d = deleters[i];
      returns("deleter " + i + " of 0", () -> {
        d.accept(0);
        return null;
      });
    }
  }

  /** A 0 receiver is a NullPointerException naming its type, never a crash. */
  static void zeroReceivers() {
    String p = "Attempt to dereference null ";
    refusals(
        new Refusal("Vector_Int", NPE, p + "std::vector< int >", () -> Vector_Int_doSize(0, null)),
        new Refusal("Vector_String", NPE, p + "std::vector< std::string >",
            () -> Vector_String_isEmpty(0, null)),
        new Refusal("Vector_Term", NPE, p + "std::vector< vorlanix::Term >", () -> {
          Vector_Term_clear(0, null);
          return null;
        }),
        new Refusal("Vector_Sort", NPE, p + "std::vector< vorlanix::Sort >",
            () -> Vector_Sort_capacity(0, null)),
        new Refusal("Map_TermTerm", NPE, p + "std::unordered_map< vorlanix::Term,vorlanix::Term >",
            () -> Map_TermTerm_isEmpty(0, null)),
        new Refusal("Map_TermTerm_Iterator", NPE,
            p + "std::unordered_map< vorlanix::Term,vorlanix::Term >::iterator",
            () -> Map_TermTerm_Iterator_getKey(0, null)),
        new Refusal("Options", NPE, p + "vorlanix::Options", () -> Options_is_bool(0, null, 0)),
        new Refusal("Term", NPE, p + "vorlanix::Term", () -> Term_is_null(0, null)),
        new Refusal("Sort", NPE, p + "vorlanix::Sort", () -> Sort_is_bool(0, null)),
        new Refusal("TermManager", NPE, p + "vorlanix::TermManager",
            () -> TermManager_mk_true(0, null)),
        new Refusal("Vorlanix", NPE, p + "vorlanix::Vorlanix",
            () -> Vorlanix_check_sat__SWIG_1(0, null)),
        new Refusal("Parser", NPE, p + "vorlanix::parser::Parser",
            () -> Parser_parse_term(0, null, "true")),
        new Refusal("Terminator", NPE, p + "vorlanix::Terminator",
            () -> Terminator_terminate(0, null)));
  }

  /** Arguments are checked in order and the first failure alone is raised. */
  static void firstFailedCheckOnly() {
    try (Arena a = new Arena()) {
      long opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
      refusals(
          new Refusal("manager before options and language", NPE,
              "vorlanix::TermManager & is null", () -> new_Parser__SWIG_0(0, null, 0, null, null)),
          new Refusal("options before language", NPE, "vorlanix::Options & is null",
              () -> new_Parser__SWIG_0(a.tm, null, 0, null, null)),
          new Refusal("first of two null strings", NPE, "null string", () -> {
            Options_set__SWIG_1(opts, null, null, "x");
            return null;
          }),
          new Refusal("second string", NPE, "null string", () -> {
            Options_set__SWIG_1(opts, null, "seed", null);
            return null;
          }));
      // Nothing changed by the refused calls.
      equal("seed unchanged", Options_get(opts, null, Option.SEED),
          Options_get(a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0()), null, Option.SEED));
    }
  }

  /** Every Java string comes back as it went in, through each text path. */
  static void textsRoundTrip() {
    String[] texts = {"", "plain", "caf\u00e9", "nul\u0000inside", "\uD83D\uDE00 above U+FFFF",
        "lone \uD800 surrogate", "\uFFFF\uFFFE", "tab\tand\nnewline"};
    try (Arena a = new Arena()) {
      long vec = a.own(Arena.Kind.VECTOR_STRING, new_Vector_String__SWIG_0());
      long bool = a.boolSort();
      for (int i = 0; i < texts.length; i++) {
        String t = texts[i];
        Vector_String_doAdd__SWIG_0(vec, null, t);
        equal("vector element " + i, t, Vector_String_doGet(vec, null, i));
        long c = a.constant(bool, t);
        equal("symbol " + i, t, Term_symbol(c, null));
      }
    }
  }

  /**
   * Texts made natively may hold any bytes: a symbol read from a file comes
   * back decoded, invalid bytes as U+FFFD, modified UTF-8's own forms and
   * UTF-8 above U+FFFF as the characters they stand for; an error message
   * with such bytes arrives whole.
   */
  static void nativeBytesDecode() throws IOException {
    byte[] symbol = {'a', (byte) 0xff, 'b', (byte) 0xc0, (byte) 0x80, 'c', (byte) 0xed,
        (byte) 0xa0, (byte) 0xbd, (byte) 0xed, (byte) 0xb8, (byte) 0x80, 'd', (byte) 0xf0,
        (byte) 0x9f, (byte) 0x98, (byte) 0x80, 'e', (byte) 0xe2, (byte) 0x82, 'f', (byte) 0x80};
    String decoded = "a\uFFFDb\u0000c\uD83D\uDE00d\uD83D\uDE00e\uFFFD\uFFFDf\uFFFD";
    Path file = Files.createTempFile("vorlanix-bytes", ".smt2");
    try (Arena a = new Arena()) {
      Files.write(file, concat("(declare-const |".getBytes(), symbol, "| Bool)\n(assert |".getBytes(),
          symbol, "x|)\n".getBytes()));
      long opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
      long parser = a.own(Arena.Kind.PARSER, new_Parser__SWIG_1(a.tm, null, opts, null));
      Throwable t = raised("undefined symbol", () -> {
        Parser_parse__SWIG_1(parser, null, file.toString(), true);
        return null;
      });
      that("error message decoded", t instanceof IllegalArgumentException
          && t.getMessage().contains("|" + decoded + "x|"));
      long funs = a.own(Arena.Kind.VECTOR_TERM, Parser_get_declared_funs(parser, null));
      equal("one declaration", 1, Vector_Term_doSize(funs, null));
      // The parser keeps a quoted symbol with its bars.
      equal("symbol decoded", "|" + decoded + "|",
          Term_symbol(Vector_Term_doGet(funs, null, 0), null));
    } finally {
      Files.delete(file);
    }
  }

  /** A refusal of the public interface arrives with its whole text. */
  static void publicMessagesWhole() {
    try (Arena a = new Arena()) {
      raises("mk_bv_sort(0)", IAE,
          "invalid call to 'vorlanix::Sort vorlanix::TermManager::mk_bv_sort(uint64_t)', "
              + "argument 'size' must be > 0",
          () -> TermManager_mk_bv_sort(a.tm, null, 0));
      // An option number the public conversion tables do not know.
      Throwable t = raised("is_bool(54)", () -> Options_is_bool(
          a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0()), null, 54));
      that("standard library text of the lookup", t instanceof IllegalArgumentException
          && t.getMessage() != null && !t.getMessage().startsWith("invalid call"));
    }
  }

  private static byte[] concat(byte[]... parts) {
    int n = 0;
    for (byte[] p : parts) n += p.length;
    byte[] res = new byte[n];
    int at = 0;
    for (byte[] p : parts) {
      System.arraycopy(p, 0, res, at, p.length);
      at += p.length;
    }
    return res;
  }
}
