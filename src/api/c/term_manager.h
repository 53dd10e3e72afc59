// The handle manager: one record per term or sort handed out to C, with
// the number of references the C program holds. A handle is the record's
// address, so records live in map nodes that never move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "vorlanix/c/vorlanix.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"

struct vorlanix_term_t
{
  vorlanix::Term d_term;
  // 64 bits: a 32-bit count could wrap to 0 on a live record.
  uint64_t d_refs;
  VorlanixTermManager* d_owner;
};

struct vorlanix_sort_t
{
  vorlanix::Sort d_sort;
  uint64_t d_refs;
  VorlanixTermManager* d_owner;
};

struct VorlanixTermManager
{
  /** Raises the term's record count, or makes a record with count 1. */
  VorlanixTerm export_term(const vorlanix::Term& term);
  VorlanixSort export_sort(const vorlanix::Sort& sort);

  static const vorlanix::Term& import_term(VorlanixTerm term)
  {
    return term->d_term;
  }
  static const vorlanix::Sort& import_sort(VorlanixSort sort)
  {
    return sort->d_sort;
  }

  static VorlanixTerm copy(VorlanixTerm term);
  static VorlanixSort copy(VorlanixSort sort);
  /** At count 0 the record leaves its table. */
  static void release(VorlanixTerm term);
  static void release(VorlanixSort sort);
  /** Destroys every sort record, then every term record. */
  void release();

  // Destroyed in reverse: term records, sort records, then the terms.
  vorlanix::TermManager d_tm;
  std::unordered_map<vorlanix::Sort, vorlanix_sort_t> d_sorts;
  std::unordered_map<vorlanix::Term, vorlanix_term_t> d_terms;
  /** Solver records and parsers made over this manager. */
  uint64_t d_users = 0;
};

namespace vorx::capi {

/**
 * Replaces the buffer's contents by a handle for each object, in order, and
 * writes their number; returns the first, or null when there is none.
 */
template <class Handle, class Object>
Handle*
export_all(VorlanixTermManager* tm, std::vector<Handle>& buffer,
           const std::vector<Object>& objects, size_t* size)
{
  buffer.clear();
  for (const Object& obj : objects)
  {
    if constexpr (std::is_same_v<Object, vorlanix::Term>)
    {
      buffer.push_back(tm->export_term(obj));
    }
    else
    {
      buffer.push_back(tm->export_sort(obj));
    }
  }
  *size = buffer.size();
  return buffer.empty() ? nullptr : buffer.data();
}

}  // namespace vorx::capi
