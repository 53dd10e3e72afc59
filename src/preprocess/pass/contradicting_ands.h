// Finds bit-vector conjunctions that hold some term and its bitwise
// negation among their operands, through nested conjunctions: they are zero
// in every bit.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassContradictingAnds : public PreprocessingPass
{
 public:
  PassContradictingAnds(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  /** The recorded substitutions applied, then rewritten; a fresh cache. */
  Node process(const Node& term) override;

  /**
   * Whether the AND tree of `term` (a BV_AND) is contradicting; if not, its
   * leaves. The nested BV_AND terms of the tree go into `visited`.
   */
  std::pair<std::unordered_set<Node>, bool> is_contradicting_and(
      const Node& term, std::unordered_set<Node>& visited);

 private:
  Node apply_substitutions(const Node& term, NodeMap& cache);

  /** Contradicting BV_AND -> zero of its width; a key keeps its value. */
  BacktrackNodeMap d_substitutions;
  /** Shared by the assertions of one application step. */
  NodeMap d_cache;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_substs;
  } d_stats_ands;
};

}  // namespace vorx::preprocess::pass
