// The rebuild decision of the bit-blasting solver from numbers alone. The
// expected answers are those of the decision as the solver made it before
// it became a class of its own, worked out over the same numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solver/bv/rebuild_decision.h"

namespace vorx::bv {
namespace {

using Check = RebuildDecision::Check;

struct Case
{
  std::string name;
  /** Checks in order, each with the answer expected for it. */
  std::vector<std::pair<Check, bool>> checks;
};

/** n times the same check, each answered `answer`. */
std::vector<std::pair<Check, bool>>
repeat(size_t n, const Check& check, bool answer)
{
  return std::vector<std::pair<Check, bool>>(n, {check, answer});
}

std::vector<std::pair<Check, bool>>
then(std::vector<std::pair<Check, bool>> first,
     const std::vector<std::pair<Check, bool>>& second)
{
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(RebuildDecision, AnswersOfTheSolverBeforeTheMove)
{
  const Check many_learned{1000, 2000, 1000000, 0};
  const Case cases[] = {
      // Below 1024 popped nodes nothing is rebuilt, however few are live.
      {"few popped", {{{0, 1023, 0, 0}, false}}},
      {"popped, nothing live", {{{0, 1024, 0, 0}, true}}},
      // Large: popped nodes at least 8 times the live nodes and learned
      // clauses together.
      {"popped 8 times live", {{{128, 1024, 0, 0}, true}}},
      {"popped below 8 times live", {{{129, 1024, 0, 0}, false}}},
      {"learned clauses count as live", {{{100, 1024, 28, 0}, true}}},
      {"one learned clause more", {{{100, 1024, 29, 0}, false}}},
      // Slow: the popped nodes summed over the checks reach 32 per live
      // node (16 checks of 2000 over 1000 live nodes) ...
      {"slow after 16 checks",
       then(repeat(15, many_learned, false), {{many_learned, true}})},
      // ... plus 1024 per search step.
      {"search steps raise the bar",
       then(repeat(21, {1000, 2000, 1000000, 10}, false),
            {{{1000, 2000, 1000000, 10}, true}})},
      // Checks with too few popped nodes to decide still count.
      {"small checks count", then(repeat(30, {1000, 1000, 1000000, 0}, false),
                                  {{many_learned, true}})},
  };
  for (const Case& c : cases)
  {
    RebuildDecision decision;
    uint64_t sum = 0;
    for (size_t i = 0; i < c.checks.size(); ++i)
    {
      const auto& [check, answer] = c.checks[i];
      EXPECT_EQ(decision.rebuild(check), answer) << c.name << ", check " << i;
      sum += check.popped_nodes;
      EXPECT_EQ(decision.popped_node_checks(), sum) << c.name;
    }
  }
}

TEST(RebuildDecision, RestartForgetsTheChecksPaid)
{
  const Check check{1000, 2000, 1000000, 0};
  RebuildDecision kept, restarted;
  for (int i = 0; i < 15; ++i)
  {
    EXPECT_FALSE(kept.rebuild(check));
    EXPECT_FALSE(restarted.rebuild(check));
  }
  restarted.restart();
  EXPECT_EQ(restarted.popped_node_checks(), 0u);
  EXPECT_FALSE(restarted.rebuild(check));
  EXPECT_TRUE(kept.rebuild(check));
}

}  // namespace
}  // namespace vorx::bv
