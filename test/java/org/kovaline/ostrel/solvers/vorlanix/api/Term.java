package org.kovaline.ostrel.solvers.vorlanix.api;

/** Only a type in the natives' signatures: the tests pass handles directly. */
public final class Term {
  private Term() {}
}
