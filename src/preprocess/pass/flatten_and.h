// Splits every Boolean conjunction of the window into its conjuncts, each of
// which becomes an assertion of its own.
#pragma once

#include <cstdint>

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassFlattenAnd : public PreprocessingPass
{
 public:
  PassFlattenAnd(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;

 private:
  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_flattened;
    uint64_t& num_assertions;
  } d_stats_flatten;
};

}  // namespace vorx::preprocess::pass
