/*
 * Groups the extracts found in newly seen assertions by the constant they read, cuts the
 * constant's bit range until no two ranges overlap, and adds one defining equality per cut
 * constant. The existing assertions are left as they are. The processed marks cover assertions,
 * split constants and fresh segments alike, which keeps a segment from being split again.
 */
#include "preprocess/pass/elim_extract.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "env/env.h"
#include "node/kind.h"
#include "preprocess/assertion_vector.h"
#include "util/statistics.h"

namespace vorx::preprocess::pass {

using node::Kind;

PassElimExtract::Statistics::Statistics(Env& env)
    : num_elim(env.statistics().register_statistic<uint64_t>(
        "preprocess::elim_extract::num_elim"))
{
}

PassElimExtract::PassElimExtract(Env& env, backtrack::BacktrackManager* mgr)
    : PreprocessingPass(env, mgr, "ee", "elim_extract"), d_stats_extract(env)
{
}

void
PassElimExtract::apply(AssertionVector& assertions)
{
  if (d_env.options().produce_unsat_cores()) return;
  util::Timer timer(d_stats.time_apply);
  NodeManager& nm = d_env.nm();
  d_visited.clear();
  ExtractMap extracts;
  for (uint64_t i = 0, n = assertions.size(); i < n; ++i)
  {
    if (cache_assertion(assertions[i]))
      collect_extracts(assertions[i], extracts);
  }
  for (const auto& [x, terms] : extracts)
  {
    // Split earlier in this call, or a segment itself.
    if (processed(x)) continue;
    uint64_t width = x.type().bv_size();
    // The full range makes the segments cover every bit, also those no extract reads. An 8-bit x
    // with extract [7:4] gives {[7:0], [7:4]}, which is cut into [7:4] and [3:0].
    RangeSet ranges{{width - 1, 0}};
    for (const Node& t : terms) ranges.emplace(t.index(0), t.index(1));
    if (!compute_non_overlapping(ranges)) continue;
    std::vector<Range> sorted(ranges.begin(), ranges.end());
    // Concatenation takes the most significant segment first.
    std::sort(sorted.begin(), sorted.end(), std::greater<Range>());
    std::vector<Node> segments;
    for (const auto& [upper, lower] : sorted)
    {
      segments.push_back(nm.mk_const(nm.mk_bv_type(upper - lower + 1)));
      cache_assertion(segments.back());
    }
    Node concat = node::utils::mk_nary(nm, Kind::BV_CONCAT, segments);
    // With a null parent the tracker records no origin for this equality.
    assertions.push_back(nm.mk_node(Kind::EQUAL, {x, concat}), Node());
    cache_assertion(x);
  }
  d_visited.clear();
}

void
PassElimExtract::collect_extracts(const Node& node, ExtractMap& extracts)
{
  std::vector<Node> visit{node};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!d_visited.insert(cur).second) continue;
    if (cur.kind() == Kind::BV_EXTRACT && cur[0].is_const())
    {
      extracts[cur[0]].push_back(cur);
      continue;
    }
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
}

bool
PassElimExtract::compute_non_overlapping(RangeSet& ranges)
{
  bool split = false;
  for (;;)
  {
    const Range* p = nullptr;
    const Range* q = nullptr;
    for (const Range& a : ranges)
    {
      for (const Range& b : ranges)
      {
        // Both ends are inclusive, so [7:4] and [4:1] overlap in bit 4.
        if (a != b && b.first >= a.second && a.first >= b.second)
        {
          p = &a;
          q = &b;
          break;
        }
      }
      if (p) break;
    }
    if (!p) return split;
    split = true;
    // Copies, because erasing invalidates the pointers into the set.
    Range a = *p;
    Range b = *q;
    ranges.erase(a);
    ranges.erase(b);
    if (a.first == b.first)
    {
      // The ranges differ but share the upper bound, so high > low and high - 1 cannot wrap.
      auto [low, high] = std::minmax(a.second, b.second);
      ranges.emplace(a.first, high);
      ranges.emplace(high - 1, low);
    }
    else if (a.second == b.second)
    {
      // [7:2] and [4:2] become [7:5] and [4:2].
      auto [low, high] = std::minmax(a.first, b.first);
      ranges.emplace(high, low + 1);
      ranges.emplace(low, a.second);
    }
    else
    {
      // [7:4] and [5:2] sort to 2, 4, 5, 7 and become [7:6], [5:4] and [3:2]; nested [7:0] and
      // [5:2] give [7:6], [5:2] and [1:0].
      std::array<uint64_t, 4> bounds{a.first, a.second, b.first, b.second};
      std::sort(bounds.begin(), bounds.end());
      // Distinct upper and distinct lower bounds never make the outer
      // bounds meet an inner one (see the cases above).
      assert(bounds[0] < bounds[1] && bounds[2] < bounds[3]);
      ranges.emplace(bounds[3], bounds[2] + 1);
      ranges.emplace(bounds[2], bounds[1]);
      ranges.emplace(bounds[1] - 1, bounds[0]);
    }
  }
}

}  // namespace vorx::preprocess::pass
