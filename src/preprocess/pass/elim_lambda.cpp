#include "preprocess/pass/elim_lambda.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_data.h"
#include "preprocess/assertion_vector.h"
#include "util/error.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

bool
is_lambda_app(const Node& node)
{
  return node.kind() == Kind::APPLY && node[0].kind() == Kind::LAMBDA;
}

bool
is_binder(const Node& node)
{
  Kind k = node.kind();
  return k == Kind::LAMBDA || k == Kind::FORALL || k == Kind::EXISTS;
}

/** A node under one set of variable bindings of an instantiation. */
struct Scoped
{
  Node node;
  size_t scope;
  bool operator==(const Scoped& other) const = default;
};

struct ScopedHash
{
  size_t operator()(const Scoped& s) const
  {
    return std::hash<Node>()(s.node) * 31 + s.scope;
  }
};

}  // namespace

PassElimLambda::Statistics::Statistics(Env& env)
    : num_elim(env.statistics().register_statistic<uint64_t>(
        "preprocess::lambda::num_elim"))
{
}

PassElimLambda::PassElimLambda(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "el", "elim_lambda"), d_stats_lambda(env)
{
}

void
PassElimLambda::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  d_cache.clear();
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    // A copy: replace overwrites the entry.
    Node assertion = assertions[i];
    bool lambda = assertion.node_info() & node::NodeData::s_info_lambda;
    // A processed assertion that still holds a lambda is a later copy of one
    // reduced before: it is reduced too.
    if (processed(assertion) && !lambda) continue;
    if (lambda)
    {
      Node reduced = process(assertion);
      // A lambda outside any application stays; replacing it by itself
      // would count as a change in every round.
      if (reduced != assertion)
      {
        assertions.replace(i, reduced);
        cache_assertion(reduced);
      }
    }
    cache_assertion(assertion);
  }
  d_cache.clear();
}

Node
PassElimLambda::process(const Node& term)
{
  NodeManager& nm = d_env.nm();
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    const Node& cur = visit.back();
    auto [it, inserted] = d_cache.try_emplace(cur);
    if (inserted)
    {
      // Pushing may move the stack, so `cur` is not used after this.
      Node node = cur;
      visit.insert(visit.end(), node.begin(), node.end());
      continue;
    }
    if (it->second.is_null())
    {
      Node node = cur;
      Node res;
      if (is_lambda_app(node))
      {
        ++d_stats_lambda.num_elim;
        res = reduce(node);
      }
      else
      {
        res = node::utils::rebuild_node(nm, node, d_cache);
      }
      // Looked up again: reduce may have added entries.
      d_cache[node] = std::move(res);
    }
    visit.pop_back();
  }
  return lookup(d_cache, term);
}

// Each binder of the instantiated body that rebinds a parameter shadows it:
// below it the parameter is left alone, the others are still replaced. The
// bindings in force form a scope; results are kept per node and scope.
Node
PassElimLambda::reduce(const Node& app)
{
  NodeManager& nm = d_env.nm();
  std::vector<NodeMap> scopes(1);
  Node body = app[0];
  for (size_t i = 1, n = app.num_children(); i < n; ++i)
  {
    // The innermost binding of a parameter that occurs twice wins.
    scopes[0][body[0]] = lookup(d_cache, app[i]);
    body = body[1];
  }
  // (scope, shadowed variable) -> the scope below the binder.
  std::unordered_map<Scoped, size_t, ScopedHash> inner_scope;
  auto shadowed = [&](const Node& binder, size_t scope) -> size_t {
    auto [it, inserted] =
        inner_scope.try_emplace(Scoped{binder[0], scope}, scopes.size());
    if (inserted)
    {
      NodeMap bindings = scopes[scope];
      bindings.erase(binder[0]);
      scopes.push_back(std::move(bindings));
    }
    return it->second;
  };
  auto rebinds = [&](const Node& node, size_t scope) {
    return is_binder(node) && scopes[scope].contains(node[0]);
  };

  std::unordered_map<Scoped, Node, ScopedHash> results;
  auto result_of = [&results](const Scoped& key) -> const Node& {
    auto it = results.find(key);
    if (it == results.end() || it->second.is_null())
    {
      throw Error("lambda elimination: no result for an instantiated term");
    }
    return it->second;
  };
  std::vector<Scoped> visit{{body, 0}};
  std::vector<Node> children;
  while (!visit.empty())
  {
    Scoped cur = visit.back();
    auto it = results.find(cur);
    if (it == results.end())
    {
      results.emplace(cur, Node());
      if (is_lambda_app(cur.node))
      {
        visit.push_back({lookup(d_cache, cur.node), cur.scope});
      }
      else if (rebinds(cur.node, cur.scope))
      {
        size_t inner = shadowed(cur.node, cur.scope);
        if (!scopes[inner].empty()) visit.push_back({cur.node[1], inner});
      }
      else
      {
        for (const Node& child : cur.node) visit.push_back({child, cur.scope});
      }
      continue;
    }
    if (it->second.is_null())
    {
      const Node& node = cur.node;
      Node res;
      if (is_lambda_app(node))
      {
        res = result_of({lookup(d_cache, node), cur.scope});
      }
      else if (node.kind() == Kind::VARIABLE
               && scopes[cur.scope].contains(node))
      {
        res = scopes[cur.scope].at(node);
      }
      else if (rebinds(node, cur.scope))
      {
        size_t inner = shadowed(node, cur.scope);
        res = scopes[inner].empty()
                  ? node
                  : node::utils::rebuild_node(
                      nm, node,
                      std::vector<Node>{node[0], result_of({node[1], inner})});
      }
      else
      {
        children.clear();
        bool changed = false;
        for (const Node& child : node)
        {
          children.push_back(result_of({child, cur.scope}));
          changed |= children.back() != child;
        }
        res = changed ? node::utils::rebuild_node(nm, node, children) : node;
      }
      results[cur] = std::move(res);
    }
    visit.pop_back();
  }
  return result_of({body, 0});
}

}  // namespace vorx::preprocess::pass
