// Adds the unit facts that the Boolean structure of the assertions implies,
// found by a SAT solver of its own over the assertions' skeleton.
//
// Not built yet: the pass changes nothing.
#pragma once

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassSkeletonPreproc : public PreprocessingPass
{
 public:
  PassSkeletonPreproc(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
};

}  // namespace vorx::preprocess::pass
