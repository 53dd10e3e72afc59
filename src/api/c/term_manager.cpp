#include "api/c/term_manager.h"

#include "api/c/frame.h"

using namespace vorx::capi;

namespace {

/** Tables this small keep their buckets. */
constexpr size_t s_min_buckets = 1024;

/** Retired records kept per table; older ones are freed. */
constexpr size_t s_retired_kept = 1024;

/**
 * A table keeps the buckets of its largest size after erasing: in a
 * long-lived manager that is memory for every handle ever live at once.
 * Shrinking when an eighth of them is used costs, spread over the erasures
 * since the table was larger, a constant per erasure. Records stay where
 * they are (handles are their addresses).
 */
template <class Table>
void
shrink(Table& table)
{
  size_t buckets = table.bucket_count();
  if (buckets > s_min_buckets && table.size() < buckets / 8)
  {
    table.rehash(table.size() * 2);
  }
}

}  // namespace

VorlanixTerm
VorlanixTermManager::export_term(const vorlanix::Term& term)
{
  auto [it, inserted] =
      d_terms.try_emplace(term, vorlanix_term_t{term, 0, this});
  ++it->second.d_refs;
  return &it->second;
}

VorlanixSort
VorlanixTermManager::export_sort(const vorlanix::Sort& sort)
{
  auto [it, inserted] =
      d_sorts.try_emplace(sort, vorlanix_sort_t{sort, 0, this});
  ++it->second.d_refs;
  return &it->second;
}

template <class Table>
void
VorlanixTermManager::Retired<Table>::retire(Table& table,
                                            typename Table::iterator it)
{
  // The node keeps its address out of the table; a null key and object
  // let go of the term or sort at once.
  typename Table::node_type node = table.extract(it);
  node.key() = {};
  node.mapped().d_refs = 0;
  if constexpr (std::is_same_v<Table, TermTable>)
  {
    node.mapped().d_term = {};
  }
  else
  {
    node.mapped().d_sort = {};
  }
  d_nodes.push_back(std::move(node));
  if (d_nodes.size() > s_retired_kept) d_nodes.pop_front();
  shrink(table);
}

VorlanixTerm
VorlanixTermManager::copy(VorlanixTerm term)
{
  ++term->d_refs;
  return term;
}

VorlanixSort
VorlanixTermManager::copy(VorlanixSort sort)
{
  ++sort->d_refs;
  return sort;
}

void
VorlanixTermManager::release(VorlanixTerm term)
{
  if (--term->d_refs > 0) return;
  VorlanixTermManager* owner = term->d_owner;
  owner->d_retired_terms.retire(owner->d_terms,
                                owner->d_terms.find(term->d_term));
}

void
VorlanixTermManager::release(VorlanixSort sort)
{
  if (--sort->d_refs > 0) return;
  VorlanixTermManager* owner = sort->d_owner;
  owner->d_retired_sorts.retire(owner->d_sorts,
                                owner->d_sorts.find(sort->d_sort));
}

void
VorlanixTermManager::release()
{
  while (!d_sorts.empty()) d_retired_sorts.retire(d_sorts, d_sorts.begin());
  while (!d_terms.empty()) d_retired_terms.retire(d_terms, d_terms.begin());
  shrink(d_sorts);
  shrink(d_terms);
}

namespace {

constexpr Signature s_sig_release =
    "void vorlanix_term_manager_release(VorlanixTermManager*)";
constexpr Signature s_sig_delete =
    "void vorlanix_term_manager_delete(VorlanixTermManager*)";
constexpr Signature s_sig_term_copy =
    "vorlanix_term_t* vorlanix_term_copy(VorlanixTerm)";
constexpr Signature s_sig_term_release =
    "void vorlanix_term_release(VorlanixTerm)";
constexpr Signature s_sig_sort_copy =
    "vorlanix_sort_t* vorlanix_sort_copy(VorlanixSort)";
constexpr Signature s_sig_sort_release =
    "void vorlanix_sort_release(VorlanixSort)";

constexpr const char* s_msg_stale =
    "invalid handle, released more often than it was made or copied";

/** Refuses a handle whose record the manager let go. */
template <class Handle>
void
check_live(Handle handle, Signature sig)
{
  if (!VorlanixTermManager::live(handle)) fail(sig, s_msg_stale);
}

}  // namespace

VorlanixTermManager*
vorlanix_term_manager_new()
{
  return guarded<VorlanixTermManager*>(nullptr,
                                       [] { return new VorlanixTermManager; });
}

void
vorlanix_term_manager_release(VorlanixTermManager* tm)
{
  guarded([&] {
    check_object(tm, s_sig_release);
    tm->release();
  });
}

void
vorlanix_term_manager_delete(VorlanixTermManager* tm)
{
  guarded([&] {
    check_object(tm, s_sig_delete);
    // Their public solver objects and parsers still refer to the terms.
    if (tm->d_users > 0)
    {
      fail(s_sig_delete, "term manager still in use by a solver or parser");
    }
    tm->d_terms.clear();
    tm->d_sorts.clear();
    delete tm;
  });
}

VorlanixTerm
vorlanix_term_copy(VorlanixTerm term)
{
  if (term == nullptr) return nullptr;
  return guarded<VorlanixTerm>(nullptr, [&] {
    check_live(term, s_sig_term_copy);
    return VorlanixTermManager::copy(term);
  });
}

void
vorlanix_term_release(VorlanixTerm term)
{
  if (term == nullptr) return;
  guarded([&] {
    check_live(term, s_sig_term_release);
    VorlanixTermManager::release(term);
  });
}

VorlanixSort
vorlanix_sort_copy(VorlanixSort sort)
{
  if (sort == nullptr) return nullptr;
  return guarded<VorlanixSort>(nullptr, [&] {
    check_live(sort, s_sig_sort_copy);
    return VorlanixTermManager::copy(sort);
  });
}

void
vorlanix_sort_release(VorlanixSort sort)
{
  if (sort == nullptr) return;
  guarded([&] {
    check_live(sort, s_sig_sort_release);
    VorlanixTermManager::release(sort);
  });
}
