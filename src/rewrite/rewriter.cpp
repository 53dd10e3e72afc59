#include "rewrite/rewriter.h"

#include <cassert>

#include "env/env.h"
#include "node/node_manager.h"
#include "rewrite/rewrite_rule.h"
#include "util/histogram_statistic.h"
#include "util/statistics.h"

namespace vorx {

namespace {

bool
is_null(const Node& node)
{
  return node.is_null();
}

std::string
stats_prefix(const std::string& id)
{
  if (id.empty()) return "rewriter::";
  return "rewriter::(" + id + ")::";
}

/** Keeps the nesting depth right also when a rule throws. */
class DepthGuard
{
 public:
  explicit DepthGuard(uint64_t& depth) : d_depth(depth) { ++d_depth; }
  ~DepthGuard() { --d_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  uint64_t& d_depth;
};

}  // namespace

Rewriter::Statistics::Statistics(Env& env, const std::string& prefix)
    : rewrite(env.statistics().register_statistic<util::HistogramStatistic>(
        prefix + "rewrite")),
      eval(env.statistics().register_statistic<util::HistogramStatistic>(
          prefix + "eval")),
      num_rewrites(env.statistics().register_statistic<uint64_t>(
          prefix + "num_rewrites")),
      num_evals(
          env.statistics().register_statistic<uint64_t>(prefix + "num_evals"))
{
}

Rewriter::Rewriter(Env& env, uint8_t level, const std::string& id)
    : d_env(env),
      d_nm(env.nm()),
      d_logger(env.logger()),
      d_level(level),
      d_stats(env, stats_prefix(id))
{
}

template <class Step>
void
Rewriter::walk(const Node& root, NodeMap& cache, Step&& step)
{
  // The children of a node on the stack are owned by its record, so
  // pointers to them stay valid while the node is on the stack.
  std::vector<const Node*> visit{&root};
  while (!visit.empty())
  {
    // A stop leaves unfinished entries, which recover() drops.
    d_env.poll().step();
    const Node& cur = *visit.back();
    auto [it, inserted] = cache.try_emplace(cur);
    if (inserted)
    {
      // The last child ends on top and is done first; for rewriting that
      // order fixes the ids of new nodes and so commutative normalisation.
      for (const Node& child : cur) visit.push_back(&child);
      continue;
    }
    visit.pop_back();
    if (!is_null(it->second)) continue;
    Node& entry = it->second;  // element references survive rehashing
    if (cur.num_children() == 0)
    {
      entry = cur;
      continue;
    }
    Node res = step(cur, rebuild(cur, cache));
    entry = std::move(res);
  }
}

const Node&
Rewriter::rewrite(const Node& node)
{
  if (auto it = d_cache.find(node); it != d_cache.end() && !is_null(it->second))
  {
    return it->second;
  }
  const bool outermost = !d_active;
  d_active = true;
  try
  {
    walk(node, d_cache, [this](const Node& cur, const Node& rebuilt) {
      Node res = _rewrite(rebuilt);
      if (d_cut) d_after_cut.push_back(cur);
      return res;
    });
  }
  catch (...)
  {
    if (outermost) recover();
    throw;
  }
  if (outermost) finish(node);
  return d_cache.find(node)->second;
}

const Node&
Rewriter::mk_node(node::Kind kind, std::span<const Node> children,
                  std::span<const uint64_t> indices)
{
  // Rules may build long chains in one step (repeat, for one).
  d_env.poll().step();
  if (d_elim_mode) return eliminate_node(d_nm.mk_node(kind, children, indices));
  Node node = d_nm.mk_node(kind, children, indices);
  if (d_active)
  {
    DepthGuard guard(d_depth);
    return _rewrite(node);
  }
  d_active = true;
  try
  {
    DepthGuard guard(d_depth);
    _rewrite(node);
  }
  catch (...)
  {
    recover();
    throw;
  }
  finish(node);
  return d_cache.find(node)->second;
}

const Node&
Rewriter::_rewrite(const Node& node)
{
  auto [it, inserted] = d_cache.try_emplace(node);
  Node& entry = it->second;
  if (!inserted && !is_null(entry)) return entry;
  if (node.num_children() == 0)
  {
    entry = node;
    return entry;
  }
  if (d_depth > d_max_depth)
  {
    // Cut by the nesting limit: returned as built, not final in the cache.
    d_cut = true;
    ++d_num_cut;
    d_cut_nodes.push_back(node);
    entry = node;
    return entry;
  }
  Node res = normalize_commutative(dispatch(normalize_commutative(node)));
  entry = std::move(res);
  if (d_cut) d_after_cut.push_back(node);
  return entry;
}

Node
Rewriter::normalize_commutative(const Node& node)
{
  if (d_level == 0) return node;
  Node res = RewriteRule<RewriteRuleKind::NORMALIZE_COMM>::_apply(*this, node);
  if (res != node) count_rewrite(RewriteRuleKind::NORMALIZE_COMM);
  return res;
}

Node
Rewriter::apply_rules(const Node& node,
                      std::span<const rewrite::RuleEntry> list)
{
  for (const rewrite::RuleEntry& rule : list)
  {
    if (d_elim_mode ? !rule.all_levels() : !rule.enabled(d_level)) continue;
    Node res = rule.apply(*this, node);
    if (res != node)
    {
      count_rewrite(rule.kind);
      return res;
    }
  }
  return node;
}

void
Rewriter::count_rewrite(RewriteRuleKind kind)
{
  d_stats.rewrite << kind;
  ++d_stats.num_rewrites;
}

Node
Rewriter::rebuild(const Node& node, const NodeMap& map)
{
  bool changed = false;
  std::vector<Node> children;
  children.reserve(node.num_children());
  for (const Node& child : node)
  {
    auto it = map.find(child);
    assert(it != map.end() && !is_null(it->second));
    changed |= it->second != child;
    children.push_back(it->second);
  }
  if (!changed) return node;
  if (node.kind() == node::Kind::CONST_ARRAY)
  {
    return d_nm.mk_const_array(node.type(), children[0]);
  }
  return d_nm.mk_node(node.kind(), children, node.indices());
}

void
Rewriter::clear_cache()
{
  d_cache.clear();
  d_eval_cache.clear();
  d_elim_cache.clear();
}

/* Evaluation --------------------------------------------------------------- */

Node
Rewriter::eval(const Node& node)
{
  try
  {
    walk(node, d_eval_cache,
         [this](const Node&, const Node& rebuilt) { return _eval(rebuilt); });
  }
  catch (...)
  {
    std::erase_if(d_eval_cache,
                  [](const auto& e) { return is_null(e.second); });
    throw;
  }
  return d_eval_cache.find(node)->second;
}

const Node&
Rewriter::_eval(const Node& node)
{
  auto [it, inserted] = d_eval_cache.try_emplace(node);
  Node& entry = it->second;
  if (!inserted && !is_null(entry)) return entry;
  // A kind without an evaluation rule stands for itself over the
  // evaluations of its children.
  Node res = node;
  if (const rewrite::RuleEntry* rule = eval_rule(node.kind()))
  {
    res = rule->apply(*this, node);
    d_stats.eval << rule->kind;
    ++d_stats.num_evals;
  }
  if (is_null(entry)) entry = std::move(res);
  return entry;
}

/* Nesting limit ------------------------------------------------------------ */

void
Rewriter::repair_cut(const Node& root)
{
  // Cut nodes still standing for themselves are forgotten, so that a later
  // rewrite from the top starts afresh; the root keeps an entry, since the
  // caller gets a reference to it.
  for (const Node& cut : d_cut_nodes)
  {
    auto it = d_cache.find(cut);
    if (it == d_cache.end() || it->second != cut) continue;
    if (cut == root)
    {
      d_after_cut.push_back(cut);
      continue;
    }
    d_cache.erase(it);
  }
  for (const Node& key : d_after_cut)
  {
    auto it = d_cache.find(key);
    if (it == d_cache.end()) continue;
    Node res = eliminate(it->second);
    it->second = std::move(res);
  }
  d_cut_nodes.clear();
  d_after_cut.clear();
  d_cut = false;
}

Node
Rewriter::eliminate(const Node& node)
{
  // The eliminations always remove their kind and build only kinds lower in
  // a fixed order, so elimination mode recurses to a small bounded depth and
  // cannot cycle.
  d_elim_mode = true;
  try
  {
    walk(node, d_elim_cache, [this](const Node&, const Node& rebuilt) {
      return eliminate_node(rebuilt);
    });
  }
  catch (...)
  {
    d_elim_mode = false;
    std::erase_if(d_elim_cache,
                  [](const auto& e) { return is_null(e.second); });
    throw;
  }
  d_elim_mode = false;
  return d_elim_cache.find(node)->second;
}

const Node&
Rewriter::eliminate_node(const Node& node)
{
  auto [it, inserted] = d_elim_cache.try_emplace(node);
  Node& entry = it->second;
  if (!inserted && !is_null(entry)) return entry;
  Node res = node.num_children() == 0 ? node : dispatch(node);
  entry = std::move(res);
  return entry;
}

void
Rewriter::finish(const Node& root)
{
  try
  {
    if (d_cut) repair_cut(root);
  }
  catch (...)
  {
    // Stopped or out of memory while repairing: start afresh next time.
    recover();
    throw;
  }
  d_active = false;
}

void
Rewriter::recover()
{
  // A rule threw: open entries have no children entries to rely on, and
  // results stored after a cut may hold nodes that were never rewritten.
  for (const Node& key : d_cut_nodes) d_cache.erase(key);
  for (const Node& key : d_after_cut) d_cache.erase(key);
  std::erase_if(d_cache, [](const auto& e) { return is_null(e.second); });
  d_depth = 0;
  d_active = false;
  d_cut = false;
  d_cut_nodes.clear();
  d_after_cut.clear();
}

}  // namespace vorx
