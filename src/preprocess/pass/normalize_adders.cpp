// Adder chains: every sum of the assertions rebuilt as a chain of binary
// additions in one global order of its terms, so that sums with terms in
// common share them as one inner chain.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "env/env.h"
#include "node/node_manager.h"
#include "preprocess/pass/normalize.h"
#include "rewrite/rewriter.h"
#include "util/error.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

using node::Kind;

namespace {

/** The term without its concatenations (low part), extracts and negations. */
Node
base_of(const Node& term)
{
  Node cur = term;
  for (;;)
  {
    switch (cur.kind())
    {
      case Kind::BV_CONCAT: cur = cur[1]; break;
      case Kind::BV_EXTRACT:
      case Kind::BV_NOT: cur = cur[0]; break;
      default: return cur;
    }
  }
}

}  // namespace

void
PassNormalize::collect_adders(const std::vector<Node>& assertions,
                              std::map<Node, CoeffMap>& adders) const
{
  std::vector<Node> visit(assertions.rbegin(), assertions.rend());
  std::unordered_set<Node> visited;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    d_budget.charge(1);
    if (cur.kind() == Kind::BV_ADD)
    {
      CoeffMap& map = adders[cur];
      compute_coefficients(cur, Kind::BV_ADD, map);
      for (const auto& entry : map) visit.push_back(entry.first);
      continue;
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

void
PassNormalize::normalize_adders(const std::vector<Node>& assertions,
                                std::vector<Node>& normalized)
{
  util::Timer timer(d_stats_normalize.time_adder_chains);
  NodeManager& nm = d_env.nm();
  std::map<Node, CoeffMap> adders;
  collect_adders(assertions, adders);
  for (auto& entry : adders) remove_zero_coeffs(entry.second);

  std::unordered_map<Node, std::vector<Node>> occurrences;
  std::unordered_map<Node, std::vector<Node>> base_occurrences;
  std::vector<std::pair<Node, size_t>> sizes;
  std::vector<Node> items;
  for (const auto& [adder, map] : adders)
  {
    for (const auto& entry : map)
    {
      auto [it, inserted] = occurrences.try_emplace(entry.first);
      if (inserted) items.push_back(entry.first);
      it->second.push_back(adder);
      std::vector<Node>& bases = base_occurrences[base_of(entry.first)];
      // Adders come in ascending order: a repeat can only be the last.
      if (bases.empty() || bases.back() != adder) bases.push_back(adder);
    }
    sizes.emplace_back(adder, map.size());
  }
  std::stable_sort(
      sizes.begin(), sizes.end(),
      [](const auto& a, const auto& b) { return a.second > b.second; });
  std::unordered_map<Node, uint64_t> index;
  for (size_t i = 0; i < sizes.size(); ++i) index.emplace(sizes[i].first, i);
  std::unordered_map<Node, std::vector<uint64_t>> keys;
  for (const auto& [base, occ] : base_occurrences)
  {
    std::vector<uint64_t>& k = keys[base];
    for (const Node& adder : occ) k.push_back(index.at(adder));
    std::sort(k.begin(), k.end());
  }

  // Terms of the largest adder first, terms shared by more adders before
  // terms of fewer, terms of one base together; total on distinct terms.
  auto before = [&](const Node& p, const Node& q) {
    Node sp = base_of(p), sq = base_of(q);
    const std::vector<uint64_t>& kp = keys.at(sp);
    const std::vector<uint64_t>& kq = keys.at(sq);
    if (kp != kq)
    {
      size_t n = std::min(kp.size(), kq.size());
      for (size_t i = 0; i < n; ++i)
      {
        if (kp[i] != kq[i]) return kp[i] < kq[i];
      }
      return kp.size() > kq.size();
    }
    if (sp != sq) return sp.id() < sq.id();
    return p.id() < q.id();
  };
  std::sort(items.begin(), items.end(), before);

  NodeMap chains;
  for (const Node& item : items)
  {
    for (const Node& adder : occurrences.at(item))
    {
      d_budget.charge(1);
      auto [it, inserted] = chains.try_emplace(adder, item);
      if (!inserted) it->second = nm.mk_node(Kind::BV_ADD, {item, it->second});
      BitVector& coeff = adders.at(adder).at(item);
      coeff.ibvdec();
    }
  }
  for (auto& [adder, map] : adders)
  {
    auto it = chains.find(adder);
    if (it == chains.end()) continue;
    // What is left of a coefficient above one lies outside the shared part.
    for (const auto& [term, coeff] : map)
    {
      if (coeff.is_zero()) continue;
      Node x = coeff.is_one()
                   ? term
                   : nm.mk_node(Kind::BV_MUL, {nm.mk_value(coeff), term});
      it->second = nm.mk_node(Kind::BV_ADD, {x, it->second});
    }
  }
  NodeMap cache;
  Rewriter& rw = d_env.rewriter();
  for (const Node& a : assertions)
  {
    normalized.push_back(rw.rewrite(substitute(a, chains, cache)));
  }
}

}  // namespace vorx::preprocess::pass
