// The interface shared by the bit-vector engines and their front.
#pragma once

#include <vector>

#include "node/node.h"
#include "util/result.h"

namespace vorx::bv {

class BvSolverInterface
{
 public:
  virtual ~BvSolverInterface() = default;
  /**
   * Takes a Boolean assertion. `top_level`: asserted on no pushed level;
   * `is_lemma`: sent by a theory solver.
   */
  virtual void register_assertion(const Node& assertion, bool top_level,
                                  bool is_lemma) = 0;
  virtual Result solve() = 0;
  /** Appends the assertions that the last unsat answer rests on. */
  virtual void unsat_core(std::vector<Node>& core) const = 0;
};

}  // namespace vorx::bv
