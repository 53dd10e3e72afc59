// Quantifiers replaced by the instances of their bodies at every value of
// their narrow bound variables (a conjunction for FORALL, a disjunction for
// EXISTS): the quantifier-free formula that answers and models of quantified
// problems are checked against.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"

namespace vorx::test {

/** Requires Boolean or bit-vector bound variables of at most 16 bits. */
inline Node
expand_quantifiers(NodeManager& nm, const Node& formula)
{
  using node::Kind;
  std::unordered_map<Node, Node> done;
  std::vector<std::pair<Node, bool>> visit{{formula, false}};
  std::vector<Node> children;
  while (!visit.empty())
  {
    auto [cur, entered] = visit.back();
    visit.pop_back();
    if (done.contains(cur)) continue;
    if (!entered)
    {
      visit.emplace_back(cur, true);
      for (const Node& child : cur) visit.emplace_back(child, false);
      continue;
    }
    children.clear();
    for (const Node& child : cur) children.push_back(done.at(child));
    Kind k = cur.kind();
    if (k != Kind::FORALL && k != Kind::EXISTS)
    {
      done.emplace(cur, node::utils::rebuild_node(nm, cur, children));
      continue;
    }
    const Node& var = cur[0];
    std::vector<Node> values;
    if (var.type().is_bool())
    {
      values = {nm.mk_value(false), nm.mk_value(true)};
    }
    else
    {
      uint64_t width = var.type().bv_size();
      for (uint64_t v = 0; v < (uint64_t{1} << width); ++v)
      {
        values.push_back(nm.mk_value(BitVector::from_ui(width, v)));
      }
    }
    std::vector<Node> instances;
    for (const Node& value : values)
    {
      node::utils::NodeMap cache;
      instances.push_back(
          node::utils::substitute(nm, children[1], {{var, value}}, cache));
    }
    done.emplace(
        cur, node::utils::mk_nary(nm, k == Kind::FORALL ? Kind::AND : Kind::OR,
                                  instances));
  }
  return done.at(formula);
}

}  // namespace vorx::test
