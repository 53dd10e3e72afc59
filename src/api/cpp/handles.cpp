/*
 * Wraps internal nodes and types in public handles and unwraps them again. Each new handle owns a
 * heap copy whose deleter carries a pointer to the manager's HandleCount, so the count can later
 * be read back from the handle itself. That HandleCount must outlive the handles made with it.
 */
#include "api/cpp/handles.h"

#include "api/cpp/checks.h"

namespace vorlanix::detail {

namespace {
constexpr std::string_view s_sig_sort_vector_to_types =
    "static std::vector<vorx::Type> "
    "vorlanix::Sort::sort_vector_to_types(const std::vector<vorlanix::Sort>&)";
}

Term
Handles::term(const vorx::Node& node, HandleCount* count)
{
  Term res;
  // Counted once the node exists; the deleter counts down, also when the
  // control block cannot be allocated.
  auto* raw = new vorx::Node(node);
  ++count->live;
  res.d_node =
      std::shared_ptr<vorx::Node>(raw, HandleDeleter<vorx::Node>{count});
  return res;
}

Sort
Handles::sort(const vorx::Type& type, HandleCount* count)
{
  Sort res;
  // Same order as in term(): copy, count, then hand over to the shared pointer.
  auto* raw = new vorx::Type(type);
  ++count->live;
  res.d_type =
      std::shared_ptr<vorx::Type>(raw, HandleDeleter<vorx::Type>{count});
  return res;
}

HandleCount*
Handles::count(const Term& term)
{
  // get_deleter gives a null pointer for an empty handle, so the term must be non-null.
  return std::get_deleter<HandleDeleter<vorx::Node>>(term.d_node)->count;
}

HandleCount*
Handles::count(const Sort& sort)
{
  return std::get_deleter<HandleDeleter<vorx::Type>>(sort.d_type)->count;
}

std::vector<vorx::Node>
Handles::term_vector_to_nodes(const std::vector<Term>& terms)
{
  std::vector<vorx::Node> res;
  res.reserve(terms.size());
  for (const Term& t : terms) res.push_back(*t.d_node);
  return res;
}

std::vector<Term>
Handles::node_vector_to_terms(const std::vector<vorx::Node>& nodes,
                              HandleCount* count)
{
  std::vector<Term> res;
  res.reserve(nodes.size());
  for (const vorx::Node& n : nodes) res.push_back(term(n, count));
  return res;
}

std::vector<vorx::Type>
Handles::sort_vector_to_types(const std::vector<Sort>& sorts)
{
  std::vector<vorx::Type> res;
  res.reserve(sorts.size());
  for (const Sort& s : sorts)
  {
    // During unwinding the check returns an empty vector, dropping the types already collected.
    VORLANIX_CHECK(!s.is_null(), s_sig_sort_vector_to_types,
                   "expected non-null sort");
    res.push_back(*s.d_type);
  }
  return res;
}

}  // namespace vorlanix::detail
