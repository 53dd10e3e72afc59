// Truth tables of and-inverter-graph nodes over up to six inputs, as an
// oracle independent of the rewriting that built the nodes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "bitblast/aig_manager.h"

namespace vorx::bitblast::test {

class TruthTables
{
 public:
  /** `inputs` become the variables of the tables, first input = bit 0. */
  explicit TruthTables(const std::vector<AigNode>& inputs)
  {
    static constexpr uint64_t s_var[6] = {
        0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull, 0xF0F0F0F0F0F0F0F0ull,
        0xFF00FF00FF00FF00ull, 0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};
    for (size_t i = 0; i < inputs.size(); ++i)
    {
      d_tables[std::llabs(inputs[i].get_id())] = s_var[i];
    }
    d_tables[1] = ~uint64_t{0};
  }

  /** Table of a handle whose cone contains only the given inputs. */
  uint64_t operator()(const AigNode& node)
  {
    std::vector<const AigNode*> visit{&node};
    while (!visit.empty())
    {
      const AigNode& cur = *visit.back();
      int64_t id = std::llabs(cur.get_id());
      if (d_tables.count(id))
      {
        visit.pop_back();
        continue;
      }
      const AigNode& l = cur[0];
      const AigNode& r = cur[1];
      int64_t lid = std::llabs(l.get_id());
      int64_t rid = std::llabs(r.get_id());
      if (!d_tables.count(lid) || !d_tables.count(rid))
      {
        visit.push_back(&l);
        visit.push_back(&r);
        continue;
      }
      d_tables[id] = signed_table(l) & signed_table(r);
      visit.pop_back();
    }
    return signed_table(node);
  }

 private:
  uint64_t signed_table(const AigNode& node)
  {
    uint64_t t = d_tables.at(std::llabs(node.get_id()));
    return node.is_negated() ? ~t : t;
  }

  std::unordered_map<int64_t, uint64_t> d_tables;
};

}  // namespace vorx::bitblast::test
