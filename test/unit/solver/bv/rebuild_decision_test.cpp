// The rebuild decision of the bit-blasting solver from numbers alone. The
// expected answers are those of the decision as the solver made it before
// it became a class of its own, worked out over the same numbers.
#include "solver/bv/rebuild_decision.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backtrack/backtrack_manager.h"

namespace vorx::bv {
namespace {

/** What a check finds before it starts. */
struct Check
{
  /** Graph nodes that popped assumptions did not make. */
  uint64_t live_nodes;
  /** Graph nodes that only assumptions of popped levels made. */
  uint64_t popped_nodes;
  uint64_t learned_clauses;
  uint64_t search_steps;
};

/** A decision over levels of its own, brought to the popped nodes of each
 * check by assumptions on levels that are popped again. */
class Levels
{
 public:
  bool check(const Check& check)
  {
    if (check.popped_nodes > d_popped)
    {
      d_mgr.push();
      d_decision.count_assumed(check.popped_nodes - d_popped);
      d_mgr.pop();
      d_popped = check.popped_nodes;
    }
    d_decision.count_check();
    return d_decision.rebuild_due({check.live_nodes + check.popped_nodes,
                                   check.learned_clauses, check.search_steps});
  }
  RebuildDecision& decision() { return d_decision; }

 private:
  backtrack::BacktrackManager d_mgr;
  RebuildDecision d_decision{&d_mgr};
  uint64_t d_popped = 0;
};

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
    Levels levels;
    uint64_t sum = 0;
    for (size_t i = 0; i < c.checks.size(); ++i)
    {
      const auto& [check, answer] = c.checks[i];
      EXPECT_EQ(levels.check(check), answer) << c.name << ", check " << i;
      sum += check.popped_nodes;
      EXPECT_EQ(levels.decision().popped_node_checks(), sum) << c.name;
    }
  }
}

TEST(RebuildDecision, NewGraphForgetsTheChecksPaid)
{
  const Check check{1000, 2000, 1000000, 0};
  Levels kept, renewed;
  for (int i = 0; i < 15; ++i)
  {
    EXPECT_FALSE(kept.check(check));
    EXPECT_FALSE(renewed.check(check));
  }
  renewed.decision().count_new_graph();
  EXPECT_EQ(renewed.decision().popped_node_checks(), 0u);
  EXPECT_TRUE(kept.check(check));
  // The new graph holds no popped nodes: the checks pay for none.
  renewed.decision().count_check();
  EXPECT_FALSE(renewed.decision().rebuild_due({1000, 0, 0}));
  EXPECT_EQ(renewed.decision().popped_node_checks(), 0u);
}

// Assumed nodes are popped with the level that made them; those of open
// levels are live, also in a new graph, which holds them again.
TEST(RebuildDecision, AssumedNodesFollowTheLevels)
{
  backtrack::BacktrackManager mgr;
  RebuildDecision decision(&mgr);
  auto due = [&decision](uint64_t graph_nodes) {
    decision.count_check();
    return decision.rebuild_due({graph_nodes, 0, 0});
  };
  mgr.push();
  decision.count_assumed(3000);
  mgr.push();
  decision.count_assumed(2000);
  EXPECT_FALSE(due(5000));  // nothing popped
  mgr.pop();
  EXPECT_EQ(decision.popped_node_checks(), 0u);
  EXPECT_FALSE(due(5000));  // 2000 popped, 3000 live: not 8 times as many
  EXPECT_EQ(decision.popped_node_checks(), 2000u);
  mgr.pop();
  EXPECT_TRUE(due(5000));  // 5000 popped, none live
  EXPECT_EQ(decision.popped_node_checks(), 7000u);

  mgr.push();
  decision.count_assumed(1500);
  decision.count_new_graph();
  EXPECT_FALSE(due(1500));
  EXPECT_EQ(decision.popped_node_checks(), 0u);
  mgr.pop();
  EXPECT_TRUE(due(1500));  // the 1500 of the new graph are popped now
  EXPECT_EQ(decision.popped_node_checks(), 1500u);
}

}  // namespace
}  // namespace vorx::bv
