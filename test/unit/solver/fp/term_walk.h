// The nodes of a term, each once: what the word-blaster tests look through.
#pragma once

#include <unordered_set>
#include <vector>

#include "node/kind.h"
#include "node/node.h"

namespace vorx::fp::test {

/** Every node of the term in no particular order; applications are listed
 * but not entered. */
inline std::vector<Node>
nodes_below(const Node& root)
{
  std::vector<Node> res, visit{root};
  std::unordered_set<Node> seen;
  while (!visit.empty())
  {
    Node cur = visit.back();
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    res.push_back(cur);
    if (cur.kind() != node::Kind::APPLY)
      visit.insert(visit.end(), cur.begin(), cur.end());
  }
  return res;
}

}  // namespace vorx::fp::test
