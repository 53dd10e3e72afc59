// Vorlanix: construction, the state change, the assertion stack and the
// checks. The queries are in solver_queries.cpp.
#include "vorlanix/solver.h"

#include <cstdint>
#include <string_view>

#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/reentry.h"
#include "api/cpp/solver_guard.h"
#include "api/cpp/terminator_internal.h"
#include "option/options.h"
#include "solver/solving_context.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig_configure_terminator =
    "void vorlanix::Vorlanix::configure_terminator(vorlanix::Terminator*)";
constexpr std::string_view s_sig_push =
    "void vorlanix::Vorlanix::push(uint32_t)";
constexpr std::string_view s_sig_pop = "void vorlanix::Vorlanix::pop(uint32_t)";
constexpr std::string_view s_sig_assert_formula =
    "void vorlanix::Vorlanix::assert_formula(const vorlanix::Term&)";
constexpr std::string_view s_sig_simplify =
    "void vorlanix::Vorlanix::simplify()";
constexpr std::string_view s_sig_simplify_term =
    "vorlanix::Term vorlanix::Vorlanix::simplify(const vorlanix::Term&)";
constexpr std::string_view s_sig_check_sat =
    "vorlanix::Result vorlanix::Vorlanix::check_sat(const "
    "std::vector<vorlanix::Term>&)";

}  // namespace

using detail::guarded;
using detail::Handles;
using detail::owns;
using detail::s_msg_reentered;

Vorlanix::Vorlanix(TermManager& tm, const Options& options) : d_tm(tm)
{
  // Built under guarded, so a failure while setting up the context leaves as a public exception.
  // The context works on the node manager of tm, which therefore has to outlive this solver.
  d_ctx = guarded([&] {
    return std::make_unique<vorx::SolvingContext>(
        Handles::nm(tm), *options.d_options, "main", false);
  });
}

Vorlanix::~Vorlanix()
{
  // Destroyed from inside its own terminator: the call that polls it still
  // runs in the context, so the adapter keeps the context until that call
  // has unwound (see PolledCall).
  if (d_terminator_internal && d_terminator_internal->active())
  {
    // release() takes the adapter out of its owning pointer, whose destructor would otherwise
    // delete it while the polling call still uses it. When no poll is active, the adapter and the
    // context are destroyed as ordinary members.
    d_terminator_internal.release()->orphan(std::move(d_ctx));
  }
}

TermManager&
Vorlanix::term_mgr()
{
  return d_tm;
}

bool
Vorlanix::reentered() const
{
  // False when no terminator is configured, as there is then no adapter that could be active.
  return d_terminator_internal && d_terminator_internal->active();
}

void
Vorlanix::configure_terminator(Terminator* terminator)
{
  VORLANIX_CHECK_VOID(!reentered(), s_sig_configure_terminator,
                      s_msg_reentered);
  if (terminator)
  {
    d_terminator_internal = std::make_unique<TerminatorInternal>(terminator);
  }
  else
  {
    d_terminator_internal.reset();
  }
  // The environment receives a plain pointer while this object keeps ownership, so it has to be
  // told after each replacement of the adapter. A null terminator ends up here as a null pointer.
  d_ctx->env().configure_terminator(d_terminator_internal.get());
  d_terminator = terminator;
}

// Run by push, pop, assert_formula, both simplify overloads and check_sat before their own work.
// It closes the level that check_sat left open for its assumptions and forgets the last result, so
// queries that need SAT or UNSAT are refused until the next check.
void
Vorlanix::solver_state_change()
{
  if (d_pending_pop)
  {
    // Cleared first: a failing pop must not be retried on a closed level.
    d_pending_pop = false;
    d_ctx->pop();
  }
  d_last_result = Result::UNKNOWN;
}

void
Vorlanix::push(uint32_t nlevels)
{
  VORLANIX_CHECK_VOID(d_ctx, s_sig_push, "expected non-null object");
  VORLANIX_CHECK_VOID(!reentered(), s_sig_push, s_msg_reentered);
  guarded([&] {
    // The assumption level has to go before new levels are opened. Otherwise they would sit on top
    // of it and the old assumptions would stay asserted beneath them.
    solver_state_change();
    // All levels of one push cost one level: nothing to poll.
    d_ctx->push(nlevels);
  });
}

void
Vorlanix::pop(uint32_t nlevels)
{
  VORLANIX_CHECK_VOID(d_ctx, s_sig_pop, "expected non-null object");
  VORLANIX_CHECK_VOID(!reentered(), s_sig_pop, s_msg_reentered);
  // The open assumption level is not one the caller pushed, so it is not counted. With
  // num_levels() at 3 and a pop pending, pushed is 2: pop(3) is refused, while pop(2) closes the
  // pending level first and then the two requested ones.
  uint64_t pushed =
      d_ctx->backtrack_mgr()->num_levels() - (d_pending_pop ? 1 : 0);
  VORLANIX_CHECK_VOID(
      nlevels <= pushed, s_sig_pop, "number of context levels to pop (",
      nlevels, ") greater than number of pushed context levels (", pushed, ")");
  guarded([&] {
    solver_state_change();
    d_ctx->pop(nlevels);
  });
}

void
Vorlanix::assert_formula(const Term& term)
{
  VORLANIX_CHECK_VOID(d_ctx, s_sig_assert_formula, "expected non-null object");
  VORLANIX_CHECK_VOID(!reentered(), s_sig_assert_formula, s_msg_reentered);
  VORLANIX_CHECK_VOID(!term.is_null(), s_sig_assert_formula,
                      "expected non-null term");
  // Fetched only after the null test, since the checks that follow read the node.
  const vorx::Node& node = Handles::node(term);
  VORLANIX_CHECK_VOID(node.type().is_bool(), s_sig_assert_formula,
                      "expected Boolean term");
  VORLANIX_CHECK_VOID(!node.is_variable(), s_sig_assert_formula,
                      "expected non-variable term");
  VORLANIX_CHECK_VOID(owns(Handles::nm(d_tm), node), s_sig_assert_formula,
                      "mismatching term manager for asserted formula");
  // Reached only by an accepted formula. A refused one leaves the last result and the assumption
  // level as they were, so a model or core can still be queried.
  guarded([&] {
    solver_state_change();
    d_ctx->assert_formula(node);
  });
}

void
Vorlanix::simplify()
{
  VORLANIX_CHECK_VOID(d_ctx, s_sig_simplify, "expected non-null object");
  VORLANIX_CHECK_VOID(!reentered(), s_sig_simplify, s_msg_reentered);
  guarded([&] {
    // Declared first and so destroyed last: if the terminator destroys this solver during the
    // call, the orphaned context stays alive until preprocess() has returned.
    detail::PolledCall call(d_terminator_internal.get());
    solver_state_change();
    // Kept as the last statement, because this object may be gone once preprocessing has polled
    // the terminator.
    d_ctx->preprocess();
  });
}

Term
Vorlanix::simplify(const Term& term)
{
  VORLANIX_CHECK(d_ctx, s_sig_simplify_term, "expected non-null object");
  VORLANIX_CHECK(!reentered(), s_sig_simplify_term, s_msg_reentered);
  VORLANIX_CHECK(!term.is_null(), s_sig_simplify_term,
                 "expected non-null term");
  const vorx::Node& node = Handles::node(term);
  VORLANIX_CHECK(owns(Handles::nm(d_tm), node), s_sig_simplify_term,
                 "mismatching term manager for term");
  return guarded([&] {
    // Adds no assertion, yet it discards the last result as well: get_value() after this call is
    // refused until check_sat() has answered SAT again.
    solver_state_change();
    return Handles::term(d_ctx->rewrite(node), Handles::count(d_tm));
  });
}

// Assumptions are asserted on one extra level that stays open after the return, so that values and
// cores can still be read from the context. The next state change closes it.
Result
Vorlanix::check_sat(const std::vector<Term>& assumptions)
{
  VORLANIX_CHECK(d_ctx, s_sig_check_sat, "expected non-null object");
  VORLANIX_CHECK(!reentered(), s_sig_check_sat, s_msg_reentered);
  vorx::NodeManager& nm = Handles::nm(d_tm);
  // All of them before the level is pushed, so that a refusal changes nothing.
  for (size_t i = 0; i < assumptions.size(); ++i)
  {
    const Term& term = assumptions[i];
    VORLANIX_CHECK(!term.is_null(), s_sig_check_sat, "expected non-null term");
    const vorx::Node& node = Handles::node(term);
    VORLANIX_CHECK(node.type().is_bool(), s_sig_check_sat,
                   "expected Boolean term");
    VORLANIX_CHECK(!node.is_variable(), s_sig_check_sat,
                   "expected non-variable term");
    VORLANIX_CHECK(owns(nm, node), s_sig_check_sat,
                   "mismatching term manager for assumption at position ", i);
  }
  return guarded([&] {
    detail::PolledCall call(d_terminator_internal.get());
    solver_state_change();
    d_assumptions.clear();
    d_unsat_core.clear();
    // Reset together with the core: if the flag stayed true, unsat_core() would hand out the
    // emptied vector as the answer for this check.
    d_unsat_core_cached = false;
    if (!assumptions.empty())
    {
      d_ctx->push();
      // Set between the push and the first assertion, so that the level is still closed by the
      // next state change if an assertion throws.
      d_pending_pop = true;
      for (const Term& term : assumptions)
      {
        d_ctx->assert_formula(Handles::node(term));
        d_assumptions.insert(term);
      }
    }
    // Held in a local until the orphan test has passed, since storing it straight into the member
    // could write to a destroyed object.
    Result result = detail::to_public(d_ctx->solve());
    // Destroyed by its terminator: this object is gone, the check stopped.
    if (call.orphaned()) return Result::UNKNOWN;
    d_last_result = result;
    return result;
  });
}

}  // namespace vorlanix
