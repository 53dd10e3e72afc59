// Every assertion holds, so wherever an asserted formula occurs again below
// the top of an assertion it is true, and the operand of an asserted
// negation is false there.
#pragma once

#include <cstdint>

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassEmbeddedConstraints : public PreprocessingPass
{
 public:
  PassEmbeddedConstraints(Env& env, backtrack::BacktrackManager* mgr);

  /** Does nothing while unsat cores are produced. */
  void apply(AssertionVector& assertions) override;
  /** The recorded substitutions applied, then rewritten; a fresh cache. */
  Node process(const Node& term) override;

 private:
  Node _process(const Node& term, NodeMap& cache);

  /** Formula to true or false; a key keeps its first value. */
  BacktrackNodeMap d_substitutions;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_substs;
  } d_stats_embedded;
};

}  // namespace vorx::preprocess::pass
