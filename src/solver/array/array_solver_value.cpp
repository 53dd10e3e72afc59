// Model values of array terms, built from the accesses of the last check.
// Every array value is a store chain in one normal form: its constant array
// holds the element taken at the most indices (ties to the smaller node),
// and the stores, by ascending index node, cover exactly the indices where
// the array differs from it. Arrays equal as functions thus get one node,
// which the function solver relies on when it compares arguments.
#include <optional>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "node/sort_values.h"
#include "solver/array/array_solver.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::array {

using node::Kind;
using node::nth_value;
using node::num_values;

namespace {

/** Marks a term as being evaluated for the lifetime of the object. */
class InProgress
{
 public:
  InProgress(std::unordered_set<Node>& set, const Node& term)
      : d_set(set), d_term(term), d_inserted(set.insert(term).second)
  {
  }
  ~InProgress()
  {
    if (d_inserted) d_set.erase(d_term);
  }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

 private:
  std::unordered_set<Node>& d_set;
  Node d_term;
  bool d_inserted;
};

/** Moves the stores of a value chain into the pairs (below what they hold)
 * and returns its constant array. */
Node
flatten(ArraySolver::IndexValuePairs& pairs, Node base)
{
  while (base.kind() == Kind::STORE)
  {
    pairs.try_emplace(base[1], base[2]);
    Node below = base[0];  // base may hold the chain's only reference
    base = std::move(below);
  }
  return base;
}

/** An index at which two values of one array sort differ; null if they
 * are equal, or if no index outside their stores has a name. */
Node
differing_index(NodeManager& nm, const Node& value0, const Node& value1)
{
  if (value0 == value1) return Node();
  ArraySolver::IndexValuePairs pairs0, pairs1;
  Node base0 = flatten(pairs0, value0);
  Node base1 = flatten(pairs1, value1);
  for (const auto& [index, element] : pairs0)
  {
    auto it = pairs1.find(index);
    if (element != (it == pairs1.end() ? base1[0] : it->second)) return index;
  }
  for (const auto& [index, element] : pairs1)
  {
    if (!pairs0.contains(index) && element != base0[0]) return index;
  }
  const Type& type = base0.type().array_index();
  for (uint64_t i = 0, n = pairs0.size() + pairs1.size(); i <= n; ++i)
  {
    Node index = nth_value(nm, type, i);
    if (index.is_null()) break;
    if (!pairs0.contains(index) && !pairs1.contains(index)) return index;
  }
  return Node();
}

}  // namespace

void
ArraySolver::check_values()
{
  // By position: values may register terms, which appends to the vectors.
  for (size_t i = 0; i < d_meetings.size(); ++i)
  {
    Meeting meeting = d_meetings[i];
    const Node& target = meeting.target;
    const Node& other = meeting.existing ? meeting.existing->element()
                        : target.kind() == Kind::STORE ? target[2]
                                                       : target[0];
    if (value(meeting.access.element()) == value(other)) continue;
    if (meeting.existing)
    {
      add_congruence_lemma(target, meeting.access, *meeting.existing);
    }
    else if (target.kind() == Kind::STORE)
    {
      add_access_store_lemma(meeting.access, target);
    }
    else
    {
      add_access_const_array_lemma(meeting.access, target);
    }
  }
  // Two sides with the same accesses may still differ where one reads its
  // values from an array of arrays.
  NodeManager& nm = d_env.nm();
  for (size_t i = 0; i < d_equalities.size(); ++i)
  {
    Node equality = d_equalities[i];
    if (!bool_value(equality)) continue;
    Node index =
        differing_index(nm, value(equality[0]), value(equality[1]));
    if (!index.is_null()) add_extensionality_lemma(equality, index);
  }
}

Node
ArraySolver::value(const Node& term)
{
  if (term.kind() == Kind::SELECT) return select_value(term);
  if (term.kind() == Kind::EQUAL) return equality_value(term);
  InProgress guard(d_values_in_progress, term);
  IndexValuePairs pairs;
  Node base = get_index_value_pairs(term, pairs);
  return normalize(pairs, base);
}

Node
ArraySolver::select_value(const Node& select)
{
  if (select.type().is_array())
  {
    // Not read from the outer array's pairs: the read's own accesses are
    // the complete ones, the outer array only supplies its base.
    InProgress guard(d_values_in_progress, select);
    IndexValuePairs pairs;
    Node base = get_index_value_pairs(select, pairs);
    return normalize(pairs, base);
  }
  Node index = term_value(select[1]);
  IndexValuePairs pairs;
  Node base = flatten(pairs, get_index_value_pairs(select[0], pairs));
  auto it = pairs.find(index);
  if (it != pairs.end() && !it->second.is_null()) return it->second;
  return term_value(base[0]);
}

Node
ArraySolver::equality_value(const Node& equality)
{
  return d_env.nm().mk_value(d_solver_state.value(equality[0])
                             == d_solver_state.value(equality[1]));
}

void
ArraySolver::insert_accesses(const Node& array, IndexValuePairs& pairs)
{
  auto it = d_accesses.find(array);
  if (it == d_accesses.end()) return;
  for (const Access& access : it->second)
  {
    if (pairs.contains(access.index_value())) continue;
    Node element = access.element_value();
    if (element.is_null())
    {
      // An array element read back from the array whose value asked for it
      // adds nothing: that array's own accesses hold its pairs.
      element = element_value(access.element());
      if (element.is_null()) continue;
    }
    pairs.emplace(access.index_value(), element);
  }
}

Node
ArraySolver::element_value(const Node& element)
{
  if (d_values_in_progress.contains(element)) return Node();
  return value(element);
}

Node
ArraySolver::apply_value(const Node& apply)
{
  NodeManager& nm = d_env.nm();
  // Over the function's value: an application of the function itself to
  // values may be a registered term, whose value is asked of this solver.
  std::vector<Node> children{term_value(apply[0])};
  for (size_t i = 1, n = apply.num_children(); i < n; ++i)
  {
    children.push_back(term_value(apply[i]));
  }
  return d_solver_state.value(nm.mk_node(Kind::APPLY, children));
}

Node
ArraySolver::get_index_value_pairs(const Node& array, IndexValuePairs& pairs)
{
  NodeManager& nm = d_env.nm();
  Node cur = array;
  // Each round of the loop handles one array term; reads of arrays of
  // arrays and the ends of store chains continue with another one.
  while (true)
  {
    insert_accesses(cur, pairs);
    Kind kind = cur.kind();
    if (kind == Kind::STORE || kind == Kind::ITE || kind == Kind::CONST_ARRAY)
    {
      while (true)
      {
        while (cur.kind() == Kind::ITE)
        {
          Node branch = term_value(cur[0]).value<bool>() ? cur[1] : cur[2];
          cur = std::move(branch);
        }
        if (cur.kind() != Kind::STORE) break;
        Node index = term_value(cur[1]);
        if (!pairs.contains(index))
        {
          // An element being computed hides the stores below all the same.
          const Node& element = cur[2];
          pairs.emplace(index, element.type().is_array()
                                   ? element_value(element)
                                   : term_value(element));
        }
        Node below = cur[0];
        cur = std::move(below);
      }
      if (cur.kind() == Kind::CONST_ARRAY)
      {
        return nm.mk_const_array(cur.type(), term_value(cur[0]));
      }
      continue;
    }
    if (kind == Kind::SELECT)
    {
      Node index = term_value(cur[1]);
      IndexValuePairs outer;
      Node outer_base = flatten(outer, get_index_value_pairs(cur[0], outer));
      auto it = outer.find(index);
      if (it == outer.end() || it->second.is_null()) return outer_base[0];
      cur = it->second;
      continue;
    }
    // After the check the function solver holds the values of
    // applications: the function's value decides them, as it is printed.
    if (kind == Kind::APPLY && !d_solver_state.in_solving())
    {
      return flatten(pairs, apply_value(cur));
    }
    return node::utils::mk_default_value(nm, cur.type());
  }
}

Node
ArraySolver::normalize(IndexValuePairs& pairs, Node base)
{
  NodeManager& nm = d_env.nm();
  // An index hidden by an element being computed holds the base element.
  std::erase_if(pairs, [](const auto& pair) { return pair.second.is_null(); });
  base = flatten(pairs, base);
  Node fallback = base[0];
  Node best = fallback;
  const Type& index_type = base.type().array_index();
  std::optional<uint64_t> n = num_values(index_type);
  uint64_t m = pairs.size();
  // With more indices outside the pairs than inside, the base element
  // takes the most indices whatever the pairs hold.
  if (n && *n <= 2 * m)
  {
    uint64_t outside = *n > m ? *n - m : 0;
    std::unordered_map<Node, uint64_t> counts;
    counts[fallback] = outside;
    for (const auto& [index, element] : pairs) ++counts[element];
    uint64_t most = 0;
    for (const auto& [element, count] : counts)
    {
      if (count > most || (count == most && element < best))
      {
        most = count;
        best = element;
      }
    }
    if (best != fallback && outside > 0)
    {
      for (const Node& index : node::values_of(nm, index_type))
      {
        pairs.try_emplace(index, fallback);
      }
    }
  }
  Node result = best == fallback ? base : nm.mk_const_array(base.type(), best);
  for (const auto& [index, element] : pairs)
  {
    if (element != best)
    {
      result = nm.mk_node(Kind::STORE, {result, index, element});
    }
  }
  return result;
}

}  // namespace vorx::array
