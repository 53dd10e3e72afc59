// The shapes of the sort and term queries: check the handle, ask the
// public sort or term, export what comes back through the handle's owner.
#pragma once

#include "api/c/frame.h"
#include "api/c/term_manager.h"

namespace vorx::capi {

template <class R, class F>
R
sort_query(VorlanixSort sort, Signature sig, R fallback, F&& query)
{
  return guarded<R>(fallback, [&] {
    check_sort(sort, sig);
    return query(VorlanixTermManager::import_sort(sort));
  });
}

template <class R, class F>
R
term_query(VorlanixTerm term, Signature sig, R fallback, F&& query)
{
  return guarded<R>(fallback, [&] {
    check_term(term, sig);
    return query(VorlanixTermManager::import_term(term));
  });
}

}  // namespace vorx::capi
