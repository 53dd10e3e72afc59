/*
 * Puts the abstract SAT interface on top of CaDiCaL, checking the solver state and the range of
 * literals before a call is forwarded. Calls that work on clauses, assumptions or answers go
 * through `guard`, which shuts the object down for good once memory runs out. Clauses arrive
 * literal by literal in `add`, which remembers the first unit clause so that a solve marked by
 * `follow_up` can assume its literal.
 */
#include "sat/cadical.h"

#include <cadical.hpp>

#include <climits>
#include <new>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "util/error.h"

namespace vorx::sat {

namespace {

// CaDiCaL ends the process on a call outside the states it allows, so misuse
// is refused here with an error the caller can handle.
void
require(const CaDiCaL::Solver& solver, int states, const char* op)
{
  if ((solver.state() & states) == 0)
  {
    throw Error(std::string("SAT solver: '") + op
                + "' called in a state that does not allow it");
  }
}

// INT_MIN is refused because its negation does not fit an int32_t, 0 because it only ends clauses.
void
require_lit(int32_t lit, const char* op)
{
  if (lit == 0 || lit == INT_MIN)
  {
    throw Error(std::string("SAT solver: invalid literal ")
                + std::to_string(lit) + " given to '" + op + "'");
  }
}

}  // namespace

Cadical::Cadical() : d_solver(std::make_unique<CaDiCaL::Solver>())
{
  d_solver->set("shrink", 0);
  d_solver->set("quiet", 1);
  d_solver->connect_terminator(&d_terminator);
}

Cadical::~Cadical()
{
  if (!d_broken) return;
  // Its destructor may free pointers that the failed allocation left half
  // updated: the solver is left allocated for good instead.
  CaDiCaL::Solver* lost = d_solver.release();
#if defined(__SANITIZE_ADDRESS__)
  __lsan_ignore_object(lost);
#else
  (void)lost;
#endif
}

template <class F>
decltype(auto)
Cadical::guard(F&& call)
{
  if (d_broken)
  {
    throw Error("SAT solver: called after an allocation failure");
  }
  try
  {
    return call();
  }
  catch (const std::bad_alloc&)
  {
    d_broken = true;
    // The caller sees the original bad_alloc once; later guarded calls get the Error above
    // instead.
    throw;
  }
}

void
Cadical::add(int32_t lit)
{
  // 0 is legal here, as it closes the clause, so only INT_MIN goes to the check.
  if (lit == INT_MIN) require_lit(lit, "add");
  require(*d_solver, CaDiCaL::VALID, "add");
  guard([&] { d_solver->add(lit); });
  // Only the first unit clause matters, so the tracking ends once it is known.
  if (d_unit != 0) return;
  if (lit != 0)
  {
    if (d_clause_size++ == 0) d_first_lit = lit;
    return;
  }
  // Adding 5, 0 gives size 1 and unit 5; adding 3, 4, 0 gives size 2 and leaves the unit at 0.
  if (d_clause_size == 1) d_unit = d_first_lit;
  d_clause_size = 0;
}

void
Cadical::assume(int32_t lit)
{
  require_lit(lit, "assume");
  require(*d_solver, CaDiCaL::READY, "assume");
  guard([&] { d_solver->assume(lit); });
}

int32_t
Cadical::value(int32_t lit)
{
  require_lit(lit, "value");
  require(*d_solver, CaDiCaL::SATISFIED, "value");
  int val = guard([&] { return d_solver->val(lit); });
  // Only the sign counts: 7 becomes 1 and -7 becomes -1.
  return val > 0 ? 1 : (val < 0 ? -1 : 0);
}

bool
Cadical::failed(int32_t lit)
{
  require_lit(lit, "failed");
  require(*d_solver, CaDiCaL::UNSATISFIED, "failed");
  return guard([&] { return d_solver->failed(lit); });
}

int32_t
Cadical::fixed(int32_t lit)
{
  require_lit(lit, "fixed");
  require(*d_solver, CaDiCaL::VALID, "fixed");
  return guard([&] { return d_solver->fixed(lit); });
}

uint64_t
Cadical::num_learned()
{
  if (d_broken || (d_solver->state() & CaDiCaL::VALID) == 0) return 0;
  return static_cast<uint64_t>(guard([&] { return d_solver->redundant(); }));
}

Result
Cadical::solve()
{
  require(*d_solver, CaDiCaL::READY, "solve");
  // Cleared before the call, so that the mark covers one solve even if that solve throws.
  const bool follow_up = std::exchange(d_follow_up, false);
  int res = guard([&] {
    if (follow_up && d_unit != 0) d_solver->assume(d_unit);
    return d_solver->solve();
  });
  // Done before the code is read, so that a throwing callback does not pass for a plain UNKNOWN.
  d_terminator.rethrow_pending();
  switch (res)
  {
    case 10: return Result::SAT;
    case 20: return Result::UNSAT;
    default: return Result::UNKNOWN;
  }
}

void
Cadical::follow_up()
{
  d_follow_up = true;
}

void
Cadical::configure_terminator(Terminator* terminator)
{
  d_terminator.set_terminator(terminator);
}

const char*
Cadical::get_name() const
{
  return "CaDiCaL";
}

const char*
Cadical::get_version() const
{
  return CaDiCaL::Solver::version();
}

}  // namespace vorx::sat
