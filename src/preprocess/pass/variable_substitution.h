// Removes the constants that the assertions define (x = t), keeping every
// definition with the assertion it was taken from, per level.
//
// Not built yet: no definition is ever found, so the pass changes nothing and
// its maps stay empty. The preprocessor already calls every entry point.
#pragma once

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassVariableSubstitution : public PreprocessingPass
{
 public:
  PassVariableSubstitution(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  /** The term with every definition in force applied, then rewritten. */
  Node process(const Node& term) override;

  /** Every definition in force: constant -> the term that replaces it. */
  const NodeMap& substitutions() const { return d_substitutions; }
  /** The assertion a definition was taken from; null for a constant
   * without definition. */
  Node substitution_assertion(const Node& var) const;

  /** Called when the terminator ended the loop over the window before this
   * pass saw all of its assertions. */
  void window_stopped(AssertionVector& assertions);

 private:
  NodeMap d_substitutions;
};

}  // namespace vorx::preprocess::pass
