// Cuts constants that the assertions read through extracts into one fresh
// constant per segment between the extracts' bounds, and asserts the
// constant equal to the concatenation of its segments; substitution and
// rewriting then let the segments be decided apart.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "preprocess/preprocessing_pass.h"
#include "util/pair_hash.h"

namespace vorx::preprocess::pass {

class PassElimExtract : public PreprocessingPass
{
 public:
  /** (upper, lower), both inclusive. */
  using Range = std::pair<uint64_t, uint64_t>;
  using RangeSet = std::unordered_set<Range>;
  using ExtractMap = std::unordered_map<Node, std::vector<Node>>;

  PassElimExtract(Env& env, backtrack::BacktrackManager* mgr);

  /** Does nothing while unsat cores are produced. */
  void apply(AssertionVector& assertions) override;
  Node process(const Node& term) override { return term; }

  /** Adds the extracts found directly on free constants below `node`,
   * each once per apply. */
  void collect_extracts(const Node& node, ExtractMap& extracts);
  /** Replaces the ranges by disjoint segments in which no range starts or
   * ends; answers whether anything was split. */
  static bool compute_non_overlapping(RangeSet& ranges);

 private:
  std::unordered_set<Node> d_visited;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_elim;
  } d_stats_extract;
};

}  // namespace vorx::preprocess::pass
