// The work budget of one normalisation step. Sums and products over shared
// subterms can grow without bound when they are flattened or distributed,
// and such a result is never smaller: past a budget proportional to the
// size of its input the step gives up and its input stays as it was.
#pragma once

#include <cstdint>
#include <limits>

#include "env/terminator_poll.h"
#include "node/node_manager.h"

namespace vorx::preprocess::pass {

class NormalizeBudget
{
 public:
  /** Leaves the step whose budget is used up. */
  struct Exceeded
  {};

  static constexpr uint64_t s_unlimited = std::numeric_limits<uint64_t>::max();

  /** Starts a step of at most `limit` units: a unit is a node created or a
   * step of work on coefficient maps. `poll` may be null. */
  void start(const NodeManager& nm, TerminatorPoll* poll, uint64_t limit)
  {
    d_nm = &nm;
    d_poll = poll;
    d_limit = limit;
    d_used = 0;
    d_nodes_at_start = nodes(nm);
  }
  /** No limit, and no polling, until the next start. */
  void stop() { d_nm = nullptr, d_poll = nullptr, d_limit = s_unlimited; }

  /** Counts `units` of work; raises Exceeded past the limit and Terminated
   * when the check is to stop. */
  void charge(uint64_t units)
  {
    if (d_poll != nullptr) d_poll->step();
    if (d_nm == nullptr) return;
    d_used += units;
    if (used() > d_limit) throw Exceeded();
  }
  uint64_t used() const
  {
    return d_nm == nullptr ? d_used : d_used + nodes(*d_nm) - d_nodes_at_start;
  }
  uint64_t limit() const { return d_limit; }

 private:
  static uint64_t nodes(const NodeManager& nm)
  {
    return nm.num_live_nodes() + nm.num_freed_nodes();
  }

  const NodeManager* d_nm = nullptr;
  TerminatorPoll* d_poll = nullptr;
  uint64_t d_limit = s_unlimited;
  uint64_t d_used = 0;
  uint64_t d_nodes_at_start = 0;
};

}  // namespace vorx::preprocess::pass
