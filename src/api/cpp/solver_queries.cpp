// Vorlanix: model values, unsat cores and assumptions, assertions, printing
// and statistics. None of them changes the state.
#include "vorlanix/solver.h"

#include <string_view>

#include "api/cpp/checks.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/reentry.h"
#include "api/cpp/solver_guard.h"
#include "api/cpp/terminator_internal.h"
#include "backtrack/assertion_view.h"
#include "printer/printer.h"
#include "solver/solving_context.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig_get_assertions =
    "std::vector<vorlanix::Term> vorlanix::Vorlanix::get_assertions()";
constexpr std::string_view s_sig_is_unsat_assumption =
    "bool vorlanix::Vorlanix::is_unsat_assumption(const vorlanix::Term&)";
constexpr std::string_view s_sig_get_unsat_assumptions =
    "std::vector<vorlanix::Term> vorlanix::Vorlanix::get_unsat_assumptions()";
constexpr std::string_view s_sig_get_unsat_core =
    "std::vector<vorlanix::Term> vorlanix::Vorlanix::get_unsat_core()";
constexpr std::string_view s_sig_get_value =
    "vorlanix::Term vorlanix::Vorlanix::get_value(const vorlanix::Term&)";
constexpr std::string_view s_sig_print_formula =
    "void vorlanix::Vorlanix::print_formula(std::ostream&, const string&) "
    "const";
constexpr std::string_view s_sig_print_unsat_core =
    "void vorlanix::Vorlanix::print_unsat_core(std::ostream&, const string&) "
    "const";

constexpr std::string_view s_sig_statistics =
    "std::map<std::string, std::string> vorlanix::Vorlanix::statistics() "
    "const";

constexpr const char* s_msg_no_object = "expected non-null object";

}  // namespace

using detail::guarded;
using detail::Handles;
using detail::owns;
using detail::s_msg_reentered;

// Fetches the core from the context on first use after a check and serves the stored copy
// afterwards. It checks nothing itself: callers must already have established that the context
// exists, that no terminator is running and that the last result is UNSAT. The reference is to a
// member that the next check_sat() clears, so public callers return copies.
const std::vector<Term>&
Vorlanix::unsat_core()
{
  // A separate flag is needed because an empty vector could be either a core not yet fetched or
  // one that is really empty.
  if (!d_unsat_core_cached)
  {
    d_unsat_core = guarded([&] {
      return Handles::node_vector_to_terms(d_ctx->get_unsat_core(),
                                           Handles::count(d_tm));
    });
    // Reached only if the context answered. After an exception the flag stays false, and the next
    // query asks again.
    d_unsat_core_cached = true;
  }
  return d_unsat_core;
}

Term
Vorlanix::get_value(const Term& term)
{
  VORLANIX_CHECK(d_ctx, s_sig_get_value, s_msg_no_object);
  VORLANIX_CHECK(!reentered(), s_sig_get_value, s_msg_reentered);
  VORLANIX_CHECK(!term.is_null(), s_sig_get_value, "expected non-null term");
  VORLANIX_CHECK(d_ctx->options().produce_models(), s_sig_get_value,
                 "model production not enabled");
  // Also refuses after any push, pop, assertion or simplification since the last check, because
  // each of them resets the result to UNKNOWN.
  VORLANIX_CHECK(d_last_result == Result::SAT, s_sig_get_value,
                 "cannot get value if input formula is not sat");
  const vorx::Node& node = Handles::node(term);
  VORLANIX_CHECK(owns(Handles::nm(d_tm), node), s_sig_get_value,
                 "mismatching term manager for term");
  // Deciding a quantifier polls the terminator, which may destroy this
  // object: nothing of it is read after the context answered.
  TermManager& tm = d_tm;
  return guarded([&] {
    detail::PolledCall call(d_terminator_internal.get());
    vorx::Node value = d_ctx->get_value(node);
    // The returned term is built before call is destroyed, so even an orphaned context is still
    // alive during the conversion.
    return Handles::term(value, Handles::count(tm));
  });
}

std::vector<Term>
Vorlanix::get_assertions()
{
  VORLANIX_CHECK(d_ctx, s_sig_get_assertions, s_msg_no_object);
  VORLANIX_CHECK(!reentered(), s_sig_get_assertions, s_msg_reentered);
  return guarded([&] {
    // No state change is made here, so a level that check_sat() left open for its assumptions is
    // still open while the view is read.
    const vorx::backtrack::AssertionView view = d_ctx->temporary_view();
    std::vector<Term> res;
    res.reserve(view.end());
    // Indices run from 0, so view.end() doubles as the number of assertions in the reserve above.
    // An empty view gives an empty vector.
    for (uint64_t i = 0; i < view.end(); ++i)
    {
      res.push_back(Handles::term(view[i], Handles::count(d_tm)));
    }
    return res;
  });
}

bool
Vorlanix::is_unsat_assumption(const Term& term)
{
  VORLANIX_CHECK(d_ctx, s_sig_is_unsat_assumption, s_msg_no_object);
  VORLANIX_CHECK(!reentered(), s_sig_is_unsat_assumption, s_msg_reentered);
  VORLANIX_CHECK(d_ctx->options().produce_unsat_assumptions(),
                 s_sig_is_unsat_assumption,
                 "unsat assumptions production not enabled");
  // The state is tested before the argument: a null term passed after a SAT answer is reported as
  // a wrong state, not as a null term.
  VORLANIX_CHECK(d_last_result == Result::UNSAT, s_sig_is_unsat_assumption,
                 "cannot query for unsat assumptions if input formula is not "
                 "unsat");
  VORLANIX_CHECK(!term.is_null(), s_sig_is_unsat_assumption,
                 "expected non-null term");
  const vorx::Node& node = Handles::node(term);
  VORLANIX_CHECK(node.type().is_bool(), s_sig_is_unsat_assumption,
                 "expected Boolean term");
  VORLANIX_CHECK(owns(Handles::nm(d_tm), node), s_sig_is_unsat_assumption,
                 "mismatching term manager for assumption");
  // Needed for the right answer and not just for speed, since the core may also hold ordinary
  // assertions. With a asserted, b and c assumed and a core of {a, b}, the answer is false for a
  // here, true for b in the loop, and false for c after it.
  if (!d_assumptions.contains(term)) return false;
  for (const Term& t : unsat_core())
  {
    if (t == term) return true;
  }
  return false;
}

std::vector<Term>
Vorlanix::get_unsat_assumptions()
{
  VORLANIX_CHECK(d_ctx, s_sig_get_unsat_assumptions, s_msg_no_object);
  VORLANIX_CHECK(!reentered(), s_sig_get_unsat_assumptions, s_msg_reentered);
  VORLANIX_CHECK(d_ctx->options().produce_unsat_assumptions(),
                 s_sig_get_unsat_assumptions,
                 "unsat assumptions production not enabled");
  VORLANIX_CHECK(d_last_result == Result::UNSAT, s_sig_get_unsat_assumptions,
                 "cannot get unsat assumptions if input formula is not unsat");
  std::vector<Term> res;
  // Keeps the core members that were assumptions, in core order. With a asserted, b and c assumed
  // and a core of {a, b}, the result is just b.
  for (const Term& t : unsat_core())
  {
    if (d_assumptions.contains(t)) res.push_back(t);
  }
  return res;
}

std::vector<Term>
Vorlanix::get_unsat_core()
{
  VORLANIX_CHECK(d_ctx, s_sig_get_unsat_core, s_msg_no_object);
  VORLANIX_CHECK(!reentered(), s_sig_get_unsat_core, s_msg_reentered);
  VORLANIX_CHECK(d_ctx->options().produce_unsat_cores(), s_sig_get_unsat_core,
                 "unsat core production not enabled");
  VORLANIX_CHECK(d_last_result == Result::UNSAT, s_sig_get_unsat_core,
                 "cannot get unsat core if input formula is not unsat");
  // Returned unfiltered, so assumptions and ordinary assertions appear side by side. This query
  // depends on the option for unsat cores, whereas the two assumption queries depend on the one
  // for unsat assumptions, although all three share the same cache.
  return unsat_core();
}

void
Vorlanix::print_formula(std::ostream& out, const std::string& format) const
{
  VORLANIX_CHECK_VOID(!reentered(), s_sig_print_formula, s_msg_reentered);
  // Tested apart from the next check only to give a clearer message; an empty string would fail
  // the comparison with "smt2" too.
  VORLANIX_CHECK_VOID(!format.empty(), s_sig_print_formula,
                      "argument 'format' must not be an empty string");
  VORLANIX_CHECK_VOID(format == "smt2", s_sig_print_formula,
                      "invalid format, expected 'smt2'");
  guarded([&] { vorx::Printer::print_formula(out, d_ctx->temporary_view()); });
}

void
Vorlanix::print_unsat_core(std::ostream& out, const std::string& format) const
{
  VORLANIX_CHECK_VOID(!reentered(), s_sig_print_unsat_core, s_msg_reentered);
  VORLANIX_CHECK_VOID(!format.empty(), s_sig_print_unsat_core,
                      "argument 'format' must not be an empty string");
  VORLANIX_CHECK_VOID(format == "smt2", s_sig_print_unsat_core,
                      "invalid format, expected 'smt2'");
  VORLANIX_CHECK_VOID(d_ctx->options().produce_unsat_cores(),
                      s_sig_print_unsat_core,
                      "unsat core production not enabled");
  // Differs from get_unsat_core(), which refuses in this case: without an UNSAT answer nothing is
  // written and no error is raised. A wrong format or a disabled option is still reported first.
  if (d_last_result != Result::UNSAT) return;
  // Asked afresh: a const call neither reads nor fills the cache.
  guarded([&] { vorx::Printer::print_formula(out, d_ctx->get_unsat_core()); });
}

std::map<std::string, std::string>
Vorlanix::statistics() const
{
  VORLANIX_CHECK(!reentered(), s_sig_statistics, s_msg_reentered);
  // Returned by value, so the caller holds a snapshot that later checks do not update.
  return d_ctx->env().statistics().get();
}

}  // namespace vorlanix
