// The floating-point solver: decides floating-point and rounding-mode
// constraints lazily, by handing the bit-vector solver the equivalence of
// every registered floating-point theory leaf with its word-blasted form.
#pragma once

#include <cstdint>

#include "backtrack/object.h"
#include "backtrack/vector.h"
#include "node/node.h"
#include "solver/fp/word_blaster.h"
#include "solver/solver.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::fp {

class FpSolver : public Solver
{
 public:
  FpSolver(Env& env, SolverState& state);

  /** The floating-point predicates, the conversions to bit-vectors and
   * equalities over floating-point or rounding-mode operands. */
  static bool is_theory_leaf(const Node& term);

  /** Sends the word-blast lemmas of the terms registered since the last
   * check; always true. */
  bool check() override;
  /**
   * The model value of a floating-point or rounding-mode term, or of a
   * conversion to a bit-vector, read from the bit-vector model of its
   * translation; the default value of the sort when it has none. Throws
   * vorx::Error for a Boolean term.
   */
  Node value(const Node& term) override;
  /** Queues the term for the next check. */
  void register_term(const Node& term) override;

 private:
  WordBlaster d_word_blaster;
  /** The registered leaves in registration order; a pop drops the newer. */
  backtrack::vector<Node> d_queue;
  /** How many queue entries have their lemma. */
  backtrack::object<uint64_t> d_queue_index;
};

}  // namespace vorx::fp
