// The handle manager: one record per term or sort handed out to C, with
// the number of references the C program holds. A handle is the record's
// address, so records live in map nodes that never move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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

  /** Whether the record is one the C program still holds. */
  static bool live(VorlanixTerm term) { return term->d_refs > 0; }
  static bool live(VorlanixSort sort) { return sort->d_refs > 0; }

  /** Callers refuse a handle that is not live. */
  static VorlanixTerm copy(VorlanixTerm term);
  static VorlanixSort copy(VorlanixSort sort);
  /** At count 0 the record leaves its table. */
  static void release(VorlanixTerm term);
  static void release(VorlanixSort sort);
  /** Retires every sort record, then every term record. */
  void release();

  using TermTable = std::unordered_map<vorlanix::Term, vorlanix_term_t>;
  using SortTable = std::unordered_map<vorlanix::Sort, vorlanix_sort_t>;

  /**
   * Records that left their table, kept (count 0, without their term or
   * sort) so that a stale handle of one of them is told apart from a live
   * one instead of pointing into freed memory. Only the latest ones: the
   * memory follows the live handles.
   */
  template <class Table>
  class Retired
  {
   public:
    /** Takes the record's node out of the table. */
    void retire(Table& table, typename Table::iterator it);
    size_t size() const { return d_nodes.size(); }

   private:
    std::deque<typename Table::node_type> d_nodes;
  };

  // Destroyed in reverse: term records, sort records, then the terms.
  vorlanix::TermManager d_tm;
  SortTable d_sorts;
  TermTable d_terms;
  Retired<SortTable> d_retired_sorts;
  Retired<TermTable> d_retired_terms;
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
