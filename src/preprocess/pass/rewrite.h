// Rewrites every assertion of the window with the environment's rewriter;
// it opens every round of the fixed-point loop.
#pragma once

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassRewrite : public PreprocessingPass
{
 public:
  PassRewrite(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  Node process(const Node& term) override;
};

}  // namespace vorx::preprocess::pass
