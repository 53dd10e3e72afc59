// What every C function shares: its argument checks, which raise the
// public interface's Exception with the C signature text, and the one gate
// that turns every exception into a delivered error and a fallback value.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "vorlanix/c/vorlanix.h"
#include "vorlanix/exception.h"

namespace vorx::capi {

/** The C prototype without parameter names, quoted by every check. */
using Signature = std::string_view;

/** Raises "invalid call to '<sig>', <msg>". */
[[noreturn]] void fail(Signature sig, std::string_view msg);
/** As fail, with a decimal number after the message. */
[[noreturn]] void fail_at(Signature sig, std::string_view msg, uint64_t i);

inline void
check_object(const void* ptr, Signature sig)
{
  if (ptr == nullptr) fail(sig, "expected non-null object");
}
inline void
check_term(VorlanixTerm term, Signature sig)
{
  if (term == nullptr) fail(sig, "invalid term");
}
inline void
check_sort(VorlanixSort sort, Signature sig)
{
  if (sort == nullptr) fail(sig, "invalid sort");
}
inline void
check_term_at(VorlanixTerm term, uint64_t i, Signature sig)
{
  if (term == nullptr) fail_at(sig, "invalid term at index ", i);
}
inline void
check_sort_at(VorlanixSort sort, uint64_t i, Signature sig)
{
  if (sort == nullptr) fail_at(sig, "invalid sort at index ", i);
}
// The enumerations are tested as the numbers that arrive: C may pass any int.
inline void
check_kind(VorlanixKind kind, Signature sig)
{
  int32_t k = kind;
  if (k < 0 || k > VORLANIX_KIND_FP_TO_UBV) fail(sig, "invalid term kind");
}
inline void
check_rm(VorlanixRoundingMode rm, Signature sig)
{
  int32_t r = rm;
  if (r < 0 || r > VORLANIX_RM_RTZ) fail(sig, "invalid rounding mode");
}
inline void
check_result(VorlanixResult result, Signature sig)
{
  int32_t r = result;
  if (r != VORLANIX_UNKNOWN && r != VORLANIX_SAT && r != VORLANIX_UNSAT)
  {
    fail(sig, "invalid result");
  }
}
inline void
check_option(VorlanixOption option, Signature sig)
{
  int32_t o = option;
  if (o < 0 || o > VORLANIX_OPT_CHECK_UNSAT_CORE) fail(sig, "invalid option");
}
/** `name` is the parameter's name in the message. */
void check_positive(uint64_t count, std::string_view name, Signature sig);

/**
 * Delivers "vorlanix: error: " + " " + `msg`. Only what the abort callback
 * throws leaves it.
 */
void deliver(std::string_view msg);

/** Rethrows the exception being handled if the abort callback threw it. */
void pass_callback_exception();

/**
 * Delivers whatever `f` throws. Nothing of the library leaves towards the
 * C caller; an exception of the client's abort callback does, once `f` has
 * unwound.
 */
template <class F>
void
guarded(F&& f)
{
  try
  {
    f();
  }
  catch (const vorlanix::Exception& e)
  {
    pass_callback_exception();
    deliver(e.msg());
  }
  catch (const std::exception& e)
  {
    pass_callback_exception();
    deliver(e.what());
  }
  catch (...)
  {
    pass_callback_exception();
    deliver("unknown exception");
  }
}

/** Returns `f()`, or `fallback` once a failure is delivered. */
template <class R, class F>
R
guarded(R fallback, F&& f)
{
  R result = fallback;
  guarded([&] { result = f(); });
  return result;
}

}  // namespace vorx::capi
