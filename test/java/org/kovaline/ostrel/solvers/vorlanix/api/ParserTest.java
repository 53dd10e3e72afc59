package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * The parser. Its answers go to the native standard output, so the scripts
 * here send them to a file with :regular-output-channel. Standard input is
 * data/stdin.smt2 (the run script redirects it).
 */
public final class ParserTest {
  private static final Class<IllegalArgumentException> IAE = IllegalArgumentException.class;
  private static final Class<NullPointerException> NPE = NullPointerException.class;

  private static Arena a;
  private static long opts;

  public static void main(String[] args) throws IOException {
    try (Arena arena = new Arena()) {
      a = arena;
      opts = a.own(Arena.Kind.OPTIONS, new_Options__SWIG_0());
      construction();
      scripts();
      termsAndSorts();
      standardInput();
      solverShares();
      btor2();
      terminatorDuringParse();
      reentrantParse();
    }
    finish("parser");
  }

  static long parser() {
    return a.own(Arena.Kind.PARSER, new_Parser__SWIG_1(a.tm, null, opts, null));
  }

  static void construction() {
    refusals(
        new Refusal("manager 0", NPE, "vorlanix::TermManager & is null",
            () -> new_Parser__SWIG_1(0, null, 0, null)),
        new Refusal("options 0", NPE, "vorlanix::Options & is null",
            () -> new_Parser__SWIG_1(a.tm, null, 0, null)),
        new Refusal("language null", NPE, "null string",
            () -> new_Parser__SWIG_0(a.tm, null, opts, null, null)));
    Throwable t = raised("language btor3", () -> new_Parser__SWIG_0(a.tm, null, opts, null, "btor3"));
    that("an unknown language", t instanceof IllegalArgumentException
        && t.getMessage().contains("invalid input language, expected 'smt2' or 'btor2'"));
    long p = a.own(Arena.Kind.PARSER, new_Parser__SWIG_0(a.tm, null, opts, null, "smt2"));
    that("smt2 by name", p != 0);
  }

  /** Runs a script whose answers go to a file; the answers, line by line. */
  static List<String> answers(long parser, String script, boolean parseOnly) throws IOException {
    Path out = Files.createTempFile("vorlanix-answers", ".txt");
    try {
      String text = "(set-option :regular-output-channel \"" + out + "\")\n" + script;
      Parser_parse__SWIG_0(parser, null, text, parseOnly, false);
      // Deleting the parser closes its channel.
      a.delete(Arena.Kind.PARSER, parser);
      return Files.readAllLines(out);
    } finally {
      Files.delete(out);
    }
  }

  static final String SCRIPT = String.join("\n",
      "(set-option :produce-models true)",
      "(declare-const x (_ BitVec 4))",
      "(assert (= (bvadd x #x1) #x6))",
      "(check-sat)",
      "(get-value (x))",
      "(push 1)",
      "(assert (= x #x0))",
      "(check-sat)",
      "(pop 1)",
      "");

  static void scripts() throws IOException {
    List<String> got = answers(parser(), SCRIPT, false);
    equal("answers", 3, got.size());
    if (got.size() == 3) {
      equal("first check", "sat", got.get(0));
      that("the value", got.get(1).contains("x") && got.get(1).contains("#b0101"));
      equal("second check", "unsat", got.get(2));
    }
    equal("parse only: no answer", List.of(), answers(parser(), SCRIPT, true));

    Path file = Files.createTempFile("vorlanix-script", ".smt2");
    Path out = Files.createTempFile("vorlanix-answers", ".txt");
    try {
      Files.writeString(file, "(set-option :regular-output-channel \"" + out + "\")\n" + SCRIPT);
      long p = parser();
      Parser_parse__SWIG_2(p, null, file.toString());
      a.delete(Arena.Kind.PARSER, p);
      equal("a file", 3, Files.readAllLines(out).size());
      long q = parser();
      Parser_parse__SWIG_1(q, null, file.toString(), true);
      a.delete(Arena.Kind.PARSER, q);
      equal("a file, parse only", List.of(), Files.readAllLines(out));
    } finally {
      Files.delete(file);
      Files.delete(out);
    }
    long p = parser();
    raises("input null", NPE, "null string", () -> { Parser_parse__SWIG_2(p, null, null); return null; });
    raises("input null, text", NPE, "null string", () -> { Parser_parse__SWIG_0(p, null, null, false, false); return null; });
    raises("input null, parse only", NPE, "null string", () -> { Parser_parse__SWIG_1(p, null, null, true); return null; });
    Throwable t = raised("a syntax error", () -> {
      Parser_parse__SWIG_0(p, null, "(assert (= x", false, false);
      return null;
    });
    that("located", t instanceof IllegalArgumentException && t.getMessage().startsWith("<string>:"));
  }

  static void termsAndSorts() {
    long p = parser();
    Parser_parse__SWIG_0(p, null, "(declare-sort U 0)(declare-const x (_ BitVec 4))(declare-const u U)",
        true, false);
    long sorts = a.own(Arena.Kind.VECTOR_SORT, Parser_get_declared_sorts(p, null));
    equal("one declared sort", 1, Vector_Sort_doSize(sorts, null));
    equal("U", "U", Sort_toString(Vector_Sort_doGet(sorts, null, 0), null));
    long funs = a.own(Arena.Kind.VECTOR_TERM, Parser_get_declared_funs(p, null));
    equal("two declared constants", 2, Vector_Term_doSize(funs, null));
    long x = Vector_Term_doGet(funs, null, 0);
    equal("x first", "x", Term_symbol(x, null));
    long bv4 = a.bvSort(4);
    long t = a.term(Parser_parse_term(p, null, "(bvadd x #b0011)"));
    that("the term", Term_isEqual(t, null, a.app(Kind.BV_ADD, x, a.bv(bv4, 3)), null));
    that("the sort", Sort_isEqual(a.sort(Parser_parse_sort(p, null, "(_ BitVec 4)")), null, bv4, null));
    refusals(
        new Refusal("term null", NPE, "null string", () -> Parser_parse_term(p, null, null)),
        new Refusal("sort null", NPE, "null string", () -> Parser_parse_sort(p, null, null)));
    Throwable e = raised("term empty", () -> Parser_parse_term(p, null, ""));
    that("empty term refused", e instanceof IllegalArgumentException);
    Throwable s = raised("an undeclared sort", () -> Parser_parse_sort(p, null, "V"));
    that("undeclared sort refused", s instanceof IllegalArgumentException);
  }

  /** "<stdin>" reads the native standard input. */
  static void standardInput() {
    long p = parser();
    Parser_parse__SWIG_2(p, null, "<stdin>");
    long funs = a.own(Arena.Kind.VECTOR_TERM, Parser_get_declared_funs(p, null));
    equal("declared from stdin", 1, Vector_Term_doSize(funs, null));
    long c = Vector_Term_doGet(funs, null, 0);
    equal("its name", "from_stdin", Term_symbol(c, null));
    long solver = a.own(Arena.Kind.SOLVER, Parser_vorlanix(p, null));
    equal("its assertion holds", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(solver, null));
    equal("its value", "0101", Term_to_bv(a.term(Vorlanix_get_value(solver, null, c, null)), null));
  }

  static void solverShares() {
    long p = parser();
    Throwable t = raised("no solver yet", () -> Parser_vorlanix(p, null));
    that("not yet initialized", t instanceof IllegalArgumentException
        && t.getMessage().contains("Vorlanix instance not yet initialized"));
    Parser_parse__SWIG_0(p, null, "(declare-const b Bool)(assert b)", true, false);
    long first = a.own(Arena.Kind.SOLVER, Parser_vorlanix(p, null));
    long second = Parser_vorlanix(p, null);
    equal("on the parser's manager", a.tm, Vorlanix_term_mgr(first, null));
    delete_Vorlanix(second);
    Parser_parse__SWIG_0(p, null, "(assert (not b))", true, false);
    equal("the parser works on after a share went", 2,
        Vector_Term_doSize(a.own(Arena.Kind.VECTOR_TERM, Vorlanix_get_assertions(first, null)), null));
    a.delete(Arena.Kind.PARSER, p);
    equal("a share outlives its parser", Result_UNSAT_get(), Vorlanix_check_sat__SWIG_1(first, null));
  }

  static void btor2() {
    long p = a.own(Arena.Kind.PARSER, new_Parser__SWIG_0(a.tm, null, opts, null, "btor2"));
    long solver = a.own(Arena.Kind.SOLVER, Parser_vorlanix(p, null));
    that("a BTOR2 parser has its solver at once", solver != 0);
    Parser_parse__SWIG_0(p, null, "1 sort bitvec 4\n2 input 1 x\n3 constd 1 5\n4 sort bitvec 1\n"
        + "5 eq 4 2 3\n6 bad 5\n", true, false);
    long funs = a.own(Arena.Kind.VECTOR_TERM, Parser_get_declared_funs(p, null));
    equal("its input", 1, Vector_Term_doSize(funs, null));
  }

  /** A terminator's failure in a check of the script is raised after the parse. */
  static void terminatorDuringParse() {
    long p = parser();
    Parser_parse__SWIG_0(p, null, "(declare-const x (_ BitVec 8))(declare-const y (_ BitVec 8))"
        + "(assert (= (bvmul x y) #x8f))(assert (bvugt x #x01))(assert (bvugt y #x01))", true, false);
    long solver = a.own(Arena.Kind.SOLVER, Parser_vorlanix(p, null));
    Terminator base = new Terminator();
    Vorlanix_configure_terminator(solver, null, base.handle(), base);
    raises("no override", RuntimeException.class,
        "Attempted to invoke pure virtual method vorlanix::Terminator::terminate.",
        () -> { Parser_parse__SWIG_0(p, null, "(check-sat)", false, false); return null; });
    Vorlanix_configure_terminator(solver, null, 0, null);
    base.delete();
  }

  /**
   * A terminator polled by a check of the script may not parse with the same
   * parser; it may read the declarations, and deleting the parser waits for
   * the parse to end.
   */
  static void reentrantParse() {
    String decls = "(declare-const x (_ BitVec 8))(declare-const y (_ BitVec 8))"
        + "(assert (= (bvmul x y) #x8f))(assert (bvugt x #x01))(assert (bvugt y #x01))";
    String busy = "parser in use: called from inside its own parse";
    long p = parser();
    Parser_parse__SWIG_0(p, null, decls, true, false);
    long solver = a.own(Arena.Kind.SOLVER, Parser_vorlanix(p, null));
    Check.Call[] refused = {
      () -> { Parser_parse__SWIG_0(p, null, "(check-sat)", false, false); return null; },
      () -> { Parser_parse__SWIG_1(p, null, "<stdin>", true); return null; },
      () -> { Parser_parse__SWIG_2(p, null, "<stdin>"); return null; },
      () -> a.term(Parser_parse_term(p, null, "x")),
      () -> a.sort(Parser_parse_sort(p, null, "Bool")),
    };
    for (int i = 0; i < refused.length; i++) {
      Calling t = new Calling(refused[i], false, true);
      Vorlanix_configure_terminator(solver, null, t.handle(), t);
      raises("input read again from inside the parse, call " + i, IAE, busy,
          () -> { Parser_parse__SWIG_0(p, null, "(check-sat)", false, false); return null; });
      that("as IllegalStateException, call " + i, t.caught instanceof IllegalStateException);
      Vorlanix_configure_terminator(solver, null, 0, null);
      t.delete();
    }
    // Kept by the terminator, the refusal changes nothing of the parse.
    for (int i = 0; i < refused.length; i++) {
      Calling t = new Calling(refused[i], false, false);
      Vorlanix_configure_terminator(solver, null, t.handle(), t);
      returns("the outer parse goes on, call " + i,
          () -> { Parser_parse__SWIG_0(p, null, "(check-sat)", false, false); return null; });
      that("refused, call " + i, t.caught instanceof IllegalStateException
          && busy.equals(t.caught.getMessage()));
      Vorlanix_configure_terminator(solver, null, 0, null);
      t.delete();
      returns("and the parser reads again, call " + i,
          () -> a.term(Parser_parse_term(p, null, "(bvmul x y)")));
    }
    Calling reads = new Calling(() -> a.own(Arena.Kind.VECTOR_TERM, Parser_get_declared_funs(p, null)), false, false);
    Vorlanix_configure_terminator(solver, null, reads.handle(), reads);
    returns("the declarations read from inside the parse",
        () -> { Parser_parse__SWIG_0(p, null, "(check-sat)", false, false); return null; });
    that("without a failure", reads.caught == null && reads.polls > 0);
    Vorlanix_configure_terminator(solver, null, 0, null);
    reads.delete();

    long q = new_Parser__SWIG_1(a.tm, null, opts, null);
    Parser_parse__SWIG_0(q, null, decls, true, false);
    long share = a.own(Arena.Kind.SOLVER, Parser_vorlanix(q, null));
    Calling deleting = new Calling(() -> { delete_Parser(q); return null; }, false, false);
    Vorlanix_configure_terminator(share, null, deleting.handle(), deleting);
    returns("a parser deleted from inside its parse",
        () -> { Parser_parse__SWIG_0(q, null, "(check-sat)", false, false); return null; });
    that("without a failure", deleting.caught == null && deleting.polls > 0);
    Vorlanix_configure_terminator(share, null, 0, null);
    equal("its solver lives on", Result_SAT_get(), Vorlanix_check_sat__SWIG_1(share, null));
    deleting.delete();
  }
}
