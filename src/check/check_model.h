// Re-solves the original assertions of a satisfiable context together with
// its model, in a fresh context.
#pragma once

#include <unordered_map>
#include <vector>

#include "node/node.h"
#include "node/node_utils.h"

namespace vorx {
class SolvingContext;
namespace util {
class Logger;
}
}  // namespace vorx

namespace vorx::check {

class CheckModel
{
 public:
  explicit CheckModel(SolvingContext& context);

  /** False when the model contradicts the assertions; true when it is
   * consistent, when the check cannot tell (see inconclusive) or when
   * option check-model is off. */
  bool check();
  /** Whether the last check was stopped or answered unknown. */
  bool inconclusive() const { return d_inconclusive; }

 private:
  enum class Verdict
  {
    HOLDS,
    FAILS,
    UNDECIDED
  };
  /** Every assertion evaluated with the model's values in place of the
   * constants: whether all hold, one fails, or none fails but not all
   * could be decided (a quantifier). */
  Verdict evaluate(const node::utils::NodeMap& model);
  void collect_consts();
  void assert_array_model(SolvingContext& ctx, const Node& array,
                          const Node& value);
  void assert_fun_model(SolvingContext& ctx, const Node& fun,
                        const Node& value);

  SolvingContext& d_context;
  std::vector<Node> d_consts;
  std::unordered_map<Node, std::vector<Node>> d_applies;
  util::Logger& d_logger;
  bool d_inconclusive = false;
};

}  // namespace vorx::check
