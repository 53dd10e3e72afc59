package org.kovaline.ostrel.solvers.vorlanix.api;

import static org.kovaline.ostrel.solvers.vorlanix.api.Check.*;
import static org.kovaline.ostrel.solvers.vorlanix.api.VorlanixNativeJNI.*;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Creates, uses and deletes a handle of every kind, cycle after cycle, and
 * measures the resident memory the cycles leave behind (LSan cannot run in
 * the virtual machine). Arguments: cycles, then the most bytes per cycle the
 * growth after the first quarter may reach. Run with a fixed, pre-touched
 * heap so that Java's own memory does not move.
 */
public final class HandleLoop {
  static final class Stop extends Terminator {
    @Override
    public boolean terminate() {
      return false;
    }
  }

  static long resident() throws IOException {
    String[] statm = Files.readString(Path.of("/proc/self/statm")).trim().split(" ");
    return Long.parseLong(statm[1]) * 4096;
  }

  static void cycle(int i) {
    long tm = new_TermManager();
    long opts = new_Options__SWIG_0();
    Options_set__SWIG_3(opts, null, Option.PRODUCE_MODELS, 1);
    long optsCopy = new_Options__SWIG_1(opts, null);
    long modes = Options_modes(optsCopy, null, Option.BV_SOLVER);

    long bv = TermManager_mk_bv_sort(tm, null, 8);
    long x = TermManager_mk_const(tm, null, bv, null, "x" + (i & 7));
    long v = TermManager_mk_bv_value_int64(tm, null, bv, null, i & 255);
    long eq = TermManager_mk_term__SWIG_3(tm, null, Kind.EQUAL, x, null, v, null);

    long ints = new_Vector_Int__SWIG_2(3, i);
    Vector_Int_doAdd__SWIG_0(ints, null, 7);
    long strings = new_Vector_String__SWIG_0();
    Vector_String_doAdd__SWIG_0(strings, null, "caf\u00e9 " + i);
    String back = Vector_String_doGet(strings, null, 0);
    long terms = new_Vector_Term__SWIG_2(2, eq, null);
    long removed = Vector_Term_doRemove(terms, null, 1);
    long sorts = new_Vector_Sort__SWIG_2(1, bv, null);
    long sortCopy = new_Vector_Sort__SWIG_1(sorts, null);

    long map = new_Map_TermTerm__SWIG_0();
    Map_TermTerm_putUnchecked(map, null, x, null, v, null);
    long it = Map_TermTerm_begin(map, null);
    long key = Map_TermTerm_Iterator_getKey(it, null);
    long end = Map_TermTerm_end(map, null);
    long mapCopy = new_Map_TermTerm__SWIG_1(map, null);

    long solver = new_Vorlanix__SWIG_0(tm, null, opts, null);
    Stop stop = new Stop();
    Vorlanix_configure_terminator(solver, null, stop.handle(), stop);
    Vorlanix_assert_formula(solver, null, eq, null);
    Vorlanix_check_sat__SWIG_1(solver, null);
    long value = Vorlanix_get_value(solver, null, x, null);
    long assertions = Vorlanix_get_assertions(solver, null);
    Vorlanix_configure_terminator(solver, null, 0, null);

    long parser = new_Parser__SWIG_1(tm, null, opts, null);
    Parser_parse__SWIG_0(parser, null, "(declare-const y Bool)(assert y)", true, false);
    long share = Parser_vorlanix(parser, null);
    long parsed = Parser_parse_term(parser, null, "(not y)");
    try {
      // Refused calls leave nothing behind either.
      Parser_parse_term(parser, null, "(undeclared)");
    } catch (IllegalArgumentException expected) {
      // the refusal
    }
    if (back.isEmpty() || Vector_Int_doSize(ints, null) != 4) fail("cycle " + i, "lost an element");

    delete_Term(parsed);
    delete_Vorlanix(share);
    delete_Parser(parser);
    delete_Vector_Term(assertions);
    delete_Term(value);
    delete_Vorlanix(solver);
    stop.delete();
    delete_Map_TermTerm(mapCopy);
    delete_Map_TermTerm_Iterator(end);
    delete_Term(key);
    delete_Map_TermTerm_Iterator(it);
    delete_Map_TermTerm(map);
    delete_Vector_Sort(sortCopy);
    delete_Vector_Sort(sorts);
    delete_Term(removed);
    delete_Vector_Term(terms);
    delete_Vector_String(strings);
    delete_Vector_Int(ints);
    delete_Term(eq);
    delete_Term(v);
    delete_Term(x);
    delete_Sort(bv);
    delete_Vector_String(modes);
    delete_Options(optsCopy);
    delete_Options(opts);
    delete_TermManager(tm);
  }

  public static void main(String[] args) throws IOException {
    int cycles = Integer.parseInt(args[0]);
    double limit = Double.parseDouble(args[1]);
    int warm = cycles / 4;
    long start = System.nanoTime();
    long before = 0;
    for (int i = 0; i < cycles; i++) {
      if (i == warm) before = resident();
      cycle(i);
    }
    long after = resident();
    double perCycle = (double) (after - before) / (cycles - warm);
    System.out.printf("%d cycles in %.1f s; resident %d -> %d bytes: %.3f bytes per cycle%n", cycles,
        (System.nanoTime() - start) / 1e9, before, after, perCycle);
    that("resident memory per cycle below " + limit + " bytes", perCycle < limit);
    finish("handles");
  }
}
