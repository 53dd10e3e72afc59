/*
 * Walks each new assertion bottom up and swaps every BV_UDIV and BV_UREM outside binders for a
 * constant whose meaning is fixed by six side constraints. apply hands each assertion to process
 * once; process keeps its results in d_cache across assertions, so a division term already
 * replaced brings its constant but no second copy of its constraints. quotient and remainder both
 * go through fresh, which makes the constants on demand.
 */
#include "preprocess/pass/elim_udiv.h"

#include <vector>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/kind.h"
#include "preprocess/assertion_vector.h"
#include "util/error.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

PassElimUdiv::Statistics::Statistics(Env& env)
    : num_eliminated(env.statistics().register_statistic<uint64_t>(
        "preprocess::elim_udiv::num_eliminated"))
{
}

PassElimUdiv::PassElimUdiv(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "eud", "elim_udiv"),
      d_cache(mgr),
      d_quotients(mgr),
      d_remainders(mgr),
      d_stats_udiv(env)
{
}

void
PassElimUdiv::apply(AssertionVector& assertions)
{
  util::Timer timer(d_stats.time_apply);
  for (uint64_t i = 0; i < assertions.size(); ++i)
  {
    // A copy: replace overwrites the entry.
    Node assertion = assertions[i];
    if (!cache_assertion(assertion)) continue;
    assertions.replace(i, process(assertion));
  }
}

Node
PassElimUdiv::process(const Node& assertion)
{
  NodeManager& nm = d_env.nm();
  std::vector<Node> constraints;
  std::vector<Node> visit{assertion};
  std::vector<Node> children;
  auto cached = [this](const Node& node) -> const Node& {
    auto it = d_cache.find(node);
    if (it == d_cache.end() || it->second.is_null())
    {
      throw Error("division elimination: no result for a visited term");
    }
    return it->second;
  };
  while (!visit.empty())
  {
    Node cur = visit.back();
    auto it = d_cache.find(cur);
    if (it == d_cache.end())
    {
      Kind k = cur.kind();
      if (k == Kind::FORALL || k == Kind::EXISTS || k == Kind::LAMBDA)
      {
        d_cache.insert(cur, cur);
        visit.pop_back();
        continue;
      }
      // The null entry goes in before the children are pushed and cur stays on the stack, so it is
      // met again once everything above it has a result.
      d_cache.insert(cur, Node());
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    if (it->second.is_null())
    {
      children.clear();
      for (const Node& child : cur) children.push_back(cached(child));
      Kind k = cur.kind();
      Node res;
      if (k != Kind::BV_UDIV && k != Kind::BV_UREM)
      {
        res = node::utils::rebuild_node(nm, cur, children);
      }
      else
      {
        // The constraints use the processed operands, so a nested division appears in them as its
        // constant; the keys of the pair use the original operands.
        const Node& a = children[0];
        const Node& b = children[1];
        Node q = quotient(cur);
        Node r = remainder(cur);
        uint64_t w = q.type().bv_size();
        Node zero = nm.mk_value(BitVector::mk_zero(w));
        Node ones = nm.mk_value(BitVector::mk_ones(w));
        Node nonzero = nm.mk_node(Kind::DISTINCT, {b, zero});
        Node is_zero = nm.mk_node(Kind::EQUAL, {b, zero});
        Node qb = nm.mk_node(Kind::BV_MUL, {q, b});
        Node qbr = nm.mk_node(Kind::BV_ADD, {qb, r});
        constraints.push_back(nm.mk_node(
            Kind::IMPLIES, {nonzero, nm.mk_node(Kind::EQUAL, {qbr, a})}));
        constraints.push_back(nm.mk_node(
            Kind::IMPLIES, {nonzero, nm.mk_node(Kind::BV_ULT, {r, b})}));
        constraints.push_back(nm.mk_node(
            Kind::IMPLIES, {is_zero, nm.mk_node(Kind::EQUAL, {q, ones})}));
        constraints.push_back(nm.mk_node(
            Kind::IMPLIES, {is_zero, nm.mk_node(Kind::EQUAL, {r, a})}));
        // Without the two overflow constraints the sum could wrap: at width 4 with a = 13 and b =
        // 3, q = 9 and r = 2 satisfy 9 * 3 + 2 = 29 = 13 modulo 16 and 2 < 3, though the quotient
        // is 4. They need no nonzero guard, as b = 0 gives 0 + a, which overflows nothing.
        constraints.push_back(
            nm.mk_node(Kind::NOT, {nm.mk_node(Kind::BV_UMULO, {q, b})}));
        constraints.push_back(
            nm.mk_node(Kind::NOT, {nm.mk_node(Kind::BV_UADDO, {qb, r})}));
        res = k == Kind::BV_UDIV ? q : r;
      }
      it->second = std::move(res);
    }
    visit.pop_back();
  }
  Node res = cached(assertion);
  if (constraints.empty()) return res;
  constraints.push_back(res);
  Node conjunction = node::utils::mk_nary(nm, Kind::AND, constraints);
  // A repeated call for this assertion then answers the constraints too, not the bare result.
  d_cache.find(assertion)->second = conjunction;
  return conjunction;
}

const Node&
PassElimUdiv::quotient(const Node& term)
{
  return fresh(d_quotients, Kind::BV_UDIV, term);
}

const Node&
PassElimUdiv::remainder(const Node& term)
{
  return fresh(d_remainders, Kind::BV_UREM, term);
}

const Node&
PassElimUdiv::fresh(BacktrackNodeMap& map, Kind kind, const Node& term)
{
  NodeManager& nm = d_env.nm();
  // The key is rebuilt with the map's own kind, so a quotient and a remainder over the same
  // operands reach the same pair, whichever is met first.
  Node key = nm.mk_node(kind, {term[0], term[1]});
  auto it = map.find(key);
  if (it != map.end()) return it->second;
  return map.insert(key, nm.mk_const(key.type())).first->second;
}

}  // namespace vorx::preprocess::pass
