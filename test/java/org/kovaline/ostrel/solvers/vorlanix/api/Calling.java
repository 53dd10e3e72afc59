package org.kovaline.ostrel.solvers.vorlanix.api;

/**
 * A terminator that calls back into the natives at its first poll: it keeps
 * what the call raised, passes it on as an IllegalStateException with its
 * message if asked to, and answers `answer` at every poll.
 */
class Calling extends Terminator {
  final Check.Call body;
  final boolean answer;
  final boolean rethrow;
  Throwable caught;
  int polls;

  Calling(Check.Call body, boolean answer, boolean rethrow) {
    this.body = body;
    this.answer = answer;
    this.rethrow = rethrow;
  }

  @Override
  public boolean terminate() {
    if (polls++ > 0) return answer;
    try {
      body.run();
    } catch (Throwable t) {
      caught = t;
      if (rethrow) throw new IllegalStateException(t.getMessage());
    }
    return answer;
  }
}
