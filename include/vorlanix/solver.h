// The solver object: assertions on a stack of levels over the terms of one
// term manager, checks with and without assumptions, models and cores.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "vorlanix/export.h"
#include "vorlanix/options.h"
#include "vorlanix/result.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/terminator.h"

namespace vorx {
class SolvingContext;
}

namespace vorlanix {

class TerminatorInternal;

/**
 * One solver over the terms of `tm`, configured by a copy of `options` taken
 * at construction. Not copyable, not movable; must be destroyed before its
 * term manager. Terms it returns belong to the term manager.
 *
 * A check under assumptions asserts them on a level of their own that stays
 * open, so that the model and the core can be read, until the next push,
 * pop, assert_formula, simplify or check_sat.
 *
 * Every refused call raises Exception and changes nothing; so does every
 * call but term_mgr() from inside the terminate() of this object's own
 * terminator. An internal failure also raises Exception. An exception that
 * terminate() raises during check_sat(), simplify() or get_value() leaves
 * that call unchanged once the check is stopped; the object stays usable.
 *
 * Destroying the object from inside the terminate() of its own terminator
 * is allowed and deferred: the running call stops (check_sat() returns
 * Result::UNKNOWN to its caller, simplify() returns, get_value() raises or
 * returns the value it found), and what the object held is released once
 * that call has unwound. The terminator is not polled again; nothing else
 * of the object may be used after its destructor.
 *
 * Threads: a solver, its term manager and everything made from them are
 * used by one thread at a time; the terminator is called on the thread
 * that runs the check. Independent solvers, each over a term manager of
 * its own, may run in parallel on different threads.
 */
class VORLANIX_EXPORT Vorlanix
{
 public:
  /**
   * Throws option::Exception for a configuration the registry refuses,
   * Exception for another failure.
   */
  explicit Vorlanix(TermManager& tm, const Options& options = Options());
  ~Vorlanix();
  Vorlanix(const Vorlanix&) = delete;
  Vorlanix& operator=(const Vorlanix&) = delete;

  /**
   * Polls `terminator` (not owned; null removes it) during every following
   * check; it must live as long as it is configured.
   */
  void configure_terminator(Terminator* terminator);

  void push(uint32_t nlevels);
  /** Refuses more levels than the client pushed. */
  void pop(uint32_t nlevels);
  void assert_formula(const Term& term);
  /**
   * The formulas on the stack, oldest first, open assumption level included;
   * after a check or simplify() their preprocessed forms.
   */
  std::vector<Term> get_assertions();

  /** Only right after a check that answered UNSAT. */
  bool is_unsat_assumption(const Term& term);
  std::vector<Term> get_unsat_assumptions();
  std::vector<Term> get_unsat_core();

  /** Preprocesses the current assertions. */
  void simplify();
  /** `term` rewritten at the configured rewrite level. */
  Term simplify(const Term& term);

  /** Every assumption is checked before anything changes. */
  Result check_sat(const std::vector<Term>& assumptions = {});

  /** Only right after a check that answered SAT, with produce-models on. */
  Term get_value(const Term& term);

  /** Writes the assertions as an SMT-LIB v2 script; `format` is "smt2". */
  void print_formula(std::ostream& out,
                     const std::string& format = "smt2") const;
  /** Writes nothing unless the last check answered UNSAT. */
  void print_unsat_core(std::ostream& out,
                        const std::string& format = "smt2") const;

  /** Statistic name to value text. */
  std::map<std::string, std::string> statistics() const;

  TermManager& term_mgr();

 private:
  /** Closes an open assumption level and forgets the last answer. */
  void solver_state_change();
  /** Whether the call comes from inside this object's own terminator. */
  bool reentered() const;
  /** The unsat core of the last check, computed at most once. */
  const std::vector<Term>& unsat_core();

  std::unique_ptr<vorx::SolvingContext> d_ctx;
  Result d_last_result = Result::UNKNOWN;
  Terminator* d_terminator = nullptr;
  std::unique_ptr<TerminatorInternal> d_terminator_internal;
  std::vector<Term> d_unsat_core;
  std::unordered_set<Term> d_assumptions;
  bool d_unsat_core_cached = false;
  bool d_pending_pop = false;
  TermManager& d_tm;
};

}  // namespace vorlanix
