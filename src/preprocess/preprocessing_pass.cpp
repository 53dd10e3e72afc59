/*
 * Implements what the preprocessing passes share: timer registration, parent counting and
 * rebuilding terms under a substitution. The traversals written here use an explicit stack instead
 * of recursion, so deep terms do not exhaust the call stack. The caller owns the maps and sets
 * passed in, and results carry over between calls that reuse them.
 */
#include "preprocess/preprocessing_pass.h"

#include <vector>

#include "env/env.h"
#include "util/error.h"
#include "util/statistics.h"

namespace vorx::preprocess {

PreprocessingPass::Statistics::Statistics(Env& env, const std::string& name)
    : time_apply(env.statistics().register_statistic<util::TimerStatistic>(
        "preprocess::" + name + "::time_apply"))
{
}

// d_stats is declared before d_name, so it is built from the parameter; d_name does not exist yet
// at that point.
PreprocessingPass::PreprocessingPass(Env& env, backtrack::BacktrackManager*,
                                     const char* id, const char* name)
    : d_env(env),
      d_logger(env.logger()),
      d_stats(env, name),
      d_id(id),
      d_name(name)
{
}

void
PreprocessingPass::count_parents(const Node& term,
                                 std::unordered_map<Node, uint64_t>& parents,
                                 std::unordered_set<Node>& visited)
{
  parents.try_emplace(term, 0);
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // A shared node is expanded once, yet every edge into it counts: for f(a, a) the entry of a
    // becomes 2.
    if (!visited.insert(cur).second) continue;
    for (const Node& child : cur)
    {
      ++parents[child];
      visit.push_back(child);
    }
  }
}

Node
PreprocessingPass::substitute(const Node& term, const NodeMap& substitutions,
                              NodeMap& cache)
{
  return node::utils::substitute(d_env.nm(), term, substitutions, cache);
}

std::pair<Node, uint64_t>
PreprocessingPass::substitute_once(const Node& term,
                                   const BacktrackNodeMap& substitutions,
                                   NodeMap& cache)
{
  NodeManager& nm = d_env.nm();
  uint64_t num_substs = 0;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    const Node& cur = visit.back();
    // A null entry marks a node whose children are still pending; it is finished when it comes
    // back to the top of the stack.
    auto [it, inserted] = cache.try_emplace(cur);
    if (inserted)
    {
      // Pushing may move the stack, so `cur` is not used after this.
      Node node = cur;
      visit.insert(visit.end(), node.begin(), node.end());
      continue;
    }
    if (it->second.is_null())
    {
      auto sit = substitutions.find(cur);
      if (sit != substitutions.end())
      {
        // With x mapped to y and y to z, x yields y, since the mapped term is not pushed.
        it->second = sit->second;
        ++num_substs;
      }
      else
      {
        it->second = node::utils::rebuild_node(nm, cur, cache);
      }
    }
    visit.pop_back();
  }
  return {cache.at(term), num_substs};
}

const Node&
PreprocessingPass::lookup(const NodeMap& map, const Node& key)
{
  auto it = map.find(key);
  // Null counts as missing: it marks an unfinished entry.
  if (it == map.end() || it->second.is_null())
  {
    throw Error("preprocessing: no cached result for a visited term");
  }
  return it->second;
}

}  // namespace vorx::preprocess
