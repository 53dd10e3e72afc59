// The pieces the random-check tests share: the nodes and constants of terms
// walked once each, every assignment of few constants tried in turn, and
// answers checked back (formulas evaluated under values, a core solved again
// alone in a fresh context).
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "common/oracle.h"
#include "node/node.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"
#include "util/result.h"

namespace vorx::test {

/** Calls `fun` once with each node below `roots`, parents first. */
template <class Fun>
void
for_each_node(const std::vector<Node>& roots, const Fun& fun)
{
  std::unordered_set<Node> seen;
  std::vector<Node> visit(roots.rbegin(), roots.rend());
  while (!visit.empty())
  {
    Node cur = visit.back();
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    fun(cur);
    visit.insert(visit.end(), cur.rbegin(), cur.rend());
  }
}

/** The constants of the terms that are not functions, in order of first
 * occurrence. */
inline std::vector<Node>
constants_of(const std::vector<Node>& terms)
{
  std::vector<Node> res;
  for_each_node(terms, [&res](const Node& n) {
    if (n.is_const() && !n.type().is_fun()) res.push_back(n);
  });
  return res;
}

/** The number of distinct nodes of `term`. */
inline uint64_t
dag_size(const Node& term)
{
  uint64_t size = 0;
  for_each_node({term}, [&size](const Node&) { ++size; });
  return size;
}

/** The bits a Boolean or bit-vector constant takes in an assignment. */
inline uint64_t
assignment_width(const Node& c)
{
  return c.type().is_bool() ? 1 : c.type().bv_size();
}

/** The bits all of `consts` take together. */
inline uint64_t
assignment_bits(const std::vector<Node>& consts)
{
  uint64_t bits = 0;
  for (const Node& c : consts) bits += assignment_width(c);
  return bits;
}

/**
 * Whether `fun` accepts one of the assignments of the Boolean and bit-vector
 * constants `consts`, tried in turn (the first constant in the lowest bits).
 * Requires fewer than 64 bits in all.
 */
template <class Fun>
bool
any_assignment(const std::vector<Node>& consts, const Fun& fun)
{
  const uint64_t bits = assignment_bits(consts);
  for (uint64_t code = 0; code < (uint64_t{1} << bits); ++code)
  {
    Assignment a;
    uint64_t rest = code;
    for (const Node& c : consts)
    {
      const uint64_t w = assignment_width(c);
      a.emplace(c, BitVector::from_ui(w, rest & ((uint64_t{1} << w) - 1)));
      rest >>= w;
    }
    if (fun(a)) return true;
  }
  return false;
}

/** Whether every formula is true under `a`, which fixes their constants;
 * the formulas may apply lambda terms. */
inline bool
holds(NodeManager& nm, const std::vector<Node>& formulas, const Assignment& a)
{
  for (const Node& f : formulas)
  {
    if (!evaluate_closed(nm, f, a).is_true()) return false;
  }
  return true;
}

/** Whether some assignment of `consts` makes every formula true. */
inline bool
satisfiable_by_enumeration(NodeManager& nm, const std::vector<Node>& consts,
                           const std::vector<Node>& formulas)
{
  return any_assignment(
      consts, [&](const Assignment& a) { return holds(nm, formulas, a); });
}

/** The answer of a fresh context on `formulas` alone: a core solved again. */
inline Result
solve_alone(NodeManager& nm, const std::vector<Node>& formulas,
            const option::Options& options = option::Options())
{
  SolvingContext fresh(nm, options, "core");
  for (const Node& f : formulas) fresh.assert_formula(f);
  return fresh.solve();
}

}  // namespace vorx::test
