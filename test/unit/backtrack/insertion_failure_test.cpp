// An insertion whose logging fails to allocate: the key must not stay
// behind unlogged, or it would outlive the level it was inserted at.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "backtrack/backtrack_manager.h"
#include "backtrack/unordered_map.h"
#include "backtrack/unordered_set.h"
#include "common/failing_allocator.h"

namespace vorx::backtrack {
namespace {

/** Inserts into a fresh container at level 1 with allocations failing from
 * each point on, pops, and expects the key gone every time. Returns the
 * number of failing points tried. */
template <class Container, class Insert>
uint64_t
expect_no_key_outlives_its_level(Insert insert)
{
  for (uint64_t fail_from = 1;; ++fail_from)
  {
    BacktrackManager mgr;
    Container data(&mgr);
    mgr.push();
    bool failed = false;
    {
      test::Armed armed(fail_from);
      try
      {
        insert(data);
      }
      catch (const std::bad_alloc&)
      {
        failed = true;
      }
    }
    mgr.pop();
    EXPECT_FALSE(data.contains(7)) << "allocation " << fail_from << " failed";
    if (!failed) return fail_from;
  }
}

TEST(InsertionFailure, MapAndSetLeaveNoUnloggedKey)
{
  uint64_t map_points =
      expect_no_key_outlives_its_level<unordered_map<int64_t, int64_t>>(
          [](auto& map) { map.insert(7, 1); });
  uint64_t set_points =
      expect_no_key_outlives_its_level<unordered_set<int64_t>>(
          [](auto& set) { set.insert(7); });
  // The entry and the log's first slot at least.
  EXPECT_GE(map_points, 3u);
  EXPECT_GE(set_points, 3u);
}

}  // namespace
}  // namespace vorx::backtrack
