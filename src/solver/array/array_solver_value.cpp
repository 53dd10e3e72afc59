// Model values of array terms, built from the accesses of the last check.
// Every array value is a store chain in one normal form: its constant array
// holds the element taken at the most indices (ties to the smaller node),
// and the stores, by ascending index node, cover exactly the indices where
// the array differs from it. Arrays equal as functions thus get one node,
// which the function solver relies on when it compares arguments.
#include <optional>

#include "bv/bitvector.h"
#include "env/env.h"
#include "fp/floating_point.h"
#include "fp/rounding_mode.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "solver/array/array_solver.h"
#include "solver/solver_state.h"
#include "type/type.h"

namespace vorx::array {

using node::Kind;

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

/** The number of values of a sort, if finite and below 2^62. */
std::optional<uint64_t>
num_values(const Type& type)
{
  constexpr uint64_t max_bits = 62;
  if (type.is_bool()) return 2;
  if (type.is_rm()) return 5;
  if (type.is_bv())
  {
    if (type.bv_size() > max_bits) return std::nullopt;
    return uint64_t{1} << type.bv_size();
  }
  if (type.is_fp())
  {
    uint64_t bits = type.fp_exp_size() + type.fp_sig_size();
    if (bits > max_bits) return std::nullopt;
    // All NaN patterns are one value.
    return (uint64_t{1} << bits) - (uint64_t{1} << type.fp_sig_size()) + 3;
  }
  // Uninterpreted sorts are unbounded; function sorts are taken as such.
  return std::nullopt;
}

/** Every value of a sort that num_values counts; only called for sorts
 * with at most twice as many values as an array has pairs. */
std::vector<Node>
all_values(NodeManager& nm, const Type& type)
{
  std::vector<Node> values;
  if (type.is_bool())
  {
    values = {nm.mk_value(false), nm.mk_value(true)};
  }
  else if (type.is_rm())
  {
    for (uint32_t i = 0; i < 5; ++i)
    {
      values.push_back(nm.mk_value(static_cast<RoundingMode>(i)));
    }
  }
  else if (type.is_bv())
  {
    uint64_t width = type.bv_size();
    for (uint64_t i = 0, n = uint64_t{1} << width; i < n; ++i)
    {
      values.push_back(nm.mk_value(BitVector::from_ui(width, i)));
    }
  }
  else if (type.is_fp())
  {
    uint64_t width = type.fp_exp_size() + type.fp_sig_size();
    for (uint64_t i = 0, n = uint64_t{1} << width; i < n; ++i)
    {
      values.push_back(
          nm.mk_value(FloatingPoint(type, BitVector::from_ui(width, i))));
    }
  }
  return values;
}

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

}  // namespace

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
  Node index = d_solver_state.value(select[1]);
  IndexValuePairs pairs;
  Node base = flatten(pairs, get_index_value_pairs(select[0], pairs));
  auto it = pairs.find(index);
  if (it != pairs.end()) return it->second;
  return d_solver_state.value(base[0]);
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
      if (d_values_in_progress.contains(access.element())) continue;
      element = value(access.element());
    }
    pairs.emplace(access.index_value(), element);
  }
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
          Node branch =
              d_solver_state.value(cur[0]).value<bool>() ? cur[1] : cur[2];
          cur = std::move(branch);
        }
        if (cur.kind() != Kind::STORE) break;
        Node index = d_solver_state.value(cur[1]);
        if (!pairs.contains(index))
        {
          const Node& element = cur[2];
          if (!element.type().is_array())
          {
            pairs.emplace(index, d_solver_state.value(element));
          }
          else if (!d_values_in_progress.contains(element))
          {
            pairs.emplace(index, value(element));
          }
        }
        Node below = cur[0];
        cur = std::move(below);
      }
      if (cur.kind() == Kind::CONST_ARRAY)
      {
        return nm.mk_const_array(cur.type(), d_solver_state.value(cur[0]));
      }
      continue;
    }
    if (kind == Kind::SELECT)
    {
      Node index = d_solver_state.value(cur[1]);
      IndexValuePairs outer;
      Node outer_base = flatten(outer, get_index_value_pairs(cur[0], outer));
      auto it = outer.find(index);
      if (it == outer.end()) return outer_base[0];
      cur = it->second;
      continue;
    }
    return node::utils::mk_default_value(nm, cur.type());
  }
}

Node
ArraySolver::normalize(IndexValuePairs& pairs, Node base)
{
  NodeManager& nm = d_env.nm();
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
      for (const Node& index : all_values(nm, index_type))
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
