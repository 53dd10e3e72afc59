// LocalSearchBV: extract normalisation. Several extracts of one node become
// concatenations of extracts over a partition of its bits, so that a move
// through one extract changes only the slices it covers.
#include <algorithm>
#include <optional>
#include <set>

#include "ls/bitvector_nodes.h"
#include "ls/local_search_bv.h"

namespace vorx::ls {

// The slices come back disjoint, cover bits w - 1 to 0, run from the low bits up, and have a cut
// at both ends of each extract. The result is empty for fewer than two extracts.
std::vector<std::pair<uint64_t, uint64_t>>
LocalSearchBV::split_indices(BitVectorNode* node) const
{
  const std::vector<BitVectorExtract*>& extracts = node->extracts();
  if (extracts.size() < 2) return {};
  uint64_t w = node->assignment().size();
  // Seeding the whole range gives bits that no extract covers a slice too; the set drops duplicate
  // ranges.
  std::set<std::pair<uint64_t, uint64_t>> pairs{{w - 1, 0}};
  for (const BitVectorExtract* x : extracts)
  {
    // A normalised extract covers its chain whole; what it took of the node
    // are its indices from before.
    if (x->is_normalized())
      pairs.emplace(x->hi_unnormalized(), x->lo_unnormalized());
    else
      pairs.emplace(x->hi(), x->lo());
  }
  using Pair = std::pair<uint64_t, uint64_t>;
  auto overlapping = [&pairs]() -> std::optional<std::pair<Pair, Pair>> {
    for (auto a = pairs.begin(); a != pairs.end(); ++a)
      for (auto b = std::next(a); b != pairs.end(); ++b)
        if (a->first >= b->second && b->first >= a->second)
          return std::make_pair(*a, *b);
    return std::nullopt;
  };
  // Each round swaps two overlapping ranges for disjoint pieces with the same union, so the summed
  // width shrinks and the loop ends. For w = 8 with extracts [7:4] and [5:2], the result is (1,0),
  // (3,2), (5,4), (7,6).
  while (auto found = overlapping())
  {
    auto [h1, l1] = found->first;
    auto [h2, l2] = found->second;
    pairs.erase(found->first);
    pairs.erase(found->second);
    if (h1 == h2)
    {
      pairs.emplace(h1, std::max(l1, l2));
      pairs.emplace(std::max(l1, l2) - 1, std::min(l1, l2));
    }
    else if (l1 == l2)
    {
      pairs.emplace(std::min(h1, h2), l1);
      pairs.emplace(std::max(h1, h2), std::min(h1, h2) + 1);
    }
    else
    {
      // Both ends differ here, so each outer piece holds at least one bit: (5,2) and (7,4) give
      // (7,6), (5,4) and (3,2).
      uint64_t s[] = {l1, h1, l2, h2};
      std::sort(std::begin(s), std::end(s));
      pairs.emplace(s[3], s[2] + 1);
      pairs.emplace(s[2], s[1]);
      pairs.emplace(s[1] - 1, s[0]);
    }
  }
  return {pairs.begin(), pairs.end()};
}

BitVectorNode*
LocalSearchBV::mk_normalized_concat(BitVectorNode* a, BitVectorNode* b)
{
  uint64_t id = _mk_node(NodeKind::BV_CONCAT, a->domain().bvconcat(b->domain()),
                         {a->id(), b->id()}, {}, false, std::nullopt);
  return get_node(id);
}

BitVectorNode*
LocalSearchBV::mk_normalized_extract(BitVectorNode* node, uint64_t hi,
                                     uint64_t lo)
{
  uint64_t id = _mk_node(NodeKind::BV_EXTRACT, node->domain().bvextract(hi, lo),
                         {node->id()}, {hi, lo}, false, std::nullopt);
  return get_node(id);
}

void
LocalSearchBV::normalize_extracts(BitVectorNode* node)
{
  if (node->extracts().size() < 2) return;
  std::vector<std::pair<uint64_t, uint64_t>> slices = split_indices(node);
  // Extracts added while normalising are not registered: copy the list.
  std::vector<BitVectorExtract*> extracts = node->extracts();
  for (BitVectorExtract* x : extracts)
  {
    if (x->is_normalized()) continue;
    uint64_t h = x->hi(), l = x->lo();
    BitVectorNode* chain = nullptr;
    // Goes from the high slice down, because a concatenation takes its high part first. The bounds
    // of x are cut points, so the first slice with sh <= h starts exactly at h. For [5:2] in the
    // 8-bit example, the chain is [5:4] joined with [3:2].
    for (auto it = slices.rbegin(); it != slices.rend(); ++it)
    {
      auto [sh, sl] = *it;
      if (sh > h) continue;
      if (sh == h && sl == l) break;  // a slice of its own
      BitVectorNode* part = mk_normalized_extract(node, sh, sl);
      chain = chain ? mk_normalized_concat(chain, part) : part;
      if (sl == l) break;
    }
    if (!chain) continue;
    // update_cone climbs d_parents, so x has to be listed under the chain it is about to be given,
    // and no longer under node.
    d_parents[chain->id()] = {x->id()};
    std::vector<uint64_t>& ps = d_parents[node->id()];
    ps.erase(std::remove(ps.begin(), ps.end(), x->id()), ps.end());
    x->normalize(chain);
  }
}

void
LocalSearchBV::normalize()
{
  for (uint64_t id : d_nodes_with_extracts) normalize_extracts(get_node(id));
  // Chains are created after the extracts that read them, while update_cone needs operands to have
  // smaller normalized ids than their parents, so renumbering comes last.
  normalize_ids();
}

}  // namespace vorx::ls
