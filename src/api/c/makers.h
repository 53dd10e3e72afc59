// The shape shared by the sort, value and term makers: check the manager,
// make through its public term manager, export the result through it.
#pragma once

#include <optional>
#include <string>

#include "api/c/frame.h"
#include "api/c/term_manager.h"

namespace vorx::capi {

/** `make(tm)` checks the remaining arguments and returns a public Sort. */
template <class F>
VorlanixSort
make_sort(VorlanixTermManager* tm, Signature sig, F&& make)
{
  return guarded<VorlanixSort>(nullptr, [&] {
    check_object(tm, sig);
    return tm->export_sort(make(tm->d_tm));
  });
}

/** `make(tm)` checks the remaining arguments and returns a public Term. */
template <class F>
VorlanixTerm
make_term(VorlanixTermManager* tm, Signature sig, F&& make)
{
  return guarded<VorlanixTerm>(nullptr, [&] {
    check_object(tm, sig);
    return tm->export_term(make(tm->d_tm));
  });
}

/** A null symbol means none; the empty text is a symbol. */
inline std::optional<std::string>
symbol_of(const char* symbol)
{
  if (symbol == nullptr) return std::nullopt;
  return std::string(symbol);
}

}  // namespace vorx::capi
