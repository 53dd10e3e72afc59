// Normalises sums and products in the first check of a context when the
// bit-blasted circuit gets smaller.
//
// Not built yet: the pass changes nothing.
#pragma once

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassNormalize : public PreprocessingPass
{
 public:
  PassNormalize(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  Node process(const Node& term) override;
};

}  // namespace vorx::preprocess::pass
