// The shapes of the sort and term queries: check the handle, ask the
// public sort or term, export what comes back through the handle's owner.
#pragma once

#include <vector>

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

/** Fills the function's buffer with handles; null when empty. */
inline vorlanix_sort_t**
export_sorts(VorlanixTermManager* owner,
             std::vector<VorlanixSort>& buffer,
             const std::vector<vorlanix::Sort>& sorts,
             size_t* size)
{
  for (const vorlanix::Sort& s : sorts) buffer.push_back(owner->export_sort(s));
  *size = buffer.size();
  return buffer.empty() ? nullptr : buffer.data();
}

}  // namespace vorx::capi
