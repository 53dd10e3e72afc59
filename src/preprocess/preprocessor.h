// The preprocessor in its first form: it rewrites every new assertion in
// place, keeps its levels in step with the context and maps unsat cores back
// to the asserted formulas.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "backtrack/pop_callback.h"
#include "node/node.h"
#include "preprocess/assertion_tracker.h"
#include "solver/result.h"

namespace vorx {
class Env;
class SolvingContext;
namespace backtrack {
class AssertionView;
}
namespace util {
class Logger;
}
}  // namespace vorx

namespace vorx::preprocess {

class Preprocessor
{
 public:
  explicit Preprocessor(SolvingContext& context);

  /** UNSAT if the assertions are inconsistent, else UNKNOWN. */
  Result preprocess();
  /** What preprocessing has learned, applied to one term. */
  Node process(const Node& term);
  /** The asserted formulas that the core's assertions came from, without
   * duplicates, in order of discovery. */
  std::vector<Node> post_process_unsat_core(
      const std::vector<Node>& core,
      const std::unordered_set<Node>& assertions) const;

 private:
  /** Raises the own manager to at least `level` levels. */
  void sync_scope(uint64_t level);

  SolvingContext& d_context;
  Env& d_env;
  util::Logger& d_logger;
  backtrack::AssertionView& d_view;
  backtrack::BacktrackManager d_backtrack_mgr;
  backtrack::PopCallback d_pop_callback;
  /** Present with option produce-unsat-cores. */
  std::unique_ptr<AssertionTracker> d_tracker;
};

}  // namespace vorx::preprocess
