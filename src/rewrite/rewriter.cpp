#include "rewrite/rewriter.h"

#include <vector>

#include "env/env.h"
#include "node/node_utils.h"

namespace vorx {

namespace {

std::string
statistics_prefix(const std::string& id)
{
  return id.empty() ? "rewriter::" : "rewriter::(" + id + ")::";
}

}  // namespace

Rewriter::Statistics::Statistics(util::Statistics& stats,
                                 const std::string& prefix)
    : rewrite(stats.register_statistic<util::HistogramStatistic>(prefix
                                                                 + "rewrite")),
      eval(stats.register_statistic<util::HistogramStatistic>(prefix + "eval")),
      num_rewrites(stats.register_statistic<uint64_t>(prefix + "num_rewrites")),
      num_evals(stats.register_statistic<uint64_t>(prefix + "num_evals"))
{
}

Rewriter::Rewriter(Env& env, uint8_t level, const std::string& id)
    : d_env(env),
      d_logger(env.logger()),
      d_level(level),
      d_eval_cache(env.options().get<uint64_t>(option::Option::REWRITE_LEVEL)
                           != 0
                       ? &d_cache
                       : &d_eval_cache_own),
      d_stats(env.statistics(), statistics_prefix(id))
{
}

const Node&
Rewriter::rewrite(const Node& node)
{
  auto found = d_cache.find(node);
  if (found != d_cache.end() && !found->second.is_null()) return found->second;

  // Post-order walk; the cache doubles as the visited map, an entry mapped
  // to null being visited but not yet rewritten.
  std::vector<Node> visit{node};
  while (!visit.empty())
  {
    const Node cur = visit.back();
    auto [it, inserted] = d_cache.try_emplace(cur);
    if (inserted)
    {
      for (const Node& child : cur) visit.push_back(child);
      continue;
    }
    visit.pop_back();
    if (!it->second.is_null()) continue;
    if (cur.num_children() == 0)
    {
      it->second = cur;
      continue;
    }
    Node rebuilt = node::utils::rebuild_node(nm(), cur, d_cache);
    // _rewrite may insert into the cache, which invalidates `it`.
    Node res = _rewrite(rebuilt);
    d_cache[cur] = res;
  }
  return d_cache.at(node);
}

Node
Rewriter::_rewrite(const Node& node)
{
  // No rules yet: a node over rewritten children is in rewritten form.
  auto [it, inserted] = d_cache.try_emplace(node, node);
  if (!inserted && it->second.is_null()) it->second = node;
  return it->second;
}

void
Rewriter::clear_cache()
{
  d_cache.clear();
  d_eval_cache_own.clear();
}

NodeManager&
Rewriter::nm()
{
  return d_env.nm();
}

}  // namespace vorx
