// Replaces unsigned quotients and remainders by fresh constants, one pair
// per operand pair, and conjoins the constraints that define the pair with
// the assertion in which it is made. Everything follows the preprocessor's
// levels: a pair made at a popped level is made anew with its constraints
// when its division occurs again.
#pragma once

#include <cstdint>

#include "preprocess/preprocessing_pass.h"

namespace vorx::preprocess::pass {

class PassElimUdiv : public PreprocessingPass
{
 public:
  PassElimUdiv(Env& env, backtrack::BacktrackManager* mgr);

  void apply(AssertionVector& assertions) override;
  /** The assertion without quotients and remainders, conjoined with the
   * constraints of the pairs it makes. Binders are left as they are: their
   * constraints would take the bound variable out of its binder. */
  Node process(const Node& assertion) override;

  /** The fresh quotient and remainder constants of a BV_UDIV or BV_UREM
   * term, keyed by its operands as they are. */
  const Node& quotient(const Node& term);
  const Node& remainder(const Node& term);

 private:
  const Node& fresh(BacktrackNodeMap& map, node::Kind kind, const Node& term);

  /** What every visited node became; a null entry marks a node whose
   * children are being processed. */
  BacktrackNodeMap d_cache;
  BacktrackNodeMap d_quotients;
  BacktrackNodeMap d_remainders;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_eliminated;
  } d_stats_udiv;
};

}  // namespace vorx::preprocess::pass
