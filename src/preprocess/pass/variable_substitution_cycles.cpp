/*
 * Keeps substitution well-founded by detecting definitions that lead a constant back to itself.
 * is_direct_cycle tests a single definition, remove_indirect_cycles then breaks cycles that run
 * through several candidates of one call, and is_acyclic checks the committed definitions as a
 * whole. The walks use explicit stacks or queues, so deep terms do not exhaust the call stack. The
 * first two poll the terminator and can be left by an exception, without having changed the
 * candidates.
 */
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "env/env.h"
#include "preprocess/pass/variable_substitution.h"
#include "util/logger.h"
#include "util/timer_statistic.h"

namespace vorx::preprocess::pass {

bool
PassVariableSubstitution::is_direct_cycle(const Node& var,
                                          const Node& term) const
{
  util::Timer timer(d_stats_subst.time_direct_cycle_check);
  std::deque<Node> queue{term};
  std::unordered_set<Node> visited;
  TerminatorPoll& poll = d_env.poll();
  while (!queue.empty())
  {
    poll.step();
    Node cur = std::move(queue.front());
    // For example, with `var` at id 40 a node with id 25 is dropped without looking at its
    // operands.
    queue.pop_front();
    // Ids are never reused, so a node made before `var` cannot contain it.
    if (cur.id() < var.id()) continue;
    if (!visited.insert(cur).second) continue;
    if (cur == var) return true;
    queue.insert(queue.end(), cur.begin(), cur.end());
  }
  return false;
}

void
PassVariableSubstitution::remove_indirect_cycles(CandidateMap& candidates) const
{
  // A candidate is numbered after every candidate its term reaches, except
  // around a cycle; each term then gets the largest number below it, and a
  // candidate whose term outnumbers it closes a cycle.
  // Everything here is local: a stop may leave at any step.
  TerminatorPoll& poll = d_env.poll();
  std::unordered_map<Node, uint64_t> number;
  {
    uint64_t counter = 1;
    std::unordered_set<Node> visited;
    // The 0 at the bottom is a sentinel: the stack is never empty when compared, so it never
    // matches, and back() stays valid.
    std::vector<uint64_t> marks{0};
    std::vector<Node> visit;
    for (const auto& candidate : candidates)
    {
      visit.push_back(candidate.first);
      while (!visit.empty())
      {
        poll.step();
        Node cur = visit.back();
        if (visited.insert(cur).second)
        {
          if (!cur.is_const())
          {
            visit.insert(visit.end(), cur.begin(), cur.end());
            continue;
          }
          auto it = candidates.find(cur);
          if (it != candidates.end())
          {
            // Remembers the stack height with this candidate on top. When the height is reached
            // again, everything its term leads to has been walked and the candidate gets its
            // number.
            marks.push_back(visit.size());
            visit.push_back(it->second);
          }
          continue;
        }
        if (visit.size() == marks.back())
        {
          marks.pop_back();
          number[cur] = counter++;
        }
        visit.pop_back();
      }
    }
  }
  {
    std::unordered_map<Node, bool> done;
    std::vector<Node> visit;
    for (const auto& candidate : candidates)
    {
      visit.push_back(candidate.second);
      while (!visit.empty())
      {
        poll.step();
        Node cur = visit.back();
        auto [it, inserted] = done.try_emplace(cur, false);
        if (inserted)
        {
          visit.insert(visit.end(), cur.begin(), cur.end());
          continue;
        }
        if (!it->second)
        {
          it->second = true;
          // Candidates already have a number and keep it. Other nodes take the largest number
          // among their operands, which is 0 for a leaf.
          if (!number.contains(cur))
          {
            uint64_t max = 0;
            for (const Node& child : cur)
            {
              auto nit = number.find(child);
              if (nit != number.end() && nit->second > max) max = nit->second;
            }
            number[cur] = max;
          }
        }
        visit.pop_back();
      }
    }
  }
  for (auto it = candidates.begin(); it != candidates.end();)
  {
    const auto& [var, term] = *it;
    // With x -> f(y) and y -> g(x), walking from x numbers y as 1 and x as 2. Then f(y) gets 1 and
    // g(x) gets 2: x is kept since 2 >= 1, while y is erased since 1 < 2.
    if (number[var] < number[term])
    {
      if (d_logger.is_log_enabled(2))
      {
        d_logger.log(2) << "Remove cyclic substitution: " << var << " -> "
                        << term;
      }
      it = candidates.erase(it);
      continue;
    }
    ++it;
  }
}

bool
PassVariableSubstitution::is_acyclic() const
{
  const Substitutions& map = d_substitutions;
  // false: on the path of the walk; true: nothing below leads back.
  std::unordered_map<Node, bool> done;
  // The flag is true for the entry that closes a node. It is pushed beneath the node's successors,
  // so it surfaces once they are finished.
  std::vector<std::pair<Node, bool>> visit;
  for (const auto& entry : map)
  {
    visit.emplace_back(entry.first, false);
    while (!visit.empty())
    {
      auto [cur, leaving] = visit.back();
      visit.pop_back();
      if (leaving)
      {
        done[cur] = true;
        continue;
      }
      auto [it, inserted] = done.try_emplace(cur, false);
      if (!inserted)
      {
        // Meeting a node that is still open means the path has returned to it. A finished node is
        // merely shared and is skipped.
        if (!it->second) return false;
        continue;
      }
      visit.emplace_back(cur, true);
      auto sit = map.find(cur);
      if (sit != map.end())
      {
        visit.emplace_back(sit->second.first, false);
        continue;
      }
      for (const Node& child : cur) visit.emplace_back(child, false);
    }
  }
  return true;
}

}  // namespace vorx::preprocess::pass
