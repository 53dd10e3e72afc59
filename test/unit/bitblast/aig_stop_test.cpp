// A check stopped while the graph grows leaves it whole: every gate is
// still found by structure, also when the stop cut a table resize short.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bitblast/aig_manager.h"
#include "env/terminator_poll.h"

namespace vorx::bitblast {
namespace {

/** Stops at the polls whose numbers are listed, and goes on otherwise. */
class ScheduledTerminator : public Terminator
{
 public:
  explicit ScheduledTerminator(std::vector<uint64_t> stops)
      : d_stops(std::move(stops))
  {
  }
  bool terminate() override
  {
    ++d_polls;
    for (uint64_t s : d_stops)
    {
      if (s == d_polls) return true;
    }
    return false;
  }
  uint64_t d_polls = 0;

 private:
  std::vector<uint64_t> d_stops;
};

TEST(AigStopTest, StopsLeaveEveryGateFindable)
{
  // Polls come once per new gate and once per bucket moved: stops spread
  // over the run hit gate creation and resizes of every size.
  std::vector<uint64_t> stops;
  for (uint64_t p = 2; p < 200; p += 3) stops.push_back(p);
  ScheduledTerminator terminator(stops);
  TerminatorPoll poll;
  poll.set_terminator(&terminator);
  AigManager mgr;
  mgr.set_poll(&poll);

  std::vector<AigNode> inputs;
  for (int i = 0; i < 400; ++i) inputs.push_back(mgr.mk_input());
  std::vector<AigNode> gates;
  std::vector<std::pair<size_t, size_t>> operands;
  uint64_t stopped = 0;
  for (size_t i = 0; i < inputs.size(); ++i)
  {
    for (size_t j = i + 1; j < inputs.size(); ++j)
    {
      for (;;)
      {
        try
        {
          gates.push_back(mgr.rewrite_and(inputs[i], inputs[j]));
          operands.emplace_back(i, j);
          break;
        }
        catch (const Terminated&)
        {
          ++stopped;
        }
      }
    }
  }
  ASSERT_GT(stopped, 30u);
  EXPECT_GT(terminator.d_polls, 100u);
  ASSERT_GT(mgr.unique_table().num_buckets(), 65536u);
  poll.set_terminator(nullptr);
  // Asked again, each gate is the record made before: nothing was lost or
  // duplicated by a stop.
  uint64_t shared = mgr.statistics().num_shared;
  for (size_t k = 0; k < gates.size(); ++k)
  {
    AigNode again =
        mgr.rewrite_and(inputs[operands[k].first], inputs[operands[k].second]);
    EXPECT_EQ(again.get_id(), gates[k].get_id()) << k;
  }
  EXPECT_EQ(mgr.statistics().num_shared, shared + gates.size());
  EXPECT_EQ(mgr.unique_table().size(), gates.size());
}

}  // namespace
}  // namespace vorx::bitblast
