// Conversions between public handles and internal nodes and types, and the
// count of live handles of a term manager.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "node/node.h"
#include "type/type.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"

namespace vorx {
class NodeManager;
}

namespace vorlanix::detail {

/** Handles alive of one term manager; its destructor asserts none is left. */
struct HandleCount
{
  uint64_t live = 0;
};

/** Deletes the heap copy of a node or type and counts the handle down. */
template <class T>
struct HandleDeleter
{
  HandleCount* count;
  void operator()(T* item) const
  {
    delete item;
    --count->live;
  }
};

struct Handles
{
  static Term term(const vorx::Node& node, HandleCount* count);
  static Sort sort(const vorx::Type& type, HandleCount* count);

  /** Requires a non-null handle. */
  static const vorx::Node& node(const Term& term) { return *term.d_node; }
  static const vorx::Type& type(const Sort& sort) { return *sort.d_type; }

  /** The count of the term manager that made a non-null handle. */
  static HandleCount* count(const Term& term);
  static HandleCount* count(const Sort& sort);

  static vorx::NodeManager& nm(const TermManager& tm) { return *tm.d_nm; }
  static HandleCount* count(const TermManager& tm)
  {
    return tm.d_handles.get();
  }

  /** No check: callers refuse null terms before. */
  static std::vector<vorx::Node> term_vector_to_nodes(
      const std::vector<Term>& terms);
  static std::vector<Term> node_vector_to_terms(
      const std::vector<vorx::Node>& nodes, HandleCount* count);
  /** Raises "expected non-null sort" in its own frame. */
  static std::vector<vorx::Type> sort_vector_to_types(
      const std::vector<Sort>& sorts);
};

}  // namespace vorlanix::detail
