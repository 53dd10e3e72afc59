// Beta reduction: every application of a lambda term becomes the lambda's
// body with its parameters replaced by the arguments.
#pragma once

#include <cstdint>

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassElimLambda : public PreprocessingPass
{
 public:
  PassElimLambda(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  /** The term with every application of a lambda term reduced; the result
   * is not rewritten. */
  Node process(const Node& term) override;

 private:
  /** One reduction; requires the results of the application's children and
   * of every node inside its lambda in the reduction cache. */
  Node reduce(const Node& app);

  /** Results of process, kept between calls of process for values and
   * emptied around every apply. */
  NodeMap d_cache;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_elim;
  } d_stats_lambda;
};

}  // namespace vorx::preprocess::pass
