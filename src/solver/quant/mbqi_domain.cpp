#include "solver/quant/mbqi_domain.h"

#include <bit>

#include "bv/bitvector.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "type/type_queries.h"

namespace vorx::quant {

using node::Kind;

namespace {

/**
 * Every instance at a new element may name a newer one (a function of the
 * sort applied to it): past this many elements the check gives up on the
 * sort instead of growing the model without end.
 */
constexpr size_t s_max_elements = 64;

/** Whether the encoding covers `node`, a term whose sort mentions an
 * uninterpreted sort. */
bool
encodable(const Node& node, const std::unordered_set<Node>& free)
{
  const Type& type = node.type();
  Kind k = node.kind();
  if (type.is_uninterpreted())
  {
    return k == Kind::VALUE || k == Kind::VARIABLE || k == Kind::ITE
           || k == Kind::APPLY || (k == Kind::CONSTANT && free.contains(node));
  }
  // Functions only as the lambdas of model values, no arrays: their
  // elements would need the domain's numbers inside their own values.
  return type.is_fun() && k == Kind::LAMBDA;
}

}  // namespace

bool
MbqiDomain::scan(const std::vector<Node>& insts,
                 const std::unordered_set<Node>& free, bool& needed)
{
  std::unordered_set<Node> seen;
  std::vector<Node> visit(insts.begin(), insts.end());
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    Kind k = cur.kind();
    // The bound variables of a quantifier would range over every number.
    if (k == Kind::FORALL || k == Kind::EXISTS) return false;
    if ((k == Kind::EQUAL || k == Kind::DISTINCT)
        && cur[0].type().is_uninterpreted())
    {
      needed = true;
    }
    const Type& type = cur.type();
    if (type::mentions_uninterpreted(type))
    {
      if (!encodable(cur, free)) return false;
      if (k == Kind::VALUE) d_domains[type].elements.push_back(cur);
      if (k == Kind::CONSTANT || k == Kind::VARIABLE) d_domains[type];
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  return true;
}

bool
MbqiDomain::encode(
    NodeManager& nm, std::vector<Node>& insts,
    const std::unordered_set<Node>& free,
    const std::function<void(const Type&, std::vector<Node>&)>& ground_values)
{
  bool needed = false;
  if (!scan(insts, free, needed) || !needed)
  {
    d_domains.clear();
    return false;
  }
  for (auto& [type, domain] : d_domains)
  {
    // Ground values first: the numbers follow the problem, not the walk.
    std::vector<Node> found;
    ground_values(type, found);
    found.insert(found.end(), domain.elements.begin(), domain.elements.end());
    domain.elements.clear();
    for (const Node& value : found)
    {
      if (domain.numbers.try_emplace(value, domain.elements.size()).second)
      {
        domain.elements.push_back(value);
      }
    }
    // A sort of which nothing is named yet still has one element.
    if (domain.elements.empty()) domain.elements.emplace_back();
    if (domain.elements.size() > s_max_elements)
    {
      d_domains.clear();
      return false;
    }
    uint64_t size = domain.elements.size();
    domain.width = size <= 2 ? 1 : std::bit_width(size - 1);
  }
  for (Node& inst : insts) inst = rebuild(nm, inst);
  return true;
}

Node
MbqiDomain::rebuild(NodeManager& nm, const Node& inst)
{
  node::utils::NodeMap cache;
  std::vector<Node> visit{inst};
  while (!visit.empty())
  {
    Node cur = visit.back();
    auto [it, inserted] = cache.try_emplace(cur);
    if (inserted)
    {
      visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    visit.pop_back();
    if (!it->second.is_null()) continue;
    const Type& type = cur.type();
    auto dom = type.is_uninterpreted() ? d_domains.find(type) : d_domains.end();
    if (dom != d_domains.end() && cur.kind() == Kind::VALUE)
    {
      const Domain& domain = dom->second;
      it->second =
          nm.mk_value(BitVector::from_ui(domain.width, domain.numbers.at(cur)));
    }
    else if (dom != d_domains.end() && cur.kind() == Kind::CONSTANT)
    {
      const Domain& domain = dom->second;
      Node number = nm.mk_const(nm.mk_bv_type(domain.width));
      uint64_t last = domain.elements.size() - 1;
      if (last + 1 < (uint64_t{1} << domain.width))
      {
        d_constraints.push_back(nm.mk_node(
            Kind::BV_ULE,
            {number, nm.mk_value(BitVector::from_ui(domain.width, last))}));
      }
      d_encoded.emplace(cur, number);
      it->second = number;
    }
    else if (dom != d_domains.end() && cur.kind() == Kind::VARIABLE)
    {
      it->second = nm.mk_var(nm.mk_bv_type(dom->second.width));
    }
    else
    {
      it->second = node::utils::rebuild_node(nm, cur, cache);
    }
  }
  return cache.at(inst);
}

Node
MbqiDomain::encoded(const Node& k) const
{
  auto it = d_encoded.find(k);
  return it == d_encoded.end() ? k : it->second;
}

Node
MbqiDomain::decode(const Node& k, const Node& value) const
{
  if (!d_encoded.contains(k)) return value;
  const Domain& domain = d_domains.at(k.type());
  uint64_t number = value.value<BitVector>().to_uint64();
  // The range constraint keeps the number in the domain.
  return domain.elements.at(number);
}

}  // namespace vorx::quant
