#include "api/c/term_manager.h"

#include "api/c/frame.h"

using namespace vorx::capi;

namespace {

/** Tables this small keep their buckets. */
constexpr size_t s_min_buckets = 1024;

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
  auto& table = term->d_owner->d_terms;
  // Erase by iterator: the key to erase by would live in the erased node.
  table.erase(table.find(term->d_term));
  shrink(table);
}

void
VorlanixTermManager::release(VorlanixSort sort)
{
  if (--sort->d_refs > 0) return;
  auto& table = sort->d_owner->d_sorts;
  table.erase(table.find(sort->d_sort));
  shrink(table);
}

void
VorlanixTermManager::release()
{
  d_sorts.clear();
  d_terms.clear();
  shrink(d_sorts);
  shrink(d_terms);
}

namespace {

constexpr Signature s_sig_release =
    "void vorlanix_term_manager_release(VorlanixTermManager*)";
constexpr Signature s_sig_delete =
    "void vorlanix_term_manager_delete(VorlanixTermManager*)";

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
  return term == nullptr ? nullptr : VorlanixTermManager::copy(term);
}

void
vorlanix_term_release(VorlanixTerm term)
{
  if (term != nullptr) VorlanixTermManager::release(term);
}

VorlanixSort
vorlanix_sort_copy(VorlanixSort sort)
{
  return sort == nullptr ? nullptr : VorlanixTermManager::copy(sort);
}

void
vorlanix_sort_release(VorlanixSort sort)
{
  if (sort != nullptr) VorlanixTermManager::release(sort);
}
