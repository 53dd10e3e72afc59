/*
 * Scans the whole window first and converts it only if the scan meets nothing it must refuse, so a
 * refusal leaves assertions and maps as they were. The scan counts the terms of each sort,
 * add_witnesses raises the counts for equalities of arrays or functions, and width_for turns each
 * count into a width. Widths must be recorded before convert is called, and substitutions before
 * process, which rebuilds terms over the new constants. Widths and substitutions follow the
 * backtrack manager; d_cache does not, and apply clears it at both ends.
 */
#include "preprocess/pass/elim_uninterpreted.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "env/env.h"
#include "node/kind.h"
#include "preprocess/assertion_vector.h"
#include "rewrite/rewriter.h"
#include "type/type_queries.h"
#include "util/error.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

/** Enough bits for `count` distinct values, at least one. */
uint64_t
width_for(uint64_t count)
{
  // Five values need bit_width(4) = 3 bits and four need bit_width(3) = 2. Counts 0 and 1 are
  // caught first: 0 - 1 would wrap and give 64, and bit_width(0) is 0.
  return count <= 1 ? 1 : std::bit_width(count - 1);
}

}  // namespace

PassElimUninterpreted::Statistics::Statistics(Env& env)
    : num_substs(env.statistics().register_statistic<uint64_t>(
        "preprocess::uninterpreted::num_substs"))
{
}

PassElimUninterpreted::PassElimUninterpreted(Env& env,
                                             backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "un", "uninterpreted"),
      d_substitutions(mgr),
      d_widths(mgr),
      d_stats_uninterpreted(env)
{
}

Type
PassElimUninterpreted::convert(const Type& type) const
{
  NodeManager& nm = d_env.nm();
  if (type.is_uninterpreted())
  {
    auto it = d_widths.find(type.id());
    if (it == d_widths.end())
    {
      throw Error("uninterpreted sort elimination: a sort without width");
    }
    return nm.mk_bv_type(it->second);
  }
  if (type.is_array())
  {
    return nm.mk_array_type(convert(type.array_index()),
                            convert(type.array_element()));
  }
  if (type.is_fun())
  {
    std::vector<Type> types;
    for (const Type& t : type.fun_types()) types.push_back(convert(t));
    return nm.mk_fun_type(types);
  }
  return type;
}

void
PassElimUninterpreted::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  NodeManager& nm = d_env.nm();
  // Sort id -> number of its terms, and the sorts met, in the order met.
  std::unordered_map<uint64_t, uint64_t> counts;
  std::vector<Type> sorts;
  std::vector<Node> recorded;
  std::unordered_set<Node> visited;
  std::vector<Node> visit;
  std::function<void(const Type&)> note_sorts;
  note_sorts = [&](const Type& type) {
    if (type.is_uninterpreted())
    {
      // The zero entry gives a width even to a sort met only inside an array or function type,
      // with no term of its own.
      if (counts.try_emplace(type.id(), 0).second) sorts.push_back(type);
      return;
    }
    if (type.is_array())
    {
      note_sorts(type.array_index());
      note_sorts(type.array_element());
    }
    if (type.is_fun())
    {
      for (const Type& t : type.fun_types()) note_sorts(t);
    }
  };
  for (uint64_t i = 0; i < assertions.size(); ++i)
    visit.push_back(assertions[i]);
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // A shared subterm is counted once, since it needs only one value however often it occurs.
    if (!visited.insert(cur).second) continue;
    Kind k = cur.kind();
    if (k == Kind::LAMBDA || k == Kind::FORALL || k == Kind::EXISTS) return;
    if ((k == Kind::EQUAL || k == Kind::DISTINCT)
        && !add_witnesses(cur, counts, note_sorts))
    {
      return;
    }
    const Type& type = cur.type();
    if (type::mentions_uninterpreted(type))
    {
      note_sorts(type);
      if (k == Kind::VALUE) return;
      if (type.is_uninterpreted()) ++counts[type.id()];
      if (cur.is_const()) recorded.push_back(cur);
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  for (const Type& sort : sorts)
  {
    // Checked for all sorts before the first insert below, so a sort gets no second width while an
    // earlier one is in force.
    if (d_widths.contains(sort.id())) return;
  }
  for (const Type& sort : sorts)
  {
    d_widths.insert(sort.id(), width_for(counts.at(sort.id())));
  }
  // Fresh constants in the order of the constants they replace.
  std::sort(recorded.begin(), recorded.end());
  for (const Node& t : recorded)
  {
    if (!d_substitutions.contains(t))
    {
      d_substitutions.insert(t, nm.mk_const(convert(t.type())));
    }
  }
  if (d_substitutions.empty()) return;

  // Entries left by a direct call of process may rest on a different set of substitutions.
  d_cache.clear();
  std::vector<Node> children;
  for (uint64_t j = 0, n = assertions.size(); j < n; ++j)
  {
    // A copy: replace overwrites the entry.
    Node assertion = assertions[j];
    if (processed(assertion)) continue;
    bool negated = assertion.is_inverted();
    const Node& top = negated ? assertion[0] : assertion;
    if (top.num_children() == 0) continue;
    children.clear();
    // Only the operands go through process, so the top node keeps its kind and the rewriter cannot
    // simplify it away.
    for (const Node& child : top) children.push_back(process(child));
    Node rebuilt = nm.mk_node(top.kind(), children, top.indices());
    if (negated) rebuilt = nm.invert_node(rebuilt);
    assertions.replace(j, rebuilt);
    // Marks the new form as done, so that a later apply passes over it.
    cache_assertion(rebuilt);
  }
  d_cache.clear();
}

// Two arrays or functions that differ do so at an index or argument that
// may be no term of the window: each pair of operands of an equality needs
// room for one more index and two more elements.
bool
PassElimUninterpreted::add_witnesses(
    const Node& equality, std::unordered_map<uint64_t, uint64_t>& counts,
    const std::function<void(const Type&)>& note_sorts)
{
  const Type& type = equality[0].type();
  if (!(type.is_array() || type.is_fun())
      || !type::mentions_uninterpreted(type))
  {
    return true;
  }
  uint64_t n = equality.num_children();
  // Three operands make 3 * 2 / 2 = 3 pairs, which add 3 to the count of an index sort and 6 to
  // that of the element sort; if both are the same sort, it gains 9.
  uint64_t pairs = n * (n - 1) / 2;
  std::vector<Type> domain;
  Type codomain;
  if (type.is_array())
  {
    domain.push_back(type.array_index());
    codomain = type.array_element();
  }
  else
  {
    domain.assign(type.fun_types().begin(), type.fun_types().end() - 1);
    codomain = type.fun_types().back();
  }
  auto add = [&](const Type& t, uint64_t extra) {
    if (!t.is_uninterpreted()) return !type::mentions_uninterpreted(t);
    // Must run before the count is raised: counts[...] would create the entry itself, try_emplace
    // would then find it taken, and the sort would not reach the list from which widths are made.
    note_sorts(t);
    counts[t.id()] += extra;
    return true;
  };
  for (const Type& t : domain)
  {
    if (!add(t, pairs)) return false;
  }
  return add(codomain, 2 * pairs);
}

// As the base's substitution, but constant arrays are made anew over the
// converted sort: the base would keep their old sort.
Node
PassElimUninterpreted::process(const Node& term)
{
  NodeManager& nm = d_env.nm();
  uint64_t num_substs = 0;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = visit.back();
    // The first visit leaves a null entry and pushes the operands; the second, with the operands
    // done, fills it in.
    auto [it, inserted] = d_cache.try_emplace(cur);
    if (inserted)
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    if (it->second.is_null())
    {
      auto sit = d_substitutions.find(cur);
      if (sit != d_substitutions.end())
      {
        it->second = sit->second;
        // Counts filled cache entries, not occurrences: a constant used in ten places adds one
        // until d_cache is cleared.
        ++num_substs;
      }
      else if (cur.kind() == Kind::CONST_ARRAY)
      {
        it->second =
            nm.mk_const_array(convert(cur.type()), lookup(d_cache, cur[0]));
      }
      else
      {
        it->second = node::utils::rebuild_node(nm, cur, d_cache);
      }
    }
    visit.pop_back();
  }
  d_stats_uninterpreted.num_substs += num_substs;
  // Only the answer is rewritten; d_cache keeps the plain rebuilt terms.
  return d_env.rewriter().rewrite(lookup(d_cache, term));
}

}  // namespace vorx::preprocess::pass
