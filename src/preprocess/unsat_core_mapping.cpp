/*
 * Traces a core back through the tracker to the inputs, then walks the scanned assertions for
 * substitution keys. The defining assertion of each key is traced the same way and its term is
 * queued, until scan yields nothing new.
 */
#include "preprocess/unsat_core_mapping.h"

#include "preprocess/assertion_tracker.h"
#include "util/error.h"

namespace vorx::preprocess {

std::vector<Node>
map_unsat_core(const AssertionTracker& tracker, const std::vector<Node>& core,
               const std::unordered_set<Node>& inputs,
               const SubstitutionOf& substitution)
{
  std::vector<Node> found, scan;
  tracker.find_original(core, inputs, found, &scan);
  std::unordered_set<Node> entered;
  std::vector<Node> visit;
  // Indexed because the body appends to scan, which could invalidate iterators.
  for (size_t i = 0; i < scan.size(); ++i)
  {
    visit.push_back(scan[i]);
    while (!visit.empty())
    {
      Node cur = std::move(visit.back());
      visit.pop_back();
      // The set is shared by all scans, so each node is handled once however often terms repeat.
      if (!entered.insert(cur).second) continue;
      if (const std::pair<Node, Node>* subst = substitution(cur))
      {
        const auto& [term, defining] = *subst;
        if (defining.is_null())
        {
          throw Error("unsat core: a substitution without its assertion");
        }
        tracker.find_original(std::vector<Node>{defining}, inputs, found,
                              &scan);
        scan.push_back(term);
      }
      visit.insert(visit.end(), cur.begin(), cur.end());
    }
  }
  std::vector<Node> res;
  std::unordered_set<Node> added;
  for (const Node& a : found)
  {
    if (added.insert(a).second) res.push_back(a);
  }
  return res;
}

}  // namespace vorx::preprocess
