// The abstract incremental SAT back end, over DIMACS literals.
#pragma once

#include <cstdint>
#include <memory>

#include "util/result.h"

namespace vorx {

class Terminator;

namespace option {
class Options;
}

namespace sat {

class SatSolver
{
 public:
  virtual ~SatSolver() = default;
  /** Appends a literal to the clause under construction; 0 closes it. */
  virtual void add(int32_t lit) = 0;
  /** Assumes `lit` for the next `solve` only. */
  virtual void assume(int32_t lit) = 0;
  /**
   * Value of `lit` in the last model: 1 true, -1 false, 0 unassigned.
   * Requires that the last `solve` answered SAT.
   */
  virtual int32_t value(int32_t lit) = 0;
  /**
   * Whether assumption `lit` was used to refute the last `solve`. Requires
   * that the last `solve` answered UNSAT.
   */
  virtual bool failed(int32_t lit) = 0;
  /** 1 if `lit` is implied true at the root level, -1 if false, else 0. */
  virtual int32_t fixed(int32_t lit) = 0;
  /** The learned clauses the solver keeps now: the work that a new solver
   * would have to do again. */
  virtual uint64_t num_learned() = 0;
  /** The search done so far, in steps of the solver's own (the same in
   * every run): what a new solver may have to do again. */
  virtual uint64_t num_search_steps() const = 0;
  /** Decides the clauses under the current assumptions. */
  virtual Result solve() = 0;
  /**
   * Marks the next `solve` (only that one) as a follow-up of the last: a
   * few clauses were added to refute its model. The back end may skip work
   * that pays off only on a new formula; no answer changes.
   */
  virtual void follow_up() = 0;
  /** Installs (or, with null, removes) the callback polled while solving. */
  virtual void configure_terminator(Terminator* terminator) = 0;
  virtual const char* get_name() const = 0;
  virtual const char* get_version() const = 0;
};

/** A new SAT back end; CaDiCaL is the only one, whatever the options say. */
std::unique_ptr<SatSolver> new_sat_solver(const option::Options& options);

}  // namespace sat
}  // namespace vorx
